#pragma once

#include <memory>
#include <vector>

#include "host/records.h"
#include "host/scene/scene_model.h"

namespace hostscene {

// Owns a laid-out host scene: every record, array and string at a stable
// address for as long as the object lives, moves included. The Mutable
// accessors let tests bend a record after the layout (a count that disagrees
// with its array, a null pointer, ...).
class OwnedScene {
  public:
    OwnedScene(OwnedScene&&) noexcept = default;
    OwnedScene& operator=(OwnedScene&&) noexcept = default;
    OwnedScene(const OwnedScene&) = delete;
    OwnedScene& operator=(const OwnedScene&) = delete;

    const HostScene* Scene() const { return scene_; }
    HostScene* MutableScene() { return scene_; }

    // Records by the builder's handles; null for a handle the scene does not hold.
    const HostNode* Node(NodeId id) const { return At(nodes_, id); }
    HostNode* MutableNode(NodeId id) { return At(nodes_, id); }
    const HostMesh* Mesh(MeshId id) const { return At(meshes_, id); }
    HostMesh* MutableMesh(MeshId id) { return At(meshes_, id); }
    const HostSkeleton* Skeleton(SkeletonId id) const { return At(skeletons_, id); }
    HostSkeleton* MutableSkeleton(SkeletonId id) { return At(skeletons_, id); }
    const HostCamera* Camera(CameraId id) const { return At(cameras_, id); }
    HostCamera* MutableCamera(CameraId id) { return At(cameras_, id); }
    const HostLight* Light(LightId id) const { return At(lights_, id); }
    HostLight* MutableLight(LightId id) { return At(lights_, id); }
    const HostBlendShape* BlendShape(BlendShapeRef ref) const;
    const HostMaterial* Material(uint32_t index) const;
    HostMaterial* MutableMaterial(uint32_t index);

  private:
    friend class SceneLayout;
    OwnedScene() = default;

    template <class T, class Id>
    static T* At(const std::vector<T*>& pool, Id id) {
        auto index = static_cast<size_t>(id);
        return index < pool.size() ? pool[index] : nullptr;
    }

    std::vector<std::shared_ptr<void>> storage_;  // everything below points into it
    HostScene* scene_ = nullptr;
    std::vector<HostNode*> nodes_;
    std::vector<HostMesh*> meshes_;
    std::vector<HostSkeleton*> skeletons_;
    std::vector<HostCamera*> cameras_;
    std::vector<HostLight*> lights_;
    std::vector<HostBlendShape*> blendShapes_;  // first target of each mesh
    HostMaterial* materials_ = nullptr;
};

}  // namespace hostscene
