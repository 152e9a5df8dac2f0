#pragma once

#include <functional>
#include <string>
#include <vector>

#include "usd/tf/token.h"

namespace usdcore {

// A path to a prim ("/A/B") or to a property ("/A/B.outputs:rgb"). The text is interned,
// so paths copy, compare and hash as cheaply as tokens. Inside a variant the prim part holds
// selections: "/A{look=red}" is the variant, "/A{look=red}B" a prim in it, "/A{look=}" the set.
class SdfPath {
public:
    SdfPath() = default;
    // Parses absolute prim and property paths and "/"; anything else gives the empty path.
    explicit SdfPath(const std::string& text);

    static const SdfPath& AbsoluteRootPath();
    static const SdfPath& EmptyPath();

    bool IsEmpty() const { return text_.IsEmpty(); }
    bool IsAbsoluteRootPath() const;
    bool IsAbsolutePath() const { return !IsEmpty(); }
    bool IsPrimPath() const;
    bool IsPropertyPath() const;
    bool IsRootPrimPath() const;  // "/A"
    // "/A{look=red}"
    bool IsPrimVariantSelectionPath() const;
    bool IsPrimOrPrimVariantSelectionPath() const {
        return IsPrimPath() || IsPrimVariantSelectionPath();
    }

    const std::string& GetString() const { return text_.GetString(); }
    const char* GetText() const { return text_.GetText(); }
    const TfToken& GetToken() const { return text_; }
    // The last element: a prim's name or a property's name.
    TfToken GetNameToken() const;
    std::string GetName() const { return GetNameToken().GetString(); }
    SdfPath GetParentPath() const;
    SdfPath GetPrimPath() const;
    size_t GetPathElementCount() const;
    bool HasPrefix(const SdfPath& prefix) const;

    SdfPath AppendChild(const TfToken& name) const;
    SdfPath AppendProperty(const TfToken& name) const;
    // "{set=variant}" after a prim or variant path; an empty variant names the set itself.
    SdfPath AppendVariantSelection(const std::string& set, const std::string& variant) const;

    static bool IsValidIdentifier(const std::string& name);
    static bool IsValidNamespacedIdentifier(const std::string& name);

    friend bool operator==(const SdfPath& a, const SdfPath& b) { return a.text_ == b.text_; }
    friend bool operator!=(const SdfPath& a, const SdfPath& b) { return a.text_ != b.text_; }
    friend bool operator<(const SdfPath& a, const SdfPath& b) { return a.text_ < b.text_; }
    size_t Hash() const { return text_.Hash(); }

private:
    explicit SdfPath(TfToken text) : text_(text) {}
    TfToken text_;
};

using SdfPathVector = std::vector<SdfPath>;

}  // namespace usdcore

template <>
struct std::hash<usdcore::SdfPath> {
    size_t operator()(const usdcore::SdfPath& p) const { return p.Hash(); }
};
