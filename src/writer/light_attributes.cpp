/*
 * Writes the attributes that the light schemas share, in a fixed order: intensity, colour,
 * transform, visibility, shaping. Intensity, colour and transform each get a static value plus
 * time samples where the host has keys, and the highest key frame is folded into the caller's
 * endFrame, which can only grow. An IntensityOnly record stops after the intensity, so a caller
 * that needs a transform on such a light must write it itself.
 */
#include "writer/light_attributes.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "host/counted_array.h"
#include "host/light.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdLux/cylinder_light.h"
#include "usd/usdLux/distant_light.h"
#include "usd/usdLux/dome_light.h"
#include "usd/usdLux/rect_light.h"
#include "usd/usdLux/shaping_api.h"
#include "usd/usdLux/sphere_light.h"
#include "usd/usdUtils/sparse_value_writer.h"
#include "writer/spot_shaping.h"
#include "writer/transform_writer.h"

namespace exporter {
namespace {

// The cone angle is measured from the light's axis, so 180 degrees takes in every direction.
constexpr float kIesConeAngle = 180.0f;

// Writes value(i) at frames[i] for every key both arrays hold; returns the largest frame
// written, 0 for none.
template <class Value, class ToValue>
uint32_t WriteKeys(const UsdAttribute& attribute, const VtValue& defaultValue,
                   std::span<const uint32_t> frames, std::span<const Value> values,
                   ToValue toValue) {
    // Arrays of different length are cut to the shorter one: three frames with no values write
    // nothing and give 0.
    const size_t count = std::min(frames.size(), values.size());
    if (count == 0) {
        return 0;
    }
    // The sparse writer leaves out samples that repeat the held value; their frames still count in
    // the result.
    UsdUtilsSparseAttrValueWriter writer(attribute, defaultValue);
    for (size_t i = 0; i < count; ++i) {
        writer.SetTimeSample(toValue(values[i]), UsdTimeCode(static_cast<double>(frames[i])));
    }
    // Searched for rather than read from the last element, so the result does not depend on the
    // order of the keys.
    return *std::max_element(frames.begin(), frames.begin() + static_cast<ptrdiff_t>(count));
}

GfVec3f ToColor(const float (&rgb)[3]) { return GfVec3f(rgb[0], rgb[1], rgb[2]); }

void WriteTransform(const UsdPrim& prim, const HostLight& record, const HostNode& node,
                    uint32_t& endFrame) {
    const UsdGeomXformable xformable(prim);
    if (!xformable) {
        return;
    }
    // The dome light writer has already put a transform on its prim; clearing the order keeps the
    // new ops from stacking on the old ones.
    xformable.ClearXformOpOrder();
    WriteXformOps(xformable, node.transform, UsdTimeCode::Default());
    endFrame = std::max(endFrame, WriteAnimatedTransform(xformable, node));
    if (record.visible == 0) {
        xformable.CreateVisibilityAttr(VtValue(UsdGeomTokens->invisible), false);
    }
}

// A light that is neither a spot nor has an IES file gets no shaping at all. A spot with an IES
// file gets both the file and its own cone.
void WriteShaping(const UsdPrim& prim, const HostLight& record) {
    if (record.spot == 0 && record.iesFile == nullptr) {
        return;
    }
    const UsdLuxShapingAPI shaping(prim);
    if (record.iesFile != nullptr) {
        shaping.CreateShapingIesFileAttr(VtValue(SdfAssetPath(record.iesFile)));
    }
    if (record.spot != 0) {
        const SpotShaping spot = ComputeSpotShaping(record);
        shaping.CreateShapingConeAngleAttr(VtValue(record.coneAngle));
        shaping.CreateShapingConeSoftnessAttr(VtValue(spot.softness));
        shaping.CreateShapingFocusAttr(VtValue(spot.focus));
    } else {
        // An IES profile shapes the light itself: the cone must not cut it.
        shaping.CreateShapingConeAngleAttr(VtValue(kIesConeAngle));
    }
    // Creating the attributes does not list the schema on the prim; Apply does, and readers look
    // for it there.
    UsdLuxShapingAPI::Apply(prim);
}

}  // namespace

template <class Light>
void WriteLightAttributes(const Light& light, const HostLight& record, const HostNode& node,
                          uint32_t& endFrame, float scale) {
    const std::span<const uint32_t> frames = HostArray(record.keyFrames, record.keyCount);

    const VtValue intensity(scale * record.intensity);
    // Passing true lets the schema's fallback stand when the value equals it; the colour below is
    // authored regardless.
    const UsdAttribute intensityAttr = light.CreateIntensityAttr(intensity, true);
    const uint32_t lastIntensityKey = WriteKeys(
        intensityAttr, intensity, frames, HostArray(record.keyIntensities, record.keyCount),
        [scale](float key) { return VtValue(key * scale); });
    endFrame = std::max(endFrame, lastIntensityKey);
    if (record.type == HostLightType::IntensityOnly) {
        return;
    }

    const VtValue color(ToColor(record.color));
    const UsdAttribute colorAttr = light.CreateColorAttr(color, false);
    const uint32_t lastColorKey =
        WriteKeys(colorAttr, color, frames, HostArray(record.keyColors, record.keyCount),
                  [](const HostFloat3& key) { return VtValue(ToColor(key)); });
    endFrame = std::max(endFrame, lastColorKey);

    WriteTransform(light.GetPrim(), record, node, endFrame);
    WriteShaping(light.GetPrim(), record);
}

// The template body is visible only in this source file, so a further light schema needs its own
// line here or its callers fail to link.
template void WriteLightAttributes<UsdLuxCylinderLight>(const UsdLuxCylinderLight&,
                                                        const HostLight&, const HostNode&,
                                                        uint32_t&, float);
template void WriteLightAttributes<UsdLuxDistantLight>(const UsdLuxDistantLight&, const HostLight&,
                                                       const HostNode&, uint32_t&, float);
template void WriteLightAttributes<UsdLuxDomeLight>(const UsdLuxDomeLight&, const HostLight&,
                                                    const HostNode&, uint32_t&, float);
template void WriteLightAttributes<UsdLuxRectLight>(const UsdLuxRectLight&, const HostLight&,
                                                    const HostNode&, uint32_t&, float);
template void WriteLightAttributes<UsdLuxSphereLight>(const UsdLuxSphereLight&, const HostLight&,
                                                      const HostNode&, uint32_t&, float);

}  // namespace exporter
