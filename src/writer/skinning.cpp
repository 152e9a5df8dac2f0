/*
 * Binds a mesh to its skeleton and writes the joint indices and weights that deform it. The
 * binding needs the skeleton's registered path, and the primvars need the joint order recorded
 * when the skeleton was written, so skeletons come first. Host influences name joints by pointer;
 * a map from pointer to position in that order turns them into the integers UsdSkel expects.
 * Influence data that fails a check is reported and leaves the mesh without skinning primvars.
 */
#include "writer/skinning.h"

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/tf/diagnostic.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/tokens.h"
#include "writer/host_value_arrays.h"
#include "writer/joint_lookup.h"

namespace exporter {
namespace {

// UsdSkel reads influencesPerPoint joints and weights per point, in point order; any other
// length would shift every point after the first one short of them.
bool HasInfluencesForEveryPoint(const HostMesh& mesh, size_t jointCount, size_t weightCount) {
    if (mesh.influencesPerPoint <= 0) {
        return false;
    }
    // Widened before multiplying, so a large mesh cannot overflow 32 bits. With 100 points and 4
    // influences each, both arrays must hold exactly 400 entries.
    const uint64_t expected =
        static_cast<uint64_t>(mesh.pointCount) * static_cast<uint64_t>(mesh.influencesPerPoint);
    return jointCount == expected && weightCount == expected;
}

}  // namespace

void BuildJointIndexMap(const std::vector<const HostNode*>& jointOrder, JointIndexMap& map) {
    map.reserve(map.size() + jointOrder.size());
    for (size_t i = 0; i < jointOrder.size(); ++i) {
        // Adds to what the map already holds; a joint listed twice keeps its last position.
        map[jointOrder[i]] = i;
    }
}

// For the joint order hip, knee, foot, the influences knee, null, hip give 1, 0, 0. One joint
// missing from the map voids the whole result, so no partial array is returned.
std::optional<VtIntArray> BuildJointIndices(std::span<const HostNode* const> influenceJoints,
                                            const JointIndexMap& jointIndices) {
    const JointLookup lookup(jointIndices);
    // Sized once and written in place; an influence without a joint keeps index 0.
    std::vector<int> out(influenceJoints.size());
    for (size_t i = 0; i < influenceJoints.size(); ++i) {
        const HostNode* joint = influenceJoints[i];
        if (joint == nullptr) {
            continue;
        }
        const std::optional<size_t> found = lookup.Find(joint);
        if (!found) {
            return std::nullopt;
        }
        out[i] = static_cast<int>(*found);
    }
    return VtIntArray(std::move(out));
}

void WriteSkeletonBinding(const MeshTarget& target, const UsdPrim& meshPrim, const HostMesh& mesh) {
    SdfPath skeletonPath;
    // A mesh without a skeleton, or with one that has no registered path, is left unbound and
    // nothing is reported.
    if (mesh.skeleton == nullptr || !target.registry.FindPath(mesh.skeleton, skeletonPath)) {
        return;
    }
    const UsdSkelBindingAPI binding = UsdSkelBindingAPI::Apply(meshPrim);
    binding.CreateSkeletonRel().AddTarget(skeletonPath);
    binding.CreateSkinningMethodAttr().Set(UsdSkelTokens->classicLinear);
}

bool WriteSkinningPrimvars(const ExportContext& context, const UsdPrim& meshPrim,
                           const HostMesh& mesh) {
    const auto influenceJoints = HostArray(mesh.influenceJoints, mesh.influenceJointCount);
    // No influences means an unskinned mesh, which counts as success.
    if (influenceJoints.empty()) {
        return true;
    }
    const auto influenceWeights = HostArray(mesh.influenceWeights, mesh.influenceWeightCount);
    if (!HasInfluencesForEveryPoint(mesh, influenceJoints.size(), influenceWeights.size())) {
        TfRuntimeError("Skinned mesh <" + meshPrim.GetPath().GetString() +
                       "> does not give every point its influences: no skinning");
        return false;
    }
    const auto& jointOrders = context.skeletonJointOrder;
    // Uses find because the context is const and a missing entry must be told apart from an empty
    // order.
    const auto order = jointOrders.find(mesh.skeleton);
    if (order == jointOrders.end()) {
        TfRuntimeError("Skinned mesh <" + meshPrim.GetPath().GetString() +
                       "> names a skeleton that was not written before it: no skinning");
        return false;
    }
    JointIndexMap jointIndices;
    BuildJointIndexMap(order->second, jointIndices);
    std::optional<VtIntArray> indices = BuildJointIndices(influenceJoints, jointIndices);
    if (!indices) {
        TfRuntimeError("Skinned mesh <" + meshPrim.GetPath().GetString() +
                       "> has an influence on a joint outside its skeleton: no skinning");
        return false;
    }
    // Applied only after every check has passed, so a refused mesh does not get the binding schema
    // from this function.
    const UsdSkelBindingAPI binding = UsdSkelBindingAPI::Apply(meshPrim);
    // False asks for per-point rather than constant values, and the element size tells readers how
    // many consecutive entries belong to one point. Indices and weights need the same size, as
    // they are paired entry by entry.
    binding.CreateJointIndicesPrimvar(false, mesh.influencesPerPoint)
        .Set(VtValue(std::move(*indices)));
    binding.CreateJointWeightsPrimvar(false, mesh.influencesPerPoint)
        .Set(VtValue(ToFloatArray(influenceWeights)));
    return true;
}

}  // namespace exporter
