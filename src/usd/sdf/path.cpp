#include "usd/sdf/path.h"

namespace usdcore {
namespace {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

bool IsIdentifier(const char* begin, const char* end) {
    if (begin == end || !IsIdentStart(*begin)) return false;
    for (const char* p = begin + 1; p != end; ++p)
        if (!IsIdentChar(*p)) return false;
    return true;
}

bool IsNamespaced(const std::string& name) {
    const char* p = name.data();
    const char* end = p + name.size();
    if (p == end) return false;
    while (true) {
        const char* colon = p;
        while (colon != end && *colon != ':') ++colon;
        if (!IsIdentifier(p, colon)) return false;
        if (colon == end) return true;
        p = colon + 1;
    }
}

// Variant names may also hold '|' and '-'; the empty name stands for the variant set.
bool IsVariantName(const char* begin, const char* end) {
    for (const char* p = begin; p != end; ++p)
        if (!IsIdentChar(*p) && *p != '|' && *p != '-') return false;
    return true;
}

const char* SkipIdentChars(const char* p, const char* end) {
    while (p != end && IsIdentChar(*p)) ++p;
    return p;
}

// "{set=variant}" at p; the end of it, or null when it is not one.
const char* ParseVariantSelection(const char* p, const char* end) {
    const char* eq = p + 1;
    while (eq != end && *eq != '=' && *eq != '}') ++eq;
    if (eq == end || *eq != '=' || !IsIdentifier(p + 1, eq)) return nullptr;
    const char* close = eq + 1;
    while (close != end && *close != '}') ++close;
    if (close == end || !IsVariantName(eq + 1, close)) return nullptr;
    return close + 1;
}

// Prim names separated by '/', each optionally followed by variant selections, which may
// each be followed by the name of a prim inside the variant ("/A{v=x}B/C").
bool IsValidPrimText(const char* p, const char* end) {
    while (true) {
        const char* nameEnd = SkipIdentChars(p, end);
        if (!IsIdentifier(p, nameEnd)) return false;
        p = nameEnd;
        bool endsInVariant = false;
        while (p != end && *p == '{') {
            p = ParseVariantSelection(p, end);
            if (!p) return false;
            nameEnd = SkipIdentChars(p, end);
            if (nameEnd != p && !IsIdentifier(p, nameEnd)) return false;
            endsInVariant = nameEnd == p;
            p = nameEnd;
        }
        if (p == end) return true;
        if (*p != '/' || endsInVariant) return false;
        ++p;
    }
}

bool IsValidPathText(const std::string& text) {
    if (text.empty() || text[0] != '/') return false;
    if (text == "/") return true;
    const size_t dot = text.find('.');
    const char* primEnd = text.data() + (dot == std::string::npos ? text.size() : dot);
    if (!IsValidPrimText(text.data() + 1, primEnd)) return false;
    if (dot == std::string::npos) return true;
    return IsNamespaced(text.substr(dot + 1));
}

}  // namespace

SdfPath::SdfPath(const std::string& text) {
    if (IsValidPathText(text)) text_ = TfToken(text);
}

const SdfPath& SdfPath::AbsoluteRootPath() {
    static const SdfPath root{TfToken("/")};
    return root;
}

const SdfPath& SdfPath::EmptyPath() {
    static const SdfPath empty;
    return empty;
}

bool SdfPath::IsAbsoluteRootPath() const { return text_ == AbsoluteRootPath().text_; }

bool SdfPath::IsPropertyPath() const {
    return !IsEmpty() && GetString().find('.') != std::string::npos;
}

bool SdfPath::IsPrimPath() const {
    return !IsEmpty() && !IsAbsoluteRootPath() && !IsPropertyPath() && GetString().back() != '}';
}

bool SdfPath::IsPrimVariantSelectionPath() const {
    return !IsEmpty() && !IsPropertyPath() && GetString().back() == '}';
}

bool SdfPath::IsRootPrimPath() const {
    return IsPrimPath() && GetString().find_first_of("/{", 1) == std::string::npos;
}

TfToken SdfPath::GetNameToken() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return TfToken();
    const std::string& s = GetString();
    const size_t dot = s.find('.');
    if (dot != std::string::npos) return TfToken(s.substr(dot + 1));
    if (s.back() == '}') return TfToken(s.substr(s.rfind('{')));
    return TfToken(s.substr(s.find_last_of("/}") + 1));
}

SdfPath SdfPath::GetParentPath() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return SdfPath();
    const std::string& s = GetString();
    const size_t dot = s.find('.');
    if (dot != std::string::npos) return SdfPath(TfToken(s.substr(0, dot)));
    // A variant's parent is its prim; a prim inside a variant has the variant as parent.
    if (s.back() == '}') return SdfPath(TfToken(s.substr(0, s.rfind('{'))));
    const size_t separator = s.find_last_of("/}");
    if (s[separator] == '}') return SdfPath(TfToken(s.substr(0, separator + 1)));
    return separator == 0 ? AbsoluteRootPath() : SdfPath(TfToken(s.substr(0, separator)));
}

SdfPath SdfPath::GetPrimPath() const { return IsPropertyPath() ? GetParentPath() : *this; }

size_t SdfPath::GetPathElementCount() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return 0;
    size_t count = 0;
    for (char c : GetString())
        if (c == '/' || c == '.' || c == '{') ++count;
    return count;
}

bool SdfPath::HasPrefix(const SdfPath& prefix) const {
    if (IsEmpty() || prefix.IsEmpty()) return false;
    if (prefix.IsAbsoluteRootPath() || *this == prefix) return true;
    const std::string& s = GetString();
    const std::string& p = prefix.GetString();
    return s.size() > p.size() && s.compare(0, p.size(), p) == 0 &&
           (s[p.size()] == '/' || s[p.size()] == '.' || s[p.size()] == '{' || p.back() == '}');
}

SdfPath SdfPath::AppendChild(const TfToken& name) const {
    if (IsEmpty() || IsPropertyPath() || !IsValidIdentifier(name.GetString())) return SdfPath();
    if (IsAbsoluteRootPath()) return SdfPath(TfToken("/" + name.GetString()));
    const char* separator = IsPrimVariantSelectionPath() ? "" : "/";
    return SdfPath(TfToken(GetString() + separator + name.GetString()));
}

SdfPath SdfPath::AppendProperty(const TfToken& name) const {
    if (!IsPrimOrPrimVariantSelectionPath() || !IsValidNamespacedIdentifier(name.GetString()))
        return SdfPath();
    return SdfPath(TfToken(GetString() + "." + name.GetString()));
}

SdfPath SdfPath::AppendVariantSelection(const std::string& set, const std::string& variant) const {
    if (!IsPrimOrPrimVariantSelectionPath() || !IsValidIdentifier(set) ||
        !IsVariantName(variant.data(), variant.data() + variant.size()))
        return SdfPath();
    return SdfPath(TfToken(GetString() + "{" + set + "=" + variant + "}"));
}

bool SdfPath::IsValidIdentifier(const std::string& name) {
    return IsIdentifier(name.data(), name.data() + name.size());
}

bool SdfPath::IsValidNamespacedIdentifier(const std::string& name) { return IsNamespaced(name); }

}  // namespace usdcore
