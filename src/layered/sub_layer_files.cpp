/*
 * Names sub-layer files and links them into USD layers. A pattern is filled in, its file is
 * reserved in the export context's subLayerFiles, and the path is later made relative and added as
 * a prim reference or a sub-layer entry. When no relative path exists, both link functions return
 * before touching the prim or layer.
 */
#include "layered/sub_layer_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "usd/kind/model_api.h"
#include "usd/kind/tokens.h"
#include "usd/usd/references.h"
#include "writer/unique_name.h"

namespace exporter {
namespace {

template <class... Arguments>
std::string Format(const char* format, Arguments... arguments) {
    // Sized by a first, counting pass, so nothing is cut.
    const int size = std::snprintf(nullptr, 0, format, arguments...);
    // A negative size is a formatting error and zero is empty text; both give an empty string.
    if (size <= 0) {
        return std::string();
    }
    // The extra character holds the terminator: "Props/%s.usda" with "Box" has size 14 and needs a
    // buffer of 15.
    std::vector<char> text(static_cast<size_t>(size) + 1);
    std::snprintf(text.data(), text.size(), format, arguments...);
    return std::string(text.data(), static_cast<size_t>(size));
}

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

size_t NameStart(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// Where the stem of the file name that starts at `nameStart` ends.
size_t StemEnd(const std::string& path, size_t nameStart) {
    // Only the name is searched, so a dot in a folder is no extension: "out.v1/mesh" ends its stem
    // at 11, the full length.
    const std::string_view name = std::string_view(path).substr(nameStart);
    const size_t dot = name.rfind('.');
    if (name == "." || name == ".." || dot == std::string_view::npos || dot == 0) {
        return path.size();
    }
    return nameStart + dot;
}

}  // namespace

std::string FormatString(const char* format, const char* argument) {
    return Format(format, argument);
}

std::string FormatString(const char* format, const char* first, const char* second) {
    return Format(format, first, second);
}

std::string FileStem(const std::string& path) {
    const size_t nameStart = NameStart(path);
    return path.substr(nameStart, StemEnd(path, nameStart) - nameStart);
}

std::string ReserveSubLayerFile(ExportContext& context, const std::string& file) {
    const size_t stemEnd = StemEnd(file, NameStart(file));
    const std::string stemPath = file.substr(0, stemEnd);
    const std::string extension = file.substr(stemEnd);
    // The extension is part of the key, so "Box.usd" and "box.usda" do not clash, while a taken
    // "Props/Box.usda" leads to "Props/Box_0.usda".
    const std::string unique = FirstFreeName(stemPath, [&](const std::string& candidate) {
        return context.subLayerFiles.count(LowerCase(candidate + extension)) != 0;
    });
    context.subLayerFiles.insert(LowerCase(unique + extension));
    return unique + extension;
}

bool AddSubLayerReference(const AssetPathHelperBase& helper, const UsdPrim& prim,
                          const std::string& file) {
    const std::string relative = helper.MakeRelativePath(file);
    if (relative.empty()) {
        return false;
    }
    return prim.GetReferences().AddReference(relative, SdfLayerOffset());
}

bool AppendSubLayer(const AssetPathHelperBase& helper, SdfLayer& layer, const std::string& file) {
    const std::string relative = helper.MakeRelativePath(file);
    if (relative.empty()) {
        return false;
    }
    // This list is a local copy; the layer changes only when it is set back.
    std::vector<std::string> paths = layer.GetSubLayerPaths();
    paths.push_back(relative);
    layer.SetSubLayerPaths(paths);
    return true;
}

void MarkSubcomponent(StageWriterBase& writer, const UsdPrim& prim) {
    if (!writer.IsModelLayer()) {
        return;
    }
    if (const UsdModelAPI model(prim); model) {
        model.SetKind(KindTokens->subcomponent);
    }
}

}  // namespace exporter
