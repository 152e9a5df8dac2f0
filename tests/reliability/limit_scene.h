#pragma once

#include "host/scene/owned_scene.h"
#include "host/scene/scene_builder.h"

namespace reliability {

// The handles of a small scene that carries every host record at least once: a skinned
// skeleton root with a motion, a mesh with UV sets, normals, a blend shape and two material
// slots, a spot light with keys, a dome light, a camera with per-frame values and two
// materials with textures, parameters and keys. Tests bend its records after the layout.
struct LimitScene {
    hostscene::NodeId root, rig, hip, spine, body, lamp, sky, eye;
    hostscene::SkeletonId skeleton;
    hostscene::MeshId mesh;
    hostscene::LightId light, dome;
    hostscene::CameraId camera;
};

LimitScene AddLimitScene(hostscene::SceneBuilder& builder);

// The host's records are theirs to change in a test: the layout owns them.
template <class T>
T* Bend(const T* record) {
    return const_cast<T*>(record);
}

}  // namespace reliability
