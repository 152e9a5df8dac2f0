// Host records at their limits: counts of 0 and 2^31 with null arrays, arrays shorter than
// what other fields refer to, NaN and infinite floats. The export writes what it can and
// never crashes; what it reports as written real USD reads.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "host/records.h"
#include "limit_scene.h"
#include "support/export_fixture.h"

namespace {

using namespace reliability;
using hostscene::OwnedScene;

// The one status besides 0 that ExportBent accepts. It has the same bits as kHuge, but one is a
// result and the other a count.
constexpr uint32_t kFailure = 0x80000000u;
// 2147483648, one more than an int32_t can hold, so a count narrowed to a signed 32-bit value
// would turn negative. The shift is done on an unsigned 1 to stay defined.
constexpr uint32_t kHuge = 1u << 31;

struct RecordBend {
    const char* name;
    // Runs on the finished records, not on the builder, so it can set pointers and counts that
    // contradict each other. The handles say which records to change.
    std::function<void(OwnedScene&, const LimitScene&)> bend;
    bool usdCheck;  // a sample of the cases also goes through real USD
};

class RecordLimitTest : public test_support::ExportFixture,
                        public testing::WithParamInterface<RecordBend> {
  protected:
    // The base fixture's builder exists before handles_ is initialised, so the scene can be added
    // here; each test then gets its own copy to bend.
    RecordLimitTest() : handles_(AddLimitScene(builder)) {}

    // Exports the bent scene in both formats; `mustSucceed` asks for status 0.
    void ExportBent(bool mustSucceed) {
        // Built and bent once, so both formats are exported from the same records.
        OwnedScene scene = BuildScene();
        GetParam().bend(scene, handles_);
        for (const char* name : {"limits.usda", "limits.usdc"}) {
            const std::string path = OutputPath(name);
            const uint32_t status = Export(scene, path);
            if (mustSucceed) {
                // EXPECT rather than ASSERT, so a failure in the text format still lets the crate
                // format run.
                EXPECT_EQ(status, 0u) << name;
            } else {
                // A refusal is fine here, but a third status is not. The value is printed because
                // the condition alone would not show it.
                EXPECT_TRUE(status == 0 || status == kFailure) << name << ": " << status;
            }
            // After a refusal there is no file to check, so the read is tied to status 0 as well
            // as to the case's own flag.
            if (status == 0 && GetParam().usdCheck) ExpectUsdReads(path);
        }
    }

    LimitScene handles_;
};

// A null array with a count of 2^31 reads as empty.
const RecordBend kNullArrays[] = {
    {"MeshPoints",
     [](OwnedScene& s, const LimitScene& h) {
         // The face indices, the blend shape and the influences stay as they were, so indices 0 to
         // 3 now refer to points that read as absent.
         HostMesh* m = s.MutableMesh(h.mesh);
         m->points = nullptr;
         m->pointCount = kHuge;
     },
     true},
    {"MeshTopology",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         // The two per-face material entries stay behind and now describe faces that the mesh no
         // longer has.
         m->faceVertexIndices = nullptr;
         m->faceVertexIndexCount = kHuge;
         m->holeIndices = nullptr;
         m->holeIndexCount = kHuge;
     },
     false},
    {"MeshNormals",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         m->normals = nullptr;
         m->normalCount = kHuge;
         m->normalIndices = nullptr;
         m->normalIndexCount = kHuge;
     },
     false},
    {"MeshUvSets",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         m->uvSets = nullptr;
         m->uvSetCount = kHuge;
     },
     false},
    {"UvSetArrays",
     [](OwnedScene& s, const LimitScene& h) {
         // Only the first UV set is bent; the second keeps its single coordinate.
         HostUvSet* uv = Bend(s.Mesh(h.mesh)->uvSets);
         uv->uvs = nullptr;
         uv->uvCount = kHuge;
         uv->indices = nullptr;
         uv->indexCount = kHuge;
     },
     false},
    {"MeshMaterialSlots",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         m->materialIndices = nullptr;
         m->materialSlotCount = kHuge;
         m->faceMaterials = nullptr;
         m->faceMaterialCount = kHuge;
     },
     false},
    {"MeshBlendShapes",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         // The motion's weights still point at the shape record, which no mesh lists any more.
         m->blendShapes = nullptr;
         m->blendShapeCount = kHuge;
     },
     false},
    {"BlendShapeArrays",
     [](OwnedScene& s, const LimitScene& h) {
         HostBlendShape* shape = Bend(s.Mesh(h.mesh)->blendShapes);
         shape->offsets = nullptr;
         shape->offsetCount = kHuge;
         shape->pointIndices = nullptr;
         shape->pointIndexCount = kHuge;
     },
     false},
    {"MeshInfluences",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         // The mesh keeps its skeleton and its influencesPerPoint of 1, so it is still bound to a
         // skeleton but has no influence data.
         m->influenceJoints = nullptr;
         m->influenceJointCount = kHuge;
         m->influenceWeights = nullptr;
         m->influenceWeightCount = kHuge;
     },
     true},
    {"NodeChildren",
     [](OwnedScene& s, const LimitScene& h) {
         HostNode* n = s.MutableNode(h.body);
         // Body has no child nodes in the limit scene, so reading the array as empty loses nothing
         // else; its mesh is attached, not a child.
         n->children = nullptr;
         n->childCount = kHuge;
     },
     false},
    {"NodeAnimationKeys",
     [](OwnedScene& s, const LimitScene& h) {
         HostNodeAnimation* a = Bend(s.Node(h.body)->animation);
         a->keys.keys = nullptr;
         a->keys.count = kHuge;
     },
     false},
    {"SkeletonMotions",
     [](OwnedScene& s, const LimitScene& h) {
         HostSkeleton* k = s.MutableSkeleton(h.skeleton);
         k->motions = nullptr;
         k->motionCount = kHuge;
     },
     false},
    {"MotionFrames",
     [](OwnedScene& s, const LimitScene& h) {
         HostMotion* m = Bend(s.Skeleton(h.skeleton)->motions);
         m->jointFrames = nullptr;
         m->jointFrameCount = kHuge;
         m->blendShapeFrames = nullptr;
         m->blendShapeFrameCount = kHuge;
         m->rootKeys.keys = nullptr;
         m->rootKeys.count = kHuge;
     },
     true},
    {"FrameSamplesAndWeights",
     [](OwnedScene& s, const LimitScene& h) {
         // Bends the first of the two frames only, so an emptied frame is followed by an intact
         // one at frame 4.
         const HostMotion* m = s.Skeleton(h.skeleton)->motions;
         HostJointFrame* joints = Bend(m->jointFrames);
         joints->samples = nullptr;
         joints->sampleCount = kHuge;
         HostBlendShapeFrame* weights = Bend(m->blendShapeFrames);
         weights->weights = nullptr;
         weights->weightCount = kHuge;
     },
     false},
    {"LightKeys",
     [](OwnedScene& s, const LimitScene& h) {
         HostLight* l = s.MutableLight(h.light);
         // One keyCount serves all three arrays, so they are nulled together.
         l->keyFrames = nullptr;
         l->keyIntensities = nullptr;
         l->keyColors = nullptr;
         l->keyCount = kHuge;
     },
     false},
    {"CameraFrames",
     [](OwnedScene& s, const LimitScene& h) {
         HostCamera* c = s.MutableCamera(h.camera);
         c->focalLengthKeys = nullptr;
         c->focusDistanceKeys = nullptr;
         c->fStopKeys = nullptr;
         c->horizontalApertureKeys = nullptr;
         c->verticalApertureKeys = nullptr;
         c->frameCount = kHuge;
         // The horizontal aperture keys have a count apart from frameCount, so both must be set
         // for all five arrays to claim a huge length.
         c->horizontalApertureKeyCount = kHuge;
     },
     true},
    {"SceneMaterials",
     [](OwnedScene& s, const LimitScene&) {
         HostScene* scene = s.MutableScene();
         // The mesh's material slots still hold indices 0 and 1, which now refer into an empty
         // list.
         scene->materials = nullptr;
         scene->materialCount = kHuge;
     },
     false},
    {"MaterialArrays",
     [](OwnedScene& s, const LimitScene&) {
         HostMaterial* m = s.MutableMaterial(0);
         m->textures = nullptr;
         m->textureCount = kHuge;
         m->parameters = nullptr;
         // This count is signed, so 2^31 does not fit and the largest int32_t, 2147483647, stands
         // in for it.
         m->parameterCount = std::numeric_limits<int32_t>::max();
         m->keyFrames = nullptr;
         m->keyFrameCount = kHuge;
         m->opacityKeys = nullptr;
         m->opacityKeyCount = kHuge;
         m->diffuseColorKeys = nullptr;
         m->diffuseColorKeyCount = kHuge;
     },
     false},
};

