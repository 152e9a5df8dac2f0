#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Safe views of the host's counted arrays and names. The host may pass a null
// pointer together with a non-zero count; such an array reads as empty.

template <class T>
std::span<const T> HostArray(const T* items, uint32_t count) {
    if (items == nullptr) {
        return {};
    }
    return std::span<const T>(items, count);
}

// Some counts are signed (a material's parameter count); zero or negative means none.
template <class T>
std::span<const T> HostArray(const T* items, int32_t count) {
    if (items == nullptr || count <= 0) {
        return {};
    }
    return std::span<const T>(items, static_cast<uint32_t>(count));
}

// A host name as text; a null name reads as empty.
inline std::string_view HostString(const char* text) {
    return text == nullptr ? std::string_view() : std::string_view(text);
}
