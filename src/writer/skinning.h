#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "usd/usd/prim.h"
#include "usd/vt/value.h"
#include "writer/core_names.h"
#include "writer/export_context.h"
#include "writer/mesh_target.h"

struct HostMesh;
struct HostNode;

namespace exporter {

using JointIndexMap = std::unordered_map<const HostNode*, size_t>;

// Each joint of `jointOrder` mapped to its index; a joint listed twice keeps its later
// index. `map` is filled as given (callers pass it empty).
void BuildJointIndexMap(const std::vector<const HostNode*>& jointOrder, JointIndexMap& map);

// One joint index per influence, in order: the joint's index, 0 for a null entry. Nothing
// when an entry is not a joint of the map.
std::optional<VtIntArray> BuildJointIndices(std::span<const HostNode* const> influenceJoints,
                                            const JointIndexMap& jointIndices);

// Binds the mesh to its skeleton when the skeleton has a registered prim: SkelBindingAPI,
// the skeleton relationship and the classic linear skinning method. Nothing otherwise.
void WriteSkeletonBinding(const MeshTarget& target, const UsdPrim& meshPrim, const HostMesh& mesh);

// The vertex-interpolated joint-index and joint-weight primvars of a skinned mesh, the
// influences per point as their element size. A mesh whose skeleton has no joint order in
// the export context, whose influences name a joint outside it, or whose joints or weights
// are not influencesPerPoint for every point gets neither (and a runtime error is posted);
// false then. True when written or when the mesh has no influences.
bool WriteSkinningPrimvars(const ExportContext& context, const UsdPrim& meshPrim,
                           const HostMesh& mesh);

}  // namespace exporter
