#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/records.h"

// An owning, editable description of a host scene. SceneBuilder fills it, the
// JSON reader fills it through SceneBuilder, and LayOutScene turns it into the
// host's records. Counts are implied by the sizes of the vectors; an empty
// vector becomes a null pointer with a count of 0. The member defaults are the
// defaults of the JSON format too.
namespace hostscene {

using Name = std::optional<std::string>;  // nullopt: a null name pointer
using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;
using Matrix4 = std::array<float, 16>;

// Handles into the model's pools; they stay valid for the builder's lifetime.
enum class NodeId : uint32_t {};
enum class MeshId : uint32_t {};
enum class SkeletonId : uint32_t {};
enum class CameraId : uint32_t {};
enum class LightId : uint32_t {};
enum class ObjectId : uint32_t {};  // a bare HostObject head

struct BlendShapeRef {
    MeshId mesh;
    uint32_t index;  // into the mesh's blendShapes
};

inline constexpr HostObjectKind kPlainNode{0};

inline HostTransform IdentityTransform() {
    return HostTransform{1.0f, {1.0f, 1.0f, 1.0f}, {0, 0, 0, 1.0f}, {0, 0, 0, 1.0f}, {0, 0, 0}};
}

inline constexpr Matrix4 kIdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// What hangs on a node. The variant decides the record type; `kind` in the
// record itself may still be set to anything.
struct ObjectRef {
    enum class Type { None, Mesh, Skeleton, Camera, Light, Bare };
    Type type = Type::None;
    uint32_t index = 0;
};

struct NodeModel {
    Name name;
    HostObjectKind kind = kPlainNode;
    HostTransform transform = IdentityTransform();
    Matrix4 bindMatrix = kIdentityMatrix;
    Float3 pivot{};
    ObjectRef attached;
    std::vector<NodeId> children;
    std::vector<HostTransformKey> animation;  // empty: no animation record
};

struct UvSetModel {
    std::vector<Float2> uvs;
    std::vector<int32_t> indices;
};

struct BlendShapeModel {
    Name name;
    std::vector<Float3> offsets;
    std::vector<int32_t> pointIndices;
};

struct MeshModel {
    Name name;
    HostObjectKind kind = HostObjectKind::Mesh;
    std::vector<UvSetModel> uvSets;
    std::vector<Float3> points;
    std::vector<int32_t> faceVertexIndices;
    std::vector<int32_t> holeIndices;
    std::vector<Float3> normals;
    std::vector<int32_t> normalIndices;
    std::vector<uint32_t> materialIndices;
    std::vector<uint32_t> faceMaterials;
    std::vector<BlendShapeModel> blendShapes;
    uint32_t normalsMode = 0;
    uint32_t doNotCastShadows = 0;
    int32_t influencesPerPoint = 0;
    std::optional<SkeletonId> skeleton;
    std::vector<std::optional<NodeId>> influenceJoints;  // nullopt: a null entry
    std::vector<float> influenceWeights;
    uint8_t visible = 1;
    Float3 pivot{};
};

struct JointSampleModel {
    std::optional<NodeId> joint;
    Float3 translation{};
    Float4 rotation{0, 0, 0, 1.0f};
    Float3 scale{1.0f, 1.0f, 1.0f};
};

struct JointFrameModel {
    uint32_t frame = 0;
    std::vector<JointSampleModel> samples;
};

struct BlendShapeWeightModel {
    std::optional<BlendShapeRef> blendShape;  // nullopt: a null entry
    float weight = 0;
};

struct BlendShapeFrameModel {
    uint32_t frame = 0;
    std::vector<BlendShapeWeightModel> weights;
};

struct MotionModel {
    Name name;
    std::vector<JointFrameModel> jointFrames;
    std::vector<BlendShapeFrameModel> blendShapeFrames;
    std::vector<HostTransformKey> rootKeys;
};

struct SkeletonModel {
    Name name;
    HostObjectKind kind = HostObjectKind::Skeleton;
    std::optional<NodeId> rootJoint;
    std::vector<MotionModel> motions;
};

struct LightModel {
    Name name;
    HostObjectKind kind = HostObjectKind::Light;
    Float3 color{1.0f, 1.0f, 1.0f};
    HostLightType type = HostLightType::Point;
    float intensity = 1.0f;
    float radius = 0;
    float length = 0;
    float width = 0;
    float height = 0;
    float coneAngle = 0;
    float innerConeAngle = 0;
    float falloff = 0;
    Name iesFile;
    Name textureFile;
    uint8_t spot = 0;
    uint8_t visible = 1;
    // One entry each per key; the layout pads the shorter ones with zeros.
    std::vector<uint32_t> keyFrames;
    std::vector<float> keyIntensities;
    std::vector<Float3> keyColors;
};

struct CameraModel {
    Name name;
    HostObjectKind kind = HostObjectKind::Camera;
    float focalLength = 0;
    float horizontalAperture = 0;
    float verticalAperture = 0;
    float fStop = 0;
    float focusDistance = 0;
    // The frame count is the size of focalLengthKeys; the aperture arrays are
    // sampled when horizontalApertureKeys is not empty.
    std::vector<float> focalLengthKeys;
    std::vector<float> focusDistanceKeys;
    std::vector<float> fStopKeys;
    std::vector<float> horizontalApertureKeys;
    std::vector<float> verticalApertureKeys;
};

struct BareObjectModel {
    Name name;
    HostObjectKind kind = kPlainNode;
};

struct TextureModel {
    Name name;
    Name filePath;
    uint32_t uvSetIndex = 0;
    HostTextureChannel channel = HostTextureChannel::Diffuse;
};

// The per-channel values of a material, one per HostChannelSlot.
struct MaterialSlotModel {
    Float4 uvTransform{0, 0, 1.0f, 1.0f};  // translate u, v, scale u, v
    float strength = 1.0f;
    float uvRotation = 0;
    int32_t srgb = 0;
};

struct MaterialModel {
    Name name;
    HostMaterialKind kind{0};
    std::vector<TextureModel> textures;
    std::vector<Float4> parameters;
    Float3 transmissionColor{};
    float subsurfaceScale = 0;
    float opacity = 1.0f;
    Float3 diffuseColor{1.0f, 1.0f, 1.0f};
    Float3 roughnessLobes{};
    Float3 emissiveColor{};
    std::array<MaterialSlotModel, kHostChannelSlotCount> slots{};
    int32_t blendMapMode = 0;
    int32_t flipNormalY = 0;
    int32_t uvSpaceIndex = 0;
    // keyFrames gives the frame of key i of every key array; the layout pads
    // it to the longest key array.
    std::vector<uint32_t> keyFrames;
    std::vector<float> opacityKeys;
    std::vector<float> emissiveStrengthKeys;
    std::vector<float> opacityMapStrengthKeys;
    std::vector<float> diffuseStrengthKeys;
    std::vector<Float3> diffuseColorKeys;
};

struct SceneModel {
    std::optional<NodeId> rootNode;
    uint32_t endFrame = 0;
    Name renderSettingsPath;  // UTF-8 here, UTF-16 in the record
    Float3 ambientLightColor{};
    uint32_t indirectDiffuse = 0;
    float indirectDiffuseScale = 1.0f;
    std::vector<MaterialModel> materials;

    // Pools. Deques keep references stable while the pools grow.
    std::deque<NodeModel> nodes;  // scene nodes and joints alike
    std::deque<MeshModel> meshes;
    std::deque<SkeletonModel> skeletons;
    std::deque<CameraModel> cameras;
    std::deque<LightModel> lights;
    std::deque<BareObjectModel> bareObjects;
};

}  // namespace hostscene
