#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "usd/sdf/file_format.h"
#include "usd/sdf/layer_entry.h"
#include "usd/sdf/layer_entry_table.h"
#include "usd/sdf/storage.h"

namespace usdcore {

class SdfLayer;
using SdfLayerRefPtr = std::shared_ptr<SdfLayer>;
using SdfLayerHandle = std::shared_ptr<SdfLayer>;

// One layer: its specs by path, held in memory and written whole on Save. Layers with a
// file are known process-wide by identifier while anything holds them.
class SdfLayer {
  public:
    // Fails (null, *error set) for an unknown extension, a location no storage serves, an
    // identifier already held by a live layer, or when the empty layer cannot be written;
    // *writeFailed tells the last, a fault of the file system rather than of the request.
    static SdfLayerRefPtr CreateNew(const std::string& location, std::string* error = nullptr,
                                    bool* writeFailed = nullptr);
    // The same layer without writing it: the file at `location`, if any, stays as it is
    // until the first Save. Fails as CreateNew does, except that nothing is written.
    static SdfLayerRefPtr New(const std::string& location, std::string* error = nullptr);
    // An in-memory layer that is never saved; its format is text unless told otherwise.
    static SdfLayerRefPtr CreateAnonymous(const std::string& tag = "",
                                          SdfFileFormatKind kind = SdfFileFormatKind::Text);
    static SdfLayerRefPtr Find(const std::string& location);

    ~SdfLayer();
    SdfLayer(const SdfLayer&) = delete;
    SdfLayer& operator=(const SdfLayer&) = delete;

    const std::string& GetIdentifier() const { return identifier_; }
    SdfFileFormatKind GetFileFormat() const { return format_; }
    bool IsAnonymous() const { return storage_ == nullptr; }
    bool IsDirty() const { return dirty_; }

    // Writes the layer when dirty or when its file is missing (always with force), replacing
    // the file atomically; false when it cannot be written (the old file stays).
    bool Save(bool force = false, std::string* error = nullptr);
    // Writes the layer to another file in that file's format; the layer stays as it is.
    bool Export(const std::string& location, std::string* error = nullptr) const;
    bool ExportToString(std::string* out, std::string* error = nullptr) const;

    // Specs.
    const SdfSpec& GetPseudoRoot() const { return *GetSpec(SdfPath::AbsoluteRootPath()); }
    const SdfSpec* GetSpec(const SdfPath& path) const;
    SdfSpec* GetSpecForEdit(const SdfPath& path);
    bool HasSpec(const SdfPath& path) const { return GetSpec(path) != nullptr; }
    // Creates the prim spec (and no ancestors: the parent must exist) and lists it among the
    // parent's children; an existing spec is returned as it is.
    SdfSpec* CreatePrimSpec(const SdfPath& path, SdfSpecifier specifier, const TfToken& typeName);
    // Creates an attribute or relationship spec on an existing prim spec.
    SdfSpec* CreatePropertySpec(const SdfPath& path, SdfSpecType type);
    // Creates the variant `variant` of the set `set` on an existing prim or variant spec, and
    // the set spec when missing; both are listed in their owners' variant child fields.
    SdfSpec* CreateVariantSpec(const SdfPath& primPath, const TfToken& set, const TfToken& variant);
    size_t GetSpecCount() const { return specs_.size(); }
    // Every spec, in the order the specs were created.
    template <class F>
    void ForEachSpec(F&& f) const {
        specs_.ForEach(f);
    }

    // Fields.
    const VtValue* GetField(const SdfPath& path, const TfToken& key) const;
    bool SetField(const SdfPath& path, const TfToken& key, VtValue value);
    bool EraseField(const SdfPath& path, const TfToken& key);
    bool SetTimeSample(const SdfPath& path, double time, VtValue value);

    // Layer metadata.
    void SetDefaultPrim(const TfToken& name);
    TfToken GetDefaultPrim() const;
    void SetCustomLayerData(const VtDictionary& data);
    VtDictionary GetCustomLayerData() const;
    void SetSubLayerPaths(const std::vector<std::string>& paths);
    std::vector<std::string> GetSubLayerPaths() const;

    void SetDirty() { dirty_ = true; }

  private:
    SdfLayer(std::string identifier, SdfFileFormatKind format,
             std::shared_ptr<SdfLayerStorage> storage);

    std::string identifier_;
    SdfFileFormatKind format_;
    std::shared_ptr<SdfLayerStorage> storage_;
    SdfSpecTable specs_;
    bool dirty_ = false;
};

}  // namespace usdcore
