/*
 * Runs layered exports for the tests, reads the output folder back and supplies a ready-made
 * skinned character. The file helpers take paths relative to the output folder, so an entry from
 * WrittenFiles can go straight to File or ReadLayer. PrimBlock then cuts one prim out of a layer's
 * text by indentation alone, without parsing it. LayeredCharacter only fills the builder it is
 * given; building and exporting the scene is left to the caller.
 */
#include "layered_fixture.h"

#include <algorithm>

#include "layered/export_layered.h"
#include "writer/status.h"

namespace exporter::layered_test {

uint32_t LayeredFixture::ExportLayered(const hostscene::OwnedScene& scene,
                                       const std::string& name) const {
    return exporter::ExportLayered(OutputPath(name).c_str(), scene.Scene(), &options);
}

std::unique_ptr<StageWriter> LayeredFixture::RootWriter(const std::string& name) const {
    auto writer = std::make_unique<StageWriter>();
    // The options are copied before the stage is created, so later changes to the fixture's
    // options do not reach this writer.
    writer->options = options;
    // ASSERT_EQ cannot be used in a function that returns a value, so a failure here is recorded
    // and the writer is returned all the same.
    EXPECT_EQ(writer->CreateStage(OutputPath(name)), kStatusSuccess);
    return writer;
}

std::vector<std::string> LayeredFixture::WrittenFiles() const {
    std::vector<std::string> files;
    const std::filesystem::path folder(OutputFolder());
    // The iterator would throw on a missing folder; an export that created nothing gives an empty
    // list instead.
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // Directory iteration has no fixed order, and tests compare the list as a whole.
    std::sort(files.begin(), files.end());
    return files;
}

std::string LayeredFixture::File(const std::string& relative) const {
    return (std::filesystem::path(OutputFolder()) / relative).string();
}

std::string LayeredFixture::ReadLayer(const std::string& relative) const {
    return test_support::ReadTextFile(File(relative));
}

namespace {

using hostscene::JointFrameModel;
using hostscene::JointSampleModel;
using hostscene::MeshModel;
using hostscene::MotionModel;
using hostscene::NodeId;

// One triangle, each point moved by one joint.
void SkinnedTriangle(MeshModel& mesh, hostscene::SkeletonId skeleton,
                     const std::vector<NodeId>& joints) {
    // Expects three joints, one per point, since each point has a single influence of full weight.
    // A joint may be given more than once.
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faceVertexIndices = {0, 1, 2};
    mesh.skeleton = skeleton;
    mesh.influencesPerPoint = 1;
    for (NodeId joint : joints) {
        mesh.influenceJoints.push_back(joint);
        mesh.influenceWeights.push_back(1.0f);
    }
}

// Every joint turned about Z by `angle` quaternion units, moved up by `lift`.
JointFrameModel Pose(uint32_t frame, const std::vector<NodeId>& joints, float turn, float lift) {
    JointFrameModel pose;
    pose.frame = frame;
    for (NodeId joint : joints) {
        JointSampleModel sample;
        sample.joint = joint;
        // The quaternion has its real part last and is not of unit length: a turn of 0.5 stands
        // for a rotation of 2 * atan(0.5), about 53 degrees. A turn of 0 gives the identity.
        sample.rotation = {0, 0, turn, 1.0f};
        sample.translation = {0, 0, lift};
        pose.samples.push_back(sample);
    }
    return pose;
}

}  // namespace

LayeredCharacter::LayeredCharacter(hostscene::SceneBuilder& builder) {
    const NodeId scene = builder.AddRoot("Scene");
    hero = builder.AddNode(scene, "Hero", HostObjectKind::SkeletonRoot);
    skeleton = builder.AddSkeleton(hero, "HeroSkel");
    hips = builder.AddJoint(skeleton, std::nullopt, "Hips");
    spine = builder.AddJoint(skeleton, hips, "Spine");
    head = builder.AddJoint(skeleton, spine, "Head");
    builder.Node(spine).transform.translation[2] = 10.0f;
    builder.Node(head).transform.translation[2] = 5.0f;
    const std::vector<NodeId> joints = {hips, spine, head};
    MotionModel& walk = builder.AddMotion(skeleton, "Walk");
    // Walk ends at frame 10 and Run at 20, with opposite turns and different lifts, so samples of
    // the two motions can be told apart.
    walk.jointFrames = {Pose(0, joints, 0.0f, 0.0f), Pose(10, joints, 0.5f, 1.0f)};
    MotionModel& run = builder.AddMotion(skeleton, "Run");
    run.jointFrames = {Pose(0, joints, 0.0f, 0.0f), Pose(20, joints, -0.5f, 2.0f)};

    body = builder.AddMesh(builder.AddNode(hero, "Body"), "Body");
    SkinnedTriangle(builder.Mesh(body), skeleton, {hips, spine, head});
    arm = builder.AddMesh(builder.AddNode(hero, "Arm"), "Arm");
    // Spine moves two points and Hips none, so Arm uses two of the three joints where Body uses
    // them all.
    SkinnedTriangle(builder.Mesh(arm), skeleton, {spine, spine, head});

    // A plain node between the two skeleton roots, so Sword is not a direct child of Hero.
    const NodeId hand = builder.AddNode(hero, "Hand");
    sword = builder.AddNode(hand, "Sword", HostObjectKind::SkeletonRoot);
    MeshModel& blade = builder.Mesh(builder.AddMesh(builder.AddNode(sword, "Blade"), "Blade"));
    // No skeleton is set on this mesh, unlike Body and Arm.
    blade.points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    blade.faceVertexIndices = {0, 1, 2};

    builder.Light(builder.AddLight(builder.AddNode(hero, "Lamp"), "Lamp")).radius = 5.0f;
    builder.Light(builder.AddDomeLight(builder.AddNode(hero, "Sky"), "Sky")).intensity = 2.5f;
    hostscene::CameraModel& camera =
        builder.Camera(builder.AddCamera(builder.AddNode(hero, "Eye"), "EyeCam"));
    camera.focalLength = 35.0f;
    camera.horizontalAperture = 36.0f;
    camera.verticalAperture = 24.0f;
}

std::string PrimBlock(const std::string& text, const std::string& opening) {
    const size_t found = text.find(opening);
    if (found == std::string::npos) {
        return std::string();
    }
    // On the first line of the text rfind returns npos, and adding 1 wraps it round to 0, the
    // start of the text.
    const size_t lineStart = text.rfind('\n', found) + 1;
    const size_t indent = text.find_first_not_of(' ', lineStart) - lineStart;
    // For an opening line indented by 8, this is a line of eight spaces and a brace. Blocks nested
    // inside close at a deeper indent and cannot match, and prim metadata closes with a
    // parenthesis. The trailing newline is part of the match, so a brace that ends the text
    // without one is not found.
    const std::string closing = "\n" + std::string(indent, ' ') + "}\n";
    const size_t end = text.find(closing, found);
    return end == std::string::npos ? std::string()
                                    : text.substr(lineStart, end + closing.size() - lineStart);
}

}  // namespace exporter::layered_test
