/*
 * Rewrites text into an identifier and tests text against the same byte classes, so a rewritten
 * name passes the plain test, which the namespaced test applies to the pieces between colons.
 */
#include "usd/tf/make_valid_identifier.h"

#include <string_view>

namespace usdcore {
namespace {

// Locale-free on purpose: the rules are about ASCII bytes only.
bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

bool IsIdentifier(std::string_view text) {
    if (text.empty() || !IsIdentifierStart(text[0])) return false;
    for (size_t i = 1; i < text.size(); ++i) {
        if (!IsIdentifierChar(text[i])) return false;
    }
    return true;
}

}  // namespace

std::string TfMakeValidIdentifier(const std::string& in) {
    if (in.empty()) return "_";
    std::string result;
    result.reserve(in.size());
    result.push_back(IsIdentifierStart(in[0]) ? in[0] : '_');
    for (size_t i = 1; i < in.size() && in[i] != '\0'; ++i) {
        result.push_back(IsIdentifierChar(in[i]) ? in[i] : '_');
    }
    return result;
}

bool TfIsValidIdentifier(const std::string& identifier) { return IsIdentifier(identifier); }

bool TfIsValidNamespacedIdentifier(const std::string& identifier) {
    const std::string_view text(identifier);
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        // Without a further colon the count is npos - start, which substr clamps to the rest of
        // the text. After a trailing colon, start equals size(), still legal for substr, and the
        // empty last piece fails: "a:" and "a::b" are both rejected.
        if (!IsIdentifier(text.substr(start, colon - start))) return false;
        if (colon == std::string_view::npos) return true;
        start = colon + 1;
    }
}

}  // namespace usdcore
