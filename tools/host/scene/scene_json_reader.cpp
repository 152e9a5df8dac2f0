/*
 * Turns a JSON scene document into a SceneBuilder or a laid-out scene, reporting failures as text
 * instead of exceptions. Free functions read self-contained values such as transforms, textures
 * and materials; SceneReader walks the node tree and fills records it has already added to its
 * builder. Ids are collected during that walk and references are queued, to be resolved once the
 * walk is over. ReadSceneFile loads the text and calls ReadSceneJson, which calls ParseSceneJson
 * and then lays out the builder it returns.
 */
#include "host/scene/scene_json_reader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "host/scene/json_fields.h"
#include "host/scene/scene_format.h"

namespace hostscene {

namespace {

using namespace json_fields;

// An absent key leaves the target as it was, so callers set defaults first. N is deduced from the
// target, which ties the expected count to the field. The copy is needed because a plain array
// cannot be assigned as a whole.
template <size_t N>
void ReadFloatsInto(Members& members, std::string_view key, float (&target)[N]) {
    if (const Json* value = members.Find(key)) {
        auto floats = ReadFloats<N>(*value, members.PathOf(key));
        std::copy(floats.begin(), floats.end(), target);
    }
}

HostTransform ReadTransform(const Json& value, const std::string& path) {
    Members members(value, path);
    // Starting from identity gives omitted members a neutral value: a document with only
    // "translation" yields a pure translation.
    HostTransform transform = IdentityTransform();
    members.Optional("uniformScale", transform.uniformScale, ReadFloat);
    ReadFloatsInto(members, "scale", transform.scale);
    ReadFloatsInto(members, "scaleOrientation", transform.scaleOrientation);
    ReadFloatsInto(members, "rotation", transform.rotation);
    ReadFloatsInto(members, "translation", transform.translation);
    members.RejectUnknown();
    return transform;
}

HostTransformKey ReadTransformKey(const Json& value, const std::string& path) {
    Members members(value, path);
    HostTransformKey key{};
    key.frame = ReadU32(members.Require("frame"), members.PathOf("frame"));
    // The frame is required but the transform is not; a key without one means identity rather than
    // an all-zero transform.
    key.transform = IdentityTransform();
    members.Optional("transform", key.transform, ReadTransform);
    members.RejectUnknown();
    return key;
}

std::vector<HostTransformKey> ReadTransformKeys(const Json& value, const std::string& path) {
    return ReadList(value, path, ReadTransformKey);
}

std::vector<int32_t> ReadI32List(const Json& value, const std::string& path) {
    return ReadList(value, path, ReadI32);
}

std::vector<uint32_t> ReadU32List(const Json& value, const std::string& path) {
    return ReadList(value, path, ReadU32);
}

std::vector<float> ReadFloatList(const Json& value, const std::string& path) {
    return ReadList(value, path, ReadFloat);
}

UvSetModel ReadUvSet(const Json& value, const std::string& path) {
    Members members(value, path);
    UvSetModel uvSet;
    members.Optional("uvs", uvSet.uvs, ReadFloatsList<2>);
    members.Optional("indices", uvSet.indices, ReadI32List);
    members.RejectUnknown();
    return uvSet;
}

// A parameter is a number or an array of one to four numbers; the rest is 0.
Float4 ReadParameter(const Json& value, const std::string& path) {
    Float4 parameter{};
    // A bare number fills only the first component: 0.5 gives (0.5, 0, 0, 0), while [1, 2] gives
    // (1, 2, 0, 0). Other non-array values also go to ReadFloat, which has to deal with them.
    if (!value.is_array()) {
        parameter[0] = ReadFloat(value, path);
        return parameter;
    }
    // An empty array is refused rather than read as all zeros. The upper limit also keeps the loop
    // below inside the four components of Float4.
    if (value.empty() || value.size() > 4) {
        Fail(path, "expected a number or an array of 1 to 4 numbers");
    }
    for (size_t i = 0; i < value.size(); ++i) {
        parameter[i] = ReadFloat(value[i], ElementPath(path, i));
    }
    return parameter;
}

TextureModel ReadTexture(const Json& value, const std::string& path) {
    Members members(value, path);
    TextureModel texture;
    texture.name = ReadName(members.Require("name"), members.PathOf("name"));
    texture.filePath = ReadName(members.Require("filePath"), members.PathOf("filePath"));
    members.Optional("uvSetIndex", texture.uvSetIndex, ReadU32);
    members.Optional("channel", texture.channel, [](const Json& v, const std::string& p) {
        return ReadEnum<HostTextureChannel>(v, p, TextureChannelNames());
    });
    members.RejectUnknown();
    return texture;
}

MaterialSlotModel ReadSlot(const Json& value, const std::string& path) {
    Members members(value, path);
    MaterialSlotModel slot;
    members.Optional("uvTransform", slot.uvTransform, ReadFloats<4>);
    members.Optional("strength", slot.strength, ReadFloat);
    members.Optional("uvRotation", slot.uvRotation, ReadFloat);
    members.Optional("srgb", slot.srgb, ReadI32);
    members.RejectUnknown();
    return slot;
}

// Slots are written as an object keyed by slot name, not as an array, so a document lists just
// those it sets and the rest keep their defaults. An unknown name fails here, with the name in the
// message.
void ReadSlots(const Json& value, const std::string& path, MaterialModel& material) {
    if (!value.is_object()) {
        Fail(path, "expected an object");
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto slot = FindEnumValue(ChannelSlotNames(), it.key());
        if (!slot) {
            Fail(path, "unknown channel slot \"" + it.key() + "\"");
        }
        // The enum value is the array index, so the slots array must have room for the largest
        // value that ChannelSlotNames can yield.
        material.slots[static_cast<size_t>(*slot)] =
            ReadSlot(it.value(), MemberPath(path, it.key()));
    }
}

MaterialModel ReadMaterial(const Json& value, const std::string& path) {
    Members members(value, path);
    MaterialModel material;
    material.name = ReadName(members.Require("name"), members.PathOf("name"));
    members.Optional("kind", material.kind, [](const Json& v, const std::string& p) {
        return ReadEnum<HostMaterialKind>(v, p, MaterialKindNames());
    });
    members.Optional("textures", material.textures, [](const Json& v, const std::string& p) {
        return ReadList(v, p, ReadTexture);
    });
    members.Optional("parameters", material.parameters, [](const Json& v, const std::string& p) {
        return ReadList(v, p, ReadParameter);
    });
    members.Optional("transmissionColor", material.transmissionColor, ReadFloats<3>);
    members.Optional("subsurfaceScale", material.subsurfaceScale, ReadFloat);
    members.Optional("opacity", material.opacity, ReadFloat);
    members.Optional("diffuseColor", material.diffuseColor, ReadFloats<3>);
    members.Optional("roughnessLobes", material.roughnessLobes, ReadFloats<3>);
    members.Optional("emissiveColor", material.emissiveColor, ReadFloats<3>);
    if (const Json* slots = members.Find("slots")) {
        ReadSlots(*slots, members.PathOf("slots"), material);
    }
    members.Optional("blendMapMode", material.blendMapMode, ReadI32);
    members.Optional("flipNormalY", material.flipNormalY, ReadI32);
    members.Optional("uvSpaceIndex", material.uvSpaceIndex, ReadI32);
    members.Optional("keyFrames", material.keyFrames, ReadU32List);
    members.Optional("opacityKeys", material.opacityKeys, ReadFloatList);
    members.Optional("emissiveStrengthKeys", material.emissiveStrengthKeys, ReadFloatList);
    members.Optional("opacityMapStrengthKeys", material.opacityMapStrengthKeys, ReadFloatList);
    members.Optional("diffuseStrengthKeys", material.diffuseStrengthKeys, ReadFloatList);
    members.Optional("diffuseColorKeys", material.diffuseColorKeys, ReadFloatsList<3>);
    members.RejectUnknown();
    // The key lists share keyFrames and match it by position. A list may be shorter than
    // keyFrames, or empty, but not longer, since its surplus keys would have no frame. With three
    // frames, two opacityKeys pass and four fail; a key without any keyFrames fails as well.
    size_t longest =
        std::max({material.opacityKeys.size(), material.emissiveStrengthKeys.size(),
                  material.opacityMapStrengthKeys.size(), material.diffuseStrengthKeys.size(),
                  material.diffuseColorKeys.size()});
    if (longest > material.keyFrames.size()) {
        Fail(path, "a key array holds more keys than keyFrames has frames");
    }
    return material;
}

// Reads one document into a builder. References between records (a mesh's
// skeleton and influence joints, a sample's joint, a weight's blend shape) are
// ids that may be defined later in the document, so they are resolved after
// everything has been read.
class SceneReader {
  public:
    // Reads a single document per reader: ids and fixups pile up in members and the builder is
    // moved out at the end, so a second call on the same object would start from leftovers.
    SceneBuilder Read(const Json& document) {
        Members members(document, "");
        int64_t version = ReadInteger(members.Require("version"), members.PathOf("version"), 0,
                                      std::numeric_limits<int32_t>::max());
        // The version is checked before the other members are read, so a document in another
        // format is reported as such and not through some member that happens to differ.
        if (version != kSceneFormatVersion) {
            Fail(members.PathOf("version"), "unsupported version " + std::to_string(version));
        }
        SceneModel& scene = builder_.Scene();
        members.Optional("endFrame", scene.endFrame, ReadU32);
        members.Optional("renderSettingsPath", scene.renderSettingsPath, ReadName);
        members.Optional("ambientLightColor", scene.ambientLightColor, ReadFloats<3>);
        members.Optional("indirectDiffuse", scene.indirectDiffuse, ReadU32);
        members.Optional("indirectDiffuseScale", scene.indirectDiffuseScale, ReadFloat);
        members.Optional("materials", scene.materials, [](const Json& v, const std::string& p) {
            return ReadList(v, p, ReadMaterial);
        });
        const Json& root = members.Require("rootNode");
        // The rootNode member must be present but may be null, which leaves the scene without a
        // root. The root is added without a name because ReadNode fills that in, along with
        // everything else.
        if (!root.is_null()) {
            ReadNode(root, members.PathOf("rootNode"), builder_.AddRoot(nullptr), 0);
        }
        members.RejectUnknown();
        // By now the whole tree has been read, so a reference may point forward, for example from
        // a mesh to a skeleton further down. The fixups write into builder_ through this, so they
        // have to run before the builder is moved out.
        for (const auto& resolve : fixups_) {
            resolve();
        }
        // A member is not moved implicitly on return, so without std::move the whole builder would
        // be copied.
        return std::move(builder_);
    }

