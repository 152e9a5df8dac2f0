// The sample character's mesh, exported to both file formats and read back by real USD.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/counted_array.h"
#include "host/records.h"
#include "host/scene/sample_scene.h"
#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "writer/status.h"

namespace exporter {
namespace {

using Json = nlohmann::json;

// Prim() compares whole path strings, so the sample scene has to keep its mesh at exactly this
// path. The blend shape and subset paths further down are built by appending to it.
const std::string kMesh = "/Root/Hero/Hero/Body/BodyMesh";

// Scans the prim list for an exact path. A miss records a failure but does not stop the test, and
// the null value it returns throws on the next at(), so callers that go on reading should assert
// on it first. The result refers into `stage`, which must outlive it.
const Json& Prim(const Json& stage, const std::string& path) {
    for (const Json& prim : stage.at("prims")) {
        if (prim.at("path") == path) return prim;
    }
    static const Json missing;
    ADD_FAILURE() << "no prim " << path;
    return missing;
}

// Unlike Prim(), a miss is silent: a missing list and a missing entry both give null, so a test
// can assert that something is absent. Where an entry is expected, at() on the null throws and the
// test still fails.
const Json& Member(const Json& prim, const char* list, const std::string& name) {
    if (prim.contains(list)) {
        for (const Json& entry : prim.at(list)) {
            if (entry.at("name") == name) return entry;
        }
    }
    static const Json missing;
    return missing;
}

const Json& Attribute(const Json& prim, const std::string& name) {
    return Member(prim, "attributes", name);
}

// Targets as written: prepended ones, or the explicit list.
Json Targets(const Json& prim, const std::string& name) {
    const Json& rel = Member(prim, "relationships", name);
    // Null never equals an array of expected paths, so a missing relationship fails the comparison
    // instead of throwing.
    if (rel.is_null()) return Json();
    const Json& targets = rel.at("targets");
    return targets.is_object() ? targets.at("prepend") : targets;
}

// Copies host records into a vector, which Json turns into an array. Json compares integers by
// value, so a signed or unsigned element type makes no difference.
template <class T>
std::vector<T> Ints(std::span<const T> values) {
    return std::vector<T>(values.begin(), values.end());
}

// The parameter is the file extension, so both formats must meet the same expectations.
class MeshReadBackTest : public test_support::ExportFixture,
                         public ::testing::WithParamInterface<const char*> {
  protected:
    MeshReadBackTest() {
        // The builder is replaced and edited before BuildScene() lays out the records, so Export
        // sees the cleared indices. at(1) throws if a sample mesh has fewer than two UV sets.
        builder = hostscene::SampleSceneBuilder();
        // The second UV set maps through no indices.
        for (hostscene::MeshModel& mesh : builder.Scene().meshes) mesh.uvSets.at(1).indices.clear();
    }
};

TEST_P(MeshReadBackTest, RealUsdReadsTheMeshAsWritten) {
    SKIP_WITHOUT_USD_CHECK();
    const hostscene::OwnedScene scene = BuildScene();
    const std::string path = OutputPath(std::string("sample") + GetParam());
    ASSERT_EQ(Export(scene, path), static_cast<uint32_t>(kStatusSuccess));
    const test_support::UsdCheckResult real =
        test_support::RunUsdCheck(path, {"--json", "--strict"});
    ASSERT_EQ(real.status, 0) << real.errors;
    const Json stage = Json::parse(real.output);
    const Json& mesh = Prim(stage, kMesh);
    ASSERT_FALSE(mesh.is_null());
    EXPECT_EQ(mesh.at("type"), "Mesh");

    // Expected values come from the records that were exported, not from constants, so they follow
    // changes to the sample scene.
    const HostMesh& host = *scene.Mesh(hostscene::MeshId{0});
    const auto indices = HostArray(host.faceVertexIndices, host.faceVertexIndexCount);
    EXPECT_EQ(Attribute(mesh, "faceVertexIndices").at("default"), Json(Ints(indices)));
    // One 3 per triangle: 12 indices would give {3, 3, 3, 3}.
    EXPECT_EQ(Attribute(mesh, "faceVertexCounts").at("default"),
              Json(std::vector<int>(indices.size() / 3, 3)));
    EXPECT_EQ(Attribute(mesh, "points").at("default").size(), host.pointCount);
    EXPECT_EQ(Attribute(mesh, "extent").at("default").size(), 2u);

    const Json& st0 = Attribute(mesh, "primvars:st0");
    EXPECT_EQ(st0.at("typeName"), "texCoord2f[]");
    EXPECT_EQ(st0.at("metadata").at("interpolation"), "faceVarying");
    // The values keep the host's own count; the per-corner lookup is in the indices attribute.
    EXPECT_EQ(st0.at("default").size(), host.uvSets[0].uvCount);
    EXPECT_EQ(Attribute(mesh, "primvars:st0:indices").at("default"),
              Json(Ints(HostArray(host.uvSets[0].indices, host.uvSets[0].indexCount))));
    EXPECT_EQ(Attribute(mesh, "primvars:st1").at("default").size(), host.uvSets[1].uvCount);
    EXPECT_TRUE(Attribute(mesh, "primvars:st1:indices").is_null());

    const Json& normals = Attribute(mesh, "primvars:normals");
    EXPECT_EQ(normals.at("typeName"), "normal3f[]");
    EXPECT_EQ(normals.at("metadata").at("interpolation"), "faceVarying");
    EXPECT_EQ(Attribute(mesh, "primvars:normals:indices").at("default"),
              Json(Ints(HostArray(host.normalIndices, host.normalIndexCount))));

    EXPECT_EQ(Attribute(mesh, "skel:blendShapes").at("default"), Json({"Belly", "Breathe"}));
    EXPECT_EQ(Targets(mesh, "skel:blendShapeTargets"),
              Json({kMesh + "/Belly", kMesh + "/Breathe"}));
    const Json& belly = Prim(stage, kMesh + "/Belly");
    EXPECT_EQ(belly.at("type"), "BlendShape");
    EXPECT_EQ(Attribute(belly, "pointIndices").at("default"),
              Json(Ints(HostArray(host.blendShapes[0].pointIndices,
                                  host.blendShapes[0].pointIndexCount))));
    EXPECT_EQ(Attribute(belly, "offsets").at("default").size(), host.blendShapes[0].offsetCount);

    // Joint indices follow the skeleton's joint order, a depth-first walk of its joints.
    std::unordered_map<const HostNode*, int> jointIndex;
    // Each step goes to the first child only, so the map is complete just for a skeleton that is a
    // single chain.
    for (const HostNode* joint = scene.Skeleton(hostscene::SkeletonId{0})->rootJoint;
         joint != nullptr; joint = joint->childCount > 0 ? joint->children : nullptr) {
        // The size is taken before the insertion, so the root gets 0 and its child 1.
        const int next = static_cast<int>(jointIndex.size());
        jointIndex[joint] = next;
    }
    std::vector<int> expectedJoints;
    for (const HostNode* joint : HostArray(host.influenceJoints, host.influenceJointCount)) {
        // at() throws for a joint outside the map and for a null one, so every influence of the
        // sample has to name a joint of the chain.
        expectedJoints.push_back(jointIndex.at(joint));
    }
    const Json& jointIndices = Attribute(mesh, "primvars:skel:jointIndices");
    EXPECT_EQ(jointIndices.at("default"), Json(expectedJoints));
    EXPECT_EQ(jointIndices.at("metadata").at("interpolation"), "vertex");
    EXPECT_EQ(jointIndices.at("metadata").at("elementSize"), host.influencesPerPoint);
    EXPECT_EQ(Attribute(mesh, "primvars:skel:jointWeights").at("default").size(),
              host.influenceWeightCount);
    EXPECT_EQ(Targets(mesh, "skel:skeleton"), Json({"/Root/Hero/Hero/HeroSkeleton"}));
    EXPECT_EQ(mesh.at("metadata").at("apiSchemas").at("prepend"), Json({"SkelBindingAPI"}));

    for (const char* material : {"Skin", "Cloth"}) {
        const Json& subset = Prim(stage, kMesh + "/" + material);
        EXPECT_EQ(subset.at("type"), "GeomSubset");
        EXPECT_EQ(Attribute(subset, "familyName").at("default"), "materialBind");
        EXPECT_FALSE(Attribute(subset, "indices").at("default").empty());
        EXPECT_EQ(Targets(subset, "material:binding"),
                  Json({std::string("/Root/Looks/") + material}));
    }
}

// Skips the dot, which a test name may not contain: ".usda" becomes "usda".
INSTANTIATE_TEST_SUITE_P(Formats, MeshReadBackTest, ::testing::Values(".usda", ".usdc"),
                         [](const auto& info) { return std::string(info.param + 1); });

}  // namespace
}  // namespace exporter
