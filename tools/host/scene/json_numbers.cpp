/*
 * Turns floats into JSON values, with FloatsJson passing each element through FloatJson, and
 * compares float arrays by their bytes.
 */
#include "host/scene/json_numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace hostscene {

nlohmann::ordered_json FloatJson(float value) {
    // JSON has no number for NaN or infinity, so these go out as strings.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // Casting 0.1f straight to double would print 0.10000000149011612; going through the text
    // "0.1" prints 0.1.
    char text[32];
    char* end = std::to_chars(text, text + sizeof(text), value).ptr;
    // The double nearest the shortest decimal prints as that decimal again.
    double number = 0;
    std::from_chars(text, end, number);
    return number;
}

nlohmann::ordered_json FloatsJson(const float* values, size_t count) {
    auto array = nlohmann::ordered_json::array();
    for (size_t i = 0; i < count; ++i) {
        array.push_back(FloatJson(values[i]));
    }
    return array;
}

bool SameFloats(const float* a, const float* b, size_t count) {
    return std::memcmp(a, b, count * sizeof(float)) == 0;
}

}  // namespace hostscene
