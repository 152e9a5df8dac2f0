#pragma once

#include <memory>
#include <string>

#include "usd/sdf/path.h"
#include "usd/usd/prim.h"
#include "usd/usd/stage.h"
#include "writer/asset_path_helper.h"
#include "writer/export_context.h"
#include "writer/naming.h"
#include "writer/prim_path_registry.h"
#include "writer/stage_writer_proxy.h"

namespace exporter {

// The sub-layer file names, filled with a record's valid name (two names for the
// combination and motion variant layers), by the writer's ".usda" or ".usd" choice.
struct SubLayerFormats {
    const char* text;
    const char* crate;

    const char* For(const HostExportOptions& options) const {
        return IsUsdaOutput(options) ? text : crate;
    }
};
inline constexpr SubLayerFormats kSkelRootLayerFormat{"Props/%s.usda", "Props/%s.usd"};
inline constexpr SubLayerFormats kSkeletonLayerFormat{"Props/Bones/%s.usda", "Props/Bones/%s.usd"};
inline constexpr SubLayerFormats kMeshLayerFormat{"Props/Meshes/%s.usda", "Props/Meshes/%s.usd"};
inline constexpr SubLayerFormats kMotionLayerFormat{"Motions/%s.usda", "Motions/%s.usd"};
inline constexpr SubLayerFormats kJoinedLayerFormat{"%s.%s.usda", "%s.%s.usd"};

// The format with its "%s" conversions replaced by the arguments, by printf's rules; the
// whole text, whatever its length.
std::string FormatString(const char* format, const char* argument);
std::string FormatString(const char* format, const char* first, const char* second);

// The file name of `path` without its last dot and what follows; a name that is "." or
// "..", or whose only dot is its first character, is its own stem.
std::string FileStem(const std::string& path);

// `file` itself, or when another layer of this export already took that file (compared
// without regard to case, as the host's file systems compare), the first free one with
// "_0", "_1" ... on its stem. The file returned is taken from then on.
std::string ReserveSubLayerFile(ExportContext& context, const std::string& file);

// Adds to the prim a reference to the default prim of the layer `file`, made relative to
// the folder of the layer that `helper` holds, with offset 0 and scale 1 at the back of the
// prepend list. A file with no relative form (another drive or network root) gets no
// reference: an empty asset path would make the prim reference its own layer. False then.
bool AddSubLayerReference(const AssetPathHelperBase& helper, const UsdPrim& prim,
                          const std::string& file);

// Appends `file`, made relative to the folder of the layer that `helper` holds, to the
// layer's sub-layer list; a file with no relative form is left out (false).
bool AppendSubLayer(const AssetPathHelperBase& helper, SdfLayer& layer, const std::string& file);

// Marks a prim of a model layer as a part of the component.
void MarkSubcomponent(StageWriterBase& writer, const UsdPrim& prim);

// Writes the record into a new layer file through `subWriter`, a sub-stage writer just
// built with the proxy's writer as parent: the file is "format" with the record's valid
// name, in the export's output folder and unique in the export. Returns the file's path,
// also when its layer could not be created.
template <class SubWriter, class Record>
std::string WriteSubLayer(std::shared_ptr<StageWriterProxy> proxy, SubWriter& subWriter,
                          const Record* record, const char* format) {
    const std::string name = MakeValidName(record);
    const std::string file = ReserveSubLayerFile(
        proxy->GetExportContext(),
        proxy->GetAssetPathHelper()->ResolveInOutputFolder(FormatString(format, name.c_str())));
    subWriter.CreateStage(file);
    subWriter.Write(record);
    return file;
}

// WriteSubLayer, then a typeless prim below `parent` at the record's unique path on the
// proxy's stage that references the new layer (a subcomponent in a model layer). An
// invalid prim for a record without a name, whose layer is still written.
template <class SubWriter, class Record>
UsdPrim DefineSubLayerReference(std::shared_ptr<StageWriterProxy> proxy, SubWriter& subWriter,
                                const Record* record, const char* format, SdfPath parent) {
    const std::string file = WriteSubLayer(proxy, subWriter, record, format);
    SdfPath path;
    if (!proxy->GetPathRegistry().RegisterUniquePath(record, parent, path)) {
        return UsdPrim();
    }
    const UsdStageRefPtr stage = proxy->GetStage();
    if (!stage) {
        return UsdPrim();
    }
    const UsdPrim prim = stage->DefinePrim(path, TfToken());
    if (prim.IsValid()) {
        AddSubLayerReference(*proxy->GetAssetPathHelper(), prim, file);
        MarkSubcomponent(*proxy->writer, prim);
    }
    return prim;
}

}  // namespace exporter
