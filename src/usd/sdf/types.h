/*
 * Defines the plain values that layer fields hold: specifiers, asset paths, references, list
 * edits, time samples and value blocks. They are mostly simple data with equality; SdfListOp also
 * keeps a rule between its members, moving between an explicit list and a set of edits as its
 * setters are called. The VtTypeIdOf specializations and declarations at the end tie these types
 * to VtTypeId values at compile time, so they have to come after the types and aliases they name.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "usd/sdf/path.h"
#include "usd/vt/dictionary.h"
#include "usd/vt/value.h"

namespace usdcore {

enum class SdfSpecifier : int { Def = 0, Over = 1, Class = 2 };
enum class SdfVariability : int { Varying = 0, Uniform = 1 };
// Unscoped spellings, so that callers can write SdfSpecifierOver without naming the enum class.
inline constexpr SdfSpecifier SdfSpecifierDef = SdfSpecifier::Def;
inline constexpr SdfSpecifier SdfSpecifierOver = SdfSpecifier::Over;
inline constexpr SdfVariability SdfVariabilityVarying = SdfVariability::Varying;
inline constexpr SdfVariability SdfVariabilityUniform = SdfVariability::Uniform;

// Numbered as the crate format numbers spec types.
enum class SdfSpecType : int {
    Unknown = 0,
    Attribute = 1,
    Connection = 2,
    Expression = 3,
    Mapper = 4,
    MapperArg = 5,
    Prim = 6,
    PseudoRoot = 7,
    Relationship = 8,
    RelationshipTarget = 9,
    Variant = 10,
    VariantSet = 11,
};

// An asset path exactly as authored: no resolution, no rewriting.
class SdfAssetPath {
public:
    SdfAssetPath() = default;
    explicit SdfAssetPath(std::string path) : path_(std::move(path)) {}
    const std::string& GetAssetPath() const { return path_; }
    friend bool operator==(const SdfAssetPath& a, const SdfAssetPath& b) { return a.path_ == b.path_; }
    friend bool operator!=(const SdfAssetPath& a, const SdfAssetPath& b) { return !(a == b); }
    // Orders by the authored text alone, so two spellings of the same file stay two distinct keys
    // in an ordered container.
    friend bool operator<(const SdfAssetPath& a, const SdfAssetPath& b) { return a.path_ < b.path_; }

private:
    std::string path_;
};

struct SdfLayerOffset {
    double offset = 0.0;
    double scale = 1.0;
    // Exact comparison with no tolerance: a scale of 1.0000001 is already not the identity.
    bool IsIdentity() const { return offset == 0.0 && scale == 1.0; }
    friend bool operator==(const SdfLayerOffset& a, const SdfLayerOffset& b) {
        return a.offset == b.offset && a.scale == b.scale;
    }
};

class SdfReference {
public:
    SdfReference() = default;
    explicit SdfReference(std::string assetPath, SdfPath primPath = SdfPath(),
                          SdfLayerOffset offset = SdfLayerOffset(), VtDictionary customData = {})
        : assetPath_(std::move(assetPath)),
          primPath_(primPath),
          layerOffset_(offset),
          customData_(std::move(customData)) {}
    const std::string& GetAssetPath() const { return assetPath_; }
    const SdfPath& GetPrimPath() const { return primPath_; }
    const SdfLayerOffset& GetLayerOffset() const { return layerOffset_; }
    const VtDictionary& GetCustomData() const { return customData_; }
    // All four parts count, so references to the same prim that differ only in layer offset or
    // custom data are different items.
    friend bool operator==(const SdfReference& a, const SdfReference& b) {
        return a.assetPath_ == b.assetPath_ && a.primPath_ == b.primPath_ &&
               a.layerOffset_ == b.layerOffset_ && a.customData_ == b.customData_;
    }

private:
    std::string assetPath_;
    SdfPath primPath_;
    SdfLayerOffset layerOffset_;
    VtDictionary customData_;
};

// Explicit excludes the other five kinds; those five can be filled side by side in one SdfListOp.
enum class SdfListOpType { Explicit, Added, Deleted, Ordered, Prepended, Appended };

// Either one explicit list or a set of edits, as USD's list-edited fields are.
template <class T>
class SdfListOp {
public:
    using ItemVector = std::vector<T>;

    // With no items the result is still explicit: it states an empty list, and so differs from a
    // default-constructed op, which states nothing.
    static SdfListOp CreateExplicit(ItemVector items = {}) {
        SdfListOp op;
        op.SetExplicitItems(std::move(items));
        return op;
    }

    bool IsExplicit() const { return isExplicit_; }
    // An explicit op counts even when its list is empty, because the empty list is itself an
    // opinion. Otherwise at least one edit list must have items.
    bool HasKeys() const {
        return isExplicit_ || !added_.empty() || !prepended_.empty() || !appended_.empty() ||
               !deleted_.empty() || !ordered_.empty();
    }
    const ItemVector& GetExplicitItems() const { return explicit_; }
    const ItemVector& GetAddedItems() const { return added_; }
    const ItemVector& GetPrependedItems() const { return prepended_; }
    const ItemVector& GetAppendedItems() const { return appended_; }
    const ItemVector& GetDeletedItems() const { return deleted_; }
    const ItemVector& GetOrderedItems() const { return ordered_; }

    // `items` is taken by value, so passing one of this op's own lists works: the copy is made
    // before ClearEdits empties the original.
    void SetExplicitItems(ItemVector items) {
        ClearEdits();
        isExplicit_ = true;
        explicit_ = std::move(items);
    }
    // Each of these setters replaces its own list and keeps the other edits. On an explicit op the
    // explicit items are dropped first: explicit [a, b] followed by SetPrependedItems([c]) leaves
    // just prepended [c].
    void SetPrependedItems(ItemVector items) { MakeEditing(); prepended_ = std::move(items); }
    void SetAppendedItems(ItemVector items) { MakeEditing(); appended_ = std::move(items); }
    void SetAddedItems(ItemVector items) { MakeEditing(); added_ = std::move(items); }
    void SetDeletedItems(ItemVector items) { MakeEditing(); deleted_ = std::move(items); }
    void SetOrderedItems(ItemVector items) { MakeEditing(); ordered_ = std::move(items); }
    // No edits at all, not explicit: writes nothing.
    void Clear() {
        ClearEdits();
        isExplicit_ = false;
    }

    // Item order within each list matters, and the mode is compared too, so an explicit empty list
    // differs from an op without edits.
    friend bool operator==(const SdfListOp& a, const SdfListOp& b) {
        return a.isExplicit_ == b.isExplicit_ && a.explicit_ == b.explicit_ && a.added_ == b.added_ &&
               a.prepended_ == b.prepended_ && a.appended_ == b.appended_ &&
               a.deleted_ == b.deleted_ && a.ordered_ == b.ordered_;
    }

private:
    // Empties the explicit list as well as the edits, but leaves isExplicit_ for the caller to
    // set.
    void ClearEdits() {
        explicit_.clear();
        added_.clear();
        prepended_.clear();
        appended_.clear();
        deleted_.clear();
        ordered_.clear();
    }
    // Does not touch the edit lists: in explicit mode they are already empty, and in edit mode
    // they must survive the next setter.
    void MakeEditing() {
        if (isExplicit_) {
            isExplicit_ = false;
            explicit_.clear();
        }
    }
    // While this is true the five edit lists are empty; while it is false explicit_ is empty. The
    // setters rely on both halves.
    bool isExplicit_ = false;
    ItemVector explicit_, added_, prepended_, appended_, deleted_, ordered_;
};

using SdfTokenListOp = SdfListOp<TfToken>;
using SdfStringListOp = SdfListOp<std::string>;
using SdfPathListOp = SdfListOp<SdfPath>;
using SdfReferenceListOp = SdfListOp<SdfReference>;

using SdfTimeSampleMap = std::map<double, VtValue>;
using SdfLayerOffsetVector = std::vector<SdfLayerOffset>;

// Blocks a value (the "None" of USD's text).
struct SdfValueBlock {
    // A block carries no data, so two blocks are equal whatever they came from.
    friend bool operator==(const SdfValueBlock&, const SdfValueBlock&) { return true; }
};

template <>
struct VtTypeIdOf<SdfAssetPath> {
    static constexpr VtTypeId value = VtTypeId::AssetPath;
};
template <>
struct VtTypeIdOf<VtArray<SdfAssetPath>> {
    static constexpr VtTypeId value = VtTypeId::AssetPathArray;
};
// The preprocessor splits macro arguments at commas, even inside angle brackets, so a type such as
// std::map<double, VtValue> has to be passed by its alias.
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfTokenListOp, TokenListOp)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfStringListOp, StringListOp)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfPathListOp, PathListOp)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfReferenceListOp, ReferenceListOp)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfSpecifier, Specifier)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfVariability, Variability)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfTimeSampleMap, TimeSamples)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(TfTokenVector, TokenVector)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(std::vector<std::string>, StringVector)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfPathVector, PathVector)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(std::vector<double>, DoubleVector)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfLayerOffsetVector, LayerOffsetVector)
USDCORE_VT_DECLARE_OTHER_TYPE_ID(SdfValueBlock, ValueBlock)

using VtAssetPathArray = VtArray<SdfAssetPath>;

}  // namespace usdcore
