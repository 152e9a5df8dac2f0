/*
 * Turns a SceneModel, whose parts refer to each other by id and index, into host records linked by
 * raw pointers, and hands them back with the storage they live in. SceneLayout works in two
 * stages: it first gives objects and nodes their addresses, then fills them from the model, so a
 * link may point forwards, backwards or in a circle. The Fill methods copy names and arrays into
 * blocks owned by the result and look up links through ObjectOf, NodeOf and BlendShapeOf, which
 * give null for a target that is absent or out of range. LayOutScene is the entry point.
 */
#include "host/scene/scene_layout.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/scene/utf.h"

namespace hostscene {

class SceneLayout {
  public:
    // Keeps a reference, so the model must outlive the layout and stay unchanged until Run
    // returns.
    explicit SceneLayout(const SceneModel& model) : model_(model) {}

    // Works once per instance, since the result is moved out of out_ at the end and the work lists
    // are not reset.
    OwnedScene Run() {
        out_.scene_ = NewRecord<HostScene>();
        // Both allocation steps have to come before the first Fill call: a node needs the address
        // of its object, a mesh those of its joints, and a motion those of joints and blend
        // shapes.
        AllocateObjects();
        PlaceNodes();
        // Goes in order of placement, so the first slot of a node is filled before a later slot
        // copies it.
        for (auto& [id, slot] : placements_) {
            FillNode(id, *slot);
        }
        for (size_t i = 0; i < model_.meshes.size(); ++i) {
            FillMesh(model_.meshes[i], *out_.meshes_[i], out_.blendShapes_[i]);
        }
        for (size_t i = 0; i < model_.skeletons.size(); ++i) {
            FillSkeleton(model_.skeletons[i], *out_.skeletons_[i]);
        }
        for (size_t i = 0; i < model_.cameras.size(); ++i) {
            FillCamera(model_.cameras[i], *out_.cameras_[i]);
        }
        for (size_t i = 0; i < model_.lights.size(); ++i) {
            FillLight(model_.lights[i], *out_.lights_[i]);
        }
        for (size_t i = 0; i < model_.bareObjects.size(); ++i) {
            bareObjects_[i]->name = KeepName(model_.bareObjects[i].name);
            bareObjects_[i]->kind = model_.bareObjects[i].kind;
        }
        FillScene();
        // out_ is a member, so a plain return would ask for a copy. The records stay where they
        // are on the heap, and the pointers between them remain valid.
        return std::move(out_);
    }

  private:
    // Zeroed storage owned by the scene.
    template <class T>
    T* NewArray(size_t count) {
        if (count == 0) {
            return nullptr;
        }
        // make_shared of an array value-initialises it, so a record field that no Fill method sets
        // is zero or null. Each block is separate and does not grow, which keeps pointers into it
        // stable.
        auto items = std::make_shared<T[]>(count);
        out_.storage_.push_back(items);
        return items.get();
    }

    template <class T>
    T* NewRecord() {
        return NewArray<T>(1);
    }

    template <class T>
    const T* Keep(const std::vector<T>& values, size_t atLeast = 0) {
        // Padding stays zero: two values with atLeast 5 give five elements, the last three 0. With
        // no values and atLeast 0 the result is null and the copy does nothing.
        T* items = NewArray<T>(std::max(values.size(), atLeast));
        std::copy(values.begin(), values.end(), items);
        return items;
    }

    template <size_t N>
    const float (*KeepFloats(const std::vector<std::array<float, N>>& values,
                             size_t atLeast = 0))[N] {
        auto* items = NewArray<float[N]>(std::max(values.size(), atLeast));
        for (size_t i = 0; i < values.size(); ++i) {
            std::copy(values[i].begin(), values[i].end(), items[i]);
        }
        return items;
    }

    // An absent name gives null, an empty one a single zero byte. The extra byte is the
    // terminator, copied along from c_str: "arm" takes four.
    const char* KeepName(const Name& name) {
        if (!name) {
            return nullptr;
        }
        char* text = NewArray<char>(name->size() + 1);
        std::memcpy(text, name->c_str(), name->size() + 1);
        return text;
    }

