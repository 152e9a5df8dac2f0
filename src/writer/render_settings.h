#pragma once

#include <string>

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

// Sets entries of `settings` from the members of a JSON object, in byte order of their
// names, by the type of each value; values of other types are skipped. Malformed text, a
// top level that is not an object, a bad array element or a member name nesting more than
// 64 levels is thrown as an error.
void ApplyRenderSettingsOverrideText(const std::string& text, VtDictionary& settings);
// The same from the host's override file (UTF-16, NUL-terminated); nothing when the path
// is null or nothing exists there.
void ApplyRenderSettingsOverride(const char16_t* path, VtDictionary& settings);

}  // namespace exporter
