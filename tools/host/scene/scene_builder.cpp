/*
 * Grows a SceneModel record by record and hands out positions in its pools as handles. Records
 * refer to each other through those handles: a node lists its children and names one attached
 * record, and a skeleton names its root joint. The Add methods look up the node, mesh or skeleton
 * they extend before appending, so a handle that is out of range throws while the model is still
 * unchanged. Build passes the model to LayOutScene.
 */
#include "host/scene/scene_builder.h"

#include "host/scene/scene_layout.h"

namespace hostscene {

Name NameOf(const char* name) { return name == nullptr ? Name() : Name(name); }

namespace {

// The new item's position is its handle, starting at 0. Handles stay right only while nothing is
// erased from the pool or reordered in it.
template <class Id, class Pool>
Id Append(Pool& pool, typename Pool::value_type item) {
    pool.push_back(std::move(item));
    return static_cast<Id>(pool.size() - 1);
}

}  // namespace

NodeId SceneBuilder::AddRoot(const char* name, HostObjectKind kind) {
    NodeModel node;
    node.name = NameOf(name);
    node.kind = kind;
    NodeId id = Append<NodeId>(model_.nodes, std::move(node));
    // An earlier root stays in the pool with its handle intact; it just stops being the scene's
    // root.
    model_.rootNode = id;
    return id;
}

NodeId SceneBuilder::AddNode(NodeId parent, const char* name, HostObjectKind kind) {
    // This reference is used again after the append below, so the node pool must keep its elements
    // in place when it grows.
    NodeModel& parentNode = Node(parent);
    NodeModel node;
    node.name = NameOf(name);
    node.kind = kind;
    NodeId id = Append<NodeId>(model_.nodes, std::move(node));
    parentNode.children.push_back(id);
    return id;
}

NodeId SceneBuilder::AddJoint(SkeletonId skeleton, std::optional<NodeId> parent, const char* name) {
    // A joint with a parent is an ordinary child node. The skeleton records only its root joint,
    // so it needs no update here.
    if (parent) {
        return AddNode(*parent, name);
    }
    SkeletonModel& owner = Skeleton(skeleton);
    NodeModel joint;
    joint.name = NameOf(name);
    NodeId id = Append<NodeId>(model_.nodes, std::move(joint));
    owner.rootJoint = id;
    return id;
}

// Overwrites the node's single attachment. A record attached earlier stays in its pool, and its
// handle still finds it.
void SceneBuilder::Attach(NodeId node, ObjectRef::Type type, size_t index) {
    Node(node).attached = ObjectRef{type, static_cast<uint32_t>(index)};
}

MeshId SceneBuilder::AddMesh(NodeId node, const char* name) {
    Node(node);  // checks the handle before anything is added
    MeshModel mesh;
    mesh.name = NameOf(name);
    MeshId id = Append<MeshId>(model_.meshes, std::move(mesh));
    Attach(node, ObjectRef::Type::Mesh, Index(id));
    return id;
}

SkeletonId SceneBuilder::AddSkeleton(NodeId node, const char* name) {
    Node(node);
    SkeletonModel skeleton;
    skeleton.name = NameOf(name);
    SkeletonId id = Append<SkeletonId>(model_.skeletons, std::move(skeleton));
    Attach(node, ObjectRef::Type::Skeleton, Index(id));
    return id;
}

CameraId SceneBuilder::AddCamera(NodeId node, const char* name) {
    Node(node);
    CameraModel camera;
    camera.name = NameOf(name);
    CameraId id = Append<CameraId>(model_.cameras, std::move(camera));
    Attach(node, ObjectRef::Type::Camera, Index(id));
    return id;
}

LightId SceneBuilder::AddLight(NodeId node, const char* name, HostObjectKind kind) {
    Node(node);
    LightModel light;
    light.name = NameOf(name);
    light.kind = kind;
    LightId id = Append<LightId>(model_.lights, std::move(light));
    Attach(node, ObjectRef::Type::Light, Index(id));
    return id;
}

ObjectId SceneBuilder::AddObject(NodeId node, const char* name, HostObjectKind kind) {
    Node(node);
    BareObjectModel object{NameOf(name), kind};
    ObjectId id = Append<ObjectId>(model_.bareObjects, std::move(object));
    Attach(node, ObjectRef::Type::Bare, Index(id));
    return id;
}

BlendShapeRef SceneBuilder::AddBlendShape(MeshId mesh, const char* name) {
    auto& shapes = Mesh(mesh).blendShapes;
    BlendShapeModel shape;
    shape.name = NameOf(name);
    shapes.push_back(std::move(shape));
    // The reference holds the mesh and a position, not an address, so it still works after the
    // shape vector has grown.
    return BlendShapeRef{mesh, static_cast<uint32_t>(shapes.size() - 1)};
}

MotionModel& SceneBuilder::AddMotion(SkeletonId skeleton, const char* name) {
    auto& motions = Skeleton(skeleton).motions;
    MotionModel motion;
    motion.name = NameOf(name);
    motions.push_back(std::move(motion));
    return motions.back();
}

uint32_t SceneBuilder::AddMaterial(const char* name, HostMaterialKind kind) {
    MaterialModel material;
    material.name = NameOf(name);
    material.kind = kind;
    model_.materials.push_back(std::move(material));
    return static_cast<uint32_t>(model_.materials.size() - 1);
}

OwnedScene SceneBuilder::Build() const { return LayOutScene(model_); }

}  // namespace hostscene
