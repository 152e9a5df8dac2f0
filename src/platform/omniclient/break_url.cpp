/*
 * Splits a URL into its parts and hands them to a C caller as a single heap block. ParseUrl yields
 * optional strings, AllocateUrl packs those present behind the record, and omniClientFreeUrl
 * releases everything at once.
 */
#include <cstring>
#include <new>

#include "platform/omniclient/omni_client.h"
#include "platform/omniclient/url_parts.h"

namespace {

using omniclient_standin::UrlParts;

struct UrlField {
    std::optional<std::string> UrlParts::*part;
    const char* OmniClientUrl::*field;
};

constexpr UrlField kUrlFields[] = {
    {&UrlParts::scheme, &OmniClientUrl::scheme},     {&UrlParts::user, &OmniClientUrl::user},
    {&UrlParts::host, &OmniClientUrl::host},         {&UrlParts::port, &OmniClientUrl::port},
    {&UrlParts::path, &OmniClientUrl::path},         {&UrlParts::query, &OmniClientUrl::query},
    {&UrlParts::fragment, &OmniClientUrl::fragment},
};

// One allocation holds the record and, behind it, the texts its fields point to, so that
// omniClientFreeUrl has a single block to release.
OmniClientUrl* AllocateUrl(const UrlParts& parts) {
    size_t bytes = sizeof(OmniClientUrl);
    for (const UrlField& f : kUrlFields) {
        // An absent part adds nothing and its field stays null; a part that is present but empty
        // takes one byte and points to "". Scheme "omni" and host "a" add 5 + 2 = 7 bytes.
        if (const auto& text = parts.*f.part) {
            bytes += text->size() + 1;
        }
    }
    void* block = ::operator new(bytes, std::nothrow);
    if (block == nullptr) {
        return nullptr;
    }
    auto* url = new (block) OmniClientUrl{};
    char* cursor = static_cast<char*>(block) + sizeof(OmniClientUrl);
    // Must take the same parts as the sizing loop, or the copies would overrun the block.
    for (const UrlField& f : kUrlFields) {
        if (const auto& text = parts.*f.part) {
            std::memcpy(cursor, text->c_str(), text->size() + 1);
            url->*f.field = cursor;
            cursor += text->size() + 1;
        }
    }
    return url;
}

}  // namespace

OmniClientUrl* omniClientBreakUrl(const char* url) {
    try {
        // A null URL is parsed as empty text.
        return AllocateUrl(omniclient_standin::ParseUrl(url ? url : ""));
    } catch (...) {
        return nullptr;
    }
}

void omniClientFreeUrl(OmniClientUrl* url) {
    if (url != nullptr) {
        url->~OmniClientUrl();
        ::operator delete(url, std::nothrow);
    }
}
