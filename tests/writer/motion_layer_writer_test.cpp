/*
 * These tests build small skinned scenes, export them and check the motion layers: which files
 * appear, what each holds and which one the skeleton's "Animation" prim references. A test adds
 * motions and meshes to the fixture's builder, calls BuildScene, then runs Write, Export or
 * WriteMotionLayer. File names, the end frame and references are checked on disk or on the
 * writer's stage. Sample values are checked on the JSON that ReadBack gives, after
 * SKIP_WITHOUT_USD_CHECK, so that the earlier checks run in any case.
 */
#include "writer/motion_layer_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/scene/sample_scene.h"
#include "skel_export_fixture.h"
#include "usd/usdSkel/skeleton.h"

namespace exporter::skel_test {
namespace {

using exporter::StageWriter;
using hostscene::BlendShapeFrameModel;
using hostscene::BlendShapeRef;

// Gives each test a rig of two joints, "Hips" and its child "Spine", before the test's own body
// runs.
class MotionLayerTest : public SkelExportTest {
  protected:
    std::string AnimationPath() const { return std::string(kSkelPath) + "/Animation"; }

    // The references the skeleton's "Animation" prim holds, as asset paths.
    std::vector<std::string> AnimationReferences(const StageWriter& writer) const {
        // Reads the field as the root layer states it, not the composed prim, so the result is the
        // authored path and not what it resolves to. Only prepended items are looked at. A missing
        // field, or one that holds another type, gives an empty list.
        std::vector<std::string> assets;
        const VtValue* field =
            writer.stage->GetRootLayer()->GetField(SdfPath(AnimationPath()), TfToken("references"));
        if (field != nullptr && field->IsHolding<SdfReferenceListOp>()) {
            for (const SdfReference& reference :
                 field->UncheckedGet<SdfReferenceListOp>().GetPrependedItems()) {
                assets.push_back(reference.GetAssetPath());
            }
        }
        return assets;
    }

