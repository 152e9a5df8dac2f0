/*
 * Checks that the sparse writers leave out samples that change nothing, and that the closeness
 * test uses a tolerance for each component type. The fixture reads authored fields straight from
 * the layer, so a test sees what was written and not what would resolve. The thinning cases go
 * through one attribute's writer, the camera test through the writer that keeps one per attribute,
 * and the closeness cases need no stage at all.
 */
#include "usd/usdUtils/sparse_value_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "usd/usdGeom/camera.h"
#include "usd/usdUtils/value_closeness.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

using Samples = std::vector<std::pair<double, float>>;

class SparseWriterTest : public StageTest {
  protected:
    // Repeated calls in one test name the same prim and attribute, so what an earlier pass wrote
    // is still there.
    UsdAttribute FloatAttribute() {
        return Define("/Prim", "Xform").CreateAttribute(TfToken("value"), SdfValueTypeNames->Float);
    }
    // Gives an empty list both when nothing was sampled and when the field holds another type. The
    // pairs come in time order, as the map is sorted, whatever the order of writing.
    Samples SamplesOf(const UsdAttribute& attribute) const {
        Samples samples;
        const VtValue* field = Field(attribute.GetPath().GetString(), SdfFieldKeys().timeSamples);
        if (field && field->IsHolding<SdfTimeSampleMap>()) {
            for (const auto& [time, value] : field->UncheckedGet<SdfTimeSampleMap>()) {
                samples.emplace_back(time, value.Get<float>());
            }
        }
        return samples;
    }
    // An empty VtValue means that no default was authored; a fallback does not show here.
    VtValue DefaultOf(const UsdAttribute& attribute) const {
        const VtValue* value = Field(attribute.GetPath().GetString(), SdfFieldKeys().default_);
        return value ? *value : VtValue();
    }
};

struct ThinningCase {
    const char* label;
    Samples keys;
    Samples written;
};

// gtest finds this by argument lookup, so it must stay in the type's namespace; failures then show
// the label instead of the raw bytes.
void PrintTo(const ThinningCase& c, std::ostream* os) { *os << c.label; }

// StageTest already brings in the gtest fixture class, so the parameter comes through the
// interface; TestWithParam would add a second fixture base.
class SparseThinningTest : public SparseWriterTest,
                           public ::testing::WithParamInterface<ThinningCase> {};

// The usual pattern: the first key is the default, then every key is a sample.
TEST_P(SparseThinningTest, WritesOnlyWhereTheValueChanges) {
    const ThinningCase& c = GetParam();
    const UsdAttribute attribute = FloatAttribute();
    UsdUtilsSparseAttrValueWriter writer(attribute, VtValue(c.keys[0].second));
    for (const auto& [time, value] : c.keys) {
        EXPECT_TRUE(writer.SetTimeSample(VtValue(value), UsdTimeCode(time)));
    }
    EXPECT_EQ(DefaultOf(attribute), VtValue(c.keys[0].second));
    EXPECT_EQ(SamplesOf(attribute), c.written);
}

// In heldUntilTheLastEqualKey 1 is the default, and the keys at 0, 5 and 10 repeat it and are held
// back. The change at 15 brings out the held key at 10 first: without it the value 0.2 would reach
// back before 15, since samples win over the default. In trailingRunKeepsItsFirst no change
// follows the key at 20, so it is not written.
INSTANTIATE_TEST_SUITE_P(
    WorkedKeys, SparseThinningTest,
    ::testing::Values(
        ThinningCase{"constant", {{0, 1}, {10, 1}, {20, 1}}, {}},
        ThinningCase{"oneChange", {{0, 1}, {10, 0.2f}}, {{0, 1}, {10, 0.2f}}},
        ThinningCase{"heldUntilTheLastEqualKey",
                     {{0, 1}, {5, 1}, {10, 1}, {15, 0.2f}},
                     {{10, 1}, {15, 0.2f}}},
        ThinningCase{
            "trailingRunKeepsItsFirst", {{0, 0.2f}, {10, 1}, {20, 1}}, {{0, 0.2f}, {10, 1}}},
        ThinningCase{"everyChange", {{0, 1}, {10, 0.2f}, {20, 1}}, {{0, 1}, {10, 0.2f}, {20, 1}}},
        ThinningCase{"withinTolerance", {{0, 1}, {10, 1.0000005f}, {20, 1.0000005f}}, {}}));

