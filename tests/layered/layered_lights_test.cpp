/*
 * Checks how single light, dome light and camera records become USD prims below /Hero, by calling
 * the writers directly and reading the attributes back. Each test fills in its models through the
 * builder before it first uses Laid(), which gives the host records and nodes that the writers
 * take. Two light tests run over tables, one for intensities and sizes and one for shaping. The
 * others cover what is left unauthored, null input, repeated names and the path registry, which is
 * asked for a path by the record's pointer.
 */
#include "layered/layered_lights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/camera.h"
#include "host/light.h"
#include "record_writer_fixture.h"
#include "usd/gf/quat.h"
#include "usd/sdf/types.h"

namespace exporter::layered_test {
namespace {

using hostscene::LightModel;
using hostscene::NodeId;

const SdfPath kParent("/Hero");
// Stands for a size the host left invalid; it compares false with every threshold.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

class LayeredLightsTest : public AspectWriterTest {
  protected:
    // A node below the root carrying a light record named `name`.
    hostscene::LightId AddLight(const char* name, const LightModel& model,
                                HostObjectKind kind = HostObjectKind::Light) {
        const NodeId node = builder.AddNode(root, name);
        const hostscene::LightId id = builder.AddLight(node, name, kind);
        LightModel& light = builder.Light(id);
        // Assigning the whole model would overwrite the name the builder gave the record, so it is
        // saved and put back. The kind is set again for the same reason.
        const hostscene::Name keep = light.name;
        light = model;
        light.name = keep;
        light.kind = kind;
        lightNodes.push_back(node);
        return id;
    }
    // The id and the index must come from the same AddLight call, or the light would be written
    // with another light's transform. The parent is always /Hero.
    SdfPath Write(hostscene::LightId id, size_t nodeIndex) {
        return WriteLayeredLight(*proxy, Laid().Light(id), Laid().Node(lightNodes[nodeIndex]),
                                 kParent);
    }

