#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "usd/tf/token.h"

namespace usdcore {

// A path to a prim ("/A/B") or to a property ("/A/B.outputs:rgb"). Paths are interned as a
// tree of elements, each made once below its parent, so paths copy, compare and hash as
// cheaply as tokens, and appending to one or taking its parent or name builds no text.
// Inside a variant the prim part holds selections: "/A{look=red}" is the variant,
// "/A{look=red}B" a prim in it, "/A{look=}" the set.
class SdfPath {
  public:
    SdfPath() = default;
    // Parses absolute prim and property paths and "/"; anything else gives the empty path.
    explicit SdfPath(const std::string& text);

    static const SdfPath& AbsoluteRootPath();
    static const SdfPath& EmptyPath();

    bool IsEmpty() const { return node_ == nullptr; }
    bool IsAbsoluteRootPath() const { return node_ && node_->kind == Kind::Root; }
    bool IsAbsolutePath() const { return !IsEmpty(); }
    bool IsPrimPath() const { return node_ && node_->kind == Kind::Prim; }
    bool IsPropertyPath() const { return node_ && node_->kind == Kind::Property; }
    bool IsRootPrimPath() const {  // "/A"
        return IsPrimPath() && node_->parent->kind == Kind::Root;
    }
    // "/A{look=red}"
    bool IsPrimVariantSelectionPath() const { return node_ && node_->kind == Kind::Variant; }
    bool IsPrimOrPrimVariantSelectionPath() const {
        return IsPrimPath() || IsPrimVariantSelectionPath();
    }

    const std::string& GetString() const;
    const char* GetText() const { return GetString().c_str(); }
    // The last element: a prim's name, a property's name or a variant's "{set=variant}".
    const TfToken& GetNameToken() const;
    std::string GetName() const { return GetNameToken().GetString(); }
    SdfPath GetParentPath() const {
        return node_ && node_->kind != Kind::Root ? SdfPath(node_->parent) : SdfPath();
    }
    SdfPath GetPrimPath() const { return IsPropertyPath() ? GetParentPath() : *this; }
    size_t GetPathElementCount() const;
    bool HasPrefix(const SdfPath& prefix) const;

    SdfPath AppendChild(const TfToken& name) const;
    SdfPath AppendProperty(const TfToken& name) const;
    // "{set=variant}" after a prim or variant path; an empty variant names the set itself.
    SdfPath AppendVariantSelection(const std::string& set, const std::string& variant) const;

    static bool IsValidIdentifier(const std::string& name);
    static bool IsValidNamespacedIdentifier(const std::string& name);

    friend bool operator==(const SdfPath& a, const SdfPath& b) { return a.node_ == b.node_; }
    friend bool operator!=(const SdfPath& a, const SdfPath& b) { return a.node_ != b.node_; }
    // By text, as USD orders paths.
    friend bool operator<(const SdfPath& a, const SdfPath& b) {
        return a.node_ != b.node_ && a.GetString() < b.GetString();
    }
    size_t Hash() const { return std::hash<const void*>()(node_); }

  private:
    // One element of the path tree with its whole text; made once and never freed, like a
    // token's text.
    enum class Kind : uint8_t { Root, Prim, Variant, Property };
    struct Node {
        const Node* parent;  // null only for the root
        TfToken name;        // the element: "B", "outputs:rgb", "{look=red}"
        std::string text;    // the whole path
        Kind kind;
    };
    static const Node* Intern(const Node* parent, const TfToken& name, Kind kind);
    static const Node* Parse(const std::string& text);

    explicit SdfPath(const Node* node) : node_(node) {}
    const Node* node_ = nullptr;
};

using SdfPathVector = std::vector<SdfPath>;

}  // namespace usdcore

template <>
struct std::hash<usdcore::SdfPath> {
    size_t operator()(const usdcore::SdfPath& p) const { return p.Hash(); }
};
