/*
 * Turns a HostScene, a tree of records linked by raw pointers, into JSON text, and can save that
 * text to a file. The free helpers build values and skip members that equal their defaults.
 * SceneWriter walks the tree twice: Collect and CollectObject note which records exist and which
 * are pointed at, AssignIds names the ones that are both, and NodeJson then writes the tree, with
 * pointers between records turned into those ids. The walks share the id tables and must run in
 * that order. WriteSceneJson turns exceptions into an error string, and WriteSceneFile builds on
 * it.
 */
#include "host/scene/scene_json_writer.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "host/scene/json_names.h"
#include "host/scene/json_numbers.h"
#include "host/scene/json_text.h"
#include "host/scene/scene_format.h"
#include "host/scene/scene_model.h"
#include "host/scene/utf.h"

namespace hostscene {

namespace {

using Json = nlohmann::ordered_json;

// Thrown from deep inside the walks to abandon the whole document; WriteSceneJson catches it as a
// std::exception and puts its text after "cannot write the scene: ".
class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A null name becomes JSON null and an empty one becomes "", so the two stay distinct in the
// document.
Json NameJson(const char* name) { return name == nullptr ? Json(nullptr) : Json(name); }

// Looks the value up by its underlying number. A value without an entry in the table is written as
// that number, so it is kept rather than lost or treated as a failure.
template <class E>
Json EnumJson(E value, std::span<const EnumName> names) {
    auto number = static_cast<std::underlying_type_t<E>>(value);
    if (auto name = FindEnumName(names, number)) {
        return std::string(*name);
    }
    return number;
}

template <class T>
Json IntegersJson(const T* values, uint32_t count) {
    auto array = Json::array();
    for (T value : HostArray(values, count)) {
        array.push_back(value);
    }
    return array;
}

Json FloatArrayJson(const float* values, uint32_t count) {
    auto span = HostArray(values, count);
    return FloatsJson(span.data(), span.size());
}

// N comes from the pointer's type, so an array of float[3] gives one inner list of three numbers
// per tuple: two points become [[0,0,0],[1,0,0]].
template <size_t N>
Json TuplesJson(const float (*values)[N], uint32_t count) {
    auto array = Json::array();
    for (const auto& tuple : HostArray(values, count)) {
        array.push_back(FloatsJson(tuple, N));
    }
    return array;
}

// Members equal to the format's defaults are left out, so documents stay short.
void PutFloat(Json& out, const char* key, float value, float defaultValue) {
    if (!SameFloats(&value, &defaultValue, 1)) {
        out[key] = FloatJson(value);
    }
}

// values is a bare pointer, so it must lead to at least N floats. Callers that pass the default as
// a braced list have to spell N out, because it cannot be deduced from braces. One differing
// component writes the whole tuple, not a part of it.
template <size_t N>
void PutFloats(Json& out, const char* key, const float* values, const std::array<float, N>& def) {
    if (!SameFloats(values, def.data(), N)) {
        out[key] = FloatsJson(values, N);
    }
}

// Both arguments deduce T, so the field and its default must have exactly the same type; that is
// why a caller passes 0u and not 0 for an unsigned field.
template <class T>
void PutInt(Json& out, const char* key, T value, T defaultValue) {
    if (value != defaultValue) {
        out[key] = value;
    }
}

void PutArray(Json& out, const char* key, Json array) {
    if (!array.empty()) {
        out[key] = std::move(array);
    }
}

// Starts as an object, not as null, and stays empty for an identity transform. Callers test for
// that and then leave out the whole "transform" member.
Json TransformJson(const HostTransform& transform) {
    const HostTransform identity = IdentityTransform();
    Json out = Json::object();
    PutFloat(out, "uniformScale", transform.uniformScale, identity.uniformScale);
    PutFloats<3>(out, "scale", transform.scale, {1, 1, 1});
    PutFloats<4>(out, "scaleOrientation", transform.scaleOrientation, {0, 0, 0, 1});
    PutFloats<4>(out, "rotation", transform.rotation, {0, 0, 0, 1});
    PutFloats<3>(out, "translation", transform.translation, {0, 0, 0});
    return out;
}

// Every key is written, even one with an identity transform, which comes out as {"frame": 12}
// alone. Dropping it would lose a key.
Json TransformKeysJson(const HostTransformKey* keys, uint32_t count) {
    auto array = Json::array();
    for (const HostTransformKey& key : HostArray(keys, count)) {
        Json out = {{"frame", key.frame}};
        if (Json transform = TransformJson(key.transform); !transform.empty()) {
            out["transform"] = std::move(transform);
        }
        array.push_back(std::move(out));
    }
    return array;
}

Json MaterialJson(const HostMaterial& material) {
    const MaterialModel def;
    Json out = {{"name", NameJson(material.name)}};
    if (material.kind != def.kind) {
        out["kind"] = EnumJson(material.kind, MaterialKindNames());
    }
    auto textures = Json::array();
    for (const HostTextureEntry& texture : HostArray(material.textures, material.textureCount)) {
        Json entry = {{"name", NameJson(texture.name)}, {"filePath", NameJson(texture.filePath)}};
        PutInt(entry, "uvSetIndex", texture.uvSetIndex, 0u);
        entry["channel"] = EnumJson(texture.channel, TextureChannelNames());
        textures.push_back(std::move(entry));
    }
    PutArray(out, "textures", std::move(textures));
    auto parameters = Json::array();
    for (const auto& parameter : HostArray(material.parameters, material.parameterCount)) {
        // Trailing zeros are left out; a lone value is written as a number.
        size_t used = 4;
        const float zero = 0;
        // Stops at one value, so {0.5, 0, 0, 0} gives 0.5, {0, 2, 0, 0} gives [0, 2] and all zeros
        // give 0. A zero parameter still takes its place in the list, which matters because
        // parameters carry no name and are told apart by position.
        while (used > 1 && SameFloats(&parameter.value[used - 1], &zero, 1)) {
            --used;
        }
        parameters.push_back(used == 1 ? FloatJson(parameter.value[0])
                                       : FloatsJson(parameter.value, used));
    }
    PutArray(out, "parameters", std::move(parameters));
    PutFloats<3>(out, "transmissionColor", material.transmissionColor, def.transmissionColor);
    PutFloat(out, "subsurfaceScale", material.subsurfaceScale[0], def.subsurfaceScale);
    PutFloat(out, "opacity", material.opacity[0], def.opacity);
    PutFloats<3>(out, "diffuseColor", material.diffuseColor, def.diffuseColor);
    PutFloats<3>(out, "roughnessLobes", material.roughnessLobes, def.roughnessLobes);
    PutFloats<3>(out, "emissiveColor", material.emissiveColor, def.emissiveColor);
    Json slots = Json::object();
    for (const EnumName& slotName : ChannelSlotNames()) {
        // The enum value doubles as the index into the material's per-slot arrays, so an entry in
        // the name table must not hold a value beyond their length.
        auto s = static_cast<size_t>(slotName.value);
        const MaterialSlotModel slotDefault;
        Json slot = Json::object();
        PutFloats<4>(slot, "uvTransform", material.uvTransforms[s], slotDefault.uvTransform);
        PutFloat(slot, "strength", material.strengths[s], slotDefault.strength);
        PutFloat(slot, "uvRotation", material.uvRotations[s], slotDefault.uvRotation);
        PutInt(slot, "srgb", material.srgb[s], slotDefault.srgb);
        if (!slot.empty()) {
            slots[std::string(slotName.name)] = std::move(slot);
        }
    }
    if (!slots.empty()) {
        out["slots"] = std::move(slots);
    }
    PutInt(out, "blendMapMode", material.blendMapMode, def.blendMapMode);
    PutInt(out, "flipNormalY", material.flipNormalY, def.flipNormalY);
    PutInt(out, "uvSpaceIndex", material.uvSpaceIndex, def.uvSpaceIndex);
    // The frames run as far as the longest key array needs them.
    uint32_t frames =
        std::max({material.keyFrameCount, material.opacityKeyCount,
                  material.emissiveStrengthKeyCount, material.opacityMapStrengthKeyCount,
                  material.diffuseStrengthKeyCount, material.diffuseColorKeyCount});
    // With keyFrameCount 2 and opacityKeyCount 5, frames is 5 and five entries of keyFrames are
    // read. The array must therefore be as long as the largest of these counts, not just
    // keyFrameCount; the layout pads it to that length.
    PutArray(out, "keyFrames", IntegersJson(material.keyFrames, frames));
    PutArray(out, "opacityKeys", FloatArrayJson(material.opacityKeys, material.opacityKeyCount));
    PutArray(out, "emissiveStrengthKeys",
             FloatArrayJson(material.emissiveStrengthKeys, material.emissiveStrengthKeyCount));
    PutArray(out, "opacityMapStrengthKeys",
             FloatArrayJson(material.opacityMapStrengthKeys, material.opacityMapStrengthKeyCount));
    PutArray(out, "diffuseStrengthKeys",
             FloatArrayJson(material.diffuseStrengthKeys, material.diffuseStrengthKeyCount));
    PutArray(out, "diffuseColorKeys",
             TuplesJson(material.diffuseColorKeys, material.diffuseColorKeyCount));
    return out;
}

// Writes one scene. A first walk finds the records that are referenced and
// gives each an id, in document order; the second walk writes the document.
class SceneWriter {
  public:
    // The tables filled here are not cleared, so one SceneWriter serves one scene.
    Json Write(const HostScene& scene) {
        // This walk must come first for a second reason: it is the one that checks the depth.
        // NodeJson follows the same links without a limit and would recurse without end on a
        // cycle.
        Collect(scene.rootNode, 0);
        // Waits for the whole first walk, because a mesh can point at a skeleton or joint that
        // turns up later in the tree.
        AssignIds();
        Json out = {{"version", kSceneFormatVersion}};
        const SceneModel def;
        PutInt(out, "endFrame", scene.endFrame, def.endFrame);
        if (scene.renderSettingsPath != nullptr) {
            out["renderSettingsPath"] = Utf16ToUtf8(scene.renderSettingsPath);
        }
        PutFloats<3>(out, "ambientLightColor", scene.ambientLightColor, def.ambientLightColor);
        PutInt(out, "indirectDiffuse", scene.indirectDiffuse, def.indirectDiffuse);
        PutFloat(out, "indirectDiffuseScale", scene.indirectDiffuseScale, def.indirectDiffuseScale);
        auto materials = Json::array();
        for (const HostMaterial& material : HostArray(scene.materials, scene.materialCount)) {
            materials.push_back(MaterialJson(material));
        }
        PutArray(out, "materials", std::move(materials));
        out["rootNode"] = scene.rootNode == nullptr ? Json(nullptr) : NodeJson(*scene.rootNode, 0);
        return out;
    }

