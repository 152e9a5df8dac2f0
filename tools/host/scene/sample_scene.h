#pragma once

#include "host/scene/owned_scene.h"
#include "host/scene/scene_builder.h"

namespace hostscene {

// The built-in sample: a small skinned character (a skeleton root with a
// five-joint skeleton, a skinned mesh with two UV sets, normals, a blend shape
// and two material slots, and the motions "Walk" and "Idle"), a spot key
// light, a rect fill light, a dome light, an animated camera and materials of
// several kinds. The builder form lets tests change it before the layout.
SceneBuilder SampleSceneBuilder();
OwnedScene BuildSampleScene();

}  // namespace hostscene