    // Members are initialised in the order they are declared, and spine's initialiser passes hips
    // as the parent, so hips has to stay first.
    NodeId hips = Joint(std::nullopt, "Hips");
    NodeId spine = Joint(hips, "Spine");
};

// Time samples of a ReadBack attribute, as (time, value) pairs.
std::vector<std::pair<double, json>> Samples(const json& attribute) {
    // An attribute without time samples gives an empty list, so callers check the size before they
    // index where samples might be missing.
    std::vector<std::pair<double, json>> samples;
    if (attribute.contains("timeSamples")) {
        for (const json& sample : attribute["timeSamples"]) {
            samples.emplace_back(sample[0].get<double>(), sample[1]);
        }
    }
    return samples;
}

// The input is out of order twice: the frames run 10, 20, 5, and the child joint comes before its
// parent. Times must come out sorted, while joints must keep the order of the first frame's
// samples.
TEST_F(MotionLayerTest, EachJointFrameIsOneSampleInTheFirstFramesOrder) {
    MotionModel& walk = AddMotion("Walk", {10, 20, 5}, {spine, hips});
    JointSampleModel& spinePose = walk.jointFrames[0].samples[0];
    spinePose.rotation = {0, 0, 0.70710677f, 0.70710677f};  // (x, y, z, w)
    spinePose.translation = {1, 2, 3};
    spinePose.scale = {1, 0.1f, 2};
    const auto writer = Write(BuildScene());
    // Every frame raises the end frame, whatever the array order.
    EXPECT_EQ(writer->endFrame, 20u);
    // The path is relative to the root layer, so the export folder can be moved as a whole.
    EXPECT_EQ(AnimationReferences(*writer), std::vector<std::string>{"./Motions/Walk.usda"});

    SKIP_WITHOUT_USD_CHECK();
    const json layer = ReadBack(MotionFile("Walk.usda"));
    EXPECT_EQ(layer["metadata"].value("defaultPrim", ""), "Animation");
    EXPECT_EQ(layer["metadata"].value("upAxis", ""), "Z");
    EXPECT_EQ(layer["metadata"].value("metersPerUnit", 0.0), 0.01);
    EXPECT_EQ(layer["metadata"].value("framesPerSecond", 0.0), 24.0);
    EXPECT_EQ(layer["metadata"].value("timeCodesPerSecond", 0.0), 24.0);
    // The end frame of 20 is kept on the writer; the motion layer itself states none.
    EXPECT_FALSE(layer["metadata"].contains("endTimeCode"));
    const json animation = PrimAt(layer, "/Animation");
    EXPECT_EQ(animation.value("type", ""), "SkelAnimation");
    // Spine was sampled first, so it leads here too. Each array of rotations, translations and
    // scales uses this same order, which makes index 0 the spine.
    EXPECT_EQ(PropertyOf(animation, "joints")["default"], json::parse(R"(["Hips/Spine", "Hips"])"));
    const auto rotations = Samples(PropertyOf(animation, "rotations"));
    ASSERT_EQ(rotations.size(), 3u);
    // Samples are read back by time as 5, 10, 20. Index 0 is therefore frame 5, and index 1 is
    // frame 10, the one posed above through jointFrames[0].
    EXPECT_EQ(rotations[0].first, 5.0);
    // The host gives a quaternion as (x, y, z, w), but the layer's text puts w first: (0, 0,
    // 0.707, 0.707) becomes [0.707, 0, 0, 0.707]. The hips were left unposed and read as the
    // identity, [1, 0, 0, 0].
    EXPECT_EQ(rotations[1].second, json::parse("[[0.70710677, 0, 0, 0.70710677], [1, 0, 0, 0]]"));
    const json scales = PropertyOf(animation, "scales");
    EXPECT_EQ(scales.value("typeName", ""), "half3[]");
    // 0.1 as a half is 0.0999755859375, written to six digits.
    EXPECT_EQ(Samples(scales)[1].second[0], json::parse("[1, 0.0999756, 2]"));
    EXPECT_EQ(PropertyOf(animation, "translations").value("typeName", ""), "float3[]");
    EXPECT_EQ(Samples(PropertyOf(animation, "translations"))[1].second[0],
              json::parse("[1, 2, 3]"));
    // This prim carries root keys, and the walk has none.
    EXPECT_TRUE(PrimAt(layer, "/AnimationXform").is_null());
}

// Each row of the table becomes one motion of the same skeleton, and one export writes them all.
// The flags say what goes in, and the same flags then say which properties and prims must be in
// the layer or missing from it.
TEST_F(MotionLayerTest, FrameKindsDecideWhatTheLayerHolds) {
    const BlendShapeRef smile =
        builder.AddBlendShape(builder.AddMesh(builder.AddNode(root, "Face"), "Face"), "Smile");
    struct Case {
        const char* name;
        bool jointFrames, blendShapeFrames, rootKeys;
    };
    const Case cases[] = {
        {"JointsOnly", true, false, false},
        {"BlendShapesOnly", false, true, false},
        {"WithRootKeys", true, false, true},
    };
    for (const Case& c : cases) {
        // An empty frame list leaves the motion without joint frames, so the layer must hold none
        // of the four joint properties.
        MotionModel& motion = AddMotion(
            c.name, c.jointFrames ? std::vector<uint32_t>{1} : std::vector<uint32_t>{}, {hips});
        if (c.blendShapeFrames) {
            motion.blendShapeFrames.push_back(BlendShapeFrameModel{3, {{smile, 0.5f}}});
        }
        if (c.rootKeys) {
            // The key lies beyond all joint and blend shape frames, so the end frame below shows
            // whether root keys count.
            HostTransformKey key{40, hostscene::IdentityTransform()};
            key.transform.translation[1] = 12;
            motion.rootKeys = {key};
        }
    }
    // Nothing to write: no file and no reference.
    builder.AddMotion(skel, "Empty");
    const auto writer = Write(BuildScene());
    EXPECT_EQ(MotionFiles(), (std::vector<std::string>{"BlendShapesOnly.usda", "JointsOnly.usda",
                                                       "WithRootKeys.usda"}));
    // The frames in use are 1, 3 and 40: root keys raise the end frame as the other kinds do.
    EXPECT_EQ(writer->endFrame, 40u);

    SKIP_WITHOUT_USD_CHECK();
    for (const Case& c : cases) {
        const json layer = ReadBack(MotionFile(std::string(c.name) + ".usda"));
        const json animation = PrimAt(layer, "/Animation");
        for (const char* name : {"joints", "rotations", "translations", "scales"}) {
            // Comparing presence with the flag checks both ways: a property is missed when it
            // should be there, and noticed when it should not.
            EXPECT_EQ(!PropertyOf(animation, name).is_null(), c.jointFrames) << c.name << name;
        }
        for (const char* name : {"blendShapes", "blendShapeWeights"}) {
            EXPECT_EQ(!PropertyOf(animation, name).is_null(), c.blendShapeFrames) << c.name << name;
        }
        const json xform = PrimAt(layer, "/AnimationXform");
        EXPECT_EQ(!xform.is_null(), c.rootKeys) << c.name;
        if (c.rootKeys) {
            EXPECT_EQ(Samples(PropertyOf(xform, "xformOp:translate"))[0].second,
                      json::parse("[0, 12, 0]"));
        }
    }
}

// The starting number is not assumed, since other nameless motions may have been written earlier
// in the same process. The test reads it from the first file and expects the next number for the
// other: 4 is followed by 5.
TEST_F(MotionLayerTest, NamelessMotionsAreNumberedInTurn) {
    AddMotion(nullptr, {0}, {hips});
    AddMotion(nullptr, {0}, {hips});
    const auto writer = Write(BuildScene());
    const std::vector<std::string> files = MotionFiles();
    ASSERT_EQ(files.size(), 2u);
    std::smatch match;
    const std::regex numbered(R"(bone_skin_animation_(\d+)\.usda)");
    ASSERT_TRUE(std::regex_match(files[0], match, numbered)) << files[0];
    const int first = std::stoi(match[1]);
    const std::string second = "bone_skin_animation_" + std::to_string(first + 1) + ".usda";
    EXPECT_NE(std::find(files.begin(), files.end(), second), files.end());
    // The skeleton references the motion added last, which has the higher number.
    EXPECT_EQ(AnimationReferences(*writer), std::vector<std::string>{"./Motions/" + second});
}

// Several threads write the same nameless motion at once. Each has its own writer and folder, so
// the source of the numbers is what they have in common.
TEST_F(MotionLayerTest, NamelessMotionsOfConcurrentExportsGetNumbersOfTheirOwn) {
    MotionModel& motion = AddMotion(nullptr, {0}, {hips});
    // The motion is cut down to one blend shape frame without weights. That is still enough to get
    // a layer, yet it needs no joints or targets, so the lookup arguments can be empty.
    motion.jointFrames.clear();
    motion.blendShapeFrames.push_back(BlendShapeFrameModel{0, {}});
    const hostscene::OwnedScene scene = BuildScene();
    // This points into the scene, which has to outlive the threads; they are joined before it goes
    // out of scope.
    const HostMotion* nameless = scene.Skeleton(skel)->motions;
    constexpr int kThreads = 4, kMotionsEach = 5;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop changes it while the thread runs. The
        // other names are captured by reference and stay alive until the join.
        threads.emplace_back([&, t] {
            StageWriter writer;
            writer.options = options;
            // With a folder for each thread, a number given out twice still leaves two files, and
            // the set below then shows the repeat.
            writer.folder = OutputPath("thread" + std::to_string(t));
            for (int i = 0; i < kMotionsEach; ++i) {
                exporter::WriteMotionLayer(writer, nameless, {}, {},
                                           exporter::MotionLayerPlace::MotionsFolder);
            }
        });
    }
    // The folders may be listed only once all threads have finished writing.
    for (std::thread& thread : threads) thread.join();
    std::set<std::string> names;
    for (int t = 0; t < kThreads; ++t) {
        for (const auto& entry : std::filesystem::directory_iterator(
                 OutputPath("thread" + std::to_string(t)) + "/Motions")) {
            names.insert(entry.path().filename().string());
        }
    }
    // Four threads with five motions each make 20 names. One number used twice would leave 19 in
    // the set.
    EXPECT_EQ(names.size(), static_cast<size_t>(kThreads * kMotionsEach));
}

// All three layers are written, but each motion's reference takes the place of the one before, so
// the list holds one item and not three.
TEST_F(MotionLayerTest, ASkeletonsAnimationReferencesItsLastMotion) {
    AddMotion("Walk", {1}, {hips});
    AddMotion("Run", {2}, {hips});
    AddMotion("Idle", {7, 8}, {hips, spine});
    const auto writer = Write(BuildScene());
    EXPECT_EQ(MotionFiles(), (std::vector<std::string>{"Idle.usda", "Run.usda", "Walk.usda"}));
    EXPECT_EQ(AnimationReferences(*writer), std::vector<std::string>{"./Motions/Idle.usda"});
    SdfPathVector sources;
    // The skeleton is bound to the prim on the stage, not to a path inside a motion layer, so this
    // target stays the same whichever motion is referenced.
    writer->stage->GetPrimAtPath(SdfPath(kSkelPath))
        .GetRelationship(TfToken("skel:animationSource"))
        .GetTargets(&sources);
    EXPECT_EQ(sources, SdfPathVector{SdfPath(AnimationPath())});

    SKIP_WITHOUT_USD_CHECK();
    // Composed, the skeleton's animation shows the samples of the layer it references.
    const json stage = ReadBack(OutputPath("char.usda"), /*flatten=*/true);
    const json animation = PrimAt(stage, AnimationPath());
    EXPECT_EQ(animation.value("type", ""), "SkelAnimation");
    EXPECT_EQ(PropertyOf(animation, "joints")["default"], json::parse(R"(["Hips", "Hips/Spine"])"));
    const auto rotations = Samples(PropertyOf(animation, "rotations"));
    ASSERT_EQ(rotations.size(), 2u);
    // Only "Idle" has a frame 7, so this tells its samples from those of "Walk" and "Run", at 1
    // and 2.
    EXPECT_EQ(rotations[0].first, 7.0);
    EXPECT_EQ(PropertyOf(PrimAt(stage, kSkelPath), "joints")["default"],
              json::parse(R"(["Hips", "Hips/Spine"])"));
}

// Names must stay distinct across skeletons, and also where only case differs, since some file
// systems would take "Walk.usda" and "walk.usda" for one file. "walk_0" would meet "Walk_0" in the
// same way, so the third motion gets "walk_1".
TEST_F(MotionLayerTest, MotionsOfOneNameGetLayersOfTheirOwn) {
    AddMotion("Walk", {1}, {hips});
    const NodeId otherRig =
        builder.AddNode(builder.AddNode(root, "Twin", HostObjectKind::SkeletonRoot), "Rig");
    const SkeletonId other = builder.AddSkeleton(otherRig, "Skel");
    const NodeId otherHips = builder.AddJoint(other, std::nullopt, "Hips");
    for (const char* name : {"Walk", "walk"}) {
        builder.AddMotion(other, name).jointFrames.push_back(Frame(2, {otherHips}));
    }
    const auto writer = Write(BuildScene());
    EXPECT_EQ(MotionFiles(), (std::vector<std::string>{"Walk.usda", "Walk_0.usda", "walk_1.usda"}));
    // The later motions of the same name belong to the other skeleton and must not change this
    // reference.
    EXPECT_EQ(AnimationReferences(*writer), std::vector<std::string>{"./Motions/Walk.usda"});
    const VtValue* twin = writer->stage->GetRootLayer()->GetField(
        SdfPath("/Root/Twin/Twin/Rig/Skel/Animation"), TfToken("references"));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->Get<SdfReferenceListOp>().GetPrependedItems().at(0).GetAssetPath(),
              "./Motions/walk_1.usda");
}