  private:
    // --- first walk: definitions in document order, and what is referenced

    void Define(const void* record, const char* name, const char* fallback) {
        // Records are told apart by address. One that is reached twice, such as a skeleton
        // attached to two nodes, is listed at its first place.
        if (!definitionSeen_.insert(record).second) {
            return;
        }
        definitions_.push_back({record, name != nullptr && *name ? name : fallback});
    }

    // Visits the node, then its object, then its children, the order in which NodeJson writes
    // them, so ids are handed out in the order they appear in the text.
    void Collect(const HostNode* node, int depth) {
        if (node == nullptr) {
            return;
        }
        // The root is at depth 0, so a node at exactly kMaxNodeDepth still passes.
        if (depth > kMaxNodeDepth) {
            throw WriteError("the node tree is deeper than " + std::to_string(kMaxNodeDepth) +
                             " levels");
        }
        Define(node, node->name, "node");
        CollectObject(node->attachedObject, depth);
        for (const HostNode& child : HostArray(node->children, node->childCount)) {
            Collect(&child, depth + 1);
        }
    }

    void CollectObject(const HostObject* object, int depth) {
        if (const HostMesh* mesh = HostObjectCast<HostMesh>(object)) {
            for (const HostBlendShape& shape :
                 HostArray(mesh->blendShapes, mesh->blendShapeCount)) {
                Define(&shape, shape.name, "blendShape");
            }
            // May insert null, as may the joint and blend shape inserts below. That does no harm,
            // since null is never defined and so never gets an id.
            referenced_.insert(mesh->skeleton);
            for (const HostNode* joint :
                 HostArray(mesh->influenceJoints, mesh->influenceJointCount)) {
                referenced_.insert(joint);
            }
        } else if (const HostSkeleton* skeleton = HostObjectCast<HostSkeleton>(object)) {
            Define(skeleton, skeleton->name, "skeleton");
            // The joint tree counts against the same depth limit, one level below the node that
            // holds the skeleton; this also stops the walk when a joint carries its own skeleton.
            Collect(skeleton->rootJoint, depth + 1);
            for (const HostMotion& motion : HostArray(skeleton->motions, skeleton->motionCount)) {
                for (const auto& frame : HostArray(motion.jointFrames, motion.jointFrameCount)) {
                    for (const auto& sample : HostArray(frame.samples, frame.sampleCount)) {
                        referenced_.insert(sample.joint);
                    }
                }
                for (const auto& frame :
                     HostArray(motion.blendShapeFrames, motion.blendShapeFrameCount)) {
                    for (const auto& weight : HostArray(frame.weights, frame.weightCount)) {
                        referenced_.insert(weight.blendShape);
                    }
                }
            }
        }
    }

