#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/scene.h"
#include "host/vectors.h"

struct HostSkeleton;

// One UV set of a mesh: UV pairs and one index into them per face vertex.
struct HostUvSet {
    const HostFloat2* uvs;
    uint32_t uvCount;
    uint8_t pad12[4];
    const int32_t* indices;
    uint32_t indexCount;
    uint8_t pad28[4];
};

// One blend-shape target: offsets of the points it moves. Motions name a
// target by the address of this record.
struct HostBlendShape {
    const char* name;
    uint8_t pad8[8];
    const HostFloat3* offsets;
    uint32_t offsetCount;
    uint8_t pad28[4];
    const int32_t* pointIndices;
    uint32_t pointIndexCount;
    uint8_t pad44[4];
};

// A triangle mesh hung on a node. The pivot sits at an odd offset, so it is
// kept as raw bytes and read through HostMeshPivot.
struct HostMesh {
    const char* name;
    HostObjectKind kind;
    uint8_t pad12[4];
    const HostUvSet* uvSets;
    uint32_t uvSetCount;
    uint8_t pad28[4];
    const HostFloat3* points;
    uint32_t pointCount;
    uint8_t pad44[4];
    const int32_t* faceVertexIndices;
    uint32_t faceVertexIndexCount;
    uint8_t pad60[4];
    const int32_t* holeIndices;
    uint32_t holeIndexCount;
    uint8_t pad76[4];
    const HostFloat3* normals;
    uint32_t normalCount;
    uint8_t pad92[4];
    const int32_t* normalIndices;
    uint32_t normalIndexCount;
    uint8_t pad108[4];
    const uint32_t* materialIndices;  // per slot: index into the scene's material table
    uint32_t materialSlotCount;
    uint8_t pad124[4];
    const uint32_t* faceMaterials;  // per triangle: slot number
    uint32_t faceMaterialCount;
    uint8_t pad140[4];
    const HostBlendShape* blendShapes;
    uint32_t blendShapeCount;
    uint8_t pad156[4];
    uint32_t normalsMode;
    uint32_t doNotCastShadows;
    int32_t influencesPerPoint;
    uint8_t pad172[4];
    const HostSkeleton* skeleton;
    const HostNode* const* influenceJoints;  // per influence: a joint node, or null
    uint32_t influenceJointCount;
    uint8_t pad196[4];
    const float* influenceWeights;
    uint32_t influenceWeightCount;
    uint8_t pad212[4];
    uint8_t pad216[8];
    uint8_t visible;
    uint8_t pivot[12];  // float[3], unaligned
};

inline std::array<float, 3> HostMeshPivot(const HostMesh& mesh) {
    std::array<float, 3> pivot;
    std::memcpy(pivot.data(), mesh.pivot, sizeof(mesh.pivot));
    return pivot;
}

inline void SetHostMeshPivot(HostMesh& mesh, const std::array<float, 3>& pivot) {
    std::memcpy(mesh.pivot, pivot.data(), sizeof(mesh.pivot));
}

static_assert(offsetof(HostUvSet, uvs) == 0);
static_assert(offsetof(HostUvSet, uvCount) == 8);
static_assert(offsetof(HostUvSet, indices) == 16);
static_assert(offsetof(HostUvSet, indexCount) == 24);
static_assert(sizeof(HostUvSet) == 32);

static_assert(offsetof(HostBlendShape, name) == 0);
static_assert(offsetof(HostBlendShape, offsets) == 16);
static_assert(offsetof(HostBlendShape, offsetCount) == 24);
static_assert(offsetof(HostBlendShape, pointIndices) == 32);
static_assert(offsetof(HostBlendShape, pointIndexCount) == 40);
static_assert(sizeof(HostBlendShape) == 48);

static_assert(offsetof(HostMesh, name) == offsetof(HostObject, name));
static_assert(offsetof(HostMesh, kind) == offsetof(HostObject, kind));
static_assert(offsetof(HostMesh, uvSets) == 16);
static_assert(offsetof(HostMesh, uvSetCount) == 24);
static_assert(offsetof(HostMesh, points) == 32);
static_assert(offsetof(HostMesh, pointCount) == 40);
static_assert(offsetof(HostMesh, faceVertexIndices) == 48);
static_assert(offsetof(HostMesh, faceVertexIndexCount) == 56);
static_assert(offsetof(HostMesh, holeIndices) == 64);
static_assert(offsetof(HostMesh, holeIndexCount) == 72);
static_assert(offsetof(HostMesh, normals) == 80);
static_assert(offsetof(HostMesh, normalCount) == 88);
static_assert(offsetof(HostMesh, normalIndices) == 96);
static_assert(offsetof(HostMesh, normalIndexCount) == 104);
static_assert(offsetof(HostMesh, materialIndices) == 112);
static_assert(offsetof(HostMesh, materialSlotCount) == 120);
static_assert(offsetof(HostMesh, faceMaterials) == 128);
static_assert(offsetof(HostMesh, faceMaterialCount) == 136);
static_assert(offsetof(HostMesh, blendShapes) == 144);
static_assert(offsetof(HostMesh, blendShapeCount) == 152);
static_assert(offsetof(HostMesh, normalsMode) == 160);
static_assert(offsetof(HostMesh, doNotCastShadows) == 164);
static_assert(offsetof(HostMesh, influencesPerPoint) == 168);
static_assert(offsetof(HostMesh, skeleton) == 176);
static_assert(offsetof(HostMesh, influenceJoints) == 184);
static_assert(offsetof(HostMesh, influenceJointCount) == 192);
static_assert(offsetof(HostMesh, influenceWeights) == 200);
static_assert(offsetof(HostMesh, influenceWeightCount) == 208);
static_assert(offsetof(HostMesh, visible) == 224);
static_assert(offsetof(HostMesh, pivot) == 225);
static_assert(offsetof(HostMesh, pivot) + sizeof(HostMesh::pivot) == 237);
// The host promises 237 bytes; the rest is the struct's own tail padding.
static_assert(sizeof(HostMesh) == 240);
