#include <filesystem>
#include <optional>

#include "usd/gf/vec.h"
#include "writer/file_text.h"
#include "writer/json_values.h"
#include "writer/render_settings.h"
#include "writer/text_encoding.h"

namespace exporter {
namespace {

// The entry a member's value gives, by its JSON type; none for the types that are skipped.
std::optional<VtValue> OverrideValue(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return VtValue(value.get<bool>());
    }
    if (value.is_number_float()) {
        return VtValue(JsonToFloat(value));
    }
    if (value.is_number_integer()) {
        // The low 32 bits of the 64-bit integer, as a signed value.
        const auto bits = static_cast<uint32_t>(value.get<uint64_t>());
        return VtValue(static_cast<int>(static_cast<int32_t>(bits)));
    }
    if (value.is_array()) {
        switch (value.size()) {
            case 2:
                return VtValue(GfVec2f(JsonToFloat(value[0]), JsonToFloat(value[1])));
            case 3:
                return VtValue(
                    GfVec3f(JsonToFloat(value[0]), JsonToFloat(value[1]), JsonToFloat(value[2])));
            case 4:
                return VtValue(GfVec4f(JsonToFloat(value[0]), JsonToFloat(value[1]),
                                       JsonToFloat(value[2]), JsonToFloat(value[3])));
            default:
                break;
        }
    }
    return std::nullopt;
}

// Render settings nest a level or two; a name nesting deeper is no settings file, and the
// writers of the layer walk nested dictionaries recursively.
constexpr size_t kMaxOverrideNesting = 64;

size_t NestingOf(const std::string& name) {
    size_t levels = 1;
    for (size_t at = name.find('~'); at != std::string::npos; at = name.find('~', at + 1)) {
        ++levels;
    }
    return levels;
}

std::u16string TerminatedText(const char16_t* text) {
    std::u16string result;
    for (; *text != u'\0'; ++text) {
        result.push_back(*text);
    }
    return result;
}

}  // namespace

RenderSettingsOverride ParseRenderSettingsOverride(const std::string& text) {
    const nlohmann::json document = ParseJsonText(text);
    if (!document.is_object()) {
        throw SettingsValueError(std::string("render settings override: expected an object (got ") +
                                 document.type_name() + ")");
    }
    RenderSettingsOverride entries;
    // Object members iterate in byte order of their names.
    for (const auto& [name, value] : document.items()) {
        if (std::optional<VtValue> entry = OverrideValue(value)) {
            if (NestingOf(name) > kMaxOverrideNesting) {
                throw SettingsValueError(
                    "render settings override: a member name nests more than " +
                    std::to_string(kMaxOverrideNesting) + " levels");
            }
            entries.push_back({name, std::move(*entry)});
        }
    }
    return entries;
}

RenderSettingsOverride ReadRenderSettingsOverride(const char16_t* path) {
    if (path == nullptr) {
        return {};
    }
    const std::filesystem::path file(Utf16ToUtf8(TerminatedText(path)));
    if (!std::filesystem::exists(file)) {
        return {};
    }
    return ParseRenderSettingsOverride(ReadFileText(file));
}

void ApplyRenderSettingsOverride(const RenderSettingsOverride& entries, VtDictionary& settings) {
    for (const RenderSettingsEntry& entry : entries) {
        // Names are host text: "~" nests, as it does for the built-in entries.
        settings.SetValueAtPath(entry.name, entry.value, "~");
    }
}

void ApplyRenderSettingsOverrideText(const std::string& text, VtDictionary& settings) {
    ApplyRenderSettingsOverride(ParseRenderSettingsOverride(text), settings);
}

void ApplyRenderSettingsOverride(const char16_t* path, VtDictionary& settings) {
    ApplyRenderSettingsOverride(ReadRenderSettingsOverride(path), settings);
}

}  // namespace exporter