    // Three referenced records named "arm" get "arm", "arm#1" and "arm#2". If another record is
    // really named "arm#1" and comes first, the loop steps past it. Nodes, skeletons and blend
    // shapes draw from one set of used ids, so an id is unique across kinds too.
    void AssignIds() {
        std::set<std::string> used;
        for (const auto& [record, base] : definitions_) {
            // Skipped records use up no id, so an unreferenced namesake does not push a referenced
            // one to a suffix.
            if (!referenced_.contains(record)) {
                continue;
            }
            std::string id = base;
            for (int n = 1; !used.insert(id).second; ++n) {
                id = base + "#" + std::to_string(n);
            }
            ids_[record] = id;
        }
    }

    // --- second walk: the document

    Json Reference(const void* record, const char* what) const {
        // Null is a legal reference and becomes JSON null, which keeps the entry's place in lists
        // such as influenceJoints.
        if (record == nullptr) {
            return nullptr;
        }
        auto found = ids_.find(record);
        // The first walk noted every pointer that is looked up here, so a missing id means the
        // record itself was not met in the tree.
        if (found == ids_.end()) {
            throw WriteError(std::string("a reference to a ") + what +
                             " that is not part of the scene");
        }
        return found->second;
    }

    // The id, the first time a referenced record is written.
    void PutId(Json& out, const void* record) {
        auto found = ids_.find(record);
        // The test for an id comes before the insert, so idWritten_ holds just records that have
        // one. A record written a second time gets no id, which keeps ids unique in the document.
        if (found != ids_.end() && idWritten_.insert(record).second) {
            out["id"] = found->second;
        }
    }

