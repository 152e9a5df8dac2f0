#pragma once

#include <numbers>

namespace usdcore {

inline constexpr double GfDegreesToRadians(double degrees) {
    return degrees * (std::numbers::pi / 180.0);
}

inline constexpr double GfRadiansToDegrees(double radians) {
    return radians * (180.0 / std::numbers::pi);
}

template <class T>
constexpr T GfClamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace usdcore