// Passing true demands status 0 in both formats: a null array must not make the export refuse the
// scene.
TEST_P(RecordLimitTest, NullArraysWithHugeCountsReadAsEmpty) { ExportBent(true); }

// Each case runs as its own test, named after its entry, so a crash or failure points at one
// record array.
INSTANTIATE_TEST_SUITE_P(NullArrays, RecordLimitTest, testing::ValuesIn(kNullArrays),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts of 0 over arrays that are there, and arrays shorter than other fields refer to.
class InconsistentRecordTest : public RecordLimitTest {};

// Unlike the table above, these entries may be refused, so a case marked for the USD check is read
// back only if the export reports 0.
const RecordBend kInconsistent[] = {
    {"EveryCountZero",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         // The pointers stay valid and only the counts change, so an exporter that tests the
         // pointer instead of the count would still read the data.
         m->pointCount = m->faceVertexIndexCount = m->normalCount = m->uvSetCount = 0;
         m->materialSlotCount = m->faceMaterialCount = m->blendShapeCount = 0;
         m->influenceJointCount = m->influenceWeightCount = 0;
         s.MutableSkeleton(h.skeleton)->motionCount = 0;
         s.MutableLight(h.light)->keyCount = 0;
         s.MutableCamera(h.camera)->frameCount = 0;
         s.MutableMaterial(0)->textureCount = 0;
         // The signed count goes below zero, to -2147483648, which a cast to unsigned would turn
         // into 2^31.
         s.MutableMaterial(0)->parameterCount = std::numeric_limits<int32_t>::min();
         s.MutableScene()->materialCount = 0;
     },
     true},
    {"IndicesBeyondTheirArrays",
     [](OwnedScene& s, const LimitScene& h) {
         const HostMesh* m = s.Mesh(h.mesh);
         int32_t* faces = Bend(m->faceVertexIndices);
         // The indices were 0, 1, 2, 0, 2, 3 over four points. They become 0, 1000, 2, 0, -7, 3,
         // so each triangle has one bad corner: one past the end, the other negative.
         faces[1] = 1000;
         faces[4] = -7;
         // The mesh has a single normal, so 0 is the only index in range.
         Bend(m->normalIndices)[2] = 99;
         Bend(m->uvSets->indices)[0] = std::numeric_limits<int32_t>::max();
         // The mesh has two triangles, so only 0 and 1 name a face.
         Bend(m->holeIndices)[0] = 12345;
         Bend(m->faceMaterials)[1] = 77;     // no such slot
         Bend(m->materialIndices)[0] = 500;  // no such material
         // This was 2, the only point the shape moves; a check against the upper bound alone would
         // let -1 through.
         Bend(m->blendShapes->pointIndices)[0] = -1;
     },
     true},
    {"CountsShorterThanReferred",
     [](OwnedScene& s, const LimitScene& h) {
         HostMesh* m = s.MutableMesh(h.mesh);
         // The triangles have six corners, so four of them are left without a normal index.
         m->normalIndexCount = 2;
         Bend(m->uvSets)->indexCount = 1;
         m->faceMaterialCount = 1;
         // Four points with one influence each need four joints and four weights. Here there are
         // three joints and one weight, so the two arrays disagree with the points and with each
         // other.
         m->influenceWeightCount = 1;
         m->influenceJointCount = 3;
         // The shape's point index array keeps its one entry, which now has no offset to go with
         // it.
         Bend(m->blendShapes)->offsetCount = 0;
         m->faceVertexIndexCount = 5;  // a partial triangle
     },
     false},
    {"InfluencesPerPointAtTheLimits",
     [](OwnedScene& s, const LimitScene& h) {
         // Multiplied by the four points this gives 8589934588, which overflows 32 bits, so a size
         // check done in 32-bit arithmetic would compare the wrong number.
         s.MutableMesh(h.mesh)->influencesPerPoint = std::numeric_limits<int32_t>::max();
     },
     false},
    {"NegativeInfluencesPerPoint",
     [](OwnedScene& s, const LimitScene& h) { s.MutableMesh(h.mesh)->influencesPerPoint = -4; },
     false},
    {"NullReferencesInMotions",
     [](OwnedScene& s, const LimitScene& h) {
         const HostMotion* m = s.Skeleton(h.skeleton)->motions;
         // Only the first sample of the first frame loses its joint; the others still name theirs.
         Bend(m->jointFrames->samples)->joint = nullptr;
         Bend(m->blendShapeFrames->weights)->blendShape = nullptr;
         HostMesh* mesh = s.MutableMesh(h.mesh);
         Bend(mesh->influenceJoints)[1] = nullptr;
         // The influences remain, so the mesh has joints and weights but no skeleton to look them
         // up in.
         mesh->skeleton = nullptr;
     },
     false},
    {"UvSetIndexAndKindsOutOfRange",
     [](OwnedScene& s, const LimitScene& h) {
         HostMaterial* material = s.MutableMaterial(0);
         Bend(material->textures)->uvSetIndex = 0xFFFFFFFFu;
         // The casts store numbers that the enums do not name, so code that switches on them has
         // to cope with no case matching.
         Bend(material->textures)->channel = static_cast<HostTextureChannel>(0xFFFFFFFFu);
         material->kind = static_cast<HostMaterialKind>(0xFFFFFFFFu);
         material->uvSpaceIndex = std::numeric_limits<int32_t>::min();
         s.MutableLight(h.light)->type = static_cast<HostLightType>(-1);
         s.MutableNode(h.body)->kind = static_cast<HostObjectKind>(0x7FFFFFFF);
     },
     false},
    {"LastFramesAtTheLimit",
     [](OwnedScene& s, const LimitScene& h) {
         // A 32-bit counter that ran up to and including this frame would wrap to 0 and never
         // finish. The case passes only if the export ends without stepping through frames that
         // way.
         s.MutableScene()->endFrame = 0xFFFFFFFFu;
         // Bends the second key, so the frames go from 0 and 4 to 0 and 4294967295 and stay in
         // ascending order.
         Bend(s.Node(h.body)->animation->keys.keys)[1].frame = 0xFFFFFFFFu;
         Bend(s.Skeleton(h.skeleton)->motions->jointFrames)[1].frame = 0xFFFFFFFFu;
         Bend(s.Light(h.light)->keyFrames)[1] = 0xFFFFFFFFu;
     },
     true},
};