    // With a pool of 3, ids 0, 1 and 2 pass. A negative value, if the id type allows one, turns
    // into a huge size_t and fails as well.
    template <class Id>
    static bool Valid(Id id, size_t poolSize) {
        return static_cast<size_t>(id) < poolSize;
    }

    // Host counts are 32 bits wide, so a size must fit in that to survive the cast.
    static uint32_t Count(size_t size) { return static_cast<uint32_t>(size); }

    // Pushes one record per model entry, in the same order, so a model index is also the index
    // into these pools.
    void AllocateObjects() {
        for (const MeshModel& mesh : model_.meshes) {
            out_.meshes_.push_back(NewRecord<HostMesh>());
            // Pushed for a mesh without shapes too, as a null pointer, to keep this list in step
            // with meshes_.
            out_.blendShapes_.push_back(NewArray<HostBlendShape>(mesh.blendShapes.size()));
        }
        for (size_t i = 0; i < model_.skeletons.size(); ++i) {
            out_.skeletons_.push_back(NewRecord<HostSkeleton>());
        }
        for (size_t i = 0; i < model_.cameras.size(); ++i) {
            out_.cameras_.push_back(NewRecord<HostCamera>());
        }
        for (size_t i = 0; i < model_.lights.size(); ++i) {
            out_.lights_.push_back(NewRecord<HostLight>());
        }
        for (size_t i = 0; i < model_.bareObjects.size(); ++i) {
            bareObjects_.push_back(NewRecord<HostObject>());
        }
    }

    // Gives every reachable node a slot: the root and each root joint alone,
    // the children of a node together in one block. A node placed twice is
    // copied into its second slot and keeps its first slot as its address.
    void PlaceNodes() {
        // Null marks a node that has no slot yet; those still null at the end are unreachable.
        out_.nodes_.assign(model_.nodes.size(), nullptr);
        children_.assign(model_.nodes.size(), {nullptr, 0});
        if (model_.rootNode) {
            PlaceAlone(*model_.rootNode);
        }
        // Root joints are placed before any child block, so one that is also some node's child has
        // its address here and a copy in that block.
        for (const SkeletonModel& skeleton : model_.skeletons) {
            if (skeleton.rootJoint) {
                PlaceAlone(*skeleton.rootJoint);
            }
        }
        // expand_ grows while the loop runs, hence the index in place of iterators. Place queues a
        // node just once, so the loop ends even when children form a cycle. If node 0 has children
        // 1 and 2, and node 1 has child 2 as well, node 2 has its address in the block of node 0,
        // and the block of node 1 gets a copy.
        for (size_t next = 0; next < expand_.size(); ++next) {
            // Copied, not referenced, as Place can make expand_ reallocate.
            NodeId id = expand_[next];
            std::vector<NodeId> children;
            for (NodeId child : model_.nodes[static_cast<size_t>(id)].children) {
                // Ids out of range are dropped before the block is sized, so the count covers real
                // nodes and the block has no gaps.
                if (Valid(child, model_.nodes.size())) {
                    children.push_back(child);
                }
            }
            HostNode* block = NewArray<HostNode>(children.size());
            children_[static_cast<size_t>(id)] = {block, Count(children.size())};
            for (size_t i = 0; i < children.size(); ++i) {
                Place(children[i], &block[i]);
            }
        }
    }

    void PlaceAlone(NodeId id) {
        // The second test keeps a root joint that two skeletons share, or that is the root node
        // too, at one slot.
        if (Valid(id, model_.nodes.size()) && out_.nodes_[static_cast<size_t>(id)] == nullptr) {
            Place(id, NewRecord<HostNode>());
        }
    }

    // Records the slot in any case, but takes it as the node's address and queues the node for
    // expansion just the first time.
    void Place(NodeId id, HostNode* slot) {
        placements_.emplace_back(id, slot);
        HostNode*& first = out_.nodes_[static_cast<size_t>(id)];
        if (first == nullptr) {
            first = slot;
            expand_.push_back(id);
        }
    }

