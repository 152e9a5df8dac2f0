/*
 * Feeds JSON text to the scene reader and checks that it gives back either a usable scene or a
 * message naming the problem. Small helpers wrap a fragment in a minimal document, so a table row
 * shows little more than the faulty part. The table drives one parameterised test for refused
 * input. The tests after it cover references, special floats, damaged copies of the sample, the
 * documented example and a file that cannot be opened.
 */
#include "host/scene/scene_json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "host/scene/sample_scene.h"
#include "host/scene/scene_json_writer.h"

namespace hostscene {
namespace {

// A document around one root node.
std::string WithRoot(const std::string& node) {
    return R"({"version": 1, "rootNode": )" + node + "}";
}

// Errors inside the object are reported with a path that begins with rootNode.attachedObject.
std::string WithObject(const std::string& object) {
    return WithRoot(R"({"name": "N", "attachedObject": )" + object + "}");
}

// The rootNode member is required but may be null, which leaves the material as the only content
// to judge.
std::string WithMaterial(const std::string& material) {
    return R"({"version": 1, "rootNode": null, "materials": [)" + material + "]}";
}

// Builds from the innermost node outwards, one wrapper per step, so the result holds depth + 1
// nodes: Nested(2) is a node in a node in a node.
std::string Nested(int depth) {
    std::string node = R"({"name": "n"})";
    for (int i = 0; i < depth; ++i) {
        node = R"({"name": "n", "children": [)" + node + "]}";
    }
    return WithRoot(node);
}

struct BadInput {
    // Becomes part of the googletest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* label;
    std::string json;
    const char* error;  // a part of the expected message
};

// Several numbers sit just beyond a type's range: 4294967296 is one more than a 32-bit unsigned
// integer holds, 256 one more than a byte, and 3000000000 fits an unsigned but not a signed 32-bit
// integer. 1e39 is a valid double above the largest float, about 3.4e38. The expected texts mostly
// include the member's path, so a row also fails when the right complaint is made about the wrong
// place.
const BadInput kBadInputs[] = {
    {"NotJson", "{", "not valid JSON"},
    {"Empty", "", "not valid JSON"},
    {"NotAnObject", "[1]", "document: expected an object"},
    {"NoVersion", R"({"rootNode": null})", "missing member \"version\""},
    {"WrongVersion", R"({"version": 2, "rootNode": null})", "unsupported version 2"},
    {"NoRootNode", R"({"version": 1})", "missing member \"rootNode\""},
    {"UnknownMember", R"({"version": 1, "rootNode": null, "colour": 1})",
     "unknown member \"colour\""},
    {"NegativeUnsigned", R"({"version": 1, "rootNode": null, "endFrame": -1})",
     "endFrame: integer out of range"},
    {"UnsignedTooLarge", R"({"version": 1, "rootNode": null, "endFrame": 4294967296})",
     "endFrame: integer out of range"},
    {"FractionForInteger", R"({"version": 1, "rootNode": null, "endFrame": 1.5})",
     "endFrame: expected an integer"},
    {"ShortVector", R"({"version": 1, "rootNode": null, "ambientLightColor": [1, 2]})",
     "ambientLightColor: expected an array of 3 numbers"},
    {"FloatOverflow", R"({"version": 1, "rootNode": null, "indirectDiffuseScale": 1e39})",
     "out of range of a 32-bit float"},
    {"StringForFloat", R"({"version": 1, "rootNode": null, "indirectDiffuseScale": "big"})",
     "indirectDiffuseScale: expected a number"},
    {"NameNotString", WithRoot(R"({"name": 5})"), "rootNode.name: expected a string or null"},
    {"NameMissing", WithRoot(R"({"kind": 3})"), "rootNode: missing member \"name\""},
    {"NameWithNul", WithRoot(R"({"name": "a\u0000b"})"), "NUL"},
    {"UnknownKindName", WithRoot(R"({"name": "n", "kind": "Banana"})"),
     "rootNode.kind: unknown name \"Banana\""},
    {"KindOutOfRange", WithRoot(R"({"name": "n", "kind": 3000000000})"),
     "rootNode.kind: integer out of range"},
    {"ChildrenNotArray", WithRoot(R"({"name": "n", "children": {}})"),
     "rootNode.children: expected an array"},
    {"BadChild", WithRoot(R"({"name": "n", "children": [{"name": "c", "pivot": [0, 0]}]})"),
     "rootNode.children[0].pivot: expected an array of 3 numbers"},
    {"TooDeep", Nested(250), "nest deeper than"},
    {"ObjectWithoutKind", WithObject(R"({"name": "m"})"), "missing member \"kind\""},
    {"BadPoint", WithObject(R"({"kind": "Mesh", "name": "m", "points": [[0, 0, 0], [1, 2]]})"),
     "rootNode.attachedObject.points[1]: expected an array of 3 numbers"},
    {"VisibleOutOfRange", WithObject(R"({"kind": "Mesh", "name": "m", "visible": 256})"),
     "visible: integer out of range"},
    {"MemberOfAnotherRecord", WithObject(R"({"kind": "Camera", "name": "c", "points": []})"),
     "unknown member \"points\""},
    {"UnknownReference", WithObject(R"({"kind": "Mesh", "name": "m", "skeleton": "Nobody"})"),
     "rootNode.attachedObject.skeleton: no record has the id \"Nobody\""},
    {"ReferenceOfWrongType", WithRoot(R"({"name": "n", "id": "n",
                  "attachedObject": {"kind": "Mesh", "name": "m", "skeleton": "n"}})"),
     "\"n\" is the id of a node, not of a skeleton"},
    {"DuplicateId", WithRoot(R"({"name": "a", "id": "x", "children": [{"name": "b", "id": "x"}]})"),
     "rootNode.children[0].id: the id \"x\" is used twice"},
    {"SampleWithoutJoint", WithObject(R"({"kind": "Skeleton", "name": "s", "motions": [{"name": "m",
                    "jointFrames": [{"frame": 0, "samples": [{"rotation": [0, 0, 0, 1]}]}]}]})"),
     "jointFrames[0].samples[0]: missing member \"joint\""},
    {"WeightNamesASkeleton",
     WithObject(R"({"kind": "Skeleton", "name": "s", "id": "s", "motions": [{"name": "m",
                    "blendShapeFrames": [{"frame": 0,
                                          "weights": [{"blendShape": "s", "weight": 1}]}]}]})"),
     "is the id of a skeleton, not of a blend shape"},
    {"LightKeysDisagree", WithObject(R"({"kind": "Light", "name": "l", "keyFrames": [0, 1],
                    "keyIntensities": [1], "keyColors": [[1, 1, 1], [1, 1, 1]]})"),
     "need equal lengths"},
    {"CameraKeysDisagree",
     WithObject(R"({"kind": "Camera", "name": "c", "focalLengthKeys": [35, 50],
                    "focusDistanceKeys": [1], "fStopKeys": [2, 2]})"),
     "need equal lengths"},
    {"UnknownLightType", WithObject(R"({"kind": "Light", "name": "l", "type": "Spot"})"),
     "type: unknown name \"Spot\""},
    {"MaterialKeysBeyondFrames", WithMaterial(R"({"name": "m", "opacityKeys": [1, 0.5]})"),
     "materials[0]: a key array holds more keys than keyFrames has frames"},
    {"UnknownSlot", WithMaterial(R"({"name": "m", "slots": {"Glow": {}}})"),
     "materials[0].slots: unknown channel slot \"Glow\""},
    {"ParameterTooLong", WithMaterial(R"({"name": "m", "parameters": [[1, 2, 3, 4, 5]]})"),
     "materials[0].parameters[0]: expected a number or an array of 1 to 4 numbers"},
    {"TextureChannelNegative",
     WithMaterial(R"({"name": "m", "textures": [{"name": "t", "filePath": "f", "channel": -1}]})"),
     "channel: integer out of range"},
};

