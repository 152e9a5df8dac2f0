/*
 * Copies a host mesh's geometry into USD attributes at the default time. WriteMeshGeometry gathers
 * points with their extent, trims the topology to whole triangles, adds holes if there are some
 * and leaves normals to WriteNormals. Index arrays that run per face vertex must be cut the same
 * way as the topology, or their lengths would disagree.
 */
#include "writer/mesh_geometry.h"

#include <limits>

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/usdGeom/primvars_api.h"
#include "usd/usdGeom/tokens.h"
#include "writer/host_value_arrays.h"

namespace exporter {
namespace {

// The host's normals mode that always writes the plain normals attribute.
constexpr uint32_t kPlainNormalsMode = 1;

// Authors one form of normals or the other, never both, and nothing for a mesh without normals.
void WriteNormals(const UsdGeomMesh& prim, const HostMesh& mesh) {
    const auto normals = HostArray(mesh.normals, mesh.normalCount);
    if (normals.empty()) {
        return;
    }
    VtVec3fArray values = ToVec3fArray(normals);
    const auto indices = HostArray(mesh.normalIndices, mesh.normalIndexCount);
    if (mesh.normalsMode != kPlainNormalsMode && !indices.empty()) {
        const UsdGeomPrimvar primvar =
            UsdGeomPrimvarsAPI(prim.GetPrim())
                .CreatePrimvar(UsdGeomTokens->normals, SdfValueTypeNames->Normal3fArray,
                               UsdGeomTokens->faceVarying);
        primvar.Set(VtValue(std::move(values)));
        // Only the indices follow the face cut; the values they point into are written whole.
        primvar.SetIndices(ToIntArray(CutWithFaces(indices, mesh)));
        return;
    }
    prim.CreateNormalsAttr().Set(VtValue(std::move(values)));
}

}  // namespace

PointsAndExtent CopyPointsWithExtent(std::span<const HostFloat3> points) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    GfVec3f minimum(kLargest, kLargest, kLargest);
    // Starts from the negated maximum because numeric_limits<float>::min() is the smallest
    // positive value and would hide negative coordinates.
    GfVec3f maximum(-kLargest, -kLargest, -kLargest);
    PointsAndExtent result;
    result.points = ToVec3fArray(points);
    // A NaN coordinate compares false both ways and so leaves the bounds alone.
    for (const HostFloat3& p : points) {
        for (size_t c = 0; c < 3; ++c) {
            minimum[c] = p[c] < minimum[c] ? p[c] : minimum[c];
            maximum[c] = p[c] > maximum[c] ? p[c] : maximum[c];
        }
    }
    // Without points the bounds keep their starting values, so the minimum lies above the maximum.
    result.extent = VtVec3fArray{minimum, maximum};
    return result;
}

TriangleTopology BuildTriangleTopology(std::span<const int32_t> faceVertexIndices) {
    // Eight indices make two triangles: six indices are kept and the counts are {3, 3}.
    const size_t triangles = faceVertexIndices.size() / 3;
    TriangleTopology topology;
    topology.faceVertexIndices = ToIntArray(faceVertexIndices.first(triangles * 3));
    topology.faceVertexCounts = VtIntArray(triangles, 3);
    return topology;
}

void WriteMeshGeometry(const UsdGeomMesh& prim, const HostMesh& mesh) {
    PointsAndExtent points = CopyPointsWithExtent(HostArray(mesh.points, mesh.pointCount));
    TriangleTopology topology =
        BuildTriangleTopology(HostArray(mesh.faceVertexIndices, mesh.faceVertexIndexCount));
    prim.CreateExtentAttr().Set(VtValue(std::move(points.extent)));
    prim.CreatePointsAttr().Set(VtValue(std::move(points.points)));
    prim.CreateFaceVertexIndicesAttr().Set(VtValue(std::move(topology.faceVertexIndices)));
    prim.CreateFaceVertexCountsAttr().Set(VtValue(std::move(topology.faceVertexCounts)));

    const auto holes = HostArray(mesh.holeIndices, mesh.holeIndexCount);
    // A mesh without holes gets no attribute at all rather than an empty one.
    if (!holes.empty()) {
        prim.CreateHoleIndicesAttr().Set(VtValue(ToIntArray(holes)));
    }
    WriteNormals(prim, mesh);
}

}  // namespace exporter
