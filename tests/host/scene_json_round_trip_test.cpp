/*
 * Writes scenes to JSON, reads them back and checks that nothing changed on the way. The fixture
 * holds the sample, its first JSON text and the copy read from that text; the probes compare
 * single values of the two scenes, and a second write is compared with the first text. Scenes
 * built by hand then cover exact float bits, a path outside ASCII, and structures the writer must
 * refuse. The probes use fixed names and indices, so a change to the sample scene may require a
 * change here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include "host/scene/sample_scene.h"
#include "host/scene/scene_json_reader.h"
#include "host/scene/scene_json_writer.h"
#include "scene_test_support.h"

namespace hostscene {
namespace {

using testing::FindNode;
using testing::FindObject;

// Nine significant digits tell any two different finite floats apart, and widening a float to
// double is exact, so equal text means equal float values. Callers cast integers by hand because a
// braced list refuses the narrowing from integer to double.
std::string Text(std::initializer_list<double> values) {
    std::ostringstream out;
    out.precision(9);
    for (double value : values) {
        out << value << ' ';
    }
    return out.str();
}

// Relies on the walk being the first motion of the skeleton. The lookup result is used unchecked,
// so the scene must contain that skeleton.
const HostMotion& Walk(const HostScene& s) {
    return FindObject<HostSkeleton>(s, "Hero")->motions[0];
}

// Each probe reads one value deep in a scene; the sample and its copy read
// back from JSON must agree on all of them.
struct Probe {
    const char* label;
    // Runs once on the copy and once on the sample. Returning text lets a failed comparison print
    // both sides.
    std::function<std::string(const HostScene&)> read;
};

// Addresses differ between the two scenes, so a probe never returns a pointer; it follows the
// pointer and reports the name or values behind it. Indices are not checked against counts, so the
// sample has to stay large enough for each of them.
const Probe kProbes[] = {
    {"SceneFields",
     [](const HostScene& s) {
         return Text({double(s.endFrame), s.ambientLightColor[2], double(s.indirectDiffuse),
                      s.indirectDiffuseScale, double(s.materialCount)});
     }},
    {"SkeletonRoot",
     [](const HostScene& s) {
         const HostNode* hero = FindNode(s.rootNode, "Hero");
         return Text({double(hero->kind), hero->pivot[2], double(hero->childCount)});
     }},
    {"JointOrder",
     [](const HostScene& s) {
         // Joins the names from the root joint down the first children, so a lost, added or
         // reordered joint changes the string.
         std::string names;
         for (const HostNode* j = FindObject<HostSkeleton>(s, "Hero")->rootJoint; j;
              j = j->childCount ? j->children : nullptr) {
             names += std::string(j->name) + " ";
         }
         return names;
     }},
    {"JointPose",
     [](const HostScene& s) {
         const HostNode* head = FindNode(s.rootNode, "Head");
         return Text(
             {head->bindMatrix[14], head->transform.translation[2], head->transform.uniformScale});
     }},
    {"MeshGeometry",
     [](const HostScene& s) {
         const auto* m = FindObject<HostMesh>(s, "Body");
         return Text({double(m->pointCount), m->points[17][0], m->points[17][2],
                      double(m->faceVertexIndexCount), double(m->faceVertexIndices[100]),
                      double(m->normalCount), m->normals[3][1], double(m->normalIndices[901])});
     }},
    {"MeshUvSets",
     [](const HostScene& s) {
         const auto* m = FindObject<HostMesh>(s, "Body");
         return Text({double(m->uvSetCount), m->uvSets[0].uvs[20][0],
                      double(m->uvSets[0].indices[50]), double(m->uvSets[1].uvCount),
                      m->uvSets[1].uvs[10][1], double(m->uvSets[1].indexCount)});
     }},
    {"MeshMaterialsAndFlags",
     [](const HostScene& s) {
         const auto* m = FindObject<HostMesh>(s, "Body");
         double lower = 0;
         // The mesh has two material slots, 0 and 1, so the sum is the number of faces that use
         // slot 1.
         for (uint32_t slot : HostArray(m->faceMaterials, m->faceMaterialCount)) {
             lower += slot;
         }
         // The mesh pivot starts at byte 225 of the record, off a float boundary, and is read
         // through HostMeshPivot.
         return Text({double(m->materialSlotCount), double(m->materialIndices[1]), lower,
                      double(m->visible), HostMeshPivot(*m)[0], double(m->normalsMode)});
     }},
    {"MeshBlendShapes",
     [](const HostScene& s) {
         const auto* m = FindObject<HostMesh>(s, "Body");
         // Reads the second blend shape, so the sample must keep at least two.
         const HostBlendShape& b = m->blendShapes[1];
         return std::string(b.name) + Text({double(m->blendShapeCount), double(b.offsetCount),
                                            b.offsets[3][1], double(b.pointIndices[5])});
     }},
    {"MeshSkinning",
     [](const HostScene& s) {
         const auto* m = FindObject<HostMesh>(s, "Body");
         // With two influences per point, entry 301 is the second influence of point 150. Joints
         // are references by id in the JSON, and their names show whether each id led back to the
         // right joint.
         return std::string(m->skeleton->name) + " " + m->influenceJoints[0]->name + " " +
                m->influenceJoints[301]->name +
                Text({double(m->influencesPerPoint), double(m->influenceJointCount),
                      m->influenceWeights[301]});
     }},
    {"MotionJointFrames",
     [](const HostScene& s) {
         const HostJointSample& sample = Walk(s).jointFrames[7].samples[4];
         return std::string(sample.joint->name) +
                Text({double(Walk(s).jointFrameCount), double(Walk(s).jointFrames[7].frame),
                      sample.rotation[2], sample.rotation[3], sample.translation[2],
                      sample.scale[0]});
     }},
    {"MotionBlendShapeFrames",
     [](const HostScene& s) {
         // The weight points at a blend shape that belongs to a mesh, a reference that crosses
         // from one object to another. Its name shows that the link was restored.
         const HostBlendShapeWeight& w = Walk(s).blendShapeFrames[5].weights[0];
         return std::string(w.blendShape->name) +
                Text({double(Walk(s).blendShapeFrameCount), w.weight,
                      double(Walk(s).blendShapeFrames[5].weightCount)});
     }},
    {"MotionRootKeysAndNames",
     [](const HostScene& s) {
         const auto* skeleton = FindObject<HostSkeleton>(s, "Hero");
         // Reads a root key of the first motion but only the count of the second, which may
         // therefore have none.
         return std::string(skeleton->motions[1].name) +
                Text({double(skeleton->motionCount), double(Walk(s).rootKeys.count),
                      Walk(s).rootKeys.keys[1].transform.translation[1],
                      double(skeleton->motions[1].rootKeys.count)});
     }},
    {"SpotLight",
     [](const HostScene& s) {
         // Reads the third key frame, so this light needs at least three keys.
         const auto* l = FindObject<HostLight>(s, "Key");
         return Text({double(l->type), double(l->spot), l->coneAngle, l->innerConeAngle, l->falloff,
                      l->radius, double(l->keyCount), double(l->keyFrames[2]), l->keyIntensities[1],
                      l->keyColors[1][1], double(l->visible)});
     }},
    {"RectAndDomeLights",
     [](const HostScene& s) {
         const auto* rect = FindObject<HostLight>(s, "Fill");
         // A dome light uses the same record type as other lights and differs by its kind, so the
         // kind is compared to show that it did not come back as a plain light.
         const auto* dome = FindObject<HostLight>(s, "Environment");
         return std::string(dome->textureFile) +
                Text({double(rect->type), rect->width, rect->height, double(dome->kind),
                      dome->intensity});
     }},
    {"Camera",
     [](const HostScene& s) {
         const auto* c = FindObject<HostCamera>(s, "CameraRig");
         // The camera's movement is stored as animation on the node that carries it, while lens
         // values such as focal length are keyed in the camera record. Both are found under the
         // same name, and both must survive.
         const HostNode* rig = FindNode(s.rootNode, "CameraRig");
         return Text({c->focalLength, c->fStop, double(c->frameCount), c->focalLengthKeys[2],
                      c->focusDistanceKeys[3], c->fStopKeys[2],
                      double(c->horizontalApertureKeyCount), c->verticalApertureKeys[2],
                      double(rig->animation->keys.count),
                      rig->animation->keys.keys[1].transform.translation[1]});
     }},
    {"MaterialTextures",
     [](const HostScene& s) {
         // Materials are picked by position here and in the probes below, so their order in the
         // sample matters.
         const HostMaterial& cloth = s.materials[1];
         const HostTextureEntry& t = cloth.textures[3];
         return std::string(t.name) + t.filePath +
                Text({double(cloth.textureCount), double(t.uvSetIndex), double(t.channel),
                      double(s.materials[0].textures[4].channel)});
     }},
    {"MaterialValues",
     [](const HostScene& s) {
         const HostMaterial& skin = s.materials[0];
         const HostMaterial& eye = s.materials[3];
         return Text({double(skin.kind), double(skin.parameterCount), skin.parameters[6].value[0],
                      eye.parameters[15].value[2], skin.diffuseColor[1], skin.transmissionColor[0],
                      skin.subsurfaceScale[0], skin.roughnessLobes[2], s.materials[2].opacity[0],
                      double(s.materials[2].flipNormalY), double(s.materials[1].uvSpaceIndex)});
     }},
    {"MaterialSlots",
     [](const HostScene& s) {
         // In the JSON, slot values are grouped under slot names, while the record keeps one array
         // per property. Reading different slots from several arrays shows a value that came back
         // in the wrong slot.
         const HostMaterial& cloth = s.materials[1];
         return Text({cloth.uvTransforms[4][2], cloth.uvRotations[5], double(cloth.srgb[0]),
                      s.materials[0].strengths[2], cloth.strengths[8], cloth.uvTransforms[6][3]});
     }},
    {"MaterialKeys",
     [](const HostScene& s) {
         // Each key array of a material has its own count and may be shorter than keyFrames,
         // unlike a light's, which must agree in length. The counts are therefore compared along
         // with the values.
         const HostMaterial& cloth = s.materials[1];
         return Text({double(cloth.keyFrameCount), double(cloth.keyFrames[1]),
                      double(cloth.diffuseColorKeyCount), cloth.diffuseColorKeys[1][0],
                      double(cloth.diffuseStrengthKeyCount), cloth.diffuseStrengthKeys[1],
                      double(cloth.opacityKeyCount)});
     }},
};

class RoundTripTest : public ::testing::TestWithParam<Probe> {
  protected:
    // googletest calls this once per suite. The probe cases form the suite Sample/RoundTripTest
    // and the plain test below forms RoundTripTest, so each of the two builds its own scenes.
    static void SetUpTestSuite() {
        sample_ = new OwnedScene(BuildSampleScene());
        first_ = new SceneWriteResult(WriteSceneJson(*sample_->Scene()));
        SceneReadResult read = ReadSceneJson(first_->text);
        // Stops the setup when reading failed, because the empty optional must not be dereferenced
        // below.
        ASSERT_TRUE(read.scene) << read.error;
        // Moving hands over the storage the records point into, so the links inside the copy stay
        // valid.
        copy_ = new OwnedScene(std::move(*read.scene));
    }
    static void TearDownTestSuite() {
        delete sample_;
        delete first_;
        delete copy_;
    }

    static OwnedScene* sample_;
    static SceneWriteResult* first_;
    static OwnedScene* copy_;
};

OwnedScene* RoundTripTest::sample_ = nullptr;
SceneWriteResult* RoundTripTest::first_ = nullptr;
OwnedScene* RoundTripTest::copy_ = nullptr;

TEST_P(RoundTripTest, RecordsKeepTheirValues) {
    ASSERT_NE(copy_, nullptr);
    EXPECT_EQ(GetParam().read(*copy_->Scene()), GetParam().read(*sample_->Scene()));
}

INSTANTIATE_TEST_SUITE_P(Sample, RoundTripTest, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.label); });

// Covers values no probe looks at: anything the writer emits and the reader loses makes the second
// text differ. A field the writer leaves out is absent from both texts and shows only in a probe.
// The fixture takes a parameter, but this test has none and must not call GetParam.
TEST_F(RoundTripTest, DocumentIsAFixedPoint) {
    ASSERT_NE(copy_, nullptr);
    ASSERT_TRUE(first_->error.empty()) << first_->error;
    SceneWriteResult second = WriteSceneJson(*copy_->Scene());
    EXPECT_EQ(second.text, first_->text);
}

// Comparing bits separates what float comparison blurs: 0.0 and -0.0 compare equal but differ in
// the sign bit, and NaN is unequal even to itself.
uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

TEST(RoundTripValuesTest, FloatsKeepEveryBitAndPathsTheirText) {
    // Besides the special values, the list holds the largest and smallest positive floats and
    // fractions such as 0.1 that binary cannot store exactly, which come back changed if too few
    // digits are written.
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            1.0f / 3.0f,
                            0.1f,
                            -1e-30f};
    SceneBuilder builder;
    // The path is given as UTF-8 bytes. A hex escape swallows each hex digit that follows it, so
    // the characters right after these escapes must not be 0 to 9 or a to f.
    builder.Scene().renderSettingsPath = "render/\xC3\xA9t\xC3\xA9-\xF0\x9F\x8E\xA5.json";
    NodeId root = builder.AddRoot("Root");
    LightModel& light = builder.Light(builder.AddLight(root, "L"));
    for (float value : values) {
        // The size is read before the push, so the frames number 0 to 8. All three arrays grow
        // together because the reader refuses a light whose key arrays differ in length.
        light.keyFrames.push_back(static_cast<uint32_t>(light.keyFrames.size()));
        light.keyIntensities.push_back(value);
        light.keyColors.push_back({0, value, 0});
    }
    OwnedScene scene = builder.Build();
    SceneReadResult read = ReadSceneJson(WriteSceneJson(*scene.Scene()).text);
    ASSERT_TRUE(read.scene) << read.error;

    const auto* copy = HostObjectCast<HostLight>(read.scene->Scene()->rootNode->attachedObject);
    ASSERT_EQ(copy->keyCount, std::size(values));
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(Bits(copy->keyIntensities[i]), Bits(values[i])) << i;
        EXPECT_EQ(Bits(copy->keyColors[i][1]), Bits(values[i])) << i;
    }
    // The record holds the path as UTF-16, so the last symbol, one code point of four UTF-8 bytes,
    // has to become the surrogate pair D83C DFA5.
    std::u16string path = read.scene->Scene()->renderSettingsPath;
    EXPECT_EQ(path, u"render/\u00E9t\u00E9-\U0001F3A5.json");
}

TEST(SceneWriterTest, RefusesReferencesOutsideTheScene) {
    SceneBuilder builder;
    NodeId root = builder.AddRoot("Root");
    MeshId mesh = builder.AddMesh(root, "M");
    OwnedScene scene = builder.Build();
    // This skeleton lives on the stack and is not among the scene's records, so the writer has
    // nothing to refer to. It must report that and return no text, instead of writing a document
    // with a broken reference.
    HostSkeleton stray{};
    scene.MutableMesh(mesh)->skeleton = &stray;
    SceneWriteResult result = WriteSceneJson(*scene.Scene());
    EXPECT_TRUE(result.text.empty());
    EXPECT_NE(result.error.find("not part of the scene"), std::string::npos) << result.error;
}

TEST(SceneWriterTest, RefusesACyclicTree) {
    SceneBuilder builder;
    NodeId root = builder.AddRoot("Root");
    NodeId child = builder.AddNode(root, "Child");
    OwnedScene scene = builder.Build();
    // Makes the root a child of its own child, so a walk would go Root, Child, Root without end.
    // The writer's depth limit is what stops it; without one the recursion would exhaust the
    // stack.
    scene.MutableNode(child)->children = scene.Node(root);
    // The count has to be set as well, since a childCount of zero would hide the loop from the
    // walk.
    scene.MutableNode(child)->childCount = 1;
    SceneWriteResult result = WriteSceneJson(*scene.Scene());
    EXPECT_NE(result.error.find("deeper than"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace hostscene
