/*
 * Builds the render settings dictionary for the root layer from the renderer settings, the scene
 * and the material mode. The mode picks one of two fixed entry lists, and one helper turns the
 * chosen list into a dictionary. Nothing is kept between calls, and the result is returned by
 * value, so the caller can lay override entries over it.
 */
#include "writer/render_settings.h"

#include <utility>
#include <vector>

#include "host/scene.h"
#include "usd/gf/vec.h"
#include "usd/tf/token.h"

namespace exporter {
namespace {

// Keys hold colons of their own, so entries are stored with a delimiter no key contains.
constexpr const char* kRenderSettingsDelimiter = "~";

using SettingEntries = std::vector<std::pair<const char*, VtValue>>;

VtDictionary ToDictionary(const SettingEntries& entries) {
    VtDictionary dictionary;
    // Entries are set in list order, so a repeated key would keep its last value. With "~" as
    // delimiter, "rtx:pathtracing:maxBounces" stays one flat key; splitting at ":" would nest it
    // three deep.
    for (const auto& [key, value] : entries) {
        dictionary.SetValueAtPath(key, value, kRenderSettingsDelimiter);
    }
    return dictionary;
}

GfVec3f AmbientLightColor(const HostScene& scene) {
    return GfVec3f(scene.ambientLightColor[0], scene.ambientLightColor[1],
                   scene.ambientLightColor[2]);
}

}  // namespace

bool UsesPathTracingSettings(const HostExportOptions& options) {
    // The unsigned subtraction folds two bounds into one test: modes 1 and 2 give 0 and 1 and
    // pass, mode 3 gives 2 and fails, and mode 0 wraps to 4294967295 and fails.
    return static_cast<uint32_t>(options.materialMode) - 1u <= 1u;
}

VtDictionary BuildPathTracingRenderSettings(const RtxRenderSettings& settings,
                                            const HostScene& scene) {
    return ToDictionary({
        {"rtx:rendermode", TfToken("PathTracing")},
        {"rtx:pathtracing:maxBounces", int{settings.maxBounces}},
        {"rtx:pathtracing:maxVolumeBounces", int{settings.maxVolumeBounces}},
        {"rtx:pathtracing:totalSpp", int{settings.totalSpp}},
        {"rtx:pathtracing:shadowBias", 0.0f},
        {"rtx:pathtracing:optixDenoiser:enabled", settings.optixDenoiser},
        {"rtx:raytracing:fractionalCutoutOpacity", settings.fractionalCutoutOpacity},
        {"rtx:directLighting:sampledLighting:enabled", settings.sampledLighting},
        {"rtx:sceneDb:ambientLightIntensity", settings.ambientLightIntensity},
        {"rtx:sceneDb:ambientLightColor", AmbientLightColor(scene)},
        {"rtx:indirectDiffuse:enabled", scene.indirectDiffuse != 0},
        {"rtx:indirectDiffuse:scalingFactor", scene.indirectDiffuseScale},
    });
}

VtDictionary BuildBasicRenderSettings(const RtxRenderSettings& settings, const HostScene& scene) {
    // No render mode, volume bounce, sample count, shadow bias or denoiser entry is set here; the
    // remaining keys and values match the path tracing list, so a change to a shared entry belongs
    // in both.
    return ToDictionary({
        {"rtx:raytracing:fractionalCutoutOpacity", settings.fractionalCutoutOpacity},
        {"rtx:pathtracing:maxBounces", int{settings.maxBounces}},
        {"rtx:directLighting:sampledLighting:enabled", settings.sampledLighting},
        {"rtx:sceneDb:ambientLightIntensity", settings.ambientLightIntensity},
        {"rtx:sceneDb:ambientLightColor", AmbientLightColor(scene)},
        {"rtx:indirectDiffuse:enabled", scene.indirectDiffuse != 0},
        {"rtx:indirectDiffuse:scalingFactor", scene.indirectDiffuseScale},
    });
}

VtDictionary BuildRenderSettings(const HostExportOptions& options,
                                 const RtxRenderSettings& settings, const HostScene& scene) {
    return UsesPathTracingSettings(options) ? BuildPathTracingRenderSettings(settings, scene)
                                            : BuildBasicRenderSettings(settings, scene);
}

}  // namespace exporter
