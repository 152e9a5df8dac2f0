#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace usdcore {

// Crate files are little-endian; values are appended with their in-memory bytes.
static_assert(std::endian::native == std::endian::little, "crate writing assumes little-endian");

template <class T>
inline void CrateAppendPod(std::string& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

inline void CrateAppendBytes(std::string& out, const void* data, size_t size) {
    if (size) out.append(static_cast<const char*>(data), size);
}

// Pads with zeros to the next multiple of `alignment` (a power of two).
inline void CrateAlign(std::string& out, size_t alignment) {
    const size_t padding = (alignment - (out.size() & (alignment - 1))) & (alignment - 1);
    out.append(padding, '\0');
}

template <class T>
inline void CratePatchPod(std::string& out, size_t offset, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(out.data() + offset, &value, sizeof(T));
}

}  // namespace usdcore
