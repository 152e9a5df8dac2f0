/*
 * Fills a SceneBuilder with one small fixed scene and returns the handles by which tests find its
 * records after the layout. Parents come before children, and whatever is referred to comes first:
 * the joints before the mesh's influences, the blend shape before the motion that weights it.
 * Tests write to fixed positions, such as the second key or the third UV, so shortening an array
 * here would send those writes out of bounds.
 */
#include "limit_scene.h"

namespace reliability {

using namespace hostscene;

namespace {

// Key(4, 1) is the identity transform at frame 4, moved by 1 along x.
HostTransformKey Key(uint32_t frame, float x) {
    HostTransformKey key{frame, IdentityTransform()};
    key.transform.translation[0] = x;
    return key;
}

}  // namespace

LimitScene AddLimitScene(SceneBuilder& b) {
    LimitScene s{};
    s.root = b.AddRoot("Root");
    b.Scene().endFrame = 4;
    b.Scene().ambientLightColor = {0.1f, 0.1f, 0.1f};

    // Added first, so it gets index 0, which the mesh's slots and the tests' MutableMaterial(0)
    // count on.
    const uint32_t skin = b.AddMaterial("Skin", HostMaterialKind::Skin);
    MaterialModel& skinModel = b.Material(skin);
    skinModel.textures = {{"SkinDiffuse", "tex/skin.png", 0, HostTextureChannel::Diffuse},
                          {"SkinNormal", "tex/skin_n.png", 1, HostTextureChannel::Normal}};
    skinModel.parameters = {{0.5f, 0, 0, 0}, {1, 2, 3, 4}};
    skinModel.keyFrames = {0, 4};
    skinModel.opacityKeys = {1.0f, 0.5f};
    skinModel.diffuseColorKeys = {{1, 1, 1}, {1, 0, 0}};
    b.AddMaterial("Hair", HostMaterialKind::Hair);

    s.rig = b.AddNode(s.root, "Rig", HostObjectKind::SkeletonRoot);
    s.skeleton = b.AddSkeleton(s.rig, "Skeleton");
    s.hip = b.AddJoint(s.skeleton, std::nullopt, "Hip");
    s.spine = b.AddJoint(s.skeleton, s.hip, "Spine");

    s.body = b.AddNode(s.rig, "Body");
    b.Node(s.body).animation = {Key(0, 0), Key(4, 1)};
    s.mesh = b.AddMesh(s.body, "BodyMesh");
    MeshModel& mesh = b.Mesh(s.mesh);
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two triangles share the diagonal from point 0 to point 2 of a unit square.
    mesh.faceVertexIndices = {0, 1, 2, 0, 2, 3};
    mesh.holeIndices = {1};
    mesh.normals = {{0, 0, 1}};
    mesh.normalIndices = {0, 0, 0, 0, 0, 0};
    mesh.uvSets = {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}}, {{{0, 0}}, {}}};
    mesh.materialIndices = {0, 1};
    // Triangle 0 uses slot 0, which is material 0, Skin; triangle 1 uses slot 1, Hair.
    mesh.faceMaterials = {0, 1};
    mesh.skeleton = s.skeleton;
    mesh.influencesPerPoint = 1;
    // One joint per point: points 0 and 3 follow the hip, 1 and 2 the spine.
    mesh.influenceJoints = {s.hip, s.spine, s.spine, s.hip};
    mesh.influenceWeights = {1, 1, 1, 1};
    const BlendShapeRef smile = b.AddBlendShape(s.mesh, "Smile");
    b.BlendShape(smile).offsets = {{0, 0, 0.1f}};
    // The shape is sparse: its one offset moves point 2 only.
    b.BlendShape(smile).pointIndices = {2};

    MotionModel& walk = b.AddMotion(s.skeleton, "Walk");
    walk.jointFrames = {{0, {{s.hip}, {s.spine}}}, {4, {{s.hip, {0, 1, 0}}, {s.spine}}}};
    walk.blendShapeFrames = {{0, {{smile, 0}}}, {4, {{smile, 1}}}};
    walk.rootKeys = {Key(0, 0), Key(4, 2)};

    s.lamp = b.AddNode(s.root, "Lamp");
    s.light = b.AddLight(s.lamp, "Key");
    LightModel& light = b.Light(s.light);
    light.spot = 1;
    light.coneAngle = 40;
    light.innerConeAngle = 20;
    light.iesFile = "lights/key.ies";
    light.keyFrames = {0, 4};
    light.keyIntensities = {1, 3};
    light.keyColors = {{1, 1, 1}, {1, 0.5f, 0}};

    s.sky = b.AddNode(s.root, "Sky");
    s.dome = b.AddDomeLight(s.sky, "Dome");
    b.Light(s.dome).textureFile = "sky.exr";

    s.eye = b.AddNode(s.root, "Eye");
    s.camera = b.AddCamera(s.eye, "Camera");
    CameraModel& camera = b.Camera(s.camera);
    camera.focalLength = 35;
    camera.focalLengthKeys = {35, 50, 85};
    camera.focusDistanceKeys = {100, 100, 120};
    camera.fStopKeys = {2.8f, 2.8f, 4};
    camera.horizontalApertureKeys = {36, 36, 36};
    camera.verticalApertureKeys = {24, 24, 24};
    return s;
}

}  // namespace reliability
