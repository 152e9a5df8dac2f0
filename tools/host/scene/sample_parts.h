#pragma once

#include "host/scene/scene_builder.h"

// The pieces the sample scene is assembled from.
namespace hostscene::sample {

// The sample's material table; the character's mesh binds the first two.
inline constexpr uint32_t kSkinMaterial = 0;
inline constexpr uint32_t kClothMaterial = 1;
void AddMaterials(SceneBuilder& builder);

// The skeleton-root node with its skeleton, motions and skinned mesh.
void AddCharacter(SceneBuilder& builder, NodeId parent);

// A rotation of `degrees` about a unit axis, as (x, y, z, w).
Float4 AxisAngle(const Float3& axis, float degrees);

}  // namespace hostscene::sample