TEST_F(MotionLayerTest, AMotionNamingAJointOutsideTheSkeletonIsSkipped) {
    const NodeId stranger = builder.AddNode(root, "NotAJoint");
    AddMotion("Good", {1}, {hips});
    // The stray sample sits in a later frame: the whole motion still has no place.
    MotionModel& stray = AddMotion("Stray", {1}, {hips});
    stray.jointFrames.push_back(Frame(900, {stranger}));
    // A sample may also have no joint at all, which rules out the motion just as a stranger does.
    AddMotion("NullJoint", {1}, {hips}).jointFrames[0].samples[0].joint.reset();
    const auto writer = Write(BuildScene());
    EXPECT_EQ(MotionFiles(), std::vector<std::string>{"Good.usda"});
    // The skipped motions were added after "Good", so this also shows that they do not replace its
    // reference.
    EXPECT_EQ(AnimationReferences(*writer), std::vector<std::string>{"./Motions/Good.usda"});
    // Frame 900 of the skipped motion must not reach the end frame.
    EXPECT_EQ(writer->endFrame, 1u);
}

TEST_F(MotionLayerTest, BlendShapeWeightsFollowTheFirstFramesTargets) {
    // The mesh comes first in the walk, so its targets have prim names when the motion is
    // written; a second "Smile" is "Smile_0" there.
    const NodeId face = builder.AddNode(root, "Face");
    // The order of the children is the order of the walk, so this line is what puts the mesh
    // before the skeleton.
    builder.Node(root).children = {face, hero};
    const hostscene::MeshId mesh = builder.AddMesh(face, "FaceMesh");
    builder.Mesh(mesh).points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    builder.Mesh(mesh).faceVertexIndices = {0, 1, 2};
    const BlendShapeRef smile = builder.AddBlendShape(mesh, "Smile");
    const BlendShapeRef smile2 = builder.AddBlendShape(mesh, "Smile");
    const BlendShapeRef blink = builder.AddBlendShape(mesh, "eye blink");
    MotionModel& motion = builder.AddMotion(skel, "Face");
    // The first frame settles the columns: smile, smile2, blink. Its second entry has no target
    // and is dropped with its weight of 0.9, so 0.2 moves from position 2 to column 1.
    motion.blendShapeFrames = {
        {0, {{smile, 0.1f}, {std::nullopt, 0.9f}, {smile2, 0.2f}, {blink, 0.3f}}},
        {1, {{smile, 0.4f}}},  // shorter: the rest reads as 0
        {2, {}},
    };
    Write(BuildScene());

    SKIP_WITHOUT_USD_CHECK();
    const json animation = PrimAt(ReadBack(MotionFile("Face.usda")), "/Animation");
    // A space is not allowed in a prim name, so "eye blink" becomes "eye_blink".
    EXPECT_EQ(PropertyOf(animation, "blendShapes")["default"],
              json::parse(R"(["Smile", "Smile_0", "eye_blink"])"));
    const auto weights = Samples(PropertyOf(animation, "blendShapeWeights"));
    // The frame without weights still counts as a sample; left out, the weights of frame 1 would
    // hold on through frame 2.
    ASSERT_EQ(weights.size(), 3u);
    EXPECT_EQ(weights[0].second, json::parse("[0.1, 0.2, 0.3]"));
    EXPECT_EQ(weights[1].second, json::parse("[0.4, 0, 0]"));
    EXPECT_EQ(weights[2].second, json::parse("[0, 0, 0]"));
}

