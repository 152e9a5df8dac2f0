#pragma once

#include <memory>
#include <string>

#include "writer/core_names.h"

namespace exporter {

// Keeps the file of one layer and answers path questions relative to it or to the
// export's output folder. Paths follow the Windows grammar on every platform; results
// are normalised text with forward slashes.
class AssetPathHelperBase {
  public:
    virtual ~AssetPathHelperBase() = default;

    // Takes the file when its extension is ".usd", ".usda" or ".usdc"; false leaves the
    // helper without a file.
    virtual bool SetFilePath(std::string path) = 0;
    virtual std::string GetFilePath() const = 0;
    virtual std::string GetOutputFolder() const = 0;
    virtual std::string ResolveInOutputFolder(std::string name) const = 0;
    virtual std::string ResolveNextToFile(std::string name) const = 0;
    virtual std::string ResolvePath(std::string name) const = 0;
    // `path` relative to the folder of this helper's file.
    virtual std::string MakeRelativePath(std::string path) const = 0;
};

// The helper of the root layer; the root layer's folder is the export's output folder.
class LocalAssetPathHelper : public AssetPathHelperBase {
  public:
    bool SetFilePath(std::string path) override;
    std::string GetFilePath() const override;
    std::string GetOutputFolder() const override;
    std::string ResolveInOutputFolder(std::string name) const override;
    std::string ResolveNextToFile(std::string name) const override;
    std::string ResolvePath(std::string name) const override;
    std::string MakeRelativePath(std::string path) const override;

  private:
    std::u16string file;    // as accepted, not normalised
    std::u16string folder;  // parent path of `file`
};

// The helper of a sub-layer: its file must lie in the output folder of the root helper,
// which answers every output-folder question.
class SubLocalAssetPathHelper : public AssetPathHelperBase {
  public:
    explicit SubLocalAssetPathHelper(std::shared_ptr<AssetPathHelperBase> parent);

    bool SetFilePath(std::string path) override;
    std::string GetFilePath() const override;
    std::string GetOutputFolder() const override;
    std::string ResolveInOutputFolder(std::string name) const override;
    std::string ResolveNextToFile(std::string name) const override;
    std::string ResolvePath(std::string name) const override;
    std::string MakeRelativePath(std::string path) const override;

  private:
    std::shared_ptr<AssetPathHelperBase> parent;
    std::u16string file;
};

// The normalised text form of a path: lexically normal, forward slashes.
std::string NormalizePath(const std::u16string& path);
// `path` relative to the folder of `baseFile`, normalised; empty when no relative form
// exists (another drive, absolute against relative).
std::string MakePathRelativeToFile(const std::u16string& path, const std::u16string& baseFile);

}  // namespace exporter
