/*
 * Assembles the built-in scene in a SceneBuilder: frame range and ambient settings first, then the
 * materials, then a root node, and below that root the character, the lights and the camera. The
 * helpers take the builder and a parent handle and leave their results in the builder, so the root
 * has to exist before they run. BuildSampleScene lays out the same builder unchanged.
 */
#include "host/scene/sample_scene.h"

#include <algorithm>
#include <cmath>

#include "host/scene/sample_parts.h"

namespace hostscene {

namespace sample {

// Builds the quaternion from the half angle in radians, degrees * pi / 360. For 90 degrees about
// x, half is pi/4 and the result is about (0.707, 0, 0, 0.707). The axis is not normalised here.
Float4 AxisAngle(const Float3& axis, float degrees) {
    double half = degrees * 3.14159265358979323846 / 360.0;
    auto s = static_cast<float>(std::sin(half));
    // Adding +0 turns the -0 of a zero angle into +0.
    return {axis[0] * s + 0.0f, axis[1] * s + 0.0f, axis[2] * s + 0.0f,
            static_cast<float>(std::cos(half))};
}

namespace {

void SetRotation(HostTransform& transform, const Float4& rotation) {
    std::copy(rotation.begin(), rotation.end(), transform.rotation);
}

void SetTranslation(HostTransform& transform, const Float3& translation) {
    std::copy(translation.begin(), translation.end(), transform.translation);
}

// A warm spot light from the front left, its intensity keyed over the shot.
void AddKeyLight(SceneBuilder& b, NodeId parent) {
    NodeId node = b.AddNode(parent, "Key");
    SetTranslation(b.Node(node).transform, {-150, -200, 250});
    SetRotation(b.Node(node).transform, AxisAngle({1, 0, 0}, 50));
    LightModel& light = b.Light(b.AddLight(node, "KeyLight"));
    light.type = HostLightType::Point;
    light.spot = 1;
    light.color = {1.0f, 0.93f, 0.85f};
    light.intensity = 1.5f;
    light.radius = 5;
    light.coneAngle = 40;
    light.innerConeAngle = 30;
    light.falloff = 2;
    // The three key lists are parallel and need equal lengths, a rule the JSON reader enforces
    // too.
    light.keyFrames = {0, 15, 29};
    light.keyIntensities = {1.5f, 1.8f, 1.5f};
    light.keyColors = {{1.0f, 0.93f, 0.85f}, {1.0f, 0.9f, 0.8f}, {1.0f, 0.93f, 0.85f}};
}

void AddFillLight(SceneBuilder& b, NodeId parent) {
    NodeId node = b.AddNode(parent, "Fill");
    SetTranslation(b.Node(node).transform, {200, -150, 150});
    SetRotation(b.Node(node).transform, AxisAngle({1, 0, 0}, 70));
    LightModel& light = b.Light(b.AddLight(node, "FillLight"));
    light.type = HostLightType::Rect;
    light.color = {0.8f, 0.87f, 1.0f};
    light.intensity = 0.6f;
    light.width = 80;
    light.height = 50;
}

void AddDomeLight(SceneBuilder& b, NodeId parent) {
    NodeId node = b.AddNode(parent, "Environment");
    LightModel& dome = b.Light(b.AddDomeLight(node, "Sky"));
    dome.intensity = 1.0f;
    dome.textureFile = "textures/studio_small.hdr";
}

// A camera on a rig that dollies in; the lens breathes over four samples.
void AddCamera(SceneBuilder& b, NodeId parent) {
    NodeId rig = b.AddNode(parent, "CameraRig");
    NodeModel& node = b.Node(rig);
    SetTranslation(node.transform, {0, -450, 120});
    SetRotation(node.transform, AxisAngle({1, 0, 0}, 90));
    // Both keys copy the finished transform, so only y differs between them: -450 at frame 0 and
    // -380 at frame 29. A pose set after this point would not reach the keys.
    HostTransformKey start{0, node.transform};
    HostTransformKey end{29, node.transform};
    end.transform.translation[1] = -380;
    node.animation = {start, end};
    CameraModel& camera = b.Camera(b.AddCamera(rig, "MainCamera"));
    camera.focalLength = 35;
    camera.horizontalAperture = 36;
    camera.verticalAperture = 24;
    camera.fStop = 2.8f;
    camera.focusDistance = 450;
    // These lists carry no frame numbers and match by position, so all five have four entries. The
    // aperture ratio goes from 36/24 = 1.5 to 36/20.25, about 1.78.
    camera.focalLengthKeys = {35, 38, 42, 45};
    camera.focusDistanceKeys = {450, 430, 400, 380};
    camera.fStopKeys = {2.8f, 2.8f, 4, 4};
    camera.horizontalApertureKeys = {36, 36, 36, 36};
    camera.verticalApertureKeys = {24, 24, 20.25f, 20.25f};
}

}  // namespace

}  // namespace sample

SceneBuilder SampleSceneBuilder() {
    SceneBuilder b;
    SceneModel& scene = b.Scene();
    // Equals the last key of the key light and of the camera rig, so change them together.
    scene.endFrame = 29;
    scene.ambientLightColor = {0.05f, 0.05f, 0.06f};
    scene.indirectDiffuse = 1;
    scene.indirectDiffuseScale = 1.0f;
    sample::AddMaterials(b);
    NodeId root = b.AddRoot("Root");
    sample::AddCharacter(b, root);
    sample::AddKeyLight(b, root);
    sample::AddFillLight(b, root);
    sample::AddDomeLight(b, root);
    sample::AddCamera(b, root);
    return b;
}

OwnedScene BuildSampleScene() { return SampleSceneBuilder().Build(); }

}  // namespace hostscene
