#include "platform/omniclient/url_parts.h"

#include <cctype>

namespace omniclient_standin {

namespace {

std::optional<std::string> NonEmpty(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return std::string(text);
}

// Cuts `text` at the first `separator`: returns what follows it (absent when there is no
// separator) and leaves what precedes it in `text`.
std::optional<std::string_view> CutTail(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// The length of the scheme at the start of `text`, 0 when it has none.
size_t SchemeLength(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2 ||
        !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return 0;
    }
    for (size_t i = 1; i < colon; ++i) {
        if (!IsSchemeChar(text[i])) {
            return 0;
        }
    }
    return colon;
}

void ParseAuthority(std::string_view authority, UrlParts& parts) {
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        parts.user = NonEmpty(authority.substr(0, at));
        authority = authority.substr(at + 1);
    }
    // A bracketed IPv6 host keeps its colons.
    size_t portColon = std::string_view::npos;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close != std::string_view::npos && close + 1 < authority.size() &&
            authority[close + 1] == ':') {
            portColon = close + 1;
        }
    } else {
        portColon = authority.rfind(':');
    }
    if (portColon != std::string_view::npos) {
        parts.port = NonEmpty(authority.substr(portColon + 1));
        authority = authority.substr(0, portColon);
    }
    parts.host = NonEmpty(authority);
}

}  // namespace

UrlParts ParseUrl(std::string_view url) {
    UrlParts parts;
    if (auto fragment = CutTail(url, '#')) {
        parts.fragment = NonEmpty(*fragment);
    }
    if (auto query = CutTail(url, '?')) {
        parts.query = NonEmpty(*query);
    }
    if (const size_t length = SchemeLength(url)) {
        parts.scheme = std::string(url.substr(0, length));
        url.remove_prefix(length + 1);
    }
    if (url.starts_with("//")) {
        url.remove_prefix(2);
        const size_t pathStart = url.find('/');
        ParseAuthority(url.substr(0, pathStart), parts);
        url = pathStart == std::string_view::npos ? std::string_view() : url.substr(pathStart);
    }
    parts.path = NonEmpty(url);
    return parts;
}

}  // namespace omniclient_standin
