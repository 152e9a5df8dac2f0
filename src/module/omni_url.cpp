/*
 * Sorts client results into success and error, and recognises Omniverse URLs by letting the client
 * library split them.
 */
#include "module/omni_url.h"

#include <cstring>
#include <memory>

namespace exporter {
namespace {

struct FreeUrl {
    void operator()(OmniClientUrl* url) const { omniClientFreeUrl(url); }
};

bool SchemeIs(const char* scheme, const char* expected) {
    return scheme != nullptr && std::strcmp(scheme, expected) == 0;
}

}  // namespace

bool IsOmniClientError(OmniClientResult result) { return static_cast<uint32_t>(result) > 2u; }

bool IsOmniverseUrl(const std::string& url) {
    // The owner frees the parts on every return; scheme, host and path must not be used after
    // that.
    const std::unique_ptr<OmniClientUrl, FreeUrl> parts(omniClientBreakUrl(url.c_str()));
    if (!parts || parts->host == nullptr || parts->path == nullptr) {
        return false;
    }
    return SchemeIs(parts->scheme, "omniverse") || SchemeIs(parts->scheme, "omni");
}

}  // namespace exporter
