#pragma once

#include <map>
#include <string>

#include "usd/vt/value.h"

namespace usdcore {

// Keys in byte order, as USD keeps and writes them.
class VtDictionary : public std::map<std::string, VtValue> {
public:
    using std::map<std::string, VtValue>::map;

    // Splits keyPath on the whole delimiter string, descending (and creating, or replacing
    // non-dictionary values with) nested dictionaries, and assigns the last element.
    void SetValueAtPath(const std::string& keyPath, const VtValue& value,
                        const std::string& delimiters = ":");
    const VtValue* GetValueAtPath(const std::string& keyPath,
                                  const std::string& delimiters = ":") const;
};

USDCORE_VT_DECLARE_OTHER_TYPE_ID(VtDictionary, Dictionary)

}  // namespace usdcore