// The separate class keeps the tables apart: googletest runs every test of a suite with every
// instantiation of it, so under RecordLimitTest these cases would also have to meet the status 0
// demand.
TEST_P(InconsistentRecordTest, ExportEndsWithAStatus) { ExportBent(false); }

INSTANTIATE_TEST_SUITE_P(Inconsistent, InconsistentRecordTest, testing::ValuesIn(kInconsistent),
                         [](const auto& info) { return std::string(info.param.name); });

// Every float the host gives set to one value that is not finite.
class NonFiniteFloatTest : public test_support::ExportFixture,
                           public testing::WithParamInterface<float> {
  protected:
    NonFiniteFloatTest() : handles_(AddLimitScene(builder)) {}

    static void FillTransform(HostTransform& t, float v) {
        t.uniformScale = v;
        for (float& f : t.scale) f = v;
        for (float& f : t.rotation) f = v;
        for (float& f : t.translation) f = v;
    }

    // In arrays one element is set and its neighbours stay finite, so bad and good values sit side
    // by side. The fixed positions rely on the array lengths chosen in AddLimitScene.
    void Poison(OwnedScene& s, float v) const {
        for (hostscene::NodeId id : {handles_.root, handles_.rig, handles_.hip, handles_.spine,
                                     handles_.body, handles_.lamp}) {
            HostNode* node = s.MutableNode(id);
            FillTransform(node->transform, v);
            for (float& f : node->bindMatrix) f = v;
            for (float& f : node->pivot) f = v;
        }
        // The key at frame 0 stays finite, so the track runs from a usable transform to one that
        // is not. The root keys below are treated the same way.
        FillTransform(Bend(s.Node(handles_.body)->animation->keys.keys)[1].transform, v);
        HostMesh* mesh = s.MutableMesh(handles_.mesh);
        // Point 1 of four; an extent computed over all the points has to cope with it.
        for (float& f : Bend(mesh->points)[1]) f = v;
        for (float& f : Bend(mesh->normals)[0]) f = v;
        for (float& f : Bend(mesh->uvSets->uvs)[2]) f = v;
        // Belongs to point 0, which has no other influence, so its weights cannot be normalised to
        // a finite sum.
        Bend(mesh->influenceWeights)[0] = v;
        for (float& f : Bend(mesh->blendShapes->offsets)[0]) f = v;
        SetHostMeshPivot(*mesh, {v, v, v});
        const HostMotion* motion = s.Skeleton(handles_.skeleton)->motions;
        // The first sample of the frame at 4, which is the hip's; the spine's sample stays finite.
        HostJointSample* sample = Bend(motion->jointFrames[1].samples);
        for (float& f : sample->translation) f = v;
        for (float& f : sample->rotation) f = v;
        for (float& f : sample->scale) f = v;
        Bend(motion->blendShapeFrames[1].weights)->weight = v;
        FillTransform(Bend(motion->rootKeys.keys)[1].transform, v);
        // The dome light gets the same values as the spot light, including cone and size fields.
        for (hostscene::LightId id : {handles_.light, handles_.dome}) {
            HostLight* light = s.MutableLight(id);
            light->intensity = light->radius = light->width = light->height = v;
            light->coneAngle = light->innerConeAngle = light->falloff = v;
            for (float& f : light->color) f = v;
        }
        Bend(s.Light(handles_.light)->keyIntensities)[1] = v;
        HostCamera* camera = s.MutableCamera(handles_.camera);
        camera->focalLength = camera->fStop = camera->focusDistance = v;
        // The middle of three focal lengths, 50, is replaced, and below it the last of three
        // horizontal apertures.
        Bend(camera->focalLengthKeys)[1] = v;
        Bend(camera->horizontalApertureKeys)[2] = v;
        HostMaterial* material = s.MutableMaterial(0);
        // Setting one component of each vector means that a check of the first component alone
        // would miss some of them.
        material->opacity[0] = material->diffuseColor[1] = material->uvTransforms[0][2] = v;
        Bend(material->parameters)[1].value[3] = v;
        Bend(material->opacityKeys)[1] = v;
        HostScene* scene = s.MutableScene();
        for (float& f : scene->ambientLightColor) f = v;
        scene->indirectDiffuseScale = v;
    }

    LimitScene handles_;
};

// Non-finite floats are data to be written, not a reason to refuse, so status 0 is required in
// both formats.
TEST_P(NonFiniteFloatTest, ExportWritesThemAsUsdReadsThem) {
    OwnedScene scene = BuildScene();
    Poison(scene, GetParam());
    for (const char* name : {"floats.usda", "floats.usdc"}) {
        const std::string path = OutputPath(name);
        ASSERT_EQ(Export(scene, path), 0u) << name;
        ExpectUsdReads(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, NonFiniteFloatTest,
                         testing::Values(std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity()),
                         [](const auto& info) {
                             const float v = info.param;
                             // NaN is tested first because it compares false with everything: by
                             // the sign test alone it would be called MinusInf, a name already
                             // taken, and googletest rejects duplicates.
                             return std::string(std::isnan(v) ? "NaN" : v > 0 ? "Inf" : "MinusInf");
                         });

}  // namespace
