#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/omniclient/omni_client.h"

namespace omniclient_standin {

// Where the files of an "omniverse://HOST/PATH" (or "omni://") URL live: ROOT/HOST/PATH.
struct ServerFile {
    std::string host;          // lower-case; the port is not part of the server's name
    std::string serverUrl;     // "scheme://host[:port]", as connection statuses name it
    std::string canonicalUrl;  // serverUrl + "/" + the normalised path; no query, no fragment
    std::filesystem::path localPath;
};

// Ok and `file` filled, or why the URL names nothing this client serves: NotSupported for
// another scheme, BadRequest for a missing or malformed host, AccessDenied for a path that
// climbs out of the server's folder. Both slashes separate path segments; "." and empty
// segments are dropped and ".." goes up one segment.
OmniClientResult LocateServerFile(std::string_view url, ServerFile& file);

// The folder that holds one subfolder per server.
std::filesystem::path ServerRoot();
// An empty path goes back to the default: $OMNI_STANDIN_ROOT, else
// "<current directory>/omniverse-server", fixed when first needed.
void SetServerRootPath(const std::string& path);

}  // namespace omniclient_standin
