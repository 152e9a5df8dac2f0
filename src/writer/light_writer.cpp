/*
 * Turns a host light record into a distant, sphere, cylinder or rect light prim under a path
 * obtained from the registry. WriteLight claims the path first, then picks a writer by record
 * type; for point and rect records ShapeLight decides the final prim. The writers define the prim,
 * hand it to WriteLightAttributes for the shared values and add the attributes of its own schema.
 */
#include "writer/light_writer.h"

#include "host/light.h"
#include "usd/usdLux/cylinder_light.h"
#include "usd/usdLux/distant_light.h"
#include "usd/usdLux/rect_light.h"
#include "usd/usdLux/sphere_light.h"
#include "writer/light_attributes.h"
#include "writer/light_shape.h"

namespace exporter {
namespace {

void WriteDistantLight(StageWriter& writer, const HostLight& record, const HostNode& node,
                       const SdfPath& path) {
    const UsdLuxDistantLight light = UsdLuxDistantLight::Define(writer.stage, path);
    WriteLightAttributes(light, record, node, writer.endFrame,
                         DistantLightScale(writer.lightSettings));
    // 0 is the settings' "no angle"; anything else, NaN included, is written.
    if (writer.lightSettings.dirLightAngle != 0.0f) {
        light.CreateAngleAttr(VtValue(writer.lightSettings.dirLightAngle));
    }
}

void WriteShapedLight(StageWriter& writer, const HostLight& record, const HostNode& node,
                      const SdfPath& path) {
    const ShapedLight shaped = ShapeLight(record, writer.lightSettings);
    switch (shaped.shape) {
        case LightShape::Cylinder: {
            const UsdLuxCylinderLight light = UsdLuxCylinderLight::Define(writer.stage, path);
            WriteLightAttributes(light, record, node, writer.endFrame, shaped.scale);
            light.CreateRadiusAttr(VtValue(shaped.radius));
            light.CreateLengthAttr(VtValue(record.length));
            break;
        }
        case LightShape::Rect: {
            const UsdLuxRectLight light = UsdLuxRectLight::Define(writer.stage, path);
            // The sides are written as the host gives them, while the scale was computed with each
            // side raised to at least 2: a width of 1 stays 1 on the prim but counts as 2 in the
            // intensity.
            light.CreateWidthAttr(VtValue(record.width));
            light.CreateHeightAttr(VtValue(record.height));
            if (record.textureFile != nullptr) {
                light.GetTextureFileAttr().Set(SdfAssetPath(record.textureFile));
            }
            WriteLightAttributes(light, record, node, writer.endFrame, shaped.scale);
            break;
        }
        // A Point record that is no spot, with radius 0.5, length 0 and a point factor of 1, gets
        // radius 2 and the scale 1000 / (2 x 2) x 10000 = 2500000.
        case LightShape::Sphere: {
            const UsdLuxSphereLight light = UsdLuxSphereLight::Define(writer.stage, path);
            WriteLightAttributes(light, record, node, writer.endFrame, shaped.scale);
            light.CreateRadiusAttr(VtValue(shaped.radius));
            break;
        }
    }
}

}  // namespace

SdfPath WriteLight(StageWriter& writer, const HostLight* light, const HostNode* node,
                   const SdfPath& parent) {
    if (light == nullptr || light->name == nullptr || node == nullptr) {
        return SdfPath();
    }
    SdfPath path;
    if (!writer.pathRegistry.RegisterUniquePath(light, parent, path)) {
        return SdfPath();
    }
    switch (light->type) {
        case HostLightType::Distant:
            WriteDistantLight(writer, *light, *node, path);
            break;
        case HostLightType::Point:
        case HostLightType::Rect:
            WriteShapedLight(writer, *light, *node, path);
            break;
        default:
            // Type 1, IntensityOnly and unknown types: the name is taken, no prim is made.
            break;
    }
    // For a type without a writer this path is not empty, yet no prim was defined at it.
    return path;
}

}  // namespace exporter