// The skeleton's node comes first, so its motion names the targets before the mesh is
// written: both sides still give each target one name, so every weight track finds it.
TEST_F(MotionLayerTest, AnimationAndMeshNameEachTargetAlike) {
    builder.AddMaterial("Red", HostMaterialKind{0});
    builder.AddMaterial("Blue", HostMaterialKind{0});
    const hostscene::MeshId mesh = builder.AddMesh(builder.AddNode(hero, "Face"), "FaceMesh");
    hostscene::MeshModel& model = builder.Mesh(mesh);
    model.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    model.faceVertexIndices = {0, 1, 2, 2, 1, 3};
    model.materialIndices = {0, 1};
    model.faceMaterials = {0, 1};  // a subset "Red" below the mesh
    model.skeleton = skel;
    const BlendShapeRef smile = builder.AddBlendShape(mesh, "Smile");
    const BlendShapeRef smile2 = builder.AddBlendShape(mesh, "Smile");
    const BlendShapeRef red = builder.AddBlendShape(mesh, "Red");
    for (const BlendShapeRef target : {smile, smile2, red}) {
        // Each target is sparse: one offset, applied to point 3 only.
        builder.BlendShape(target).offsets = {{0, 0, 1}};
        builder.BlendShape(target).pointIndices = {3};
    }
    // The weights run in the reverse of the mesh's target order, so a match by position instead of
    // by target would show up below.
    builder.AddMotion(skel, "Face").blendShapeFrames = {
        {0, {{red, 0.3f}, {smile2, 0.2f}, {smile, 0.1f}}}};
    const std::string path = OutputPath("char.usda");
    ASSERT_EQ(Export(BuildScene(), path), 0u);

    SKIP_WITHOUT_USD_CHECK();
    const json stage = ReadBack(path, /*flatten=*/true);
    json meshPrim;
    json animation;
    // The prims are found by type, so the test does not depend on where the exporter places them.
    for (const json& prim : stage["prims"]) {
        if (prim.value("type", "") == "Mesh") meshPrim = prim;
        if (prim.value("type", "") == "SkelAnimation") animation = prim;
    }
    // Without a match the variables are still null, and the lookups below would have nothing to
    // read.
    ASSERT_TRUE(meshPrim.is_object());
    ASSERT_TRUE(animation.is_object());
    const std::string meshPath = meshPrim["path"];
    // Target prims keep names unique among the mesh's children.
    EXPECT_EQ(PropertyOf(meshPrim, "skel:blendShapeTargets")["targets"],
              json({meshPath + "/Smile", meshPath + "/Smile_0", meshPath + "/Red_0"}));
    // The motion names the targets first, in its own order (Red, the second Smile, the
    // first); the mesh then gives each target the name the motion gave it.
    const json meshTokens = PropertyOf(meshPrim, "skel:blendShapes")["default"];
    // Tokens and prim names may differ, as USD pairs them by index. The first target has the prim
    // "Smile_0" neither here nor above, but "Smile", with the token "Smile_0".
    EXPECT_EQ(meshTokens, json::parse(R"(["Smile_0", "Smile", "Red"])"));
    EXPECT_EQ(PropertyOf(animation, "blendShapes")["default"],
              json({meshTokens[2], meshTokens[1], meshTokens[0]}));
}