    Json NodeJson(const HostNode& node, int depth) {
        const NodeModel def;
        Json out = {{"name", NameJson(node.name)}};
        PutId(out, &node);
        if (node.kind != def.kind) {
            out["kind"] = EnumJson(node.kind, ObjectKindNames());
        }
        if (Json transform = TransformJson(node.transform); !transform.empty()) {
            out["transform"] = std::move(transform);
        }
        PutFloats<16>(out, "bindMatrix", node.bindMatrix, def.bindMatrix);
        PutFloats<3>(out, "pivot", node.pivot, def.pivot);
        if (node.animation != nullptr) {
            PutArray(out, "animation",
                     TransformKeysJson(node.animation->keys.keys, node.animation->keys.count));
        }
        if (node.attachedObject != nullptr) {
            out["attachedObject"] = ObjectJson(*node.attachedObject, depth);
        }
        auto children = Json::array();
        // Children lie side by side as whole records, not as pointers, so &child is the same
        // address here as in the first walk and finds the same id.
        for (const HostNode& child : HostArray(node.children, node.childCount)) {
            children.push_back(NodeJson(child, depth + 1));
        }
        PutArray(out, "children", std::move(children));
        return out;
    }

    // Unlike a node's kind, an object's kind is always written. An object that none of the four
    // casts accept carries just its kind and name.
    Json ObjectJson(const HostObject& object, int depth) {
        Json out = {{"kind", EnumJson(object.kind, ObjectKindNames())},
                    {"name", NameJson(object.name)}};
        if (const HostMesh* mesh = HostObjectCast<HostMesh>(&object)) {
            PutMesh(out, *mesh);
        } else if (const HostSkeleton* skeleton = HostObjectCast<HostSkeleton>(&object)) {
            PutSkeleton(out, *skeleton, depth);
        } else if (const HostCamera* camera = HostObjectCast<HostCamera>(&object)) {
            PutCamera(out, *camera);
        } else if (const HostLight* light = HostObjectCast<HostLight>(&object)) {
            PutLight(out, *light);
        }
        return out;
    }