    // Nodes in the order of the AddLight calls, which is the index that Write takes.
    std::vector<NodeId> lightNodes;
};

// The expected intensity is 2 times a factor chosen by type and size. Point lights with radius 5
// use 300000, radii 10 and 200 both use 30000, and 250 uses 3000; a NaN radius lands in the middle
// group. Rects use 100000 at 5 x 5, 10000 at 20 x 20 and 1000 at 100 x 100 or 150 x 5. A distant
// light uses 300, here with a radius of 500 that plays no part. A point light with a positive
// length is a cylinder, while a NaN length leaves it a sphere.
struct IntensityCase {
    const char* name;
    HostLightType type;
    float radius, length, width, height;
    const char* primType;  // "" for none
    float intensity;       // for I = 2
};

// I = 2 throughout: the host's intensity is always scaled, never replaced.
const IntensityCase kIntensityCases[] = {
    {"SmallSphere", HostLightType::Point, 5, 0, 0, 0, "SphereLight", 600000},
    {"SphereAt10", HostLightType::Point, 10, 0, 0, 0, "SphereLight", 60000},
    {"SphereAt200", HostLightType::Point, 200, 0, 0, 0, "SphereLight", 60000},
    {"LargeSphere", HostLightType::Point, 250, 0, 0, 0, "SphereLight", 6000},
    {"NanRadius", HostLightType::Point, kNan, 0, 0, 0, "SphereLight", 60000},
    {"NanLengthIsASphere", HostLightType::Point, 20, kNan, 0, 0, "SphereLight", 60000},
    {"SmallCylinder", HostLightType::Point, 1, 0.5f, 0, 0, "CylinderLight", 600000},
    {"Cylinder", HostLightType::Point, 50, 300, 0, 0, "CylinderLight", 60000},
    {"SmallRect", HostLightType::Rect, 0, 0, 5, 5, "RectLight", 200000},
    {"TallRect", HostLightType::Rect, 0, 0, 5, 20, "RectLight", 20000},
    {"WideRect", HostLightType::Rect, 0, 0, 150, 5, "RectLight", 2000},
    {"LargeRect", HostLightType::Rect, 0, 0, 100, 100, "RectLight", 2000},
    {"RectWithLength", HostLightType::Rect, 0, 50, 20, 20, "RectLight", 20000},
    {"Distant", HostLightType::Distant, 500, 0, 0, 0, "DistantLight", 600},
    {"TypeOne", HostLightType{1}, 5, 0, 0, 0, "", 0},
    {"IntensityOnly", HostLightType::IntensityOnly, 5, 0, 0, 0, "", 0},
    {"Unknown", HostLightType{9}, 5, 0, 0, 0, "", 0},
};

TEST_F(LayeredLightsTest, FixedFactorsAndSizeThresholdsGiveTheIntensity) {
    std::vector<hostscene::LightId> ids;
    for (const IntensityCase& c : kIntensityCases) {
        LightModel model;
        model.type = c.type;
        model.intensity = 2;
        model.radius = c.radius;
        model.length = c.length;
        model.width = c.width;
        model.height = c.height;
        ids.push_back(AddLight(c.name, model));
    }
    // Writing starts only when every light has been added. The index i then picks the table row,
    // the light id and the node alike.
    for (size_t i = 0; i < ids.size(); ++i) {
        const IntensityCase& c = kIntensityCases[i];
        const std::string path = "/Hero/" + std::string(c.name);
        // A type without a prim still takes its name: children go below that path.
        EXPECT_EQ(Write(ids[i], i), SdfPath(path)) << c.name;
        // The record is registered even where no prim is written, so this check comes before the
        // early continue.
        SdfPath registered;
        EXPECT_TRUE(writer.pathRegistry.FindPath(Laid().Light(ids[i]), registered)) << c.name;
        EXPECT_EQ(registered, SdfPath(path)) << c.name;
        if (*c.primType == '\0') {
            EXPECT_FALSE(Prim(path).IsValid()) << c.name;
            continue;
        }
        EXPECT_EQ(Prim(path).GetTypeName(), c.primType) << c.name;
        // Exact comparison is fine here: the expected values are whole numbers small enough for a
        // float to hold exactly.
        EXPECT_EQ(Value<float>(path, "intensity"), c.intensity) << c.name;
        EXPECT_TRUE(Value<bool>(path, "normalize")) << c.name;
        // Sizes unchanged; a distant light gets no angle.
        const bool cylinder = std::string(c.primType) == "CylinderLight";
        // A cylinder has a radius as well as a length, so it counts as round too. The four checks
        // below also prove that sizes of the other shapes are absent.
        const bool round = cylinder || std::string(c.primType) == "SphereLight";
        const bool rect = std::string(c.primType) == "RectLight";
        EXPECT_EQ(Authored(path, "radius"), round) << c.name;
        EXPECT_EQ(Authored(path, "length"), cylinder) << c.name;
        EXPECT_EQ(Authored(path, "width"), rect) << c.name;
        EXPECT_EQ(Authored(path, "height"), rect) << c.name;
        EXPECT_FALSE(Authored(path, "angle")) << c.name;
        // NaN is not equal to itself, so the value cannot be compared for that case; that a radius
        // is authored has been checked above.
        if (round && !std::isnan(c.radius)) {
            EXPECT_EQ(Value<float>(path, "radius"), c.radius) << c.name;
        }
        if (cylinder) {
            EXPECT_EQ(Value<float>(path, "length"), c.length) << c.name;
        }
        if (rect) {
            EXPECT_EQ(Value<float>(path, "width"), c.width) << c.name;
            EXPECT_EQ(Value<float>(path, "height"), c.height) << c.name;
        }
    }
}

// The two flags at the end are the expected outcome. When a light is a spot and also names a
// profile, the cone wins and the profile is left out.
struct ShapingCase {
    const char* name;
    uint8_t spot;
    const char* iesFile;
    bool cone, ies;
};

TEST_F(LayeredLightsTest, SpotConeOrIesProfileWithTheShapingApi) {
    const ShapingCase cases[] = {
        {"Spot", 1, nullptr, true, false},
        {"Ies", 0, "lamp.ies", false, true},
        {"SpotWithIes", 1, "lamp.ies", true, false},
        {"Plain", 0, nullptr, false, false},
    };
    struct Shape {
        const char* suffix;
        HostLightType type;
        float length;
    };
    // Sphere and Cylinder share the host type Point and differ only in length.
    const Shape shapes[] = {{"Sphere", HostLightType::Point, 0},
                            {"Cylinder", HostLightType::Point, 5},
                            {"Rect", HostLightType::Rect, 0},
                            {"Distant", HostLightType::Distant, 0}};
    std::vector<std::string> names;
    std::vector<hostscene::LightId> ids;
    for (const ShapingCase& c : cases) {
        for (const Shape& shape : shapes) {
            names.push_back(std::string(c.name) + shape.suffix);
            LightModel model;
            model.type = shape.type;
            model.length = shape.length;
            model.spot = c.spot;
            model.coneAngle = 40;
            model.innerConeAngle = 10;
            model.falloff = 3;
            // The guard is needed because a std::string cannot be built from a null pointer.
            if (c.iesFile != nullptr) model.iesFile = std::string(c.iesFile);
            ids.push_back(AddLight(names.back().c_str(), model));
        }
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        // Lights were added case by case with four shapes each, so i = 6 belongs to case 1, Ies,
        // with shape 2, Rect.
        const ShapingCase& c = cases[i / std::size(shapes)];
        const std::string path = Write(ids[i], i).GetString();
        const std::string& name = names[i];
        // The API is applied only where a cone or a profile is written, so a plain light must not
        // have it.
        EXPECT_EQ(Prim(path).HasAPI(TfToken("ShapingAPI")), c.cone || c.ies) << name;
        EXPECT_EQ(Authored(path, "shaping:cone:angle"), c.cone) << name;
        EXPECT_EQ(Authored(path, "shaping:cone:softness"), c.cone) << name;
        EXPECT_EQ(Authored(path, "shaping:ies:file"), c.ies) << name;
        EXPECT_FALSE(Authored(path, "shaping:focus")) << name;
        // Cone angle and falloff pass through unscaled, the falloff as softness. The inner angle
        // of 10 set above does not enter either value.
        if (c.cone) {
            EXPECT_EQ(Value<float>(path, "shaping:cone:angle"), 40.0f) << name;
            EXPECT_EQ(Value<float>(path, "shaping:cone:softness"), 3.0f) << name;
        }
        if (c.ies) {
            EXPECT_EQ(Value<SdfAssetPath>(path, "shaping:ies:file").GetAssetPath(), "lamp.ies")
                << name;
        }
    }
}

// Colour, the node's static transform, and nothing of the record's keys or visibility.
TEST_F(LayeredLightsTest, ColourAndStaticTransformOnly) {
    LightModel model;
    model.type = HostLightType::Rect;
    model.color = {0.5f, 0.25f, 1};
    // Visibility off and the keys below would show in the output if the writer used them, so their
    // absence further down means something.
    model.visible = 0;
    model.width = 20;
    model.height = 20;
    model.textureFile = std::string("gobo.png");
    model.keyFrames = {4, 80};
    model.keyIntensities = {3, 4};
    model.keyColors = {{1, 0, 0}, {0, 1, 0}};
    const hostscene::LightId id = AddLight("Key", model);
    hostscene::NodeModel& node = builder.Node(lightNodes[0]);
    node.transform.translation[0] = 7;
    // A quarter turn about Z, with 0.7071 as both the sine and the cosine of 45 degrees.
    node.transform.rotation[2] = 0.70710677f;  // (x, y, z, w)
    node.transform.rotation[3] = 0.70710677f;
    // This key at 90 and the light's key at 80 both lie past the end frame of 10 set next, so an
    // unchanged end frame shows that neither raised it.
    node.animation = {HostTransformKey{90, hostscene::IdentityTransform()}};
    writer.endFrame = 10;
    const std::string path = Write(id, 0).GetString();

    EXPECT_EQ(Value<GfVec3f>(path, "color"), GfVec3f(0.5f, 0.25f, 1));
    EXPECT_EQ(Value<GfVec3d>(path, "xformOp:translate"), GfVec3d(7, 0, 0));
    // GfQuatf takes the real part first, so the host's (0, 0, z, w) is expected as (w, 0, 0, z).
    EXPECT_EQ(Value<GfQuatf>(path, "xformOp:orient"), GfQuatf(0.70710677f, 0, 0, 0.70710677f));
    EXPECT_EQ(Value<SdfAssetPath>(path, "texture:file").GetAssetPath(), "gobo.png");
    // Values are read at the default time above; here the same attributes must also hold no time
    // samples.
    for (const char* name : {"intensity", "color", "xformOp:translate"}) {
        std::vector<double> times;
        Attr(path, name).GetTimeSamples(&times);
        EXPECT_TRUE(times.empty()) << name;
    }
    EXPECT_FALSE(Authored(path, "visibility"));
    EXPECT_EQ(writer.endFrame, 10u);
    ExpectLayerReadsAsWritten();
}

TEST_F(LayeredLightsTest, NullRecordNameOrNodeWritesAndRegistersNothing) {
    const hostscene::LightId id = AddLight("Lamp", LightModel{});
    // A copy, so that clearing the name leaves the laid-out record fit for the writes further
    // down.
    HostLight nameless = *Laid().Light(id);
    nameless.name = nullptr;
    const HostNode* node = Laid().Node(lightNodes[0]);
    EXPECT_TRUE(WriteLayeredLight(*proxy, nullptr, node, kParent).IsEmpty());
    EXPECT_TRUE(WriteLayeredLight(*proxy, &nameless, node, kParent).IsEmpty());
    EXPECT_TRUE(WriteLayeredLight(*proxy, Laid().Light(id), nullptr, kParent).IsEmpty());
    SdfPath unused;
    // This has to come before the first successful write, which registers the record and takes the
    // name Lamp.
    EXPECT_FALSE(writer.pathRegistry.FindPath(Laid().Light(id), unused));
    EXPECT_FALSE(Prim("/Hero/Lamp").IsValid());
    // Once written, a second light of the name gets a name of its own.
    EXPECT_EQ(Write(id, 0), SdfPath("/Hero/Lamp"));
    // The twin has the same content at another address, so it counts as a light of its own and its
    // name is made unique.
    HostLight twin = *Laid().Light(id);
    EXPECT_EQ(WriteLayeredLight(*proxy, &twin, node, kParent), SdfPath("/Hero/Lamp_0"));
}

TEST_F(LayeredLightsTest, DomeLightIsAlwaysHiddenAndKeepsTheNodesRotation) {
    LightModel model;
    model.intensity = 2.5f;
    model.color = {1, 0, 0};
    model.visible = 1;
    model.textureFile = std::string("sky.hdr");
    const hostscene::LightId sky = AddLight("Sky", model, HostObjectKind::DomeLight);
    // AddLight copied the model, so Sky keeps its texture and intensity while the same variable is
    // changed for Plain.
    model.textureFile.reset();
    model.intensity = 1;
    const hostscene::LightId plain = AddLight("Plain", model, HostObjectKind::DomeLight);
    hostscene::NodeModel& node = builder.Node(lightNodes[0]);
    node.transform.rotation[0] = 0.70710677f;  // a quarter turn about X, (x, y, z, w)
    node.transform.rotation[3] = 0.70710677f;

    const SdfPath path =
        WriteLayeredDomeLight(*proxy, Laid().Light(sky), Laid().Node(lightNodes[0]), kParent);
    ASSERT_EQ(path, SdfPath("/Hero/DomeLight"));
    const std::string p = path.GetString();
    EXPECT_EQ(Prim(p).GetTypeName(), "DomeLight");
    // The host intensity is multiplied by 1000: 2.5 gives 2500, and 1 gives 1000 for the second
    // light below.
    EXPECT_EQ(Value<float>(p, "intensity"), 2500.0f);
    // The record says visible, so the value cannot have come from it.
    EXPECT_EQ(Value<TfToken>(p, "visibility"), "invisible");
    EXPECT_EQ(Value<TfToken>(p, "texture:format"), "latlong");
    EXPECT_EQ(Value<SdfAssetPath>(p, "texture:file").GetAssetPath(), "sky.hdr");
    // The host's (x, 0, 0, w) is given here with the real part first, as (w, x, 0, 0).
    EXPECT_EQ(Value<GfQuatf>(p, "xformOp:orient"), GfQuatf(0.70710677f, 0.70710677f, 0, 0));
    EXPECT_TRUE(Prim(p).HasAPI(TfToken("ShapingAPI")));
    // The model is red, yet no colour is authored. The shaping API is applied, yet no cone comes
    // with it.
    for (const char* name : {"color", "normalize", "visibleInPrimaryRay", "shaping:cone:angle"}) {
        EXPECT_FALSE(Authored(p, name)) << name;
    }
    // The caller marks the name; this writer registers nothing.
    EXPECT_FALSE(writer.pathRegistry.IsUsed(path));
    ExpectLayerReadsAsWritten();

    // A second dome light below the same parent writes over the same prim.
    EXPECT_EQ(
        WriteLayeredDomeLight(*proxy, Laid().Light(plain), Laid().Node(lightNodes[1]), kParent),
        path);
    // Both values are now those of Plain. The orientation is written even for an unrotated node,
    // as the identity, so Sky's quarter turn does not linger on the shared prim.
    EXPECT_EQ(Value<float>(p, "intensity"), 1000.0f);
    EXPECT_EQ(Value<GfQuatf>(p, "xformOp:orient"), GfQuatf(1, 0, 0, 0));
    EXPECT_TRUE(
        WriteLayeredDomeLight(*proxy, nullptr, Laid().Node(lightNodes[0]), kParent).IsEmpty());
}

TEST_F(LayeredLightsTest, CameraAuthorsFocalLengthAndAperturesOnly) {
    const NodeId node = builder.AddNode(root, "CamNode");
    const hostscene::CameraId id = builder.AddCamera(node, "Shot Cam");
    hostscene::CameraModel& camera = builder.Camera(id);
    // The schema's fallbacks, which a sparse writer would leave out.
    camera.focalLength = 50;
    camera.horizontalAperture = 20.955f;
    camera.verticalAperture = 15.2908f;
    // These values and the focal length keys are set so that their absence from the prim can be
    // tested.
    camera.fStop = 2.8f;
    camera.focusDistance = 300;
    camera.focalLengthKeys = {35, 40};
    const HostCamera* record = Laid().Camera(id);
    // Unlike the light writers, this one takes the path of the camera's own node and returns
    // whether it wrote, not a path.
    ASSERT_TRUE(WriteLayeredCamera(*proxy, record, SdfPath("/Hero/CamNode")));
    // A prim name cannot hold a space, so the record's name "Shot Cam" becomes Shot_Cam.
    const std::string path = "/Hero/CamNode/Shot_Cam";
    SdfPath registered;
    EXPECT_TRUE(writer.pathRegistry.FindPath(record, registered));
    EXPECT_EQ(registered, SdfPath(path));
    EXPECT_EQ(Prim(path).GetTypeName(), "Camera");
    EXPECT_EQ(Value<float>(path, "focalLength"), 50.0f);
    EXPECT_EQ(Value<float>(path, "horizontalAperture"), 20.955f);
    EXPECT_EQ(Value<float>(path, "verticalAperture"), 15.2908f);
    std::vector<double> times;
    // The two focal length keys leave no time samples; only the static value of 50 is written.
    Attr(path, "focalLength").GetTimeSamples(&times);
    EXPECT_TRUE(times.empty());
    EXPECT_FALSE(Authored(path, "fStop"));
    EXPECT_FALSE(Authored(path, "focusDistance"));

    // As with lights, a missing name or record is refused by the return value; the copy leaves the
    // laid-out camera untouched.
    HostCamera nameless = *record;
    nameless.name = nullptr;
    EXPECT_FALSE(WriteLayeredCamera(*proxy, &nameless, SdfPath("/Hero/CamNode")));
    EXPECT_FALSE(WriteLayeredCamera(*proxy, nullptr, SdfPath("/Hero/CamNode")));
}

}  // namespace
}  // namespace exporter::layered_test
