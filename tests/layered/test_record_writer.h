#pragma once

#include <memory>
#include <utility>

#include "host/scene.h"
#include "usd/usdGeom/xform.h"
#include "writer/prim_path_registry.h"
#include "writer/record_writer.h"

namespace exporter::layered_test {

// A per-aspect writer for the sub-layer tests: a HostNode becomes an Xform at its unique
// path below the parent; a node without a name writes nothing.
class XformAspectWriter : public SpecStageWriter {
  public:
    explicit XformAspectWriter(std::shared_ptr<StageWriterProxy> proxy)
        : SpecStageWriter(std::move(proxy)) {}

    SdfPath Write(const void* record, SdfPath parent) override {
        SdfPath path;
        if (!proxy->GetPathRegistry().RegisterUniquePath(static_cast<const HostNode*>(record),
                                                         parent, path)) {
            return SdfPath();
        }
        UsdGeomXform::Define(proxy->GetStage(), path);
        return path;
    }
};

}  // namespace exporter::layered_test
