#pragma once

#include <cstddef>
#include <cstdint>

struct HostMaterial;

// Kinds of nodes and of the records hung on them; one numbering for both.
// Other values are legal: a node of another kind is a plain transform node and
// an attached record of another kind is ignored.
enum class HostObjectKind : int32_t {
    Mesh = 2,
    SkeletonRoot = 3,
    Skeleton = 4,
    Camera = 5,
    DomeLight = 6,
    Light = 7,
};

// A transform as 15 floats. Quaternions are (x, y, z, w).
struct HostTransform {
    float uniformScale;  // joint rest transforms only
    float scale[3];
    float scaleOrientation[4];  // joint rest transforms only
    float rotation[4];
    float translation[3];
};

struct HostTransformKey {
    uint32_t frame;
    HostTransform transform;
};

struct HostTransformKeyList {
    const HostTransformKey* keys;
    uint32_t count;
    uint8_t pad12[4];
};

struct HostNodeAnimation {
    uint8_t pad0[16];
    HostTransformKeyList keys;
};

// The head every record hung on a node starts with; the kind says which record
// it is (see HostObjectCast).
struct HostObject {
    const char* name;
    HostObjectKind kind;
    uint8_t pad12[4];
};

// One node of the scene tree, and also one joint of a skeleton. Children are
// contiguous records.
struct HostNode {
    const char* name;
    HostObjectKind kind;
    uint8_t pad12[4];
    HostTransform transform;
    float bindMatrix[16];  // joints only: row by row, translation in elements 12 to 14
    float pivot[3];
    const HostObject* attachedObject;
    const HostNode* children;
    uint32_t childCount;
    uint8_t pad172[4];
    const HostNodeAnimation* animation;
};

// The scene handed to ExportUSD and UploadUSD. The host lays out 76 bytes; the
// natural struct ends in 4 bytes of tail padding that the host need not
// provide, so writers only read a HostScene through the host's pointer and
// never copy one.
struct HostScene {
    uint8_t pad0[16];
    const HostNode* rootNode;
    uint32_t endFrame;
    uint8_t pad28[4];
    const char16_t* renderSettingsPath;  // UTF-16, null for none
    float ambientLightColor[3];
    uint32_t indirectDiffuse;
    float indirectDiffuseScale;
    uint8_t pad60[4];
    const HostMaterial* materials;
    uint32_t materialCount;
};

static_assert(sizeof(HostObjectKind) == 4);

static_assert(offsetof(HostTransform, uniformScale) == 0);
static_assert(offsetof(HostTransform, scale) == 4);
static_assert(offsetof(HostTransform, scaleOrientation) == 16);
static_assert(offsetof(HostTransform, rotation) == 32);
static_assert(offsetof(HostTransform, translation) == 48);
static_assert(sizeof(HostTransform) == 60);

static_assert(offsetof(HostTransformKey, frame) == 0);
static_assert(offsetof(HostTransformKey, transform) == 4);
static_assert(sizeof(HostTransformKey) == 64);

static_assert(offsetof(HostTransformKeyList, keys) == 0);
static_assert(offsetof(HostTransformKeyList, count) == 8);
static_assert(sizeof(HostTransformKeyList) == 16);

static_assert(offsetof(HostNodeAnimation, keys) == 16);
static_assert(sizeof(HostNodeAnimation) == 32);

static_assert(offsetof(HostObject, name) == 0);
static_assert(offsetof(HostObject, kind) == 8);
static_assert(sizeof(HostObject) == 16);

static_assert(offsetof(HostNode, name) == 0);
static_assert(offsetof(HostNode, kind) == 8);
static_assert(offsetof(HostNode, transform) == 16);
static_assert(offsetof(HostNode, bindMatrix) == 76);
static_assert(offsetof(HostNode, pivot) == 140);
static_assert(offsetof(HostNode, attachedObject) == 152);
static_assert(offsetof(HostNode, children) == 160);
static_assert(offsetof(HostNode, childCount) == 168);
static_assert(offsetof(HostNode, animation) == 176);
static_assert(sizeof(HostNode) == 184);

static_assert(offsetof(HostScene, rootNode) == 16);
static_assert(offsetof(HostScene, endFrame) == 24);
static_assert(offsetof(HostScene, renderSettingsPath) == 32);
static_assert(offsetof(HostScene, ambientLightColor) == 40);
static_assert(offsetof(HostScene, indirectDiffuse) == 52);
static_assert(offsetof(HostScene, indirectDiffuseScale) == 56);
static_assert(offsetof(HostScene, materials) == 64);
static_assert(offsetof(HostScene, materialCount) == 72);
static_assert(offsetof(HostScene, materialCount) + sizeof(uint32_t) == 76);
static_assert(sizeof(HostScene) == 80);
