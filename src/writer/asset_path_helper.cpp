/*
 * Turns file names into normalised export paths, for the root layer and for its sub-layers.
 * SetFilePath stores an accepted file, and later calls resolve names against that file's folder or
 * the output folder. The root helper owns the output folder; a sub-layer helper asks its parent
 * for it and keeps only its own file. Layer files are decoded as UTF-8, whereas names to resolve
 * and all results use the narrow encoding.
 */
#include "writer/asset_path_helper.h"

#include <algorithm>
#include <array>
#include <utility>

#include "writer/text_encoding.h"
#include "writer/windows_path.h"

namespace exporter {
namespace {

namespace wp = windows_path;

// Layer files have one of these extensions, matched case-sensitively.
constexpr std::array<std::u16string_view, 3> kLayerExtensions = {u".usd", u".usda", u".usdc"};

bool HasLayerExtension(const std::u16string& path) {
    const std::u16string extension = wp::Extension(path);
    return std::find(kLayerExtensions.begin(), kLayerExtensions.end(), extension) !=
           kLayerExtensions.end();
}

std::string ResolveAgainst(const std::u16string& folder, const std::string& name) {
    return NormalizePath(wp::Join(folder, NarrowToUtf16(name)));
}

}  // namespace

// Separators become backslashes for the Windows path functions and turn into forward slashes only
// once the path is normal, so C:/out/./a and C:\out\a end as the same text.
std::string NormalizePath(const std::u16string& path) {
    std::u16string slashed = path;
    std::replace(slashed.begin(), slashed.end(), u'/', u'\\');
    std::string narrow = Utf16ToNarrow(wp::LexicallyNormal(slashed));
    std::replace(narrow.begin(), narrow.end(), '\\', '/');
    return narrow;
}

// The base is the folder, not the file: against C:/out/scene.usd, C:/out/tex/a.png becomes
// tex/a.png.
std::string MakePathRelativeToFile(const std::u16string& path, const std::u16string& baseFile) {
    return NormalizePath(wp::LexicallyRelative(path, wp::ParentPath(baseFile)));
}

bool LocalAssetPathHelper::SetFilePath(std::string path) {
    // Cleared first, so that a rejected path does not leave the previous file or folder behind.
    file.clear();
    folder.clear();
    std::u16string decoded = Utf8ToUtf16(path);
    if (!HasLayerExtension(decoded)) {
        return false;
    }
    // Must come before the move, after which decoded can no longer be relied on.
    folder = wp::ParentPath(decoded);
    file = std::move(decoded);
    return true;
}

std::string LocalAssetPathHelper::GetFilePath() const { return NormalizePath(file); }

std::string LocalAssetPathHelper::GetOutputFolder() const { return NormalizePath(folder); }

std::string LocalAssetPathHelper::ResolveInOutputFolder(std::string name) const {
    return ResolveAgainst(folder, name);
}

std::string LocalAssetPathHelper::ResolveNextToFile(std::string name) const {
    return ResolveAgainst(wp::ParentPath(file), name);
}

std::string LocalAssetPathHelper::ResolvePath(std::string name) const {
    const std::u16string decoded = NarrowToUtf16(name);
    // An absolute name stands by itself; only a relative one is placed in the output folder.
    if (wp::IsAbsolute(decoded)) {
        return NormalizePath(decoded);
    }
    return NormalizePath(wp::Join(folder, decoded));
}

std::string LocalAssetPathHelper::MakeRelativePath(std::string path) const {
    return MakePathRelativeToFile(NarrowToUtf16(path), file);
}

SubLocalAssetPathHelper::SubLocalAssetPathHelper(std::shared_ptr<AssetPathHelperBase> parent)
    : parent(std::move(parent)) {}

bool SubLocalAssetPathHelper::SetFilePath(std::string path) {
    file.clear();
    std::u16string decoded = Utf8ToUtf16(path);
    if (!HasLayerExtension(decoded)) {
        return false;
    }
    // A plain text prefix test against the normalised output folder: separators are not
    // unified and element boundaries are not respected.
    const std::string text = Utf16ToNarrow(decoded);
    // The folder arrives as narrow text, which is why the file was converted too. Without a parent
    // it is empty, and an empty prefix matches any file.
    const std::string outputFolder = parent ? parent->GetOutputFolder() : std::string();
    if (text.compare(0, outputFolder.size(), outputFolder) != 0) {
        return false;
    }
    file = std::move(decoded);
    return true;
}

std::string SubLocalAssetPathHelper::GetFilePath() const { return NormalizePath(file); }

std::string SubLocalAssetPathHelper::GetOutputFolder() const {
    return parent ? parent->GetOutputFolder() : std::string();
}

std::string SubLocalAssetPathHelper::ResolveInOutputFolder(std::string name) const {
    // Without a parent there is no folder to join, so the name is only normalised.
    return parent ? parent->ResolveInOutputFolder(std::move(name))
                  : NormalizePath(NarrowToUtf16(name));
}

// Uses this sub-layer's own folder, which may lie deeper than the parent's output folder.
std::string SubLocalAssetPathHelper::ResolveNextToFile(std::string name) const {
    return ResolveAgainst(wp::ParentPath(file), name);
}

std::string SubLocalAssetPathHelper::ResolvePath(std::string name) const {
    return parent ? parent->ResolvePath(std::move(name)) : NormalizePath(NarrowToUtf16(name));
}

std::string SubLocalAssetPathHelper::MakeRelativePath(std::string path) const {
    return MakePathRelativeToFile(NarrowToUtf16(path), file);
}

}  // namespace exporter
