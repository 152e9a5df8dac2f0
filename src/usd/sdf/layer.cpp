/*
 * Keeps a layer's specs in a table by path and writes them out whole through its storage. Layers
 * with a file are entered by identifier in a process-wide registry: New adds the entry, Find looks
 * it up and the destructor takes it out, all under one mutex. Edits go through GetSpecForEdit or
 * the methods built on it, which set the dirty flag that Save checks and clears. A spec is known
 * both by its path and by its name in its owner's child list, so the methods that create specs
 * update the two together.
 */
#include "usd/sdf/layer.h"

#include <atomic>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/shared_values.h"

namespace usdcore {
namespace {

// Identifier -> live layer. Weak, so a layer leaves it when its last holder lets go.
struct LayerRegistry {
    std::mutex mutex;
    // The raw pointer is only compared, never followed. The destructor needs it because the weak
    // pointer has expired by then and cannot tell whose entry this is.
    std::unordered_map<std::string, std::pair<std::weak_ptr<SdfLayer>, const SdfLayer*>> layers;
};

LayerRegistry& Registry() {
    // Never deleted, so a layer held by a static object can still lock the mutex when it is
    // destroyed at process exit.
    static LayerRegistry* registry = new LayerRegistry;
    return *registry;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

void AppendToTokenField(SdfSpec& spec, const TfToken& key, const TfToken& name) {
    // Duplicates are not looked for: callers append only after finding that the spec does not
    // exist yet. A field holding another type is replaced by a list of this one name.
    if (VtValue* held = spec.GetMutableField(key); held && held->IsHolding<TfTokenVector>()) {
        held->UncheckedMutate<TfTokenVector>().push_back(name);
        return;
    }
    spec.SetField(key, VtValue(TfTokenVector{name}));
}

// The layer written in `format` straight into the atomic write of `identifier`.
bool WriteFile(const SdfLayer& layer, SdfLayerStorage& storage, const std::string& identifier,
               SdfFileFormatKind format, std::string* error) {
    return storage.WriteAtomicallyFrom(
        identifier,
        [&](SdfByteSink& sink, std::string* why) {
            return SdfWriteLayer(layer, format, sink, why);
        },
        error);
}

// Leaves out the pseudo-root and variant sets, so neither properties nor variants can be created
// on them.
bool CanOwnProperties(const SdfSpec& spec) {
    return spec.GetType() == SdfSpecType::Prim || spec.GetType() == SdfSpecType::Variant;
}

}  // namespace

SdfLayer::SdfLayer(std::string identifier, SdfFileFormatKind format,
                   std::shared_ptr<SdfLayerStorage> storage)
    : identifier_(std::move(identifier)), format_(format), storage_(std::move(storage)) {
    // The root spec exists from the start, so GetPseudoRoot can dereference its lookup and
    // top-level prims find a parent.
    specs_.Insert(SdfPath::AbsoluteRootPath(), SdfSpec(SdfSpecType::PseudoRoot));
}

SdfLayer::~SdfLayer() {
    // Layers without storage are never registered, so there is nothing to take out.
    if (!storage_) return;
    LayerRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.layers.find(identifier_);
    // A new layer may already hold the identifier again; only remove our own entry.
    if (it != registry.layers.end() && it->second.second == this) registry.layers.erase(it);
}

SdfLayerRefPtr SdfLayer::CreateNew(const std::string& location, std::string* error,
                                   bool* writeFailed) {
    if (writeFailed) *writeFailed = false;
    SdfLayerRefPtr layer = New(location, error);
    // USD writes the new, empty layer at once, so an unwritable place fails here.
    if (layer && !layer->Save(/*force=*/true, error)) {
        if (writeFailed) *writeFailed = true;
        // Returning drops the only holder here, and the destructor then frees the identifier for
        // another try.
        return nullptr;
    }
    return layer;
}

SdfLayerRefPtr SdfLayer::New(const std::string& location, std::string* error) {
    // rfind from position 0 tests only the prefix. CreateAnonymous starts its identifiers with
    // "anon:", so a layer with a file cannot be given a location of that form.
    if (location.empty() || location.rfind("anon:", 0) == 0 ||
        location.find(":SDF_FORMAT_ARGS:") != std::string::npos) {
        SetError(error, "Cannot create a layer with identifier '" + location + "'");
        return nullptr;
    }
    SdfFileFormatKind format;
    if (!SdfFileFormatForPath(location, &format)) {
        SetError(error, "Unknown file format for '" + location + "'");
        return nullptr;
    }
    std::shared_ptr<SdfLayerStorage> storage = SdfFindLayerStorage(location);
    if (!storage) {
        SetError(error, "No storage serves '" + location + "'");
        return nullptr;
    }
    // The registry is keyed by what the storage makes of the location, not by the location as
    // given. Find has to make its key the same way to meet this entry.
    const std::string identifier = storage->MakeIdentifier(location);
    if (identifier.empty()) {
        SetError(error, "Cannot make an identifier for '" + location + "'");
        return nullptr;
    }

    LayerRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.layers.find(identifier);
    // An expired entry counts as free, even if its layer's destructor is still waiting for this
    // mutex. The check and the insert happen under one lock, so two threads cannot both register
    // the same identifier.
    if (it != registry.layers.end() && !it->second.first.expired()) {
        SetError(error, "A layer already exists with identifier '" + identifier + "'");
        return nullptr;
    }
    SdfLayerRefPtr layer(new SdfLayer(identifier, format, storage));
    registry.layers[identifier] = {layer, layer.get()};
    return layer;
}

SdfLayerRefPtr SdfLayer::CreateAnonymous(const std::string& tag, SdfFileFormatKind kind) {
    // Atomic, so layers made on several threads get different numbers; the first one with tag "x"
    // is "anon:0:x".
    static std::atomic<unsigned> counter{0};
    return SdfLayerRefPtr(
        new SdfLayer("anon:" + std::to_string(counter++) + ":" + tag, kind, nullptr));
}

SdfLayerRefPtr SdfLayer::Find(const std::string& location) {
    std::shared_ptr<SdfLayerStorage> storage = SdfFindLayerStorage(location);
    if (!storage) return nullptr;
    const std::string identifier = storage->MakeIdentifier(location);
    LayerRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.layers.find(identifier);
    // lock() gives null for a layer already on its way out, and otherwise a holder that keeps the
    // layer alive after the mutex is released.
    return it == registry.layers.end() ? nullptr : it->second.first.lock();
}

bool SdfLayer::Save(bool force, std::string* error) {
    if (!storage_) {
        SetError(error, "Cannot save an anonymous layer");
        return false;
    }
    // A clean layer is skipped only while its file is still there.
    if (!force && !dirty_ && storage_->Exists(identifier_)) return true;
    if (!WriteFile(*this, *storage_, identifier_, format_, error)) return false;
    // Cleared only after the write succeeded, so a failed Save leaves a dirty layer dirty for the
    // next try.
    dirty_ = false;
    return true;
}

bool SdfLayer::Export(const std::string& location, std::string* error) const {
    SdfFileFormatKind format;
    if (!SdfFileFormatForPath(location, &format)) {
        SetError(error, "Unknown file format for '" + location + "'");
        return false;
    }
    std::shared_ptr<SdfLayerStorage> storage = SdfFindLayerStorage(location);
    if (!storage) {
        SetError(error, "No storage serves '" + location + "'");
        return false;
    }
    return WriteFile(*this, *storage, storage->MakeIdentifier(location), format, error);
}

bool SdfLayer::ExportToString(std::string* out, std::string* error) const {
    // Gives text whatever the layer's own format is.
    return SdfWriteTextLayer(*this, out, error);
}

const SdfSpec* SdfLayer::GetSpec(const SdfPath& path) const { return specs_.Find(path); }

SdfSpec* SdfLayer::GetSpecForEdit(const SdfPath& path) {
    SdfSpec* spec = specs_.Find(path);
    // Set as soon as the spec is handed out, because changes made through the pointer cannot be
    // seen here. Fetch the spec again for edits after a Save, or they will not mark the layer.
    if (spec) dirty_ = true;
    return spec;
}

SdfSpec* SdfLayer::CreatePrimSpec(const SdfPath& path, SdfSpecifier specifier,
                                  const TfToken& typeName) {
    if (!path.IsPrimPath()) return nullptr;
    // An existing spec keeps its specifier and type name; the arguments are ignored.
    if (SdfSpec* existing = GetSpecForEdit(path)) return existing;
    SdfSpec* parent = GetSpecForEdit(path.GetParentPath());
    if (!parent) return nullptr;
    // The parent is changed before the insert, so its pointer is not used once the table may have
    // grown.
    parent->MutablePrimChildren().push_back(path.GetNameToken());
    SdfSpec& spec = specs_.Insert(path, SdfSpec(SdfSpecType::Prim));
    spec.ReserveFields(2);
    spec.SetField(SdfFieldKeys().specifier, SdfSharedValue(specifier));
    if (!typeName.IsEmpty()) spec.SetField(SdfFieldKeys().typeName, SdfSharedTokenValue(typeName));
    dirty_ = true;
    return &spec;
}

SdfSpec* SdfLayer::CreatePropertySpec(const SdfPath& path, SdfSpecType type) {
    if (!path.IsPropertyPath()) return nullptr;
    // The path may already be taken by the other kind of property, and then the result is null
    // rather than a spec of the wrong type.
    if (SdfSpec* existing = GetSpecForEdit(path))
        return existing->GetType() == type ? existing : nullptr;
    SdfSpec* prim = GetSpecForEdit(path.GetPrimPath());
    if (!prim || !CanOwnProperties(*prim)) return nullptr;
    prim->MutableProperties().push_back(path.GetNameToken());
    dirty_ = true;
    SdfSpec& spec = specs_.Insert(path, SdfSpec(type));
    // Room for what most properties get at once: custom, type name, variability, value.
    spec.ReserveFields(4);
    return &spec;
}

SdfSpec* SdfLayer::CreateVariantSpec(const SdfPath& primPath, const TfToken& set,
                                     const TfToken& variant) {
    // For set "lod" and variant "high" on /Model, the set's spec lives at /Model{lod=} and the
    // variant's at /Model{lod=high}.
    const SdfPath setPath = primPath.AppendVariantSelection(set.GetString(), "");
    const SdfPath variantPath =
        primPath.AppendVariantSelection(set.GetString(), variant.GetString());
    // An empty variant name has to be refused, since its path would be the same as the set's.
    if (setPath.IsEmpty() || variantPath.IsEmpty() || variant.IsEmpty()) return nullptr;
    SdfSpec* prim = GetSpecForEdit(primPath);
    if (!prim || !CanOwnProperties(*prim)) return nullptr;
    if (SdfSpec* existing = GetSpecForEdit(variantPath)) return existing;
    SdfSpec* setSpec = specs_.Find(setPath);
    // Only the first variant of a set gets here, so the set is listed once on its owner however
    // many variants follow.
    if (!setSpec) {
        AppendToTokenField(*prim, SdfFieldKeys().variantSetChildren, set);
        setSpec = &specs_.Insert(setPath, SdfSpec(SdfSpecType::VariantSet));
    }
    AppendToTokenField(*setSpec, SdfFieldKeys().variantChildren, variant);
    return &specs_.Insert(variantPath, SdfSpec(SdfSpecType::Variant));
}

const VtValue* SdfLayer::GetField(const SdfPath& path, const TfToken& key) const {
    const SdfSpec* spec = GetSpec(path);
    return spec ? spec->GetField(key) : nullptr;
}

bool SdfLayer::SetField(const SdfPath& path, const TfToken& key, VtValue value) {
    SdfSpec* spec = GetSpecForEdit(path);
    if (!spec) return false;
    spec->SetField(key, std::move(value));
    return true;
}

bool SdfLayer::EraseField(const SdfPath& path, const TfToken& key) {
    SdfSpec* spec = GetSpecForEdit(path);
    return spec && spec->EraseField(key);
}

bool SdfLayer::SetTimeSample(const SdfPath& path, double time, VtValue value) {
    SdfSpec* spec = GetSpecForEdit(path);
    if (!spec) return false;
    const TfToken& key = SdfFieldKeys().timeSamples;
    // Setting a time that already has a sample replaces that sample.
    if (VtValue* held = spec->GetMutableField(key); held && held->IsHolding<SdfTimeSampleMap>()) {
        // Changed in place: a long animation must not copy its samples per frame.
        held->UncheckedMutate<SdfTimeSampleMap>()[time] = std::move(value);
        return true;
    }
    // Reached when the field is missing or holds something other than samples, which the new
    // one-sample map then replaces.
    SdfTimeSampleMap samples;
    samples.emplace(time, std::move(value));
    spec->SetField(key, VtValue(std::move(samples)));
    return true;
}

void SdfLayer::SetDefaultPrim(const TfToken& name) {
    SetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().defaultPrim, VtValue(name));
}

TfToken SdfLayer::GetDefaultPrim() const {
    const VtValue* v = GetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().defaultPrim);
    return v ? v->Get<TfToken>() : TfToken();
}

void SdfLayer::SetCustomLayerData(const VtDictionary& data) {
    SetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().customLayerData, VtValue(data));
}

VtDictionary SdfLayer::GetCustomLayerData() const {
    const VtValue* v = GetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().customLayerData);
    return v ? v->Get<VtDictionary>() : VtDictionary();
}

void SdfLayer::SetSubLayerPaths(const std::vector<std::string>& paths) {
    SetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().subLayers, VtValue(paths));
    // Both lists must have the same length, so three paths get three default offsets, and offsets
    // set earlier are dropped.
    SetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().subLayerOffsets,
             VtValue(SdfLayerOffsetVector(paths.size())));
}

std::vector<std::string> SdfLayer::GetSubLayerPaths() const {
    const VtValue* v = GetField(SdfPath::AbsoluteRootPath(), SdfFieldKeys().subLayers);
    return v ? v->Get<std::vector<std::string>>() : std::vector<std::string>();
}

}  // namespace usdcore