    void PutMesh(Json& out, const HostMesh& mesh) {
        const MeshModel def;
        auto uvSets = Json::array();
        for (const HostUvSet& uvSet : HostArray(mesh.uvSets, mesh.uvSetCount)) {
            // A set with no data is still added as {}, so the sets after it keep their index.
            Json set = Json::object();
            PutArray(set, "uvs", TuplesJson(uvSet.uvs, uvSet.uvCount));
            PutArray(set, "indices", IntegersJson(uvSet.indices, uvSet.indexCount));
            uvSets.push_back(std::move(set));
        }
        PutArray(out, "uvSets", std::move(uvSets));
        PutArray(out, "points", TuplesJson(mesh.points, mesh.pointCount));
        PutArray(out, "faceVertexIndices",
                 IntegersJson(mesh.faceVertexIndices, mesh.faceVertexIndexCount));
        PutArray(out, "holeIndices", IntegersJson(mesh.holeIndices, mesh.holeIndexCount));
        PutArray(out, "normals", TuplesJson(mesh.normals, mesh.normalCount));
        PutArray(out, "normalIndices", IntegersJson(mesh.normalIndices, mesh.normalIndexCount));
        PutArray(out, "materialIndices",
                 IntegersJson(mesh.materialIndices, mesh.materialSlotCount));
        PutArray(out, "faceMaterials", IntegersJson(mesh.faceMaterials, mesh.faceMaterialCount));
        auto shapes = Json::array();
        for (const HostBlendShape& shape : HostArray(mesh.blendShapes, mesh.blendShapeCount)) {
            Json entry = {{"name", NameJson(shape.name)}};
            PutId(entry, &shape);
            PutArray(entry, "offsets", TuplesJson(shape.offsets, shape.offsetCount));
            PutArray(entry, "pointIndices",
                     IntegersJson(shape.pointIndices, shape.pointIndexCount));
            shapes.push_back(std::move(entry));
        }
        PutArray(out, "blendShapes", std::move(shapes));
        PutInt(out, "normalsMode", mesh.normalsMode, def.normalsMode);
        PutInt(out, "doNotCastShadows", mesh.doNotCastShadows, def.doNotCastShadows);
        PutInt(out, "influencesPerPoint", mesh.influencesPerPoint, def.influencesPerPoint);
        if (mesh.skeleton != nullptr) {
            out["skeleton"] = Reference(mesh.skeleton, "skeleton");
        }
        auto joints = Json::array();
        for (const HostNode* joint : HostArray(mesh.influenceJoints, mesh.influenceJointCount)) {
            joints.push_back(Reference(joint, "joint"));
        }
        PutArray(out, "influenceJoints", std::move(joints));
        PutArray(out, "influenceWeights",
                 FloatArrayJson(mesh.influenceWeights, mesh.influenceWeightCount));
        PutInt(out, "visible", mesh.visible, def.visible);
        PutFloats<3>(out, "pivot", HostMeshPivot(mesh).data(), def.pivot);
    }

