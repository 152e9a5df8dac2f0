/*
 * Exports cameras through the light fixture's writer and checks which lens attributes are
 * authored, at which frames they are sampled and what the prims are called. The tests fill camera
 * models in the builder, write the scene, then look the prims up by paths derived from the same
 * names. Several end by having real USD read the output. The final test calls WriteCamera directly
 * with input that must write nothing.
 */
#include "writer/camera_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "light_export_fixture.h"

namespace lights_test {
namespace {

using hostscene::CameraId;

// The attributes whose samples are checked on each camera, including those for which none are
// expected.
const char* const kLensAttributes[] = {"focalLength", "focusDistance", "fStop",
                                       "horizontalAperture", "verticalAperture"};

class CameraWriterTest : public LightExportTest {
  protected:
    // A camera on its own node below the root, at /Root/<node>/<camera>.
    CameraModel& AddCamera(const char* nodeName, const char* cameraName, CameraId* id = nullptr) {
        // The node is created first because the camera hangs off it; the path then carries both
        // names, as in /Root/NC1/C1.
        const CameraId camera = builder.AddCamera(builder.AddNode(root, nodeName), cameraName);
        if (id) *id = camera;
        return builder.Camera(camera);
    }
};

TEST_F(CameraWriterTest, LensValuesEqualToTheFallbacksStayUnauthored) {
    struct Case {
        float focalLength, horizontalAperture, verticalAperture, fStop, focusDistance;
        std::vector<std::string> authored;
    };
    // The first row equals the fallbacks throughout, so the prim must carry no authored property
    // whatever. In the third only the vertical aperture (24 against 15.2908) and the f-stop (2
    // against 0) differ, and just those two names appear.
    const Case cases[] = {
        {50, 20.955f, 15.2908f, 0, 0, {}},
        {35,
         36,
         24,
         2.8f,
         450,
         {"fStop", "focalLength", "focusDistance", "horizontalAperture", "verticalAperture"}},
        {50, 20.955f, 24, 2, 0, {"fStop", "verticalAperture"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "C" + std::to_string(index++);
        CameraModel& camera = AddCamera(("N" + name).c_str(), name.c_str());
        camera.focalLength = c.focalLength;
        camera.horizontalAperture = c.horizontalAperture;
        camera.verticalAperture = c.verticalAperture;
        camera.fStop = c.fStop;
        camera.focusDistance = c.focusDistance;
    }
    const auto writer = Write();
    // Restarted so that the second loop rebuilds the names given in the first.
    index = 0;
    for (const Case& c : cases) {
        const std::string name = "C" + std::to_string(index++);
        const std::string path = "/Root/N" + name + "/" + name;
        EXPECT_EQ(TypeAt(*writer, path), "Camera");
        std::vector<std::string> authored;
        for (const TfToken& property :
             writer->stage->GetPrimAtPath(SdfPath(path)).GetAuthoredPropertyNames()) {
            authored.push_back(property.GetString());
        }
        // The expected lists are in byte order, where capitals precede small letters: fStop comes
        // before focalLength.
        std::sort(authored.begin(), authored.end());
        EXPECT_EQ(authored, c.authored) << path;
    }
    EXPECT_EQ(AuthoredDefault(*writer, "/Root/NC1/C1.focusDistance"), VtValue(450.0f));
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

// The array index is the time code: entry 2 of a key array becomes the sample at time 2.
TEST_F(CameraWriterTest, FrameArraysAreSampledAtTheirIndices) {
    struct Case {
        std::vector<float> focalLengths, fStops, horizontalApertures;
        bool nullFocalLengths;
        std::map<std::string, std::vector<double>> sampleTimes;
    };
    const std::vector<double> all = {0, 1, 2};
    const Case cases[] = {
        // No aperture keys: the apertures are not sampled.
        {{35, 40, 45}, {1, 2, 3}, {}, false, {{"focalLength", all}, {"fStop", all}}},
        {{35, 40, 45},
         {1, 2, 3},
         {30, 31, 32},
         false,
         {{"focalLength", all},
          {"fStop", all},
          {"horizontalAperture", all},
          {"verticalAperture", all}}},
        // Runs are thinned: the held default is written where it ends.
        {{35, 35, 35}, {1, 1, 4}, {}, false, {{"fStop", {1, 2}}}},
        // A null array gives its attribute no samples; the others are still written.
        {{35, 40, 45}, {1, 2, 3}, {}, true, {{"fStop", all}}},
    };
    int index = 0;
    std::vector<CameraId> ids;
    for (const Case& c : cases) {
        const std::string name = "C" + std::to_string(index++);
        // The new element's address is used within this call only, so later growth of the vector,
        // which may move its elements, does no harm.
        CameraModel& camera = AddCamera(("N" + name).c_str(), name.c_str(), &ids.emplace_back());
        // These defaults match the first keys below, so a run that stays at the default needs no
        // samples: 35, 35, 35 gives none.
        camera.focalLength = 35;
        camera.fStop = 1;
        camera.focusDistance = 100;
        camera.focalLengthKeys = c.focalLengths;
        camera.fStopKeys = c.fStops;
        // Constant and equal to the default, so focusDistance is expected to have no samples in
        // any row.
        camera.focusDistanceKeys.assign(c.focalLengths.size(), 100);
        camera.horizontalApertureKeys = c.horizontalApertures;
        if (!c.horizontalApertures.empty()) camera.verticalApertureKeys = {10, 11, 12};
    }
    hostscene::OwnedScene scene = BuildScene();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The builder holds keys in a vector, so the null pointer is put into the finished record
        // instead. The ids saved above lead back to the right cameras.
        if (cases[i].nullFocalLengths) scene.MutableCamera(ids[i])->focalLengthKeys = nullptr;
    }
    const auto writer = Write(scene);
    index = 0;
    for (const Case& c : cases) {
        const std::string name = "C" + std::to_string(index++);
        const std::string path = "/Root/N" + name + "/" + name;
        for (const char* attribute : kLensAttributes) {
            std::vector<double> times;
            for (const auto& [time, value] : SamplesOf<float>(*writer, path + "." + attribute)) {
                times.push_back(time);
            }
            // An attribute that is absent from the row's map must have no samples.
            const auto expected = c.sampleTimes.find(attribute);
            EXPECT_EQ(times,
                      expected == c.sampleTimes.end() ? std::vector<double>() : expected->second)
                << path << "." << attribute;
        }
    }
    // The times alone would not show horizontal values (30 to 32) written under the vertical name.
    EXPECT_EQ(SamplesOf<float>(*writer, "/Root/NC1/C1.verticalAperture"),
              (FloatSamples{{0, 10}, {1, 11}, {2, 12}}));
    // The keys are 1, 1, 4 over a default of 1. Frame 0 is left out, but frame 1 is kept so that
    // interpolation towards 4 starts there.
    EXPECT_EQ(SamplesOf<float>(*writer, "/Root/NC2/C2.fStop"), (FloatSamples{{1, 1}, {2, 4}}));
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

TEST_F(CameraWriterTest, SamplesDoNotExtendTheEndFrame) {
    builder.Scene().endFrame = 10;
    CameraModel& camera = AddCamera("Rig", "Cam");
    // A hundred distinct values, so thinning removes none and samples run to frame 99, well past
    // the scene's end at 10.
    for (int i = 0; i < 100; ++i) camera.focalLengthKeys.push_back(20.0f + i);
    camera.focusDistanceKeys.assign(100, 0);
    camera.fStopKeys.assign(100, 0);
    const auto writer = Write();
    EXPECT_EQ(writer->endFrame, 10u);
    EXPECT_EQ(SamplesOf<float>(*writer, "/Root/Rig/Cam.focalLength").size(), 100u);
    // The end time is layer metadata, stored on the pseudo-root "/". It is held as a double,
    // unlike the writer's own integer endFrame.
    const VtValue* endTime =
        writer->stage->GetRootLayer()->GetField(SdfPath("/"), SdfFieldKeys().endTimeCode);
    ASSERT_NE(endTime, nullptr);
    EXPECT_EQ(*endTime, VtValue(10.0));
}

// Node, camera and child node all ask for the name Cam. The camera takes it unchanged below the
// node, and the child gets the suffix _0.
TEST_F(CameraWriterTest, TheCameraIsNamedBeforeTheNodesChildren) {
    const NodeId node = builder.AddNode(root, "Cam");
    builder.AddCamera(node, "Cam");
    builder.AddNode(node, "Cam");
    const NodeId nameless = builder.AddNode(root, "Empty");
    // The null name yields no prim, while the node that carries the camera is still looked up
    // below and must have no children.
    builder.AddCamera(nameless, nullptr);
    const auto writer = Write();
    EXPECT_EQ(TypeAt(*writer, "/Root/Cam/Cam"), "Camera");
    EXPECT_EQ(TypeAt(*writer, "/Root/Cam/Cam_0"), "Xform");
    EXPECT_TRUE(writer->stage->GetPrimAtPath(SdfPath("/Root/Empty")).GetChildren().empty());
}

TEST(CameraWriter, ANullRecordOrNameWritesNothing) {
    exporter::StageWriter writer;
    // Value initialisation zeroes the record, which leaves its name pointer null.
    HostCamera nameless{};
    EXPECT_FALSE(exporter::WriteCamera(writer, nullptr, SdfPath("/Root")));
    EXPECT_FALSE(exporter::WriteCamera(writer, &nameless, SdfPath("/Root")));
}

}  // namespace
}  // namespace lights_test