  private:
    enum class TargetType { Node, Skeleton, BlendShape };

    // What an id stands for. The type tells which one of the three handles is meaningful; the
    // others keep their zero values, which look like valid handles to record 0. Check the type, as
    // Lookup does, before using a handle.
    struct Target {
        TargetType type;
        NodeId node{};
        SkeletonId skeleton{};
        BlendShapeRef blendShape{};
    };

    static const char* TypeName(TargetType type) {
        switch (type) {
            case TargetType::Node:
                return "node";
            case TargetType::Skeleton:
                return "skeleton";
            case TargetType::BlendShape:
                return "blend shape";
        }
        // Reached only for a value outside the enumerators; it gives such a value a printable
        // name.
        return "record";
    }

    // The id is optional, and a record without one simply cannot be referred to. Nodes, joints,
    // skeletons and blend shapes share one id space, so a skeleton may not reuse the id of a node.
    // emplace leaves the first entry alone and reports the clash.
    void DefineId(Members& members, const Target& target) {
        const Json* value = members.Find("id");
        if (value == nullptr) {
            return;
        }
        std::string id = ReadString(*value, members.PathOf("id"));
        if (!ids_.emplace(id, target).second) {
            Fail(members.PathOf("id"), "the id \"" + id + "\" is used twice");
        }
    }

