// Animated attributes: time samples of scalars and arrays, read back by real USD.

#include <gtest/gtest.h>

#include "crate_test_fixture.h"

namespace usdcore_test {
namespace {

class CrateTimeSamplesTest : public CrateLayerTest {};

TEST_F(CrateTimeSamplesTest, SamplesOfScalarsArraysAndBlocksReadBack) {
    SKIP_WITHOUT_USD_CHECK();
    Prim("/Anim", "SkelAnimation");
    // Translations, rotations, scales and weights have samples but no default; intensity has both,
    // and the two must not be confused.
    const SdfPath translations = Attr("/Anim.translations", "float3[]");
    const SdfPath rotations = Attr("/Anim.rotations", "quatf[]");
    const SdfPath scales = Attr("/Anim.scales", "half3[]");
    const SdfPath weights = Attr("/Anim.blendShapeWeights", "float[]");
    const SdfPath intensity = Attr("/Anim.intensity", "float", VtValue(1.0f));
    // Six frames at times 0 to 7.5, in steps of 1.5.
    for (int frame = 0; frame < 6; ++frame) {
        const double time = frame * 1.5;
        const float f = static_cast<float>(frame);
        layer->SetTimeSample(translations, time,
                             VtValue(VtVec3fArray{GfVec3f(f, 0, 0), GfVec3f(0, f * 0.5f, 1)}));
        layer->SetTimeSample(
            rotations, time,
            VtValue(VtQuatfArray{GfQuatf(1, 0, 0, 0), GfQuatf(0.5f, 0.5f, f, 0.5f)}));
        // Unchanging samples: each is the same array.
        layer->SetTimeSample(scales, time, VtValue(VtVec3hArray(2, GfVec3h(GfHalf(1.0f)))));
        // Twenty equal weights in a frame, but a different number in each frame, so these arrays
        // cannot be shared between samples as the scales can.
        layer->SetTimeSample(weights, time, VtValue(VtFloatArray(20, f * 0.25f)));
        // The sample at time 4.5 is a block between ordinary floats, so value types differ within
        // one attribute's samples.
        layer->SetTimeSample(intensity, time,
                             frame == 3 ? VtValue(SdfValueBlock()) : VtValue(f * 100.0f));
    }
    // Set last though it is the earliest time, and negative, so samples do not arrive in time
    // order.
    layer->SetTimeSample(intensity, -2.25, VtValue(0.5f));
    ExpectCrateReadsAsText();
}

}  // namespace
}  // namespace usdcore_test
