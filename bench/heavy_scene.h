#pragma once

#include <cstdint>

#include "host/scene/scene_builder.h"

namespace bench {

// The sizes of the heavy character; the defaults are the export benchmarks' character.
struct HeavyCharacterSize {
    uint32_t ringPoints = 500;  // points around the tube
    uint32_t rings = 500;       // rings around the torus: points = ringPoints * rings
    uint32_t uvSets = 2;
    uint32_t influencesPerPoint = 4;
    uint32_t joints = 100;
    uint32_t blendShapes = 50;
    uint32_t blendShapePoints = 5000;
};

// Handles into the heavy character, for adding to it (a skeleton's motions, say).
struct HeavyCharacter {
    hostscene::NodeId root;
    hostscene::NodeId skeletonRoot;
    hostscene::SkeletonId skeleton;
    std::vector<hostscene::NodeId> joints;  // a chain, root joint first
    hostscene::MeshId mesh;
};

// A skeleton-root node holding a joint chain and a closed torus mesh of
// ringPoints * rings points and twice as many triangles: normals and the first UV set
// indexed per face vertex, further UV sets one pair per face vertex without indices,
// `influencesPerPoint` weighted joints per point, two material slots and `blendShapes`
// targets of `blendShapePoints` points each.
HeavyCharacter AddHeavyCharacter(hostscene::SceneBuilder& builder,
                                 const HeavyCharacterSize& size = {});

// The sizes of the heavy character's motion; the defaults are the export benchmarks' motion.
struct HeavyMotionSize {
    uint32_t frames = 2000;
    uint32_t blendShapeTracks = 50;  // weights of the first targets of the mesh
    uint32_t rootKeyStride = 10;     // one root key every so many frames
};

// A motion "Swim" of the character's skeleton: every joint posed in every frame, a weight
// per frame for each of the first `blendShapeTracks` targets, and root keys.
void AddHeavyMotion(hostscene::SceneBuilder& builder, const HeavyCharacter& character,
                    const HeavyMotionSize& size = {});

}  // namespace bench
