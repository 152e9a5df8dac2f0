/*
 * Looks up records by position and returns null when the index is outside the count held in the
 * scene's own records.
 */
#include "host/scene/owned_scene.h"

namespace hostscene {

const HostBlendShape* OwnedScene::BlendShape(BlendShapeRef ref) const {
    const HostMesh* mesh = Mesh(ref.mesh);
    // Mesh gives null for an unknown id, so that test must come before the count is read.
    if (mesh == nullptr || ref.index >= mesh->blendShapeCount) {
        return nullptr;
    }
    return mesh->blendShapes + ref.index;
}

const HostMaterial* OwnedScene::Material(uint32_t index) const {
    return index < scene_->materialCount ? materials_ + index : nullptr;
}

HostMaterial* OwnedScene::MutableMaterial(uint32_t index) {
    return index < scene_->materialCount ? materials_ + index : nullptr;
}

}  // namespace hostscene
