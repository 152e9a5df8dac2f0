/*
 * Converts between a shading attribute's full name and its base name plus namespace type. Both
 * directions take their prefixes from the same function, so composing and splitting cannot
 * disagree about them.
 */
#include "usd/usdShade/utils.h"

#include "usd/usdShade/tokens.h"

namespace usdcore {

const std::string& UsdShadeUtils::GetPrefixForAttributeType(UsdShadeAttributeType type) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (type) {
        case UsdShadeAttributeType::Input:
            return UsdShadeTokens->inputs.GetString();
        case UsdShadeAttributeType::Output:
            return UsdShadeTokens->outputs.GetString();
        case UsdShadeAttributeType::Invalid:
            break;
    }
    return none;
}

TfToken UsdShadeUtils::GetFullName(const TfToken& baseName, UsdShadeAttributeType type) {
    return TfToken(GetPrefixForAttributeType(type) + baseName.GetString());
}

std::pair<TfToken, UsdShadeAttributeType> UsdShadeUtils::GetBaseNameAndType(
    const TfToken& fullName) {
    const std::string& name = fullName.GetString();
    for (UsdShadeAttributeType type :
         {UsdShadeAttributeType::Input, UsdShadeAttributeType::Output}) {
        const std::string& prefix = GetPrefixForAttributeType(type);
        // The strict size test rejects a bare "inputs:", which would leave an empty base name; it
        // comes back whole as Invalid. "inputs:diffuseColor" splits into "diffuseColor" and Input.
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            return {TfToken(name.substr(prefix.size())), type};
    }
    return {fullName, UsdShadeAttributeType::Invalid};
}

}  // namespace usdcore
