#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hostscene {

// Indented JSON text that keeps arrays of numbers (and arrays of small number
// arrays, such as points) on as few lines as fit in 100 columns. Text that is
// not valid UTF-8 is written with replacement characters.
std::string FormatJson(const nlohmann::ordered_json& value);

}  // namespace hostscene
