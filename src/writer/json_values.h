#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace exporter {

// A settings value of the wrong JSON type or outside the range of its member.
class SettingsValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A number or a boolean (1 or 0) as a float; a number beyond float's range is an error.
float JsonToFloat(const nlohmann::json& value);
// A number or a boolean as a 32-bit integer, a fraction cut toward zero; a number beyond
// the integer's range is an error.
int32_t JsonToInt32(const nlohmann::json& value);
// Only true or false.
bool JsonToBool(const nlohmann::json& value);

// The whole text as JSON: comments are not allowed and errors are thrown.
nlohmann::json ParseJsonText(const std::string& text);

}  // namespace exporter