    void PutSkeleton(Json& out, const HostSkeleton& skeleton, int depth) {
        PutId(out, &skeleton);
        if (skeleton.rootJoint != nullptr) {
            out["rootJoint"] = NodeJson(*skeleton.rootJoint, depth + 1);
        }
        auto motions = Json::array();
        for (const HostMotion& motion : HostArray(skeleton.motions, skeleton.motionCount)) {
            motions.push_back(MotionJson(motion));
        }
        PutArray(out, "motions", std::move(motions));
    }

    // Uses ids but writes none, hence const. A frame without samples or weights is still written
    // with its number, so no frame is lost.
    Json MotionJson(const HostMotion& motion) const {
        const JointSampleModel def;
        Json out = {{"name", NameJson(motion.name)}};
        auto jointFrames = Json::array();
        for (const auto& frame : HostArray(motion.jointFrames, motion.jointFrameCount)) {
            auto samples = Json::array();
            for (const auto& sample : HostArray(frame.samples, frame.sampleCount)) {
                Json entry = {{"joint", Reference(sample.joint, "joint")}};
                PutFloats<3>(entry, "translation", sample.translation, def.translation);
                PutFloats<4>(entry, "rotation", sample.rotation, def.rotation);
                PutFloats<3>(entry, "scale", sample.scale, def.scale);
                samples.push_back(std::move(entry));
            }
            Json entry = {{"frame", frame.frame}};
            PutArray(entry, "samples", std::move(samples));
            jointFrames.push_back(std::move(entry));
        }
        PutArray(out, "jointFrames", std::move(jointFrames));
        auto shapeFrames = Json::array();
        for (const auto& frame : HostArray(motion.blendShapeFrames, motion.blendShapeFrameCount)) {
            auto weights = Json::array();
            for (const auto& weight : HostArray(frame.weights, frame.weightCount)) {
                weights.push_back({{"blendShape", Reference(weight.blendShape, "blend shape")},
                                   {"weight", FloatJson(weight.weight)}});
            }
            Json entry = {{"frame", frame.frame}};
            PutArray(entry, "weights", std::move(weights));
            shapeFrames.push_back(std::move(entry));
        }
        PutArray(out, "blendShapeFrames", std::move(shapeFrames));
        PutArray(out, "rootKeys", TransformKeysJson(motion.rootKeys.keys, motion.rootKeys.count));
        return out;
    }

    static void PutCamera(Json& out, const HostCamera& camera) {
        const CameraModel def;
        PutFloat(out, "focalLength", camera.focalLength, def.focalLength);
        PutFloat(out, "horizontalAperture", camera.horizontalAperture, def.horizontalAperture);
        PutFloat(out, "verticalAperture", camera.verticalAperture, def.verticalAperture);
        PutFloat(out, "fStop", camera.fStop, def.fStop);
        PutFloat(out, "focusDistance", camera.focusDistance, def.focusDistance);
        // One frameCount governs all the key arrays, so an array passed here must hold at least
        // that many values.
        auto keys = [&](const char* key, const float* values) {
            PutArray(out, key, FloatArrayJson(values, camera.frameCount));
        };
        keys("focalLengthKeys", camera.focalLengthKeys);
        keys("focusDistanceKeys", camera.focusDistanceKeys);
        keys("fStopKeys", camera.fStopKeys);
        // This count just decides whether both aperture arrays are written; their length is still
        // frameCount. With a frameCount of 3 and a count of 1, three values are written for each.
        if (camera.horizontalApertureKeyCount != 0) {
            keys("horizontalApertureKeys", camera.horizontalApertureKeys);
            keys("verticalApertureKeys", camera.verticalApertureKeys);
        }
    }

