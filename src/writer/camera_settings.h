#pragma once

#include "host/export_options.h"
#include "usd/sdf/path.h"
#include "usd/usd/stage.h"
#include "usd/vt/dictionary.h"
#include "writer/core_names.h"

namespace exporter {

// The camera the root layer names as bound: the default camera when the host asks for it
// (defined at "/Camera_TQ_Default" unless a prim is there already), the kit perspective
// camera, or the preview camera below the root prim.
SdfPath ChooseBoundCamera(const UsdStageRefPtr& stage, const HostExportOptions& options,
                          const SdfPath& rootPrimPath);

// Defines the default camera prim with its fixed placement and lens; false when the prim
// could not be defined.
bool DefineDefaultCamera(const UsdStageRefPtr& stage, const SdfPath& path);

// The bound camera and the framing of the standard views.
VtDictionary BuildCameraSettings(const SdfPath& boundCamera);

}  // namespace exporter