    // Finds the record behind an id and checks that it is of the kind the reference needs. The
    // path is that of the reference, so an error points at the place that used the id, not at the
    // record that defines it. Fail must not return: the code after the first check dereferences
    // found.
    const Target& Lookup(const std::string& id, const std::string& path, TargetType type) const {
        auto found = ids_.find(id);
        if (found == ids_.end()) {
            Fail(path, "no record has the id \"" + id + "\"");
        }
        if (found->second.type != type) {
            Fail(path, "\"" + id + "\" is the id of a " + TypeName(found->second.type) +
                           ", not of a " + TypeName(type));
        }
        return found->second;
    }

    // A reference is an id or null; set(target) runs once all ids are known.
    void Refer(const Json& value, const std::string& path, TargetType type,
               std::function<void(const Target&)> set) {
        // A null reference queues nothing, so the target field keeps the value its record was
        // created with.
        if (value.is_null()) {
            return;
        }
        std::string id = ReadString(value, path);
        // The id and path are captured by value because the arguments are gone when the fixup
        // runs. For the same reason, setters passed in should capture handles or positions and not
        // references to locals or to elements of growing vectors.
        fixups_.push_back(
            [this, id, path, type, set = std::move(set)] { set(Lookup(id, path, type)); });
    }

    // Fills a node that the caller has already added, so its place in the parent's children is
    // settled before its own subtree is read. The reference to the node is held while descendants
    // are added, which relies on the builder keeping nodes in place.
    void ReadNode(const Json& value, const std::string& path, NodeId id, int depth) {
        // The root is at depth 0, so depth 200 is still accepted and 201 is refused. The test
        // comes before any recursion, which bounds the stack used by this walk.
        if (depth > kMaxNodeDepth) {
            Fail(path, "nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
        }
        Members members(value, path);
        NodeModel& node = builder_.Node(id);
        node.name = ReadName(members.Require("name"), members.PathOf("name"));
        DefineId(members, Target{TargetType::Node, id});
        members.Optional("kind", node.kind, [](const Json& v, const std::string& p) {
            return ReadEnum<HostObjectKind>(v, p, ObjectKindNames());
        });
        members.Optional("transform", node.transform, ReadTransform);
        members.Optional("bindMatrix", node.bindMatrix, ReadFloats<16>);
        members.Optional("pivot", node.pivot, ReadFloats<3>);
        members.Optional("animation", node.animation, ReadTransformKeys);
        // A null attachedObject counts as absent. The object is read before the children, so the
        // joints of an attached skeleton get lower node handles than the node's own children.
        if (const Json* object = members.Find("attachedObject"); object && !object->is_null()) {
            // The depth is passed on unchanged because the object is not itself a node;
            // ReadSkeleton adds one for the root joint.
            ReadObject(*object, members.PathOf("attachedObject"), id, depth);
        }
        if (const Json* children = members.Find("children")) {
            ForEachElement(*children, members.PathOf("children"),
                           [&](const Json& v, const std::string& p, size_t) {
                               // AddNode runs while the arguments are evaluated, so the child is
                               // appended first and siblings keep their document order.
                               ReadNode(v, p, builder_.AddNode(id, nullptr), depth + 1);
                           });
        }
        members.RejectUnknown();
    }

    // Reads the record hung on a node. Kind and name are common to all records and are read up
    // front; the kind then decides which record is added and which further members are asked for.
    void ReadObject(const Json& value, const std::string& path, NodeId node, int depth) {
        Members members(value, path);
        auto kind = ReadEnum<HostObjectKind>(members.Require("kind"), members.PathOf("kind"),
                                             ObjectKindNames());
        Name name = ReadName(members.Require("name"), members.PathOf("name"));
        switch (kind) {
            case HostObjectKind::Mesh: {
                // The record is added without a name and named afterwards, because the Add methods
                // take a C string while the document's name is already a Name. The other cases do
                // the same.
                MeshId mesh = builder_.AddMesh(node, nullptr);
                builder_.Mesh(mesh).name = name;
                ReadMesh(members, mesh);
                break;
            }
            case HostObjectKind::Skeleton: {
                SkeletonId skeleton = builder_.AddSkeleton(node, nullptr);
                builder_.Skeleton(skeleton).name = name;
                ReadSkeleton(members, skeleton, depth);
                break;
            }
            case HostObjectKind::Camera: {
                CameraId camera = builder_.AddCamera(node, nullptr);
                builder_.Camera(camera).name = name;
                ReadCamera(members, builder_.Camera(camera));
                break;
            }
            case HostObjectKind::Light:
            // Both kinds share LightModel and its members; the kind passed to AddLight is what
            // keeps a dome light apart.
            case HostObjectKind::DomeLight: {
                LightId light = builder_.AddLight(node, nullptr, kind);
                builder_.Light(light).name = name;
                ReadLight(members, builder_.Light(light));
                break;
            }
            // Remaining kinds carry just a kind and a name. AddObject has just appended the
            // record, so it is the last one in the pool.
            default: {
                builder_.AddObject(node, nullptr, kind);
                builder_.Scene().bareObjects.back().name = name;
                break;
            }
        }
        // One check serves all kinds. ReadMesh, ReadSkeleton, ReadCamera and ReadLight work on
        // this same Members and do not call RejectUnknown themselves, so it has to wait until they
        // are done.
        members.RejectUnknown();
    }

    void ReadMesh(Members& members, MeshId id) {
        MeshModel& mesh = builder_.Mesh(id);
        members.Optional("uvSets", mesh.uvSets, [](const Json& v, const std::string& p) {
            return ReadList(v, p, ReadUvSet);
        });
        members.Optional("points", mesh.points, ReadFloatsList<3>);
        members.Optional("faceVertexIndices", mesh.faceVertexIndices, ReadI32List);
        members.Optional("holeIndices", mesh.holeIndices, ReadI32List);
        members.Optional("normals", mesh.normals, ReadFloatsList<3>);
        members.Optional("normalIndices", mesh.normalIndices, ReadI32List);
        members.Optional("materialIndices", mesh.materialIndices, ReadU32List);
        members.Optional("faceMaterials", mesh.faceMaterials, ReadU32List);
        if (const Json* shapes = members.Find("blendShapes")) {
            ForEachElement(*shapes, members.PathOf("blendShapes"),
                           [&](const Json& v, const std::string& p, size_t) {
                               // The shape is added before it is read, so ReadBlendShape can
                               // register its id together with a finished BlendShapeRef.
                               ReadBlendShape(v, p, builder_.AddBlendShape(id, nullptr));
                           });
        }
        members.Optional("normalsMode", mesh.normalsMode, ReadU32);
        members.Optional("doNotCastShadows", mesh.doNotCastShadows, ReadU32);
        members.Optional("influencesPerPoint", mesh.influencesPerPoint, ReadI32);
        // The skeleton may sit anywhere in the tree, even after this mesh, so the handle is set by
        // a fixup.
        if (const Json* skeleton = members.Find("skeleton")) {
            Refer(*skeleton, members.PathOf("skeleton"), TargetType::Skeleton,
                  [this, id](const Target& t) { builder_.Mesh(id).skeleton = t.skeleton; });
        }
        if (const Json* joints = members.Find("influenceJoints")) {
            ForEachElement(*joints, members.PathOf("influenceJoints"),
                           [&](const Json& v, const std::string& p, size_t i) {
                               // An entry is added for each element, null or not, so positions
                               // match the document. For [a, null, b] the list has three entries,
                               // and fixups later fill positions 0 and 2.
                               mesh.influenceJoints.emplace_back();
                               Refer(v, p, TargetType::Node, [this, id, i](const Target& t) {
                                   builder_.Mesh(id).influenceJoints[i] = t.node;
                               });
                           });
        }
        members.Optional("influenceWeights", mesh.influenceWeights, ReadFloatList);
        members.Optional("visible", mesh.visible, ReadU8);
        members.Optional("pivot", mesh.pivot, ReadFloats<3>);
    }

    void ReadBlendShape(const Json& value, const std::string& path, BlendShapeRef ref) {
        Members members(value, path);
        // This reference points into the mesh's vector of shapes. It holds because no shape is
        // added to the mesh until this one has been read.
        BlendShapeModel& shape = builder_.BlendShape(ref);
        shape.name = ReadName(members.Require("name"), members.PathOf("name"));
        DefineId(members, Target{TargetType::BlendShape, {}, {}, ref});
        members.Optional("offsets", shape.offsets, ReadFloatsList<3>);
        members.Optional("pointIndices", shape.pointIndices, ReadI32List);
        members.RejectUnknown();
    }

    void ReadSkeleton(Members& members, SkeletonId id, int depth) {
        // The members belong to the attached object, so this id names the skeleton, while the node
        // that carries it may have an id of its own. Meshes refer to the skeleton's id, and
        // influence joints to node ids.
        DefineId(members, Target{TargetType::Skeleton, {}, id});
        if (const Json* root = members.Find("rootJoint"); root && !root->is_null()) {
            // Joints are read as ordinary nodes, so they can have ids, transforms and children
            // like scene nodes. Their depth continues from the carrying node: a skeleton on a node
            // at depth 3 has its root joint at depth 4.
            ReadNode(*root, members.PathOf("rootJoint"),
                     builder_.AddJoint(id, std::nullopt, nullptr), depth + 1);
        }
        if (const Json* motions = members.Find("motions")) {
            ForEachElement(*motions, members.PathOf("motions"),
                           [&](const Json& v, const std::string& p, size_t i) {
                               // The returned reference is dropped on purpose: motions are looked
                               // up by position, and the skeleton was just created, so element i
                               // of the array is motion i.
                               builder_.AddMotion(id, nullptr);
                               ReadMotion(v, p, id, i);
                           });
        }
    }

    // Looks the motion up anew on each call, because the vector may have moved as it grew. The
    // index is not checked; callers pass positions of motions already added.
    MotionModel& Motion(SkeletonId skeleton, size_t motion) {
        return builder_.Skeleton(skeleton).motions[motion];
    }

    void ReadMotion(const Json& value, const std::string& path, SkeletonId skeleton, size_t m) {
        Members members(value, path);
        Motion(skeleton, m).name = ReadName(members.Require("name"), members.PathOf("name"));
        if (const Json* frames = members.Find("jointFrames")) {
            ForEachElement(*frames, members.PathOf("jointFrames"),
                           [&](const Json& v, const std::string& p, size_t f) {
                               // The frame has to exist before ReadJointFrame runs, since that
                               // function reaches it by position f.
                               Motion(skeleton, m).jointFrames.emplace_back();
                               ReadJointFrame(v, p, skeleton, m, f);
                           });
        }
        if (const Json* frames = members.Find("blendShapeFrames")) {
            ForEachElement(*frames, members.PathOf("blendShapeFrames"),
                           [&](const Json& v, const std::string& p, size_t f) {
                               Motion(skeleton, m).blendShapeFrames.emplace_back();
                               ReadBlendShapeFrame(v, p, skeleton, m, f);
                           });
        }
        members.Optional("rootKeys", Motion(skeleton, m).rootKeys, ReadTransformKeys);
        members.RejectUnknown();
    }

    // References are fixed up by position, so the frames and samples are
    // found again however the vectors have grown since.
    void ReadJointFrame(const Json& value, const std::string& path, SkeletonId skeleton, size_t m,
                        size_t f) {
        Members members(value, path);
        // Captures positions instead of a reference. The fixups below copy this lambda and run it
        // after the whole document has been read, when frames and motions added later may have
        // moved the vectors.
        auto frame = [this, skeleton, m, f]() -> JointFrameModel& {
            return Motion(skeleton, m).jointFrames[f];
        };
        frame().frame = ReadU32(members.Require("frame"), members.PathOf("frame"));
        if (const Json* samples = members.Find("samples")) {
            ForEachElement(
                *samples, members.PathOf("samples"),
                [&](const Json& v, const std::string& p, size_t s) {
                    // The setter names sample s before that sample is in the list. This works
                    // because Refer only queues it, and the push_back has long finished when the
                    // fixups run.
                    frame().samples.push_back(ReadJointSample(
                        v, p, [frame, s](const Target& t) { frame().samples[s].joint = t.node; }));
                });
        }
        members.RejectUnknown();
    }

    // Returns the sample by value, so a setter aimed at the local object would dangle. The caller
    // therefore supplies setJoint, which knows where the sample will end up. The joint member must
    // be present but may be null.
    JointSampleModel ReadJointSample(const Json& value, const std::string& path,
                                     std::function<void(const Target&)> setJoint) {
        Members members(value, path);
        JointSampleModel sample;
        Refer(members.Require("joint"), members.PathOf("joint"), TargetType::Node,
              std::move(setJoint));
        members.Optional("translation", sample.translation, ReadFloats<3>);
        members.Optional("rotation", sample.rotation, ReadFloats<4>);
        members.Optional("scale", sample.scale, ReadFloats<3>);
        members.RejectUnknown();
        return sample;
    }

    void ReadBlendShapeFrame(const Json& value, const std::string& path, SkeletonId skeleton,
                             size_t m, size_t f) {
        Members members(value, path);
        auto frame = [this, skeleton, m, f]() -> BlendShapeFrameModel& {
            return Motion(skeleton, m).blendShapeFrames[f];
        };
        frame().frame = ReadU32(members.Require("frame"), members.PathOf("frame"));
        if (const Json* weights = members.Find("weights")) {
            ForEachElement(
                *weights, members.PathOf("weights"),
                [&](const Json& v, const std::string& p, size_t w) {
                    Members weightMembers(v, p);
                    // The entry is added first so that position w exists, both for the weight
                    // assigned below and for the fixup that fills in the blend shape later.
                    frame().weights.emplace_back();
                    Refer(weightMembers.Require("blendShape"), weightMembers.PathOf("blendShape"),
                          TargetType::BlendShape, [frame, w](const Target& t) {
                              frame().weights[w].blendShape = t.blendShape;
                          });
                    frame().weights[w].weight =
                        ReadFloat(weightMembers.Require("weight"), weightMembers.PathOf("weight"));
                    weightMembers.RejectUnknown();
                });
        }
        members.RejectUnknown();
    }

    void ReadLight(Members& members, LightModel& light) {
        members.Optional("color", light.color, ReadFloats<3>);
        members.Optional("type", light.type, [](const Json& v, const std::string& p) {
            return ReadEnum<HostLightType>(v, p, LightTypeNames());
        });
        members.Optional("intensity", light.intensity, ReadFloat);
        members.Optional("radius", light.radius, ReadFloat);
        members.Optional("length", light.length, ReadFloat);
        members.Optional("width", light.width, ReadFloat);
        members.Optional("height", light.height, ReadFloat);
        members.Optional("coneAngle", light.coneAngle, ReadFloat);
        members.Optional("innerConeAngle", light.innerConeAngle, ReadFloat);
        members.Optional("falloff", light.falloff, ReadFloat);
        members.Optional("iesFile", light.iesFile, ReadName);
        members.Optional("textureFile", light.textureFile, ReadName);
        members.Optional("spot", light.spot, ReadU8);
        members.Optional("visible", light.visible, ReadU8);
        members.Optional("keyFrames", light.keyFrames, ReadU32List);
        members.Optional("keyIntensities", light.keyIntensities, ReadFloatList);
        members.Optional("keyColors", light.keyColors, ReadFloatsList<3>);
        // The three lists describe the same keys by position, so their lengths must agree exactly,
        // unlike a material's key lists, which may be shorter than keyFrames. A light without keys
        // passes with three empty lists; three frames and three intensities without colors fail.
        if (light.keyIntensities.size() != light.keyFrames.size() ||
            light.keyColors.size() != light.keyFrames.size()) {
            Fail(members.Path(), "keyFrames, keyIntensities and keyColors need equal lengths");
        }
    }

    void ReadCamera(Members& members, CameraModel& camera) {
        members.Optional("focalLength", camera.focalLength, ReadFloat);
        members.Optional("horizontalAperture", camera.horizontalAperture, ReadFloat);
        members.Optional("verticalAperture", camera.verticalAperture, ReadFloat);
        members.Optional("fStop", camera.fStop, ReadFloat);
        members.Optional("focusDistance", camera.focusDistance, ReadFloat);
        members.Optional("focalLengthKeys", camera.focalLengthKeys, ReadFloatList);
        members.Optional("focusDistanceKeys", camera.focusDistanceKeys, ReadFloatList);
        members.Optional("fStopKeys", camera.fStopKeys, ReadFloatList);
        members.Optional("horizontalApertureKeys", camera.horizontalApertureKeys, ReadFloatList);
        members.Optional("verticalApertureKeys", camera.verticalApertureKeys, ReadFloatList);
        // There is no list of frame numbers for the camera, so focalLengthKeys sets the count that
        // the other lists are measured against.
        size_t frames = camera.focalLengthKeys.size();
        if (camera.focusDistanceKeys.size() != frames || camera.fStopKeys.size() != frames) {
            Fail(members.Path(),
                 "focalLengthKeys, focusDistanceKeys and fStopKeys need equal "
                 "lengths");
        }
        // The aperture lists are optional, but only as a pair. With four focal length keys, 4 and
        // 4 entries pass, as do 0 and 0; 4 and 0, 0 and 4, or 2 and 2 fail. Without focal length
        // keys, both must be empty.
        bool apertures = !camera.horizontalApertureKeys.empty();
        if (apertures ? camera.horizontalApertureKeys.size() != frames ||
                            camera.verticalApertureKeys.size() != frames
                      : !camera.verticalApertureKeys.empty()) {
            Fail(members.Path(),
                 "horizontalApertureKeys and verticalApertureKeys need one "
                 "entry per frame, or none");
        }
    }

    SceneBuilder builder_;
    std::map<std::string, Target, std::less<>> ids_;
    // Run in the order they were queued, so when several references are broken, the first one read
    // is the one reported. The entries capture this, so the reader must not be moved or copied
    // between queuing and running them.
    std::vector<std::function<void()>> fixups_;
};

}  // namespace

// Stops at the builder, so a caller can still change the scene before laying it out. On failure
// the builder is empty and the error says why; on success the error is empty.
SceneParseResult ParseSceneJson(std::string_view text) noexcept {
    try {
        Json document = Json::parse(text.begin(), text.end());
        return SceneParseResult{SceneReader().Read(document), {}};
    } catch (const Json::parse_error& error) {
        // The specific handlers must stay above the one for std::exception, which would otherwise
        // catch parse errors and replace their message prefix with its general one.
        return SceneParseResult{std::nullopt, std::string("not valid JSON: ") + error.what()};
    } catch (const SceneFormatError& error) {
        return SceneParseResult{std::nullopt, error.what()};
    } catch (const std::exception& error) {
        return SceneParseResult{std::nullopt,
                                std::string("cannot read the scene: ") + error.what()};
    } catch (...) {
        return SceneParseResult{std::nullopt, "cannot read the scene"};
    }
}

// Keeps the two stages apart in the message: an error from parsing is passed on as it is, and one
// thrown while building the layout gets its own prefix.
SceneReadResult ReadSceneJson(std::string_view text) noexcept {
    try {
        SceneParseResult parsed = ParseSceneJson(text);
        if (!parsed.builder) {
            return SceneReadResult{std::nullopt, std::move(parsed.error)};
        }
        return SceneReadResult{parsed.builder->Build(), {}};
    } catch (const std::exception& error) {
        return SceneReadResult{std::nullopt,
                               std::string("cannot lay out the scene: ") + error.what()};
    } catch (...) {
        return SceneReadResult{std::nullopt, "cannot lay out the scene"};
    }
}

SceneReadResult ReadSceneFile(const std::string& path) noexcept {
    try {
        // Binary mode hands the bytes to the parser as they are in the file, without newline
        // translation, so positions in parse errors match the file on any platform.
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            return SceneReadResult{std::nullopt, "cannot open " + path};
        }
        std::ostringstream text;
        // An empty file leaves the text empty, and the parser then reports it as invalid JSON.
        text << file.rdbuf();
        SceneReadResult result = ReadSceneJson(text.str());
        if (!result.scene) {
            // Only this function knows the path, so it puts it in front of errors from parsing and
            // layout. The two messages built elsewhere in this function name the path themselves.
            result.error = path + ": " + result.error;
        }
        return result;
    } catch (...) {
        return SceneReadResult{std::nullopt, "cannot read " + path};
    }
}

}  // namespace hostscene
