#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "writer/export_context.h"

namespace exporter {

// Light intensity factors per light type and the distant light's angle.
struct LightSettings {
    float dirLightAngle = 0.0f;
    float dir = 1.0f;
    float rect = 1.0f;
    float cylinder_point = 1.0f;
    float cylinder_spot = 1.0f;
    float spot = 1.0f;
    float point = 1.0f;
    float dome = 1.0f;
};

// Path-tracing settings written into the root layer's render settings.
struct RtxRenderSettings {
    int32_t maxBounces = 4;
    int32_t maxVolumeBounces = 4;
    int32_t totalSpp = 64;
    bool optixDenoiser = true;
    bool sampledLighting = false;
    bool fractionalCutoutOpacity = false;
    float ambientLightIntensity = 0.01f;
};

// Everything "usdmap.json" tunes.
struct UsdMapTargets {
    LightSettings& lights;
    RtxRenderSettings& render;
    ExportContext& context;
};

// The first of the settings file's places below `workingDirectory` where anything
// exists; none when there is nothing at any of them. Errors of the file system other
// than a missing path are thrown.
std::optional<std::filesystem::path> FindUsdMap(const std::filesystem::path& workingDirectory);

// Reads the settings text into the targets, key by key; every value is stored as soon as
// it is read. Malformed JSON, a member of the wrong type or a number out of its member's
// range is thrown as an error.
void ReadUsdMap(const std::string& text, const UsdMapTargets& targets);

}  // namespace exporter
