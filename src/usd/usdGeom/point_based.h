#pragma once

#include "usd/usdGeom/gprim.h"

namespace usdcore {

// Geometry made of points. The plain `normals` attribute reads as vertex-interpolated
// unless it carries interpolation metadata of its own.
class UsdGeomPointBased : public UsdGeomGprim {
    USDCORE_TYPED_SCHEMA(UsdGeomPointBased, UsdGeomGprim, "PointBased")
    USDCORE_SCHEMA_ATTRIBUTE(Points, "points")
    USDCORE_SCHEMA_ATTRIBUTE(Velocities, "velocities")
    USDCORE_SCHEMA_ATTRIBUTE(Accelerations, "accelerations")
    USDCORE_SCHEMA_ATTRIBUTE(Normals, "normals")
};

}  // namespace usdcore