TEST_F(MotionLayerTest, TheSampleCharacterComposesBothMotions) {
    const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    const std::string path = OutputPath("sample.usda");
    ASSERT_EQ(Export(scene, path), 0u);
    EXPECT_EQ(MotionFiles(), (std::vector<std::string>{"Idle.usda", "Walk.usda"}));

    SKIP_WITHOUT_USD_CHECK();
    const json stage = ReadBack(path, /*flatten=*/true);
    size_t animations = 0;
    for (const json& prim : stage["prims"]) {
        if (prim.value("type", "") != "SkelAnimation") continue;
        ++animations;
        EXPECT_EQ(PropertyOf(prim, "joints")["default"],
                  json::parse(R"(["Hips", "Hips/Spine", "Hips/Spine/Chest", "Hips/Spine/Chest/Neck",
                                  "Hips/Spine/Chest/Neck/Head"])"));
        EXPECT_FALSE(Samples(PropertyOf(prim, "rotations")).empty());
        EXPECT_FALSE(Samples(PropertyOf(prim, "blendShapeWeights")).empty());
    }
    // Two motion files exist, yet the composed stage shows one animation, as the skeleton has one
    // "Animation" prim.
    EXPECT_EQ(animations, 1u);
    ExpectUsdReads(MotionFile("Walk.usda").string());
}

}  // namespace
}  // namespace exporter::skel_test
