#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>

namespace hostscene {

// A float as the scene format writes it: the shortest decimal that reads back
// as the same float, or "nan", "inf", "-inf".
nlohmann::ordered_json FloatJson(float value);
nlohmann::ordered_json FloatsJson(const float* values, size_t count);

// Bit-for-bit equality, so that -0 and NaN payloads count as values of their own.
bool SameFloats(const float* a, const float* b, size_t count);

}  // namespace hostscene