    const HostObject* ObjectOf(const ObjectRef& ref) const {
        auto pick = [&](const auto& pool) -> const HostObject* {
            // The cast relies on each record type starting with the same fields as HostObject. An
            // index beyond the pool gives null.
            return ref.index < pool.size() ? reinterpret_cast<const HostObject*>(pool[ref.index])
                                           : nullptr;
        };
        switch (ref.type) {
            case ObjectRef::Type::Mesh:
                return pick(out_.meshes_);
            case ObjectRef::Type::Skeleton:
                return pick(out_.skeletons_);
            case ObjectRef::Type::Camera:
                return pick(out_.cameras_);
            case ObjectRef::Type::Light:
                return pick(out_.lights_);
            case ObjectRef::Type::Bare:
                return pick(bareObjects_);
            case ObjectRef::Type::None:
                break;
        }
        return nullptr;
    }

    // Null also for a valid id that PlaceNodes did not reach: a joint outside the scene tree and
    // outside any skeleton's joint tree has no address to give.
    const HostNode* NodeOf(const std::optional<NodeId>& id) const {
        return id && Valid(*id, out_.nodes_.size()) ? out_.nodes_[static_cast<size_t>(*id)]
                                                    : nullptr;
    }

    HostTransformKeyList KeyList(const std::vector<HostTransformKey>& keys) {
        HostTransformKeyList list{};
        list.keys = Keep(keys);
        list.count = Count(keys.size());
        return list;
    }

    void FillNode(NodeId id, HostNode& node) {
        const NodeModel& model = model_.nodes[static_cast<size_t>(id)];
        HostNode* first = out_.nodes_[static_cast<size_t>(id)];
        // The copy is shallow: name, children and animation are shared with the first slot, so the
        // subtree below exists once in memory.
        if (first != &node) {
            node = *first;  // a second slot of a node placed earlier
            return;
        }
        node.name = KeepName(model.name);
        node.kind = model.kind;
        node.transform = model.transform;
        std::copy(model.bindMatrix.begin(), model.bindMatrix.end(), node.bindMatrix);
        std::copy(model.pivot.begin(), model.pivot.end(), node.pivot);
        node.attachedObject = ObjectOf(model.attached);
        auto [children, count] = children_[static_cast<size_t>(id)];
        node.children = children;
        node.childCount = count;
        if (!model.animation.empty()) {
            HostNodeAnimation* animation = NewRecord<HostNodeAnimation>();
            animation->keys = KeyList(model.animation);
            node.animation = animation;
        }
    }

    // shapes is the block AllocateObjects reserved for this mesh, sized to model.blendShapes and
    // null when that is empty, in which case the loop over shapes does not run.
    void FillMesh(const MeshModel& model, HostMesh& mesh, HostBlendShape* shapes) {
        mesh.name = KeepName(model.name);
        mesh.kind = model.kind;
        HostUvSet* uvSets = NewArray<HostUvSet>(model.uvSets.size());
        for (size_t i = 0; i < model.uvSets.size(); ++i) {
            uvSets[i].uvs = KeepFloats(model.uvSets[i].uvs);
            uvSets[i].uvCount = Count(model.uvSets[i].uvs.size());
            uvSets[i].indices = Keep(model.uvSets[i].indices);
            uvSets[i].indexCount = Count(model.uvSets[i].indices.size());
        }
        mesh.uvSets = uvSets;
        mesh.uvSetCount = Count(model.uvSets.size());
        mesh.points = KeepFloats(model.points);
        mesh.pointCount = Count(model.points.size());
        mesh.faceVertexIndices = Keep(model.faceVertexIndices);
        mesh.faceVertexIndexCount = Count(model.faceVertexIndices.size());
        mesh.holeIndices = Keep(model.holeIndices);
        mesh.holeIndexCount = Count(model.holeIndices.size());
        mesh.normals = KeepFloats(model.normals);
        mesh.normalCount = Count(model.normals.size());
        mesh.normalIndices = Keep(model.normalIndices);
        mesh.normalIndexCount = Count(model.normalIndices.size());
        mesh.materialIndices = Keep(model.materialIndices);
        mesh.materialSlotCount = Count(model.materialIndices.size());
        mesh.faceMaterials = Keep(model.faceMaterials);
        mesh.faceMaterialCount = Count(model.faceMaterials.size());
        for (size_t i = 0; i < model.blendShapes.size(); ++i) {
            const BlendShapeModel& shape = model.blendShapes[i];
            shapes[i].name = KeepName(shape.name);
            shapes[i].offsets = KeepFloats(shape.offsets);
            shapes[i].offsetCount = Count(shape.offsets.size());
            shapes[i].pointIndices = Keep(shape.pointIndices);
            shapes[i].pointIndexCount = Count(shape.pointIndices.size());
        }
        mesh.blendShapes = shapes;
        mesh.blendShapeCount = Count(model.blendShapes.size());
        mesh.normalsMode = model.normalsMode;
        mesh.doNotCastShadows = model.doNotCastShadows;
        mesh.influencesPerPoint = model.influencesPerPoint;
        if (model.skeleton && Valid(*model.skeleton, out_.skeletons_.size())) {
            mesh.skeleton = out_.skeletons_[static_cast<size_t>(*model.skeleton)];
        }
        std::vector<const HostNode*> joints;
        for (const auto& joint : model.influenceJoints) {
            // A joint that does not resolve is kept as null, so the joints after it keep their
            // position and the count equals the model's.
            joints.push_back(NodeOf(joint));
        }
        mesh.influenceJoints = Keep(joints);
        mesh.influenceJointCount = Count(joints.size());
        mesh.influenceWeights = Keep(model.influenceWeights);
        mesh.influenceWeightCount = Count(model.influenceWeights.size());
        mesh.visible = model.visible;
        SetHostMeshPivot(mesh, model.pivot);
    }

