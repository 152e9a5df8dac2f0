#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "usd/sdf/types.h"

namespace usdcore {

// One spec of a layer: its type, its fields in the order they were first set, and the
// names of its child prims and properties in creation order.
class SdfSpec {
  public:
    using Field = std::pair<TfToken, VtValue>;

    SdfSpec() = default;
    explicit SdfSpec(SdfSpecType type) : type_(type) {}

    SdfSpecType GetType() const { return type_; }
    const std::vector<Field>& GetFields() const { return fields_; }
    const VtValue* GetField(const TfToken& key) const;
    VtValue* GetMutableField(const TfToken& key);
    bool HasField(const TfToken& key) const { return GetField(key) != nullptr; }
    // Replaces the value in place (keeping the field's position) or appends the field.
    void SetField(const TfToken& key, VtValue value);
    bool EraseField(const TfToken& key);
    // Makes room for `count` fields in all, so the first few cost one allocation.
    void ReserveFields(size_t count) { fields_.reserve(count); }

    const TfTokenVector& GetPrimChildren() const { return names_ ? names_->primChildren : None(); }
    const TfTokenVector& GetProperties() const { return names_ ? names_->properties : None(); }
    TfTokenVector& MutablePrimChildren() { return MutableNames().primChildren; }
    TfTokenVector& MutableProperties() { return MutableNames().properties; }

    SdfSpec(const SdfSpec& other);
    SdfSpec& operator=(const SdfSpec& other);
    SdfSpec(SdfSpec&&) noexcept = default;
    SdfSpec& operator=(SdfSpec&&) noexcept = default;
    ~SdfSpec() = default;

  private:
    // Only prims and variants own names; most specs are properties, which then carry no
    // empty lists.
    struct Names {
        TfTokenVector primChildren;
        TfTokenVector properties;
    };
    static const TfTokenVector& None();
    Names& MutableNames();

    SdfSpecType type_ = SdfSpecType::Unknown;
    std::vector<Field> fields_;
    std::unique_ptr<Names> names_;
};

}  // namespace usdcore
