#pragma once

#include <cstdint>
#include <optional>

#include "host/scene/owned_scene.h"
#include "host/scene/scene_model.h"

namespace hostscene {

// Builds a host scene in memory, for test fixtures and the JSON reader:
//
//     SceneBuilder b;
//     NodeId root = b.AddRoot("Root");
//     NodeId body = b.AddNode(root, "Body");
//     MeshModel& mesh = b.Mesh(b.AddMesh(body, "BodyMesh"));
//     mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
//     mesh.faceVertexIndices = {0, 1, 2};
//     OwnedScene scene = b.Build();
//
// Names are taken as the host gives them: a null pointer is a null name. The
// references returned by Node(), Mesh(), ... stay valid while the builder
// lives, except those of blend shapes and motions, which live in vectors of
// their mesh or skeleton and move when one is added there. A handle the
// builder did not hand out throws std::out_of_range.
class SceneBuilder {
  public:
    SceneModel& Scene() { return model_; }
    const SceneModel& Scene() const { return model_; }

    // The scene's root node; a second call replaces the root.
    NodeId AddRoot(const char* name, HostObjectKind kind = kPlainNode);
    // A node appended to the parent's children (scene node or joint alike).
    NodeId AddNode(NodeId parent, const char* name, HostObjectKind kind = kPlainNode);
    // A joint of the skeleton: below the parent joint, or the root joint when
    // there is no parent (replacing an earlier root joint).
    NodeId AddJoint(SkeletonId skeleton, std::optional<NodeId> parent, const char* name);

    // Records hung on a node; each replaces what the node carried before.
    MeshId AddMesh(NodeId node, const char* name);
    SkeletonId AddSkeleton(NodeId node, const char* name);
    CameraId AddCamera(NodeId node, const char* name);
    LightId AddLight(NodeId node, const char* name, HostObjectKind kind = HostObjectKind::Light);
    LightId AddDomeLight(NodeId node, const char* name) {
        return AddLight(node, name, HostObjectKind::DomeLight);
    }
    // A bare HostObject head of any kind.
    ObjectId AddObject(NodeId node, const char* name, HostObjectKind kind);

    BlendShapeRef AddBlendShape(MeshId mesh, const char* name);
    MotionModel& AddMotion(SkeletonId skeleton, const char* name);
    uint32_t AddMaterial(const char* name, HostMaterialKind kind);

    NodeModel& Node(NodeId id) { return model_.nodes.at(Index(id)); }
    MeshModel& Mesh(MeshId id) { return model_.meshes.at(Index(id)); }
    SkeletonModel& Skeleton(SkeletonId id) { return model_.skeletons.at(Index(id)); }
    CameraModel& Camera(CameraId id) { return model_.cameras.at(Index(id)); }
    LightModel& Light(LightId id) { return model_.lights.at(Index(id)); }
    BlendShapeModel& BlendShape(BlendShapeRef ref) {
        return Mesh(ref.mesh).blendShapes.at(ref.index);
    }
    MaterialModel& Material(uint32_t index) { return model_.materials.at(index); }

    // Lays the records out; the builder stays usable and can build again.
    OwnedScene Build() const;

  private:
    template <class Id>
    static uint32_t Index(Id id) {
        return static_cast<uint32_t>(id);
    }
    void Attach(NodeId node, ObjectRef::Type type, size_t index);

    SceneModel model_;
};

Name NameOf(const char* name);

}  // namespace hostscene
