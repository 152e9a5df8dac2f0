#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace omniclient_standin {

// A URL split the generic way: scheme ":" "//" [user "@"] host [":" port] path ["?" query]
// ["#" fragment]. A part that is absent or empty stays empty. A one-letter "scheme" is a
// drive letter ("C:/scenes"), so such a text is a plain path. No percent-decoding.
struct UrlParts {
    std::optional<std::string> scheme;
    std::optional<std::string> user;
    std::optional<std::string> host;
    std::optional<std::string> port;
    std::optional<std::string> path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

UrlParts ParseUrl(std::string_view url);

}  // namespace omniclient_standin
