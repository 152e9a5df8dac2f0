#include "writer/uv_sets.h"

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/usdGeom/primvars_api.h"
#include "usd/usdGeom/tokens.h"
#include "writer/host_value_arrays.h"

namespace exporter {

TfToken UvSetPrimvarName(size_t index) { return TfToken("st" + std::to_string(index)); }

void WriteUvSets(const UsdGeomMesh& prim, std::span<const HostUvSet> uvSets) {
    const UsdGeomPrimvarsAPI primvars(prim.GetPrim());
    for (size_t i = 0; i < uvSets.size(); ++i) {
        const HostUvSet& set = uvSets[i];
        const UsdGeomPrimvar primvar = primvars.CreatePrimvar(
            UvSetPrimvarName(i), SdfValueTypeNames->TexCoord2fArray, UsdGeomTokens->faceVarying);
        primvar.Set(VtValue(ToVec2fArray(HostArray(set.uvs, set.uvCount))));
        const auto indices = HostArray(set.indices, set.indexCount);
        if (!indices.empty()) {
            primvar.SetIndices(ToIntArray(indices));
        }
    }
}

}  // namespace exporter
