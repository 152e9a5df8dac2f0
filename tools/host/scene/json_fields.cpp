/*
 * Reads JSON values into checked C++ values and throws SceneFormatError, with the value's path in
 * front, on the first one that doesn't fit. An object is wrapped in Members and its members are
 * fetched by key; RejectUnknown has to come last, since it treats whatever Find has not returned
 * as unknown.
 */
#include "host/scene/json_fields.h"

#include <cmath>

namespace hostscene::json_fields {

// The root has an empty path and is reported as "document".
void Fail(const std::string& path, const std::string& problem) {
    throw SceneFormatError((path.empty() ? std::string("document") : path) + ": " + problem);
}

// For example, "a[2]" and "b" give "a[2].b"; at the root the key stands alone.
std::string MemberPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ElementPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Keeps a reference to the object, so the JSON must outlive the Members. The check uses path_, as
// path has been moved from.
Members::Members(const Json& value, std::string path) : object_(value), path_(std::move(path)) {
    if (!value.is_object()) {
        Fail(path_, "expected an object");
    }
}

const Json* Members::Find(std::string_view key) {
    auto found = object_.find(key);
    if (found == object_.end()) {
        return nullptr;
    }
    // A member holding null counts as found, so it is marked too.
    used_.emplace(key);
    return &*found;
}

const Json& Members::Require(std::string_view key) {
    const Json* value = Find(key);
    if (value == nullptr) {
        Fail(path_, "missing member \"" + std::string(key) + "\"");
    }
    return *value;
}

void Members::RejectUnknown() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!used_.contains(it.key())) {
            Fail(path_, "unknown member \"" + it.key() + "\"");
        }
    }
}

float ReadFloat(const Json& value, const std::string& path) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "inf") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-inf") {
            return -std::numeric_limits<float>::infinity();
        }
        Fail(path, "expected a number (or \"nan\", \"inf\", \"-inf\"), not \"" + text + "\"");
    }
    if (!value.is_number()) {
        Fail(path, "expected a number");
    }
    double number = value.get<double>();
    // Halfway between the largest float and the next power of two: everything
    // below rounds to a finite float.
    static const double kLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    // Written negated so that NaN fails too. The limit itself is refused, since it would round to
    // infinity.
    if (!(std::fabs(number) < kLimit)) {
        Fail(path, "number out of range of a 32-bit float");
    }
    return static_cast<float>(number);
}

int64_t ReadInteger(const Json& value, const std::string& path, int64_t lowest, int64_t highest) {
    // 3.0 is refused as well, because the library stores it as a floating-point number.
    if (!value.is_number_integer()) {
        Fail(path, value.is_number() ? "expected an integer" : "expected an integer number");
    }
    bool inRange = false;
    int64_t number = 0;
    // The parser stores non-negative integers as unsigned, so negative ones take the other branch.
    // The comparison comes before the cast, which would turn 18446744073709551615 into -1.
    if (value.is_number_unsigned()) {
        uint64_t unsignedNumber = value.get<uint64_t>();
        inRange = unsignedNumber <= static_cast<uint64_t>(highest);
        number = static_cast<int64_t>(unsignedNumber);
    } else {
        number = value.get<int64_t>();
        inRange = number >= lowest && number <= highest;
    }
    if (!inRange) {
        Fail(path, "integer out of range [" + std::to_string(lowest) + ", " +
                       std::to_string(highest) + "]");
    }
    return number;
}

std::string ReadString(const Json& value, const std::string& path) {
    if (!value.is_string()) {
        Fail(path, "expected a string");
    }
    const auto& text = value.get_ref<const std::string&>();
    // Read as a C string, the text would end at the NUL and lose the rest.
    if (text.find('\0') != std::string::npos) {
        Fail(path, "string holds a NUL character");
    }
    return text;
}

Name ReadName(const Json& value, const std::string& path) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        Fail(path, "expected a string or null");
    }
    return ReadString(value, path);
}

}  // namespace hostscene::json_fields
