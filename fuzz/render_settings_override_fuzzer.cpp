// The render-settings override text applied to both render-settings sets, then written
// as the root layer's custom data in both formats: member names are host text and reach
// the file as dictionary keys, nested at every "~".

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "host/export_options.h"
#include "host/scene.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"
#include "writer/render_settings.h"

namespace {

using namespace usdcore;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// True when a member nests below `name` ("name~..."), which replaces its value.
bool HasNestedMember(const nlohmann::json& document, const std::string& name) {
    const auto& members = document.get_ref<const nlohmann::json::object_t&>();
    const auto below = members.lower_bound(name + "~");
    return below != members.end() && below->first.starts_with(name + "~");
}

// A boolean member whose name does not nest must be stored under that name.
void CheckBooleans(const std::string& text, const VtDictionary& settings) {
    const nlohmann::json document = nlohmann::json::parse(text);
    for (const auto& [name, value] : document.items()) {
        if (!value.is_boolean() || name.empty() || name.find('~') != std::string::npos ||
            HasNestedMember(document, name)) {
            continue;
        }
        const auto found = settings.find(name);
        if (found == settings.end() || !found->second.IsHolding<bool>() ||
            found->second.UncheckedGet<bool>() != value.get<bool>()) {
            Fail("override member \"" + name + "\" was not stored as its boolean");
        }
    }
}

void WriteAsCustomData(const VtDictionary& settings) {
    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous("override");
    VtDictionary customLayerData;
    customLayerData["renderSettings"] = VtValue(settings);
    layer->SetCustomLayerData(customLayerData);
    std::string out, error;
    if (!SdfWriteTextLayer(*layer, &out, &error)) Fail("SdfWriteTextLayer failed: " + error);
    if (!SdfWriteCrateLayer(*layer, &out, &error) && error.empty()) {
        Fail("SdfWriteCrateLayer failed without an error");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HostScene scene{};
    const exporter::RtxRenderSettings defaults;
    for (HostMaterialMode mode : {HostMaterialMode::Pbr, HostMaterialMode::OmniSurface}) {
        HostExportOptions options{};
        options.materialMode = mode;
        VtDictionary settings = exporter::BuildRenderSettings(options, defaults, scene);
        try {
            exporter::ApplyRenderSettingsOverrideText(text, settings);
        } catch (const std::exception&) {
            // Refused text: members before the fault may be applied; the rest is not.
            WriteAsCustomData(settings);
            continue;
        }
        CheckBooleans(text, settings);
        WriteAsCustomData(settings);
    }
    return 0;
}