class BadSceneTest : public ::testing::TestWithParam<BadInput> {};

// Only a part of the message is compared, so wording around it may change. A refused document must
// also leave the scene empty, not half filled.
TEST_P(BadSceneTest, GivesAClearError) {
    SceneReadResult result = ReadSceneJson(GetParam().json);
    EXPECT_FALSE(result.scene.has_value());
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadSceneTest, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.label); });

// The mesh names Skel and Hip before either id has been declared, so a reader that looked ids up
// on sight would refuse this document. A null in influenceJoints is a legal entry that keeps its
// place and counts towards the length.
TEST(SceneReaderTest, ReferencesMayComeBeforeTheirIds) {
    SceneReadResult result = ReadSceneJson(WithRoot(R"({"name": "Root", "children": [
        {"name": "Body", "attachedObject": {"kind": "Mesh", "name": "Body",
                                            "skeleton": "Skel", "influenceJoints": ["Hip", null]}},
        {"name": "Rig", "attachedObject": {"kind": "Skeleton", "name": "Skel", "id": "Skel",
                                           "rootJoint": {"name": "Hip", "id": "Hip"}}}]})"));
    ASSERT_TRUE(result.scene) << result.error;
    const HostNode* root = result.scene->Scene()->rootNode;
    const auto* mesh = HostObjectCast<HostMesh>(root->children[0].attachedObject);
    const auto* skeleton = HostObjectCast<HostSkeleton>(root->children[1].attachedObject);
    ASSERT_TRUE(mesh && skeleton);
    EXPECT_EQ(mesh->skeleton, skeleton);
    ASSERT_EQ(mesh->influenceJointCount, 2u);
    // The id must resolve to the very record under the skeleton's rootJoint, so the addresses are
    // compared.
    EXPECT_EQ(mesh->influenceJoints[0], skeleton->rootJoint);
    EXPECT_EQ(mesh->influenceJoints[1], nullptr);
}

