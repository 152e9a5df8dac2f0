#pragma once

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

    const TfTokenVector& GetPrimChildren() const { return primChildren_; }
    const TfTokenVector& GetProperties() const { return properties_; }
    TfTokenVector& MutablePrimChildren() { return primChildren_; }
    TfTokenVector& MutableProperties() { return properties_; }

  private:
    SdfSpecType type_ = SdfSpecType::Unknown;
    std::vector<Field> fields_;
    TfTokenVector primChildren_;
    TfTokenVector properties_;
};

}  // namespace usdcore
