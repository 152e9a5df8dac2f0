#pragma once

#include <string>

#include "usd/tf/token.h"

namespace usdcore {

// The order of property and metadata names in text layers: letters compare without case,
// '_' before letters, runs of digits by their value ("st2" < "st10"); ties between strings
// that differ only in case or in leading zeros put uppercase and fewer zeros first.
struct TfDictionaryLessThan {
    bool operator()(const std::string& lhs, const std::string& rhs) const;
    bool operator()(const TfToken& lhs, const TfToken& rhs) const {
        return lhs != rhs && (*this)(lhs.GetString(), rhs.GetString());
    }
};

}  // namespace usdcore
