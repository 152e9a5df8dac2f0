#pragma once

#include <cstdint>

#include "host/export_options.h"
#include "host/file_content.h"
#include "host/scene.h"

// The six functions the host calls; nothing else leaves the library.
#define EXPORTER_API __attribute__((visibility("default")))

extern "C" {

// Exports the scene to a local ".usd", ".usda" or ".usdc" file (UTF-8 path): 0 on
// success, 0x80000000 on failure; in motions-only mode 1 for a scene without root node.
EXPORTER_API uint32_t ExportUSD(const char* path, const HostScene* scene,
                                const HostExportOptions* options);
// Exports the scene to an Omniverse URL: 0 or 0x80000000.
EXPORTER_API uint32_t UploadUSD(const char* url, const HostScene* scene,
                                const HostExportOptions* options);
// Registers the USD plug-ins beside the host's executable and starts the Omniverse client.
EXPORTER_API uint32_t InitializeModule();
// Copies one Omniverse file to another and waits for the result.
EXPORTER_API bool OmniCopy(const char* sourceUrl, const char* destinationUrl);
// Creates a folder on an Omniverse server and waits for the result.
EXPORTER_API bool OmniCreateFolder(const char* url);
// Hands the buffer, with its release function, to the client to write; does not wait.
EXPORTER_API bool OmniWriteFile(const char* url, const HostFileContent* content);

}  // extern "C"
