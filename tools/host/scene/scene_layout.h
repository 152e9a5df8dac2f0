#pragma once

#include "host/scene/owned_scene.h"
#include "host/scene/scene_model.h"

namespace hostscene {

// Lays a scene model out as host records. Handles that name nothing become
// null pointers, and arrays that must hold as many entries as another count
// are padded with zeros, so the records never point past their arrays.
OwnedScene LayOutScene(const SceneModel& model);

}  // namespace hostscene
