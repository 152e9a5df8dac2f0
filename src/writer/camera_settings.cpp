/*
 * Picks the camera that the layer names as bound and builds the dictionary of view settings around
 * it. ChooseBoundCamera yields a path, defining the default camera on the way if needed, and
 * BuildCameraSettings stores the path it is given as text beside four fixed views.
 */
#include "writer/camera_settings.h"

#include <string>

#include "module/module_state.h"
#include "usd/gf/vec.h"
#include "usd/usdGeom/camera.h"

namespace exporter {
namespace {

const char* const kPreviewCameraName = "Preview_Camera";
const char* const kKitPerspectiveCamera = "/OmniverseKit_Persp";

constexpr double kViewRadius = 500.0;
const GfVec3d kPerspectivePosition(128.5111327517874, -295.78406986381003, 100.34418373317888);
const GfVec3d kPerspectiveTarget(6.503386262170835, 16.380144067098854, 96.16302968788624);

const GfVec3f kDefaultCameraRotateZYX(77.37626f, 15.91926f, 3.5151696f);
const GfVec3d kDefaultCameraTranslate(128.82281, -421.6322, 182.22328);
constexpr float kDefaultCameraFocalLength = 24.0f;
constexpr float kDefaultCameraFocusDistance = 400.0f;

VtDictionary OrbitView() {
    VtDictionary view;
    view["radius"] = VtValue(kViewRadius);
    view["target"] = VtValue(GfVec3d(0.0, 0.0, 0.0));
    return view;
}

}  // namespace

bool DefineDefaultCamera(const UsdStageRefPtr& stage, const SdfPath& path) {
    UsdGeomCamera camera = UsdGeomCamera::Define(stage, path);
    if (!camera) {
        return false;
    }
    // The rotation is added first, yet the order lists the translation first.
    UsdGeomXformOp rotate = camera.AddRotateZYXOp(UsdGeomXformOp::PrecisionFloat);
    rotate.Set(kDefaultCameraRotateZYX);
    UsdGeomXformOp translate = camera.AddTranslateOp(UsdGeomXformOp::PrecisionDouble);
    translate.Set(kDefaultCameraTranslate);
    // In USD the last op in the order acts on points first, so the camera is turned about its own
    // origin and then moved; in the order of creation, the translation would be rotated too.
    camera.SetXformOpOrder({translate, rotate});
    camera.CreateFocalLengthAttr().Set(kDefaultCameraFocalLength);
    camera.CreateFocusDistanceAttr().Set(kDefaultCameraFocusDistance);
    return true;
}

SdfPath ChooseBoundCamera(const UsdStageRefPtr& stage, const HostExportOptions& options,
                          const SdfPath& rootPrimPath) {
    const TfToken previewName(kPreviewCameraName);
    // The name is used twice: under /World this is /World/Preview_Camera/Preview_Camera. The path
    // is only built here; no prim is looked up or defined for it.
    const SdfPath previewCamera = rootPrimPath.AppendChild(previewName).AppendChild(previewName);
    // This option wins over bindKitPerspCamera when both are set.
    if (options.defaultCameraMode != 0) {
        const SdfPath defaultCamera = SdfPath::AbsoluteRootPath().AppendChild(DefaultCameraToken());
        // An existing prim is bound as it is, with its placement and lens left alone.
        if (stage->GetPrimAtPath(defaultCamera).IsValid()) {
            return defaultCamera;
        }
        return DefineDefaultCamera(stage, defaultCamera) ? defaultCamera : previewCamera;
    }
    if (options.bindKitPerspCamera != 0) {
        return SdfPath(kKitPerspectiveCamera);
    }
    return previewCamera;
}

VtDictionary BuildCameraSettings(const SdfPath& boundCamera) {
    VtDictionary perspective;
    perspective["position"] = VtValue(kPerspectivePosition);
    perspective["target"] = VtValue(kPerspectiveTarget);

    VtDictionary settings;
    // None of these keys contains a colon, so each lands at the top level. The map sorts by bytes,
    // so boundCamera comes after Top whatever the order of these calls.
    settings.SetValueAtPath("boundCamera", VtValue(boundCamera.GetString()));
    settings.SetValueAtPath("Front", VtValue(OrbitView()));
    settings.SetValueAtPath("Right", VtValue(OrbitView()));
    settings.SetValueAtPath("Top", VtValue(OrbitView()));
    settings.SetValueAtPath("Perspective", VtValue(perspective));
    return settings;
}

}  // namespace exporter
