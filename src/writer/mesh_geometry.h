#pragma once

#include <span>

#include "host/mesh.h"
#include "host/vectors.h"
#include "usd/usdGeom/mesh.h"
#include "usd/vt/value.h"
#include "writer/core_names.h"

namespace exporter {

struct PointsAndExtent {
    VtVec3fArray points;
    // [minimum, maximum]. A component strictly below the minimum (above the maximum)
    // replaces it, so NaN never does; without points the minimum is the largest finite
    // float and the maximum its negation.
    VtVec3fArray extent;
};

// The points copied unchanged, with their extent gathered in the same pass.
PointsAndExtent CopyPointsWithExtent(std::span<const HostFloat3> points);

struct TriangleTopology {
    VtIntArray faceVertexIndices;
    VtIntArray faceVertexCounts;  // one 3 per triangle
};

// Whole triangles only: the indices of a trailing partial face are dropped, so the counts
// always add up to the indices written.
TriangleTopology BuildTriangleTopology(std::span<const int32_t> faceVertexIndices);

// A face-varying array (one entry per face vertex) cut with the faces: when the topology
// drops a trailing partial face, the entries of its face vertices and any after them go
// too, so the array never outgrows the face vertices written.
template <class T>
std::span<const T> CutWithFaces(std::span<const T> faceVarying, const HostMesh& mesh);

// Extent, points, face-vertex indices and counts, holes and normals of the mesh, at the
// default time. Normals go to the indexed, face-varying "normals" primvar when the mesh
// has normal indices and its normals mode is not 1 (the indices cut with the faces), to
// the plain normals attribute otherwise.
void WriteMeshGeometry(const UsdGeomMesh& prim, const HostMesh& mesh);

template <class T>
std::span<const T> CutWithFaces(std::span<const T> faceVarying, const HostMesh& mesh) {
    const size_t given = mesh.faceVertexIndices == nullptr ? 0 : mesh.faceVertexIndexCount;
    const size_t kept = given / 3 * 3;
    if (kept == given || faceVarying.size() <= kept) {
        return faceVarying;
    }
    return faceVarying.first(kept);
}

}  // namespace exporter
