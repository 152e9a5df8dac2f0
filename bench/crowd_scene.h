#pragma once

#include <cstdint>

#include "host/scene/scene_builder.h"

namespace bench {

// The sizes of the crowd; the defaults are the export benchmarks' middle crowd.
struct CrowdSize {
    const char* rootName = "Crowd";
    uint32_t nodes = 50000;
    uint32_t animatedStride = 10;  // every so many nodes carries transform keys
};

// A root node (`rootName`) with `nodes` child nodes side by side, each carrying a quad mesh of
// four points and two triangles with one normal per point and one indexed UV set; every
// `animatedStride`-th node has two transform keys. About two prims per node.
void AddCrowd(hostscene::SceneBuilder& builder, const CrowdSize& size = {});

// A chain of `depth` nested plain nodes below a root node `rootName`, which counts as the
// first.
void AddChain(hostscene::SceneBuilder& builder, uint32_t depth, const char* rootName = "Chain");

}  // namespace bench
