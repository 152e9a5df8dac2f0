#pragma once

// The writers speak USD: inside the exporter's namespace the core's names (SdfPath,
// TfToken, UsdStage, ...) need no qualification.
namespace usdcore {}

namespace exporter {
using namespace usdcore;
}  // namespace exporter
