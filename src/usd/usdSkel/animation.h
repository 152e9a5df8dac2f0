#pragma once

#include "usd/usd/schema_base.h"

namespace usdcore {

// Joint-local poses over time for the joints it names, and blend-shape weights over time
// for the blend shapes it names.
class UsdSkelAnimation : public UsdTyped {
    USDCORE_CONCRETE_SCHEMA(UsdSkelAnimation, UsdTyped, "SkelAnimation")
    USDCORE_SCHEMA_ATTRIBUTE(Joints, "joints")
    USDCORE_SCHEMA_ATTRIBUTE(Translations, "translations")
    USDCORE_SCHEMA_ATTRIBUTE(Rotations, "rotations")
    USDCORE_SCHEMA_ATTRIBUTE(Scales, "scales")
    USDCORE_SCHEMA_ATTRIBUTE(BlendShapes, "blendShapes")
    USDCORE_SCHEMA_ATTRIBUTE(BlendShapeWeights, "blendShapeWeights")
};

}  // namespace usdcore
