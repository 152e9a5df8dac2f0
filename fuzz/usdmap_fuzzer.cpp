// "usdmap.json" text through the settings reader: it either stores the values or throws
// one of the standard errors the export turns into its failure status.

#include <string>

#include "writer/export_context.h"
#include "writer/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    exporter::LightSettings lights;
    exporter::RtxRenderSettings render;
    exporter::ExportContext context;
    try {
        exporter::ReadUsdMap(text, {lights, render, context});
    } catch (const std::exception&) {
        // Refused text; anything not derived from std::exception escapes and is a finding.
    }
    return 0;
}
