#pragma once

#include <memory>
#include <vector>

#include "usd/gf/matrix4d.h"
#include "usd/sdf/path.h"
#include "usd/tf/token.h"
#include "usd/usdSkel/skeleton.h"
#include "usd/vt/array.h"
#include "writer/record_writer.h"

struct HostMotion;
struct HostNode;

namespace exporter {

// Writes a HostSkeleton as the Skeleton prim of a skeleton sub-layer (joints as UsdSkel
// joint paths, rest and bind transforms), records its joints in the export context for the
// motions and meshes, and writes each motion's sub-layer and combination layer.
class SkelStageWriter : public SpecStageWriter {
  public:
    explicit SkelStageWriter(std::shared_ptr<StageWriterProxy> proxy);

    // `record` is a HostSkeleton. Returns the Skeleton prim's path; the empty path for a
    // null record, a null root joint or name, or a joint tree that is no tree.
    SdfPath Write(const void* record, SdfPath parent) override;

    // Appends the joint tree below `joint`, depth first and parents first, to the four
    // sequences; a joint without a name is left out with its subtree. False, appending
    // nothing, for joints that form no tree.
    bool CollectJoints(const HostNode* joint, VtArray<TfToken>& tokens,
                       VtArray<GfMatrix4d>& bindTransforms, VtArray<GfMatrix4d>& restTransforms,
                       std::vector<const HostNode*>& order);

    // The motion's sub-layer and its combination layer beside the skeleton sub-layer
    // (defined in motion_sub_layers.cpp). False when the combination layer could not be
    // made.
    bool WriteMotionLayers(UsdSkelSkeleton skeleton, const HostMotion* motion);
};

}  // namespace exporter
