#pragma once

#include <memory>

#include "usd/sdf/path.h"
#include "writer/record_writer.h"

struct HostCamera;
struct HostLight;
struct HostMesh;
struct HostNode;
struct HostObject;

namespace exporter {

// Writes a tree of host nodes into the layer behind its proxy: Xforms with their
// transforms, lights, dome lights and cameras in the layer itself, each mesh in a
// referenced layer of its own, and each skeleton-root node as a referenced component layer.
class ComprehensiveStageWriter : public SpecStageWriter {
  public:
    explicit ComprehensiveStageWriter(std::shared_ptr<StageWriterProxy> proxy);

    // `record` is a HostNode; writes it and its subtree below `parent`, which is returned.
    SdfPath Write(const void* record, SdfPath parent) override;

    void WriteNodeTree(const HostNode* node, const SdfPath& parent);
    // One node; the path its children go below, or the empty path when it wrote nothing.
    SdfPath WriteNode(const HostNode* node, const SdfPath& parent);
    // The record attached to an Xform node at the node's prim path; the camera writer's
    // result for a camera, false otherwise.
    bool WriteAttachedObject(const HostNode* node, const HostObject* object, const SdfPath& path);

    SdfPath WriteLight(const HostLight* light, const HostNode* node, const SdfPath& parent);
    SdfPath WriteDomeLight(const HostLight* dome, const HostNode* node, const SdfPath& parent);
    bool WriteCamera(const HostCamera* camera, const SdfPath& path);

  private:
    void WriteSkeletonRoot(const HostNode* node, const SdfPath& parent);
    void WriteMesh(const HostMesh* mesh, const SdfPath& path);
};

}  // namespace exporter
