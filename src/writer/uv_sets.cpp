#include "writer/uv_sets.h"

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/usdGeom/primvars_api.h"
#include "usd/usdGeom/tokens.h"
#include "writer/host_value_arrays.h"
#include "writer/mesh_geometry.h"

namespace exporter {

TfToken UvSetPrimvarName(size_t index) { return TfToken("st" + std::to_string(index)); }

void WriteUvSets(const UsdGeomMesh& prim, const HostMesh& mesh, UvPairAdjustment adjust) {
    const UsdGeomPrimvarsAPI primvars(prim.GetPrim());
    const auto uvSets = HostArray(mesh.uvSets, mesh.uvSetCount);
    for (size_t i = 0; i < uvSets.size(); ++i) {
        const HostUvSet& set = uvSets[i];
        const UsdGeomPrimvar primvar = primvars.CreatePrimvar(
            UvSetPrimvarName(i), SdfValueTypeNames->TexCoord2fArray, UsdGeomTokens->faceVarying);
        const auto indices = HostArray(set.indices, set.indexCount);
        auto uvs = HostArray(set.uvs, set.uvCount);
        if (indices.empty()) {
            uvs = CutWithFaces(uvs, mesh);
        }
        VtVec2fArray values = ToVec2fArray(uvs);
        if (adjust != nullptr) {
            for (GfVec2f& uv : values.Mutable()) {
                adjust(uv);
            }
        }
        primvar.Set(VtValue(std::move(values)));
        if (!indices.empty()) {
            primvar.SetIndices(ToIntArray(CutWithFaces(indices, mesh)));
        }
    }
}

}  // namespace exporter
