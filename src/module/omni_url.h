#pragma once

#include <string>

#include "platform/omniclient/omni_client.h"

namespace exporter {

// The client's results 0, 1 and 2 are successes; everything above is an error.
bool IsOmniClientError(OmniClientResult result);

// A URL with a host and a path whose scheme is exactly "omniverse" or "omni".
bool IsOmniverseUrl(const std::string& url);

}  // namespace exporter
