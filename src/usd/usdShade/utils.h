#pragma once

#include <string>
#include <utility>

#include "usd/tf/token.h"

namespace usdcore {

// Which namespace a shading attribute lives in.
enum class UsdShadeAttributeType { Invalid, Input, Output };

struct UsdShadeUtils {
    // "inputs:" / "outputs:" in front of the base name; an invalid type gives the base name.
    static TfToken GetFullName(const TfToken& baseName, UsdShadeAttributeType type);
    // The base name and type of a full attribute name; Invalid for a name in neither namespace.
    static std::pair<TfToken, UsdShadeAttributeType> GetBaseNameAndType(const TfToken& fullName);
    static const std::string& GetPrefixForAttributeType(UsdShadeAttributeType type);
};

}  // namespace usdcore
