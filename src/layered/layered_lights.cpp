/*
 * Turns host light and camera records into UsdLux and UsdGeom prims on the proxy's stage. For
 * point, distant and rect lights the entry function claims a path first, then a writer for the
 * type defines the prim, lets WriteBasicLightAttributes author the shared attributes with the raw
 * intensity, and finally overwrites that intensity with a scaled one. The order matters: run the
 * other way round, the raw value would win. Dome lights share just the transform step and use a
 * fixed name, while cameras need only the registry and the stage.
 */
#include "layered/layered_lights.h"

#include "host/camera.h"
#include "host/light.h"
#include "host/scene.h"
#include "usd/usdGeom/camera.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdLux/cylinder_light.h"
#include "usd/usdLux/distant_light.h"
#include "usd/usdLux/dome_light.h"
#include "usd/usdLux/rect_light.h"
#include "usd/usdLux/shaping_api.h"
#include "usd/usdLux/sphere_light.h"
#include "usd/usdLux/tokens.h"
#include "writer/prim_path_registry.h"
#include "writer/transform_writer.h"

namespace exporter {
namespace {

// Fixed factors of the layered lights: a component layer does not depend on the
// settings file of the export that wrote it.
constexpr float kPointScale = 30000.0f;
// Applied without a size correction, as a distant light takes no size from the record here.
constexpr float kDistantScale = 300.0f;
constexpr float kRectScale = 10000.0f;
constexpr float kDomeScale = 1000.0f;
// Small lights are brightened and large ones dimmed, by this factor.
constexpr float kSizeFactor = 10.0f;
// Both limits are exclusive: a radius of exactly 10 or 200 leaves the intensity alone.
constexpr float kSmallPointRadius = 10.0f;
constexpr float kLargePointRadius = 200.0f;
// The small limit is exclusive and must hold for both sides; the large one is inclusive and one
// side is enough.
constexpr float kSmallRectSide = 10.0f;
constexpr float kLargeRectSide = 100.0f;

// The token is built on the first call, which keeps it out of static initialisation.
const TfToken& DomeLightName() {
    static const TfToken name("DomeLight");
    return name;
}

void WriteStaticTransform(const UsdPrim& prim, const HostNode& node) {
    const UsdGeomXformable xformable(prim);
    // A prim that is invalid or not transformable is passed over silently and keeps no transform.
    if (xformable) {
        xformable.ClearXformOpOrder();
        WriteXformOps(xformable, node.transform, UsdTimeCode::Default());
    }
}

// A spot takes precedence: when the record has both, the cone is authored and the IES file is left
// out. A light with neither does not get the shaping schema at all.
void WriteShaping(const UsdPrim& prim, const HostLight& record) {
    if (record.spot == 0 && record.iesFile == nullptr) {
        return;
    }
    const UsdLuxShapingAPI shaping(prim);
    if (record.spot != 0) {
        shaping.CreateShapingConeAngleAttr(VtValue(record.coneAngle));
        shaping.CreateShapingConeSoftnessAttr(VtValue(record.falloff));
    } else {
        shaping.CreateShapingIesFileAttr(VtValue(SdfAssetPath(record.iesFile)));
    }
    // The attributes could be authored before this because they need just the prim; applying the
    // schema is what lists it in the prim's apiSchemas.
    UsdLuxShapingAPI::Apply(prim);
}

// Comparisons are plain ones: NaN sizes leave the intensity alone.
float PointIntensity(const HostLight& record) {
    // With an intensity of 2, a radius of 5 gives 2 * 30000 * 10 = 600000, a radius of 50 gives
    // 60000 and a radius of 300 gives 6000.
    float intensity = record.intensity * kPointScale;
    if (record.radius < kSmallPointRadius) {
        intensity *= kSizeFactor;
    } else if (record.radius > kLargePointRadius) {
        intensity /= kSizeFactor;
    }
    return intensity;
}

float RectIntensity(const HostLight& record) {
    // With an intensity of 2, a 5 by 5 light gives 2 * 10000 * 10 = 200000, a 5 by 50 light gives
    // 20000, and a 5 by 150 light is dimmed to 2000 by its long side alone.
    float intensity = record.intensity * kRectScale;
    if (record.width < kSmallRectSide && record.height < kSmallRectSide) {
        intensity *= kSizeFactor;
    } else if (record.width >= kLargeRectSide || record.height >= kLargeRectSide) {
        intensity /= kSizeFactor;
    }
    return intensity;
}

void WritePointLight(const UsdStageRefPtr& stage, const SdfPath& path, const HostLight& record,
                     const HostNode& node) {
    // A base-class handle to whichever prim gets defined, so both shapes share the final intensity
    // write.
    UsdLuxLight light;
    // The length picks the shape: zero, negative and NaN lengths all fail this comparison and give
    // a sphere.
    if (record.length > 0.0f) {
        const UsdLuxCylinderLight cylinder = UsdLuxCylinderLight::Define(stage, path);
        WriteBasicLightAttributes(cylinder, &record, &node);
        cylinder.CreateRadiusAttr(VtValue(record.radius));
        cylinder.CreateLengthAttr(VtValue(record.length));
        light = cylinder;
    } else {
        const UsdLuxSphereLight sphere = UsdLuxSphereLight::Define(stage, path);
        WriteBasicLightAttributes(sphere, &record, &node);
        sphere.CreateRadiusAttr(VtValue(record.radius));
        light = sphere;
    }
    // The radius alone drives the correction; a cylinder's length plays no part in it.
    light.GetIntensityAttr().Set(PointIntensity(record));
}

void WriteDistantLight(const UsdStageRefPtr& stage, const SdfPath& path, const HostLight& record,
                       const HostNode& node) {
    const UsdLuxDistantLight light = UsdLuxDistantLight::Define(stage, path);
    WriteBasicLightAttributes(light, &record, &node);
    light.GetIntensityAttr().Set(record.intensity * kDistantScale);
}

void WriteRectLight(const UsdStageRefPtr& stage, const SdfPath& path, const HostLight& record,
                    const HostNode& node) {
    const UsdLuxRectLight light = UsdLuxRectLight::Define(stage, path);
    WriteBasicLightAttributes(light, &record, &node);
    light.CreateWidthAttr(VtValue(record.width));
    light.CreateHeightAttr(VtValue(record.height));
    if (record.textureFile != nullptr) {
        light.GetTextureFileAttr().Set(SdfAssetPath(record.textureFile));
    }
    light.GetIntensityAttr().Set(RectIntensity(record));
}

}  // namespace

template <typename L>
void WriteBasicLightAttributes(L light, const HostLight* record, const HostNode* node) {
    if (record == nullptr || node == nullptr) {
        return;
    }
    // With normalize on, UsdLux does not let emitted power grow with the light's surface area, so
    // the effect of size on brightness comes from the factors applied to point and rect lights.
    light.CreateNormalizeAttr(VtValue(true));
    light.CreateColorAttr(VtValue(GfVec3f(record->color[0], record->color[1], record->color[2])));
    // L's own intensity attribute where it has one (the distant light's fallback differs).
    light.CreateIntensityAttr(VtValue(record->intensity));
    WriteStaticTransform(light.GetPrim(), *node);
    WriteShaping(light.GetPrim(), *record);
}

// The template's body is in this file, so a light type used from another source file needs an
// instantiation here or it will not link.
template void WriteBasicLightAttributes(UsdLuxCylinderLight, const HostLight*, const HostNode*);
template void WriteBasicLightAttributes(UsdLuxDistantLight, const HostLight*, const HostNode*);
template void WriteBasicLightAttributes(UsdLuxRectLight, const HostLight*, const HostNode*);
template void WriteBasicLightAttributes(UsdLuxSphereLight, const HostLight*, const HostNode*);

SdfPath WriteLayeredLight(StageWriterProxy& proxy, const HostLight* light, const HostNode* node,
                          const SdfPath& parent) {
    if (light == nullptr || light->name == nullptr || node == nullptr) {
        return SdfPath();
    }
    SdfPath path;
    // Keyed by the light record, since WriteNode has already registered the node itself; the
    // layered export finds a root light's path through this key.
    if (!proxy.GetPathRegistry().RegisterUniquePath(light, parent, path)) {
        return SdfPath();
    }
    const UsdStageRefPtr stage = proxy.GetStage();
    if (!stage) {
        return path;
    }
    switch (light->type) {
        case HostLightType::Point:
            WritePointLight(stage, path, *light, *node);
            break;
        case HostLightType::Distant:
            WriteDistantLight(stage, path, *light, *node);
            break;
        case HostLightType::Rect:
            WriteRectLight(stage, path, *light, *node);
            break;
        default:
            // Type 1, IntensityOnly and unknown types: the name is taken, no prim is made.
            break;
    }
    // Returned even when no prim was made, so the node's children still go below this name;
    // defining them creates the missing ancestor as a typeless prim.
    return path;
}

SdfPath WriteLayeredDomeLight(StageWriterProxy& proxy, const HostLight* dome, const HostNode* node,
                              const SdfPath& parent) {
    const UsdStageRefPtr stage = proxy.GetStage();
    if (dome == nullptr || node == nullptr || !stage) {
        return SdfPath();
    }
    const SdfPath path = parent.AppendChild(DomeLightName());
    const UsdLuxDomeLight light = UsdLuxDomeLight::Define(stage, path);
    WriteStaticTransform(light.GetPrim(), *node);
    const UsdGeomImageable imageable(light.GetPrim());
    if (imageable) {
        // The environment lights the component without being seen, whatever the record says.
        imageable.CreateVisibilityAttr(VtValue(UsdGeomTokens->invisible), false);
    }
    // The false argument turns sparse authoring off: the value lands in the layer even where it
    // equals the schema's fallback.
    light.CreateTextureFormatAttr(VtValue(UsdLuxTokens->latlong), false);
    // The attribute is created for a dome without a texture too, and then holds no authored value.
    const UsdAttribute textureFile = light.CreateTextureFileAttr();
    if (dome->textureFile != nullptr) {
        textureFile.Set(SdfAssetPath(dome->textureFile));
    }
    light.CreateIntensityAttr(VtValue(dome->intensity * kDomeScale), false);
    UsdLuxShapingAPI::Apply(light.GetPrim());
    return path;
}

bool WriteLayeredCamera(StageWriterProxy& proxy, const HostCamera* camera, const SdfPath& path) {
    if (camera == nullptr || camera->name == nullptr) {
        return false;
    }
    SdfPath cameraPath;
    // The camera becomes a child of the node's Xform and inherits its transform, so none is
    // authored on the camera itself.
    if (!proxy.GetPathRegistry().RegisterUniquePath(camera, path, cameraPath)) {
        return false;
    }
    const UsdStageRefPtr stage = proxy.GetStage();
    if (!stage) {
        return false;
    }
    const UsdGeomCamera prim = UsdGeomCamera::Define(stage, cameraPath);
    // Authored even where they equal the schema's fallbacks.
    prim.CreateHorizontalApertureAttr(VtValue(camera->horizontalAperture), false);
    prim.CreateVerticalApertureAttr(VtValue(camera->verticalAperture), false);
    prim.CreateFocalLengthAttr(VtValue(camera->focalLength), false);
    return static_cast<bool>(prim);
}

}  // namespace exporter
