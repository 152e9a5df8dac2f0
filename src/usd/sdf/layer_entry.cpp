/*
 * Copies specs and finds their fields by a linear scan, which keeps them in first-set order. The
 * child name lists sit behind a pointer that stays null until MutableNames is first called; until
 * then readers share one empty list.
 */
#include "usd/sdf/layer_entry.h"

#include "usd/sdf/field_keys.h"

namespace usdcore {

SdfSpec::SdfSpec(const SdfSpec& other)
    : type_(other.type_),
      fields_(other.fields_),
      names_(other.names_ ? std::make_unique<Names>(*other.names_) : nullptr) {}

SdfSpec& SdfSpec::operator=(const SdfSpec& other) {
    // Moves in a finished copy, so a copy that throws leaves this spec unchanged.
    if (this != &other) *this = SdfSpec(other);
    return *this;
}

const TfTokenVector& SdfSpec::None() {
    static const TfTokenVector* none = new TfTokenVector;
    return *none;
}

SdfSpec::Names& SdfSpec::MutableNames() {
    if (!names_) names_ = std::make_unique<Names>();
    return *names_;
}

const VtValue* SdfSpec::GetField(const TfToken& key) const {
    for (const Field& f : fields_)
        if (f.first == key) return &f.second;
    return nullptr;
}

VtValue* SdfSpec::GetMutableField(const TfToken& key) {
    for (Field& f : fields_)
        if (f.first == key) return &f.second;
    return nullptr;
}

void SdfSpec::SetField(const TfToken& key, VtValue value) {
    for (Field& f : fields_)
        if (f.first == key) {
            f.second = std::move(value);
            return;
        }
    // Appending may reallocate, so pointers got from GetField or GetMutableField must not be kept
    // across it.
    fields_.emplace_back(key, std::move(value));
}

bool SdfSpec::EraseField(const TfToken& key) {
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (it->first == key) {
            fields_.erase(it);
            return true;
        }
    return false;
}

const SdfFieldKeysType& SdfFieldKeys() {
    static const SdfFieldKeysType* keys = new SdfFieldKeysType;
    return *keys;
}

}  // namespace usdcore
