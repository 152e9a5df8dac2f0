#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/omniclient/omni_client.h"

namespace omniclient_standin {

// The server's work on its own folder. None of these throws for a file system failure.

// A file or a whole folder; missing parent folders of `to` are created.
OmniClientResult CopyEntry(const std::filesystem::path& from, const std::filesystem::path& to,
                           OmniClientCopyBehavior behavior);
OmniClientResult CreateFolder(const std::filesystem::path& folder);
// Replaces the whole file through a temporary file beside it, creating missing parent
// folders, so a reader never sees a partly written file. On failure *error says why.
bool WriteAtomically(const std::filesystem::path& file, const void* data, size_t size,
                     std::string* error);

}  // namespace omniclient_standin
