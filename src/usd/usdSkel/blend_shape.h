#pragma once

#include "usd/usd/schema_base.h"

namespace usdcore {

// One blend-shape target: point offsets, optionally only for the listed point indices.
class UsdSkelBlendShape : public UsdTyped {
    USDCORE_CONCRETE_SCHEMA(UsdSkelBlendShape, UsdTyped, "BlendShape")
    USDCORE_SCHEMA_ATTRIBUTE(Offsets, "offsets")
    USDCORE_SCHEMA_ATTRIBUTE(NormalOffsets, "normalOffsets")
    USDCORE_SCHEMA_ATTRIBUTE(PointIndices, "pointIndices")
};

}  // namespace usdcore
