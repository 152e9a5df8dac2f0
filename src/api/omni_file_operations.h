#pragma once

#include "platform/omniclient/omni_client.h"

namespace exporter {

// Completion callbacks of the waiting file operations: `userData` is the caller's 32-bit
// flag, which becomes 1 for an error result and 0 otherwise.
void OnOmniCopyDone(void* userData, OmniClientResult result);
void OnOmniCreateFolderDone(void* userData, OmniClientResult result);

}  // namespace exporter