    // Resolves a pair of mesh id and shape index, checking both against the model: mesh 1, index 2
    // is the third record in the block of the second mesh.
    const HostBlendShape* BlendShapeOf(const std::optional<BlendShapeRef>& ref) const {
        if (!ref || !Valid(ref->mesh, model_.meshes.size())) {
            return nullptr;
        }
        auto mesh = static_cast<size_t>(ref->mesh);
        if (ref->index >= model_.meshes[mesh].blendShapes.size()) {
            return nullptr;
        }
        return out_.blendShapes_[mesh] + ref->index;
    }

    // Each level is a block of its own: an array of frames, each pointing at its samples or
    // weights. A sample whose joint has no address stays in place with a null joint.
    void FillMotion(const MotionModel& model, HostMotion& motion) {
        motion.name = KeepName(model.name);
        HostJointFrame* jointFrames = NewArray<HostJointFrame>(model.jointFrames.size());
        for (size_t f = 0; f < model.jointFrames.size(); ++f) {
            const JointFrameModel& frame = model.jointFrames[f];
            HostJointSample* samples = NewArray<HostJointSample>(frame.samples.size());
            for (size_t s = 0; s < frame.samples.size(); ++s) {
                const JointSampleModel& sample = frame.samples[s];
                samples[s].joint = NodeOf(sample.joint);
                std::copy(sample.translation.begin(), sample.translation.end(),
                          samples[s].translation);
                std::copy(sample.rotation.begin(), sample.rotation.end(), samples[s].rotation);
                std::copy(sample.scale.begin(), sample.scale.end(), samples[s].scale);
            }
            jointFrames[f].frame = frame.frame;
            jointFrames[f].samples = samples;
            jointFrames[f].sampleCount = Count(frame.samples.size());
        }
        motion.jointFrames = jointFrames;
        motion.jointFrameCount = Count(model.jointFrames.size());
        HostBlendShapeFrame* shapeFrames =
            NewArray<HostBlendShapeFrame>(model.blendShapeFrames.size());
        for (size_t f = 0; f < model.blendShapeFrames.size(); ++f) {
            const BlendShapeFrameModel& frame = model.blendShapeFrames[f];
            HostBlendShapeWeight* weights = NewArray<HostBlendShapeWeight>(frame.weights.size());
            for (size_t w = 0; w < frame.weights.size(); ++w) {
                weights[w].blendShape = BlendShapeOf(frame.weights[w].blendShape);
                weights[w].weight = frame.weights[w].weight;
            }
            shapeFrames[f].frame = frame.frame;
            shapeFrames[f].weights = weights;
            shapeFrames[f].weightCount = Count(frame.weights.size());
        }
        motion.blendShapeFrames = shapeFrames;
        motion.blendShapeFrameCount = Count(model.blendShapeFrames.size());
        motion.rootKeys = KeyList(model.rootKeys);
    }

