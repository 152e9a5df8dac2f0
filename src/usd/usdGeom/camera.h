/*
 * Declares the camera schema through macros: one ties the class to its base and to the type name
 * "Camera", the others pair an accessor name with an attribute name. The quoted strings are the
 * names used in scene data, so changing one changes which attribute is addressed.
 */
#pragma once

#include "usd/usdGeom/xformable.h"

namespace usdcore {

// A camera: lens and film-back attributes in the host's length units.
class UsdGeomCamera : public UsdGeomXformable {
    USDCORE_CONCRETE_SCHEMA(UsdGeomCamera, UsdGeomXformable, "Camera")
    USDCORE_SCHEMA_ATTRIBUTE(Projection, "projection")
    USDCORE_SCHEMA_ATTRIBUTE(HorizontalAperture, "horizontalAperture")
    USDCORE_SCHEMA_ATTRIBUTE(VerticalAperture, "verticalAperture")
    USDCORE_SCHEMA_ATTRIBUTE(HorizontalApertureOffset, "horizontalApertureOffset")
    USDCORE_SCHEMA_ATTRIBUTE(VerticalApertureOffset, "verticalApertureOffset")
    USDCORE_SCHEMA_ATTRIBUTE(FocalLength, "focalLength")
    USDCORE_SCHEMA_ATTRIBUTE(ClippingRange, "clippingRange")
    USDCORE_SCHEMA_ATTRIBUTE(ClippingPlanes, "clippingPlanes")
    USDCORE_SCHEMA_ATTRIBUTE(FStop, "fStop")
    USDCORE_SCHEMA_ATTRIBUTE(FocusDistance, "focusDistance")
};

}  // namespace usdcore
