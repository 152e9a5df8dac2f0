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

bool IsValidPathText(const std::string& text) {
    if (text.empty() || text[0] != '/') return false;
    if (text == "/") return true;
    const size_t dot = text.find('.');
    const std::string prim = text.substr(0, dot);
    size_t start = 1;
    while (start <= prim.size()) {
        size_t slash = prim.find('/', start);
        if (slash == std::string::npos) slash = prim.size();
        if (!IsIdentifier(prim.data() + start, prim.data() + slash)) return false;
        start = slash + 1;
    }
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

bool SdfPath::IsPrimPath() const { return !IsEmpty() && !IsAbsoluteRootPath() && !IsPropertyPath(); }

bool SdfPath::IsRootPrimPath() const {
    return IsPrimPath() && GetString().find('/', 1) == std::string::npos;
}

TfToken SdfPath::GetNameToken() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return TfToken();
    const std::string& s = GetString();
    const size_t dot = s.find('.');
    if (dot != std::string::npos) return TfToken(s.substr(dot + 1));
    return TfToken(s.substr(s.rfind('/') + 1));
}

SdfPath SdfPath::GetParentPath() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return SdfPath();
    const std::string& s = GetString();
    const size_t dot = s.find('.');
    if (dot != std::string::npos) return SdfPath(TfToken(s.substr(0, dot)));
    const size_t slash = s.rfind('/');
    return slash == 0 ? AbsoluteRootPath() : SdfPath(TfToken(s.substr(0, slash)));
}

SdfPath SdfPath::GetPrimPath() const { return IsPropertyPath() ? GetParentPath() : *this; }

size_t SdfPath::GetPathElementCount() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return 0;
    size_t count = 0;
    for (char c : GetString())
        if (c == '/' || c == '.') ++count;
    return count;
}

bool SdfPath::HasPrefix(const SdfPath& prefix) const {
    if (IsEmpty() || prefix.IsEmpty()) return false;
    if (prefix.IsAbsoluteRootPath() || *this == prefix) return true;
    const std::string& s = GetString();
    const std::string& p = prefix.GetString();
    return s.size() > p.size() && s.compare(0, p.size(), p) == 0 &&
           (s[p.size()] == '/' || s[p.size()] == '.');
}

SdfPath SdfPath::AppendChild(const TfToken& name) const {
    if (IsEmpty() || IsPropertyPath() || !IsValidIdentifier(name.GetString())) return SdfPath();
    if (IsAbsoluteRootPath()) return SdfPath(TfToken("/" + name.GetString()));
    return SdfPath(TfToken(GetString() + "/" + name.GetString()));
}

SdfPath SdfPath::AppendProperty(const TfToken& name) const {
    if (!IsPrimPath() || !IsValidNamespacedIdentifier(name.GetString())) return SdfPath();
    return SdfPath(TfToken(GetString() + "." + name.GetString()));
}

bool SdfPath::IsValidIdentifier(const std::string& name) {
    return IsIdentifier(name.data(), name.data() + name.size());
}

bool SdfPath::IsValidNamespacedIdentifier(const std::string& name) { return IsNamespaced(name); }

}  // namespace usdcore
