/*
 * Finds the JSON settings file below the working directory and copies its values into the light,
 * render and hair settings. Tables pair each key with a typed target and a fallback, and one
 * generic routine walks them, so adding a setting mostly means adding a row. The writer's load
 * step runs this first and then reads the render settings override, whose path comes from the
 * scene.
 */
#include "writer/settings.h"

#include <array>
#include <variant>

#include "host/scene.h"
#include "writer/file_text.h"
#include "writer/json_values.h"
#include "writer/stage_writer.h"

namespace exporter {
namespace {

// Where the settings file may be, below the working directory, in order of preference.
constexpr std::array<const char*, 3> kUsdMapPlaces = {
    "/../Resource/OmniversePlugin/usdmap.json",
    "/Resource/OmniversePlugin/usdmap.json",
    "/usdmap.json",
};

using SettingTarget = std::variant<float*, int32_t*, bool*>;
using SettingValue = std::variant<float, int32_t, bool>;

// One key of the file: the member it sets and the value it gets when the key is missing.
struct SettingKey {
    const char* key;
    SettingTarget target;
    // Must hold the type that the target points to, since Store fetches it by that type and
    // std::get throws on a mismatch: a float target needs 1.0f, not 1.
    SettingValue missing;
};

// The visit instantiates the lambda once per pointer type, so the target's type alone decides
// which JSON conversion runs.
void Store(const SettingTarget& target, const nlohmann::json* value, const SettingValue& missing) {
    std::visit(
        [&](auto* member) {
            using Member = std::remove_pointer_t<decltype(member)>;
            // A null value means the key was absent. A key present with a JSON null arrives as a
            // non-null pointer and goes to the conversion instead.
            if (value == nullptr) {
                *member = std::get<Member>(missing);
            } else if constexpr (std::is_same_v<Member, float>) {
                *member = JsonToFloat(*value);
            } else if constexpr (std::is_same_v<Member, int32_t>) {
                *member = JsonToInt32(*value);
            } else {
                *member = JsonToBool(*value);
            }
        },
        target);
}

// The member of an object, or null when it has none; a value that is not an object is an
// error, reported at the first key looked up in it.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        throw SettingsValueError(std::string("settings: expected an object holding \"") + key +
                                 "\" (got " + object.type_name() + ")");
    }
    // The returned pointer refers into the document, so it is valid only while the document lives
    // and is unchanged.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

void ReadKeys(const nlohmann::json& object, const SettingKey* keys, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        Store(keys[i].target, Member(object, keys[i].key), keys[i].missing);
    }
}

}  // namespace

std::optional<std::filesystem::path> FindUsdMap(const std::filesystem::path& workingDirectory) {
    for (const char* place : kUsdMapPlaces) {
        // Plain string concatenation is needed: each place starts with a slash, and the path
        // operator "/" would take it as absolute and drop the working directory. "/work" gives
        // "/work/../Resource/OmniversePlugin/usdmap.json" as the first candidate.
        std::filesystem::path candidate(workingDirectory.native() + place);
        if (std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void ReadUsdMap(const std::string& text, const UsdMapTargets& targets) {
    const nlohmann::json document = ParseJsonText(text);
    LightSettings& lights = targets.lights;
    RtxRenderSettings& render = targets.render;
    // These fallbacks apply when a file exists but lacks the key, and they differ in places from
    // the member initializers that hold when no file is found: maxBounces is 4 without a file and
    // 16 with a file that omits it.
    const SettingKey topLevel[] = {
        {"dirLightAngle", &lights.dirLightAngle, 0.0f},
        {"dir", &lights.dir, 1.0f},
        {"rect", &lights.rect, 1.0f},
        {"spot", &lights.spot, 1.0f},
        {"point", &lights.point, 1.0f},
        {"dome", &lights.dome, 1.0f},
        {"cylinder_point", &lights.cylinder_point, 1.0f},
        {"cylinder_spot", &lights.cylinder_spot, 1.0f},
        {"sss_mdl_subsurface_weight", &targets.context.sssMdlSubsurfaceWeight, 0.1f},
        {"maxBounces", &render.maxBounces, int32_t{16}},
        {"maxVolumeBounces", &render.maxVolumeBounces, int32_t{12}},
        {"totalSpp", &render.totalSpp, int32_t{64}},
        {"optixDenoiser", &render.optixDenoiser, true},
        {"sampledLighting", &render.sampledLighting, false},
        {"fractionalCutoutOpacity", &render.fractionalCutoutOpacity, true},
        {"ambientLightIntensity", &render.ambientLightIntensity, 0.1f},
    };
    // Throws for a document that is not an object, at the first key. An error at a later key
    // leaves the earlier rows already stored.
    ReadKeys(document, topLevel, std::size(topLevel));

    // Without a "Hair" member the hair settings keep their current values; the fallbacks below
    // apply only to keys missing inside an existing one.
    if (!document.is_object() || !document.contains("Hair")) {
        return;
    }
    HairMaterialSettings& hair = targets.context.hairSettings;
    const SettingKey hairKeys[] = {
        {"melanin_concentration", &hair.melanin_concentration, 0.01f},
        {"base_color_weight", &hair.base_color_weight, 0.8f},
        {"diffuse_reflection_weight", &hair.diffuse_reflection_weight, 0.5f},
        {"connect_roughness_map", &hair.connect_roughness_map, true},
        {"specular_reflection_roughness", &hair.specular_reflection_roughness, 0.2f},
        {"specular_reflection_anisotropic_roughness",
         &hair.specular_reflection_anisotropic_roughness, false},
        {"specular_reflection_azimuthal_roughness", &hair.specular_reflection_azimuthal_roughness,
         0.2f},
        {"specular_reflection_shift", &hair.specular_reflection_shift, 3.0f},
    };
    // A "Hair" that is not an object throws here, after the top-level values have been stored.
    ReadKeys(document.at("Hair"), hairKeys, std::size(hairKeys));
}

void StageWriter::LoadUsdMap() {
    const std::optional<std::filesystem::path> found = FindUsdMap(std::filesystem::current_path());
    // No file is not an error: the settings stay as they are.
    if (!found) {
        return;
    }
    ReadUsdMap(ReadFileText(*found), {lightSettings, renderSettings, context});
}

void StageWriter::LoadSettings(const HostScene& settingsScene) {
    LoadUsdMap();
    renderSettingsOverride = ReadRenderSettingsOverride(settingsScene.renderSettingsPath);
    // Set last, so that if either read throws, the flag stays false and the next scene write loads
    // again.
    settingsLoaded = true;
}

}  // namespace exporter