    void FillSkeleton(const SkeletonModel& model, HostSkeleton& skeleton) {
        skeleton.name = KeepName(model.name);
        skeleton.kind = model.kind;
        skeleton.rootJoint = NodeOf(model.rootJoint);
        HostMotion* motions = NewArray<HostMotion>(model.motions.size());
        for (size_t i = 0; i < model.motions.size(); ++i) {
            FillMotion(model.motions[i], motions[i]);
        }
        skeleton.motions = motions;
        skeleton.motionCount = Count(model.motions.size());
    }

    void FillCamera(const CameraModel& model, HostCamera& camera) {
        camera.name = KeepName(model.name);
        camera.kind = model.kind;
        camera.focalLength = model.focalLength;
        camera.horizontalAperture = model.horizontalAperture;
        camera.verticalAperture = model.verticalAperture;
        camera.fStop = model.fStop;
        camera.focusDistance = model.focusDistance;
        // focalLengthKeys sets the frame count for the other key arrays, which are padded to
        // match. With four focal lengths and fStopKeys {2.8}, the camera gets 2.8, 0, 0, 0, so
        // frameCount values can be read from each.
        size_t frames = model.focalLengthKeys.size();
        camera.frameCount = Count(frames);
        camera.focalLengthKeys = Keep(model.focalLengthKeys);
        camera.focusDistanceKeys = Keep(model.focusDistanceKeys, frames);
        camera.fStopKeys = Keep(model.fStopKeys, frames);
        // Horizontal keys decide for both apertures; without them both pointers stay null and the
        // count stays 0.
        if (!model.horizontalApertureKeys.empty()) {
            camera.horizontalApertureKeys = Keep(model.horizontalApertureKeys, frames);
            camera.horizontalApertureKeyCount = Count(model.horizontalApertureKeys.size());
            camera.verticalApertureKeys = Keep(model.verticalApertureKeys, frames);
        }
    }

    void FillLight(const LightModel& model, HostLight& light) {
        light.name = KeepName(model.name);
        light.kind = model.kind;
        std::copy(model.color.begin(), model.color.end(), light.color);
        light.type = model.type;
        light.intensity = model.intensity;
        light.radius = model.radius;
        light.length = model.length;
        light.width = model.width;
        light.height = model.height;
        light.coneAngle = model.coneAngle;
        light.innerConeAngle = model.innerConeAngle;
        light.falloff = model.falloff;
        light.iesFile = KeepName(model.iesFile);
        light.textureFile = KeepName(model.textureFile);
        light.spot = model.spot;
        light.visible = model.visible;
        // keyCount comes from keyFrames alone; shorter intensity and colour lists are padded with
        // zeros so that keyCount entries can be read from all three.
        size_t keys = model.keyFrames.size();
        light.keyFrames = Keep(model.keyFrames);
        light.keyCount = Count(keys);
        light.keyIntensities = Keep(model.keyIntensities, keys);
        light.keyColors = KeepFloats(model.keyColors, keys);
    }

