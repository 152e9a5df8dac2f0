#pragma once

#include <cmath>
#include <limits>

namespace usdcore {

// A time at which a value is authored: a number, or the Default time (NaN), which
// addresses an attribute's default value rather than its samples.
class UsdTimeCode {
  public:
    constexpr UsdTimeCode(double time = 0.0) : time_(time) {}  // NOLINT: numbers convert

    static constexpr UsdTimeCode Default() {
        return UsdTimeCode(std::numeric_limits<double>::quiet_NaN());
    }
    static constexpr UsdTimeCode EarliestTime() {
        return UsdTimeCode(std::numeric_limits<double>::lowest());
    }

    bool IsDefault() const { return std::isnan(time_); }
    bool IsNumeric() const { return !IsDefault(); }
    double GetValue() const { return time_; }

    // Default sorts before every numeric time and equals only itself.
    friend bool operator==(const UsdTimeCode& a, const UsdTimeCode& b) {
        return a.IsDefault() == b.IsDefault() && (a.IsDefault() || a.time_ == b.time_);
    }
    friend bool operator!=(const UsdTimeCode& a, const UsdTimeCode& b) { return !(a == b); }
    friend bool operator<(const UsdTimeCode& a, const UsdTimeCode& b) {
        return (a.IsDefault() && b.IsNumeric()) ||
               (a.IsNumeric() && b.IsNumeric() && a.time_ < b.time_);
    }

  private:
    double time_;
};

}  // namespace usdcore
