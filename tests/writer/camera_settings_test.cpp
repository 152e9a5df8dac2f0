/*
 * Covers which camera an exported stage binds, the default camera that may be defined for it, and
 * the camera settings dictionary with its standard views. The first tests call the choosing,
 * defining and building functions directly on in-memory stages. The last exports a scene through
 * WriteStage and looks for the same lens and transform values in what real USD prints, so the
 * constants there and in the direct test must change together.
 */
#include "writer/camera_settings.h"

#include <gtest/gtest.h>

#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "usd/usdGeom/camera.h"
#include "usd/usdGeom/xform.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter {
namespace {

const SdfPath kRootPrim("/Hero");
// The test that reads the exported file spells this name out again as text.
const SdfPath kDefaultCamera("/Camera_TQ_Default");

// Value-initialises the options first, so that the two switches under test are the only non-zero
// input.
HostExportOptions CameraOptions(bool defaultCamera, bool kitCamera) {
    HostExportOptions options{};
    options.defaultCameraMode = defaultCamera ? 1 : 0;
    options.bindKitPerspCamera = kitCamera ? 1 : 0;
    return options;
}

TEST(BoundCameraTest, ChoosesByModeAndWhatTheStageHolds) {
    struct Case {
        bool defaultCamera;
        bool kitCamera;
        bool primAlreadyThere;
        const char* bound;
        bool cameraDefined;
    };
    // Default-camera mode wins over the kit flag; with neither set, the path is built from the
    // root prim. In the fifth row an Xform already sits at the default path: the path is still
    // bound, but the prim is not turned into a Camera. The last row shows that such a prim has no
    // say when the mode is off.
    const Case cases[] = {
        {false, false, false, "/Hero/Preview_Camera/Preview_Camera", false},
        {false, true, false, "/OmniverseKit_Persp", false},
        {true, false, false, "/Camera_TQ_Default", true},
        {true, true, false, "/Camera_TQ_Default", true},
        {true, false, true, "/Camera_TQ_Default", false},
        {false, true, true, "/OmniverseKit_Persp", false},
    };
    for (const Case& c : cases) {
        // A stage per row, since a camera defined by one row would count as already there for the
        // next.
        const UsdStageRefPtr stage = UsdStage::CreateInMemory();
        if (c.primAlreadyThere) UsdGeomXform::Define(stage, kDefaultCamera);
        const SdfPath bound =
            ChooseBoundCamera(stage, CameraOptions(c.defaultCamera, c.kitCamera), kRootPrim);
        EXPECT_EQ(bound.GetString(), c.bound);
        const UsdPrim prim = stage->GetPrimAtPath(kDefaultCamera);
        EXPECT_EQ(prim.IsValid() && prim.GetTypeName() == TfToken("Camera"), c.cameraDefined);
        // Where the default camera is not chosen, nothing may appear at its path unless the row
        // put it there.
        EXPECT_EQ(prim.IsValid(), c.cameraDefined || c.primAlreadyThere);
    }
}

TEST(BoundCameraTest, DefaultCameraHasItsFixedOpsAndLens) {
    const UsdStageRefPtr stage = UsdStage::CreateInMemory();
    ASSERT_TRUE(DefineDefaultCamera(stage, kDefaultCamera));
    const UsdGeomCamera camera = UsdGeomCamera::Get(stage, kDefaultCamera);
    ASSERT_TRUE(camera);

    // The list follows xformOpOrder, and the order matters: swapping the translate and the
    // rotation would place the camera elsewhere.
    const std::vector<UsdGeomXformOp> ops = camera.GetOrderedXformOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].GetName(), TfToken("xformOp:translate"));
    EXPECT_EQ(ops[0].GetPrecision(), UsdGeomXformOp::PrecisionDouble);
    GfVec3d translate;
    ASSERT_TRUE(ops[0].Get(&translate));
    // Exact equality is meant: the translate is stored in double and the rotation in float, so
    // neither loses digits against its literal here.
    EXPECT_EQ(translate, GfVec3d(128.82281, -421.6322, 182.22328));
    EXPECT_EQ(ops[1].GetName(), TfToken("xformOp:rotateZYX"));
    EXPECT_EQ(ops[1].GetPrecision(), UsdGeomXformOp::PrecisionFloat);
    GfVec3f rotate;
    ASSERT_TRUE(ops[1].Get(&rotate));
    EXPECT_EQ(rotate, GfVec3f(77.37626f, 15.91926f, 3.5151696f));

    float focalLength = 0;
    float focusDistance = 0;
    ASSERT_TRUE(camera.GetFocalLengthAttr().Get(&focalLength));
    ASSERT_TRUE(camera.GetFocusDistanceAttr().Get(&focusDistance));
    EXPECT_EQ(focalLength, 24.0f);
    EXPECT_EQ(focusDistance, 400.0f);
    // Get also succeeds on a schema fallback, so this separate check proves that the values are
    // written in the layer.
    EXPECT_TRUE(camera.GetFocalLengthAttr().HasAuthoredValue());
    EXPECT_TRUE(camera.GetFocusDistanceAttr().HasAuthoredValue());
}

// The whole dictionary is compared, so an extra key fails as well as a changed one. Value types
// count too: the radius is a double, the positions are GfVec3d and the bound camera is a
// std::string, not a path.
TEST(CameraSettingsTest, NamesBoundCameraAndFramesTheStandardViews) {
    VtDictionary orbit;
    orbit["radius"] = VtValue(500.0);
    orbit["target"] = VtValue(GfVec3d(0, 0, 0));
    VtDictionary perspective;
    perspective["position"] =
        VtValue(GfVec3d(128.5111327517874, -295.78406986381003, 100.34418373317888));
    perspective["target"] =
        VtValue(GfVec3d(6.503386262170835, 16.380144067098854, 96.16302968788624));
    const VtDictionary expected = {
        {"boundCamera", VtValue(std::string("/Hero/Preview_Camera/Preview_Camera"))},
        {"Front", VtValue(orbit)},
        {"Right", VtValue(orbit)},
        {"Top", VtValue(orbit)},
        {"Perspective", VtValue(perspective)},
    };
    EXPECT_EQ(BuildCameraSettings(SdfPath("/Hero/Preview_Camera/Preview_Camera")), expected);
}

class DefaultCameraFileTest : public test_support::ExportFixture {};

TEST_F(DefaultCameraFileTest, RealUsdReadsTheDefaultCamera) {
    builder.AddRoot("Hero");
    options.defaultCameraMode = 1;
    const std::string path = OutputPath("camera.usda");
    // Starts as failure, so a WriteStage that left it untouched could not pass.
    int32_t status = kStatusFailure;
    WriteStage(BuildScene(), path, &status);
    ASSERT_EQ(status, kStatusSuccess);
    // Placed after the status check, so the export itself is still tested where the USD tool is
    // missing.
    SKIP_WITHOUT_USD_CHECK();
    const test_support::UsdCheckResult real = test_support::RunUsdCheck(path, {"--strict"});
    ASSERT_EQ(real.status, 0) << real.errors;
    for (const char* line : {
             "def Camera \"Camera_TQ_Default\"",
             "float focalLength = 24",
             "float focusDistance = 400",
             "float3 xformOp:rotateZYX = (77.37626, 15.91926, 3.5151696)",
             "double3 xformOp:translate = (128.82281, -421.6322, 182.22328)",
             "uniform token[] xformOpOrder = [\"xformOp:translate\", \"xformOp:rotateZYX\"]",
         }) {
        EXPECT_NE(real.output.find(line), std::string::npos) << line << "\n" << real.output;
    }
}

}  // namespace
}  // namespace exporter