    static void PutLight(Json& out, const HostLight& light) {
        const LightModel def;
        PutFloats<3>(out, "color", light.color, def.color);
        if (light.type != def.type) {
            out["type"] = EnumJson(light.type, LightTypeNames());
        }
        PutFloat(out, "intensity", light.intensity, def.intensity);
        PutFloat(out, "radius", light.radius, def.radius);
        PutFloat(out, "length", light.length, def.length);
        PutFloat(out, "width", light.width, def.width);
        PutFloat(out, "height", light.height, def.height);
        PutFloat(out, "coneAngle", light.coneAngle, def.coneAngle);
        PutFloat(out, "innerConeAngle", light.innerConeAngle, def.innerConeAngle);
        PutFloat(out, "falloff", light.falloff, def.falloff);
        if (light.iesFile != nullptr) {
            out["iesFile"] = light.iesFile;
        }
        if (light.textureFile != nullptr) {
            out["textureFile"] = light.textureFile;
        }
        PutInt(out, "spot", light.spot, def.spot);
        PutInt(out, "visible", light.visible, def.visible);
        // keyCount covers frames, intensities and colours alike, so the three arrays must run in
        // parallel.
        PutArray(out, "keyFrames", IntegersJson(light.keyFrames, light.keyCount));
        PutArray(out, "keyIntensities", FloatArrayJson(light.keyIntensities, light.keyCount));
        PutArray(out, "keyColors", TuplesJson(light.keyColors, light.keyCount));
    }

    // Each record met, once, with the base for its id. A vector keeps document order, which a set
    // ordered by address would not.
    std::vector<std::pair<const void*, std::string>> definitions_;
    std::set<const void*> definitionSeen_;
    // Can hold null and records outside the scene; an id needs an entry in definitions_ as well.
    std::set<const void*> referenced_;
    std::map<const void*, std::string> ids_;
    std::set<const void*> idWritten_;
};

}  // namespace

// Fills either text or error. The last handler covers thrown values that are not a std::exception,
// which would otherwise end the program, as the function is noexcept.
SceneWriteResult WriteSceneJson(const HostScene& scene) noexcept {
    try {
        return SceneWriteResult{FormatJson(SceneWriter().Write(scene)), {}};
    } catch (const std::exception& error) {
        return SceneWriteResult{{}, std::string("cannot write the scene: ") + error.what()};
    } catch (...) {
        return SceneWriteResult{{}, "cannot write the scene"};
    }
}

// On success *error is left as it was, so the return value is what tells the outcome. error may be
// null.
bool WriteSceneFile(const HostScene& scene, const std::string& path, std::string* error) noexcept {
    auto fail = [&](std::string message) {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return false;
    };
    try {
        // The document is complete before the file is opened, so a scene that cannot be written
        // leaves an existing file untouched.
        SceneWriteResult result = WriteSceneJson(scene);
        if (!result.error.empty()) {
            return fail(std::move(result.error));
        }
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << result.text;
        file.close();
        // One check covers open, write and flush: a stream that failed to open stays failed
        // through the later calls, and close reports data that could not be flushed.
        if (!file) {
            return fail("cannot write " + path);
        }
        return true;
    } catch (...) {
        return fail("cannot write " + path);
    }
}

}  // namespace hostscene
