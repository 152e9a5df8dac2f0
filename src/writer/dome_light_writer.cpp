/*
 * Defines a dome light prim at a fixed child name below the parent and fills it from a private
 * copy of the host node whose rotations are already turned. The copy goes first to the transform
 * writer and then to the shared light writer, so static and keyed transforms carry the same turn.
 * The shared writer also raises the stage writer's end frame.
 */
#include "writer/dome_light_writer.h"

#include <vector>

#include "host/counted_array.h"
#include "host/light.h"
#include "usd/gf/quat.h"
#include "usd/sdf/value_type_name.h"
#include "usd/usdLux/dome_light.h"
#include "usd/usdLux/tokens.h"
#include "writer/light_attributes.h"
#include "writer/rtx_attribute_tokens.h"
#include "writer/transform_writer.h"

namespace exporter {
namespace {

constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kDomeScale = 400.0f;

const TfToken& DomeLightName() {
    static const TfToken name("DomeLight");
    return name;
}

// The node as the dome light is written: a copy whose static transform and key
// transforms are turned. The host's records are left as they are.
class TurnedNode {
  public:
    // For an animated node, node_ ends up pointing at this object's own animation_ and keys_, so
    // the object must outlive every use of Node(). Only the key array and its count are carried
    // over from the host's animation.
    explicit TurnedNode(const HostNode& node) : node_(node) {
        AdjustDomeLightOrientation(node_.transform);
        if (node.animation == nullptr) {
            return;
        }
        const auto keys = HostArray(node.animation->keys.keys, node.animation->keys.count);
        keys_.assign(keys.begin(), keys.end());
        for (HostTransformKey& key : keys_) {
            AdjustDomeLightOrientation(key.transform);
        }
        animation_.keys.keys = keys_.data();
        animation_.keys.count = static_cast<uint32_t>(keys_.size());
        node_.animation = &animation_;
    }
    TurnedNode(const TurnedNode&) = delete;
    TurnedNode& operator=(const TurnedNode&) = delete;

    const HostNode& Node() const { return node_; }

  private:
    HostNode node_;
    std::vector<HostTransformKey> keys_;
    HostNodeAnimation animation_{};
};

}  // namespace

// The host stores x, y, z, w while GfQuatf takes the real part first. The identity (0, 0, 0, 1)
// becomes about (0, 0, -0.7071, 0.7071). Each call adds another turn, so a transform must pass
// through once.
void AdjustDomeLightOrientation(HostTransform& transform) {
    float(&xyzw)[4] = transform.rotation;
    const GfQuatf rotation(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    const GfQuatf quarterTurn(kHalfSqrt2, 0.0f, 0.0f, -kHalfSqrt2);
    const GfQuatf turned = rotation * quarterTurn;
    xyzw[0] = turned.GetImaginary()[0];
    xyzw[1] = turned.GetImaginary()[1];
    xyzw[2] = turned.GetImaginary()[2];
    xyzw[3] = turned.GetReal();
}

SdfPath WriteDomeLight(StageWriter& writer, const HostLight* domeLight, const HostNode* node,
                       const SdfPath& parent) {
    if (domeLight == nullptr || node == nullptr) {
        return SdfPath();
    }
    const SdfPath path = parent.AppendChild(DomeLightName());
    const UsdLuxDomeLight dome = UsdLuxDomeLight::Define(writer.stage, path);
    if (dome) {
        writer.pathRegistry.MarkUsed(path);
    }
    const TurnedNode turned(*node);

    // For an IntensityOnly record WriteLightAttributes returns before its transform step, so the
    // static transform is written here; for other types it is cleared and written again there.
    const UsdGeomXformable xformable(dome.GetPrim());
    if (xformable) {
        xformable.ClearXformOpOrder();
        WriteXformOps(xformable, turned.Node().transform, UsdTimeCode::Default());
    }
    dome.CreateTextureFormatAttr(VtValue(UsdLuxTokens->latlong), false);
    const UsdAttribute textureFile = dome.CreateTextureFileAttr();
    if (domeLight->textureFile != nullptr) {
        textureFile.Set(SdfAssetPath(domeLight->textureFile));
    }
    // With a dome setting of 1, a host intensity of 2 is written as 800.
    WriteLightAttributes(dome, *domeLight, turned.Node(), writer.endFrame,
                         writer.lightSettings.dome * kDomeScale);

    // The environment lights the scene without being seen behind it.
    const UsdAttribute primaryRay =
        dome.GetPrim().CreateAttribute(RtxAttributeTokens->visibleInPrimaryRay,
                                       SdfValueTypeNames->Bool, true, SdfVariability::Varying);
    primaryRay.Set(false);
    return path;
}

}  // namespace exporter
