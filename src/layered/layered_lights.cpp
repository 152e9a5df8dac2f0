#include "layered/layered_lights.h"

#include "usd/usdLux/cylinder_light.h"
#include "usd/usdLux/distant_light.h"
#include "usd/usdLux/rect_light.h"
#include "usd/usdLux/sphere_light.h"

namespace exporter {

SdfPath WriteLayeredLight(StageWriterProxy& /*proxy*/, const HostLight* /*light*/,
                          const HostNode* /*node*/, const SdfPath& /*parent*/) {
    return SdfPath();
}

SdfPath WriteLayeredDomeLight(StageWriterProxy& /*proxy*/, const HostLight* /*dome*/,
                              const HostNode* /*node*/, const SdfPath& /*parent*/) {
    return SdfPath();
}

bool WriteLayeredCamera(StageWriterProxy& /*proxy*/, const HostCamera* /*camera*/,
                        const SdfPath& /*path*/) {
    return false;
}

template <typename L>
void WriteBasicLightAttributes(L /*light*/, const HostLight* /*record*/, const HostNode* /*node*/) {
}

template void WriteBasicLightAttributes(UsdLuxCylinderLight, const HostLight*, const HostNode*);
template void WriteBasicLightAttributes(UsdLuxDistantLight, const HostLight*, const HostNode*);
template void WriteBasicLightAttributes(UsdLuxRectLight, const HostLight*, const HostNode*);
template void WriteBasicLightAttributes(UsdLuxSphereLight, const HostLight*, const HostNode*);

}  // namespace exporter
