#pragma once

#include <cstddef>
#include <cstdint>

// The values of HostExportOptions::materialMode. Every value from 4 on selects
// PreviewSurface, so compare the underlying value rather than switch on it.
enum class HostMaterialMode : uint32_t {
    Pbr = 0,
    Character = 1,
    OmniSurface = 2,
    CharacterPbr = 3,
    PreviewSurface = 4,
};

// The export switches passed with every ExportUSD and UploadUSD call.
struct HostExportOptions {
    HostMaterialMode materialMode;
    uint8_t pad4[4];  // reserved by the host
    uint32_t framesPerSecond;
    uint32_t writeUsda;
    uint32_t bindKitPerspCamera;
    uint32_t defaultCameraMode;
    uint32_t motionsOnly;
    uint32_t addPreviewSurface;
};

static_assert(sizeof(HostMaterialMode) == 4);
static_assert(offsetof(HostExportOptions, materialMode) == 0);
static_assert(offsetof(HostExportOptions, framesPerSecond) == 8);
static_assert(offsetof(HostExportOptions, writeUsda) == 12);
static_assert(offsetof(HostExportOptions, bindKitPerspCamera) == 16);
static_assert(offsetof(HostExportOptions, defaultCameraMode) == 20);
static_assert(offsetof(HostExportOptions, motionsOnly) == 24);
static_assert(offsetof(HostExportOptions, addPreviewSurface) == 28);
static_assert(sizeof(HostExportOptions) == 32);
