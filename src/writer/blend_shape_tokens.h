#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "usd/tf/token.h"
#include "writer/core_names.h"

struct HostBlendShape;
struct HostSkeleton;

namespace exporter {

// The token that names a blend-shape target both in its mesh's skel:blendShapes and in the
// blendShapes of every animation of the mesh's skeleton. UsdSkel pairs weight tracks with
// targets by these tokens alone, so mesh and animation must agree whichever of them is
// written first: the first to ask fixes the record's token for the rest of the export.
class BlendShapeTokens {
  public:
    // The target's valid name, or that name with "_0", "_1" ... when another target of the
    // same skeleton took it first. Always the same token for the same skeleton and record.
    // `target` is not null; `skeleton` may be (targets of an unskinned mesh).
    TfToken Get(const HostSkeleton* skeleton, const HostBlendShape* target);

  private:
    struct SkeletonTokens {
        std::unordered_map<const HostBlendShape*, TfToken> byTarget;
        std::unordered_set<std::string> taken;
        // Per valid name, the suffix to try next: every one below it is taken, so many
        // targets of one name cost no rescan.
        std::unordered_map<std::string, unsigned long long> nextSuffix;
    };
    std::unordered_map<const HostSkeleton*, SkeletonTokens> skeletons_;
};

}  // namespace exporter