TEST_F(SparseWriterTest, AnExistingDefaultIsReplacedUnlessClose) {
    struct Case {
        float existing, first;
        float written;
    };
    // A first value about 5e-7 away counts as close and leaves 1.0 in place; one 1e-5 away
    // replaces it.
    const Case cases[] = {{1.0f, 1.0000005f, 1.0f}, {1.0f, 1.00001f, 1.00001f}};
    for (const Case& c : cases) {
        const UsdAttribute attribute = FloatAttribute();
        attribute.Set(c.existing);
        UsdUtilsSparseAttrValueWriter writer(attribute, VtValue(c.first));
        EXPECT_EQ(DefaultOf(attribute), VtValue(c.written));
    }
}

TEST_F(SparseWriterTest, AFallbackCountsAsTheExistingDefault) {
    const UsdGeomCamera camera = UsdGeomCamera::Define(stage, SdfPath("/Cam"));
    // These writers get no samples; the constructor alone decides whether to author a default. 50
    // matches the camera's focal length fallback and writes nothing, while 2 differs from the
    // f-stop fallback.
    UsdUtilsSparseAttrValueWriter same(camera.GetFocalLengthAttr(), VtValue(50.0f));
    EXPECT_FALSE(camera.GetFocalLengthAttr().HasAuthoredValue());
    UsdUtilsSparseAttrValueWriter other(camera.GetFStopAttr(), VtValue(2.0f));
    EXPECT_EQ(DefaultOf(camera.GetFStopAttr()), VtValue(2.0f));
}

TEST_F(SparseWriterTest, OutOfOrderSamplesAreReportedAndStillWritten) {
    const UsdAttribute attribute = FloatAttribute();
    UsdUtilsSparseAttrValueWriter writer(attribute, VtValue(0.0f));
    // The mark counts errors raised after it is made, so it must come before the samples.
    TfErrorMark mark;
    EXPECT_TRUE(writer.SetTimeSample(VtValue(1.0f), UsdTimeCode(10)));
    EXPECT_TRUE(writer.SetTimeSample(VtValue(2.0f), UsdTimeCode(5)));
    EXPECT_EQ(mark.GetErrorCount(), 1u);
    // A default after samples is refused.
    EXPECT_FALSE(writer.SetTimeSample(VtValue(3.0f), UsdTimeCode::Default()));
    EXPECT_EQ(SamplesOf(attribute), (Samples{{5, 2}, {10, 1}}));
    EXPECT_EQ(DefaultOf(attribute), VtValue(0.0f));
}

TEST_F(SparseWriterTest, TheValueWriterKeepsOneWriterPerAttribute) {
    const UsdGeomCamera camera = UsdGeomCamera::Define(stage, SdfPath("/Cam"));
    const UsdAttribute focalLength = camera.GetFocalLengthAttr();
    const UsdAttribute fStop = camera.GetFStopAttr();
    UsdUtilsSparseValueWriter writer;
    // A first value at the Default time is the default.
    EXPECT_TRUE(writer.SetAttribute(fStop, VtValue(2.0f)));
    // A first value at a time starts from the fallback: 50 is no change.
    const float focalLengths[] = {50, 50, 60};
    const float fStops[] = {2, 4, 4};
    // For fStop the 2 at time 0 repeats the default and is held, the 4 at time 1 brings out both,
    // and the 4 at time 2 stays held. For focalLength the 50s are held until the 60 at time 2
    // brings out the later one, at time 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(writer.SetAttribute(focalLength, VtValue(focalLengths[i]), UsdTimeCode(i)));
        EXPECT_TRUE(writer.SetAttribute(fStop, VtValue(fStops[i]), UsdTimeCode(i)));
    }
    EXPECT_TRUE(DefaultOf(focalLength).IsEmpty());
    EXPECT_EQ(SamplesOf(focalLength), (Samples{{1, 50}, {2, 60}}));
    EXPECT_EQ(DefaultOf(fStop), VtValue(2.0f));
    EXPECT_EQ(SamplesOf(fStop), (Samples{{0, 2}, {1, 4}}));
    EXPECT_EQ(writer.GetSparseAttrValueWriters().size(), 2u);
}