    void FillMaterial(const MaterialModel& model, HostMaterial& material) {
        material.name = KeepName(model.name);
        material.kind = model.kind;
        HostTextureEntry* textures = NewArray<HostTextureEntry>(model.textures.size());
        for (size_t i = 0; i < model.textures.size(); ++i) {
            textures[i].name = KeepName(model.textures[i].name);
            textures[i].filePath = KeepName(model.textures[i].filePath);
            textures[i].uvSetIndex = model.textures[i].uvSetIndex;
            textures[i].channel = model.textures[i].channel;
        }
        material.textures = textures;
        material.textureCount = Count(model.textures.size());
        HostMaterialParameter* parameters =
            NewArray<HostMaterialParameter>(model.parameters.size());
        for (size_t i = 0; i < model.parameters.size(); ++i) {
            std::copy(model.parameters[i].begin(), model.parameters[i].end(), parameters[i].value);
        }
        material.parameters = parameters;
        material.parameterCount = static_cast<int32_t>(model.parameters.size());
        std::copy(model.transmissionColor.begin(), model.transmissionColor.end(),
                  material.transmissionColor);
        material.subsurfaceScale[0] = model.subsurfaceScale;
        material.opacity[0] = model.opacity;
        std::copy(model.diffuseColor.begin(), model.diffuseColor.end(), material.diffuseColor);
        std::copy(model.roughnessLobes.begin(), model.roughnessLobes.end(),
                  material.roughnessLobes);
        std::copy(model.emissiveColor.begin(), model.emissiveColor.end(), material.emissiveColor);
        // s indexes the model's slots and four parallel arrays in the record, so the slot order
        // must be the same in both.
        for (uint32_t s = 0; s < kHostChannelSlotCount; ++s) {
            const MaterialSlotModel& slot = model.slots[s];
            std::copy(slot.uvTransform.begin(), slot.uvTransform.end(), material.uvTransforms[s]);
            material.strengths[s] = slot.strength;
            material.uvRotations[s] = slot.uvRotation;
            material.srgb[s] = slot.srgb;
        }
        material.blendMapMode = model.blendMapMode;
        material.flipNormalY = model.flipNormalY;
        material.uvSpaceIndex = model.uvSpaceIndex;
        // keyFrames is stretched to the longest key list: frames {0, 10} with three opacity keys
        // become {0, 10, 0} and keyFrameCount 3. The other key lists have a count of their own, so
        // they are not padded.
        size_t frames =
            std::max({model.keyFrames.size(), model.opacityKeys.size(),
                      model.emissiveStrengthKeys.size(), model.opacityMapStrengthKeys.size(),
                      model.diffuseStrengthKeys.size(), model.diffuseColorKeys.size()});
        material.keyFrames = Keep(model.keyFrames, frames);
        material.keyFrameCount = Count(frames);
        material.opacityKeys = Keep(model.opacityKeys);
        material.opacityKeyCount = Count(model.opacityKeys.size());
        material.emissiveStrengthKeys = Keep(model.emissiveStrengthKeys);
        material.emissiveStrengthKeyCount = Count(model.emissiveStrengthKeys.size());
        material.opacityMapStrengthKeys = Keep(model.opacityMapStrengthKeys);
        material.opacityMapStrengthKeyCount = Count(model.opacityMapStrengthKeys.size());
        material.diffuseStrengthKeys = Keep(model.diffuseStrengthKeys);
        material.diffuseStrengthKeyCount = Count(model.diffuseStrengthKeys.size());
        material.diffuseColorKeys = KeepFloats(model.diffuseColorKeys);
        material.diffuseColorKeyCount = Count(model.diffuseColorKeys.size());
    }

    void FillScene() {
        HostScene& scene = *out_.scene_;
        scene.rootNode = NodeOf(model_.rootNode);
        scene.endFrame = model_.endFrame;
        // An absent path leaves the pointer null. The block has one unit more than the text, and
        // since it starts zeroed, that unit is the terminator that the copy does not write.
        if (model_.renderSettingsPath) {
            std::u16string path = Utf8ToUtf16(*model_.renderSettingsPath);
            char16_t* text = NewArray<char16_t>(path.size() + 1);
            std::copy(path.begin(), path.end(), text);
            scene.renderSettingsPath = text;
        }
        std::copy(model_.ambientLightColor.begin(), model_.ambientLightColor.end(),
                  scene.ambientLightColor);
        scene.indirectDiffuse = model_.indirectDiffuse;
        scene.indirectDiffuseScale = model_.indirectDiffuseScale;
        out_.materials_ = NewArray<HostMaterial>(model_.materials.size());
        for (size_t i = 0; i < model_.materials.size(); ++i) {
            FillMaterial(model_.materials[i], out_.materials_[i]);
        }
        scene.materials = out_.materials_;
        scene.materialCount = Count(model_.materials.size());
    }

    const SceneModel& model_;
    OwnedScene out_;
    // Kept here and not in the result; the records themselves live on in the scene's storage.
    std::vector<HostObject*> bareObjects_;
    std::vector<std::pair<HostNode*, uint32_t>> children_;  // per node: its block
    std::vector<NodeId> expand_;                            // placed nodes, in order
    std::vector<std::pair<NodeId, HostNode*>> placements_;  // every slot to fill
};

// Names, arrays and keys are all copied, so the model may be changed or destroyed once this
// returns.
OwnedScene LayOutScene(const SceneModel& model) { return SceneLayout(model).Run(); }

}  // namespace hostscene
