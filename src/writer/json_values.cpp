/*
 * Converts parsed JSON values into plain numbers and booleans, refusing a wrong type or an
 * out-of-range number with a SettingsValueError that names the JSON type found. The two number
 * converters share a helper that also accepts booleans, while JsonToBool takes no numbers. Errors
 * in the text itself surface as the JSON library's own exceptions.
 */
#include "writer/json_values.h"

#include <cmath>
#include <limits>

namespace exporter {
namespace {

[[noreturn]] void Refuse(const std::string& what, const nlohmann::json& value) {
    throw SettingsValueError(what + " (got " + std::string(value.type_name()) + ")");
}

double NumberOrBoolean(const nlohmann::json& value, const char* wanted) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    if (!value.is_number()) {
        Refuse(std::string("expected ") + wanted, value);
    }
    return value.get<double>();
}

}  // namespace

float JsonToFloat(const nlohmann::json& value) {
    const double number = NumberOrBoolean(value, "a number");
    // Only finite values are range-checked: an infinity or NaN passes through as a float.
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
        Refuse("number out of the range of a float", value);
    }
    return static_cast<float>(number);
}

int32_t JsonToInt32(const nlohmann::json& value) {
    // is_number_integer is also true for unsigned values, so they are kept out here: read as
    // int64_t, 18446744073709551615 would become -1 and pass the range check.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max()) {
            Refuse("integer out of the range of a 32-bit integer", value);
        }
        return static_cast<int32_t>(number);
    }
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            Refuse("integer out of the range of a 32-bit integer", value);
        }
        return static_cast<int32_t>(number);
    }
    // Floats and booleans get here: 2.9 gives 2, -2.9 gives -2, true gives 1. The negated test
    // below also refuses NaN, whose comparisons are false.
    const double number = std::trunc(NumberOrBoolean(value, "a number"));
    if (!(number >= std::numeric_limits<int32_t>::min() &&
          number <= std::numeric_limits<int32_t>::max())) {
        Refuse("number out of the range of a 32-bit integer", value);
    }
    return static_cast<int32_t>(number);
}

bool JsonToBool(const nlohmann::json& value) {
    if (!value.is_boolean()) {
        Refuse("expected a boolean", value);
    }
    return value.get<bool>();
}

nlohmann::json ParseJsonText(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true,
                                 /*ignore_comments=*/false);
}

}  // namespace exporter
