#pragma once

#include "usd/usdGeom/point_based.h"

namespace usdcore {

// A polygon mesh: per-face vertex counts and the point index of every face vertex. An
// unauthored subdivision scheme reads as "catmullClark".
class UsdGeomMesh : public UsdGeomPointBased {
    USDCORE_CONCRETE_SCHEMA(UsdGeomMesh, UsdGeomPointBased, "Mesh")
    USDCORE_SCHEMA_ATTRIBUTE(FaceVertexIndices, "faceVertexIndices")
    USDCORE_SCHEMA_ATTRIBUTE(FaceVertexCounts, "faceVertexCounts")
    USDCORE_SCHEMA_ATTRIBUTE(SubdivisionScheme, "subdivisionScheme")
    USDCORE_SCHEMA_ATTRIBUTE(InterpolateBoundary, "interpolateBoundary")
    USDCORE_SCHEMA_ATTRIBUTE(FaceVaryingLinearInterpolation, "faceVaryingLinearInterpolation")
    USDCORE_SCHEMA_ATTRIBUTE(TriangleSubdivisionRule, "triangleSubdivisionRule")
    USDCORE_SCHEMA_ATTRIBUTE(HoleIndices, "holeIndices")
    USDCORE_SCHEMA_ATTRIBUTE(CornerIndices, "cornerIndices")
    USDCORE_SCHEMA_ATTRIBUTE(CornerSharpnesses, "cornerSharpnesses")
    USDCORE_SCHEMA_ATTRIBUTE(CreaseIndices, "creaseIndices")
    USDCORE_SCHEMA_ATTRIBUTE(CreaseLengths, "creaseLengths")
    USDCORE_SCHEMA_ATTRIBUTE(CreaseSharpnesses, "creaseSharpnesses")
};

}  // namespace usdcore
