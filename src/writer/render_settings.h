#pragma once

#include <string>
#include <vector>

#include "host/export_options.h"
#include "usd/vt/dictionary.h"
#include "writer/core_names.h"
#include "writer/settings.h"

struct HostScene;

namespace exporter {

// Material modes 1 and 2 render with the path tracer and get its full settings.
bool UsesPathTracingSettings(const HostExportOptions& options);

VtDictionary BuildPathTracingRenderSettings(const RtxRenderSettings& settings,
                                            const HostScene& scene);
VtDictionary BuildBasicRenderSettings(const RtxRenderSettings& settings, const HostScene& scene);
// The set the material mode asks for.
VtDictionary BuildRenderSettings(const HostExportOptions& options,
                                 const RtxRenderSettings& settings, const HostScene& scene);

// The entries an override file sets, in the order they are set.
struct RenderSettingsEntry {
    std::string name;
    VtValue value;
};
using RenderSettingsOverride = std::vector<RenderSettingsEntry>;

// The entries of a JSON object's members, in byte order of their names, by the type of
// each value; values of other types are skipped. Malformed text, a top level that is not an
// object, a bad array element or a member name nesting more than 64 levels is thrown as an
// error.
RenderSettingsOverride ParseRenderSettingsOverride(const std::string& text);
// The same from the host's override file (UTF-16, NUL-terminated); none when the path is
// null or nothing exists there.
RenderSettingsOverride ReadRenderSettingsOverride(const char16_t* path);
// Sets each entry in `settings`; "~" in a name nests, as it does for the built-in entries.
void ApplyRenderSettingsOverride(const RenderSettingsOverride& entries, VtDictionary& settings);

// Parse or read, then apply.
void ApplyRenderSettingsOverrideText(const std::string& text, VtDictionary& settings);
void ApplyRenderSettingsOverride(const char16_t* path, VtDictionary& settings);

}  // namespace exporter