struct ClosenessCase {
    const char* label;
    VtValue a, b;
    bool close;
};

void PrintTo(const ClosenessCase& c, std::ostream* os) { *os << c.label; }

class ClosenessTest : public ::testing::TestWithParam<ClosenessCase> {};

TEST_P(ClosenessTest, UsesTheEpsilonOfTheComponentType) {
    const ClosenessCase& c = GetParam();
    EXPECT_EQ(UsdUtilsIsCloseValue(c.a, c.b), c.close);
    EXPECT_EQ(UsdUtilsIsCloseValue(c.b, c.a), c.close);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The pairs sit on either side of each bound: doubles 5e-13 and 5e-12 apart, floats about 5e-7 and
// 2e-6, halves about 0.005 and 0.02. In vectorPerComponent each component is off by about 8e-7,
// though the vectors lie about 1.4e-6 apart. Different types, different array sizes and two empty
// values are not close.
INSTANTIATE_TEST_SUITE_P(
    Values, ClosenessTest,
    ::testing::Values(
        ClosenessCase{"doubleWithin", VtValue(1.0), VtValue(1.0 + 5e-13), true},
        ClosenessCase{"doubleBeyond", VtValue(1.0), VtValue(1.0 + 5e-12), false},
        ClosenessCase{"floatWithin", VtValue(1.0f), VtValue(1.0000005f), true},
        ClosenessCase{"floatBeyond", VtValue(1.0f), VtValue(1.000002f), false},
        ClosenessCase{"halfWithin", VtValue(GfHalf(1.0f)), VtValue(GfHalf(1.005f)), true},
        ClosenessCase{"halfBeyond", VtValue(GfHalf(1.0f)), VtValue(GfHalf(1.02f)), false},
        ClosenessCase{"nan", VtValue(kNaN), VtValue(kNaN), false},
        // Per component, not by distance: three near components are close.
        ClosenessCase{"vectorPerComponent", VtValue(GfVec3f(1, 1, 1)),
                      VtValue(GfVec3f(1.0000008f, 1.0000008f, 1.0000008f)), true},
        ClosenessCase{"vectorOneBeyond", VtValue(GfVec3f(1, 1, 1)),
                      VtValue(GfVec3f(1, 1, 1.00001f)), false},
        ClosenessCase{"quaternionReal", VtValue(GfQuatf(1, 0, 0, 0)),
                      VtValue(GfQuatf(1.00001f, 0, 0, 0)), false},
        ClosenessCase{"quaternionWithin", VtValue(GfQuatf(1, 0, 0, 0)),
                      VtValue(GfQuatf(1, 0, 0, 5e-7f)), true},
        ClosenessCase{"arraySizes", VtValue(VtFloatArray(2, 1.0f)), VtValue(VtFloatArray(3, 1.0f)),
                      false},
        ClosenessCase{"arrayWithin", VtValue(VtFloatArray(2, 1.0f)),
                      VtValue(VtFloatArray(2, 1.0000005f)), true},
        ClosenessCase{"integersExact", VtValue(1), VtValue(2), false},
        ClosenessCase{"tokens", VtValue(TfToken("a")), VtValue(TfToken("a")), true},
        ClosenessCase{"typesDiffer", VtValue(1.0f), VtValue(1.0), false},
        ClosenessCase{"empty", VtValue(), VtValue(), false}));

}  // namespace
}  // namespace usdcore::test