// JSON numbers cannot express NaN or infinity, so the format spells them as strings. The
// translation tests the ends of the float range: 3.4028235e38 is, as a double, slightly above the
// largest float but rounds to it and must not be refused, and 1e-45 must round to the smallest
// subnormal float instead of to zero.
TEST(SceneReaderTest, SpecialFloatsAndNullNamesRead) {
    SceneReadResult result = ReadSceneJson(WithRoot(
        R"({"name": null, "pivot": ["nan", "inf", "-inf"],
            "transform": {"translation": [-0.0, 3.4028235e38, 1e-45]}})"));
    ASSERT_TRUE(result.scene) << result.error;
    const HostNode* root = result.scene->Scene()->rootNode;
    EXPECT_EQ(root->name, nullptr);
    // NaN compares unequal even to itself, so equality cannot be used here.
    EXPECT_TRUE(std::isnan(root->pivot[0]));
    EXPECT_EQ(root->pivot[1], INFINITY);
    EXPECT_EQ(root->pivot[2], -INFINITY);
    // Negative zero equals zero, so only the sign bit shows whether the minus survived.
    EXPECT_TRUE(std::signbit(root->transform.translation[0]));
    EXPECT_EQ(root->transform.translation[1], 3.4028235e38f);
    EXPECT_GT(root->transform.translation[2], 0.0f);
}

// Damaged copies of a real document: every one reads or fails cleanly.
TEST(SceneReaderTest, DamagedDocumentsNeverCrash) {
    OwnedScene sample = BuildSampleScene();
    std::string text = WriteSceneJson(*sample.Scene()).text;
    ASSERT_FALSE(text.empty());
    // The + 1 keeps the step above zero for short texts and limits the loop to 24 rounds: 2400
    // characters give a step of 101 and cuts at 0, 101 and so on up to 2323.
    for (size_t cut = 0; cut < text.size(); cut += text.size() / 24 + 1) {
        // A cut document has to be refused as a whole, with an error and no partial scene.
        SceneReadResult truncated = ReadSceneJson(text.substr(0, cut));
        EXPECT_FALSE(truncated.scene.has_value());
        EXPECT_FALSE(truncated.error.empty());

        std::string damaged = text;
        // The literal holds six characters, so the remainder by 6 always picks one of them: a cut
        // at 101 leaves 5 and writes a closing brace. Change the divisor along with the literal.
        damaged[cut] = "x]\"-9}"[cut % 6];
        SceneReadResult result = ReadSceneJson(damaged);
        // Comparing the two flags with NE asks for exactly one of scene and error. The damage may
        // leave valid JSON, such as one digit turned into 9, so either outcome is accepted.
        EXPECT_NE(result.scene.has_value(), !result.error.empty());
    }
}

TEST(SceneReaderTest, DocumentedExampleReads) {
    // EXPORTER_SOURCE_DIR must expand to a string literal, since it is joined with the path at
    // compile time. If the file cannot be opened the text stays empty and the search for the fence
    // fails below.
    std::ifstream doc(EXPORTER_SOURCE_DIR "/docs/scene-format.md");
    std::stringstream text;
    text << doc.rdbuf();
    std::string markdown = text.str();
    size_t start = markdown.find("```json\n");
    // The opening fence with its newline is 8 characters long. Searching from beyond it finds the
    // closing fence and not the opening one again.
    size_t end = markdown.find("```", start + 8);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // Takes just the text between the fences: with start 100 and end 150 it is 42 characters from
    // position 108. Only the first json block of the document is tested.
    SceneReadResult result = ReadSceneJson(markdown.substr(start + 8, end - start - 8));
    EXPECT_TRUE(result.scene) << result.error;
}

// A file that cannot be opened is reported through the result, in the same way as bad JSON.
TEST(SceneReaderTest, MissingFileIsAnError) {
    SceneReadResult result = ReadSceneFile("/nonexistent/scene.json");
    EXPECT_FALSE(result.scene.has_value());
    EXPECT_NE(result.error.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace hostscene
