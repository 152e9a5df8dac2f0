#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/scene/json_names.h"
#include "host/scene/scene_model.h"

// Typed, checked reads of the scene format's values. Every failure throws
// SceneFormatError naming the value's place in the document; the reader's
// public functions turn it into an error result.
namespace hostscene::json_fields {

using Json = nlohmann::json;

class SceneFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const std::string& problem);

std::string MemberPath(const std::string& path, std::string_view key);
std::string ElementPath(const std::string& path, size_t index);

// The members of one JSON object; members that nobody asked for are an error.
class Members {
  public:
    Members(const Json& value, std::string path);

    const Json* Find(std::string_view key);
    const Json& Require(std::string_view key);
    std::string PathOf(std::string_view key) const { return MemberPath(path_, key); }
    const std::string& Path() const { return path_; }
    // Fails on the first member that was not read.
    void RejectUnknown() const;

    // Reads the member with read(value, path) into target when it is present.
    template <class T, class Read>
    void Optional(std::string_view key, T& target, Read read) {
        if (const Json* value = Find(key)) {
            target = read(*value, PathOf(key));
        }
    }

  private:
    const Json& object_;
    std::string path_;
    std::set<std::string, std::less<>> used_;
};

float ReadFloat(const Json& value, const std::string& path);
int64_t ReadInteger(const Json& value, const std::string& path, int64_t lowest, int64_t highest);
std::string ReadString(const Json& value, const std::string& path);
Name ReadName(const Json& value, const std::string& path);  // a string or null

template <class T>
T ReadInt(const Json& value, const std::string& path) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    return static_cast<T>(
        ReadInteger(value, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

inline uint32_t ReadU32(const Json& value, const std::string& path) {
    return ReadInt<uint32_t>(value, path);
}
inline int32_t ReadI32(const Json& value, const std::string& path) {
    return ReadInt<int32_t>(value, path);
}
inline uint8_t ReadU8(const Json& value, const std::string& path) {
    return ReadInt<uint8_t>(value, path);
}

// Calls visit(element, path, index) for each element of an array.
template <class Visit>
void ForEachElement(const Json& value, const std::string& path, Visit visit) {
    if (!value.is_array()) {
        Fail(path, "expected an array");
    }
    for (size_t i = 0; i < value.size(); ++i) {
        visit(value[i], ElementPath(path, i), i);
    }
}

// An array, each element read by read(element, path).
template <class Read>
auto ReadList(const Json& value, const std::string& path, Read read)
    -> std::vector<decltype(read(value, path))> {
    std::vector<decltype(read(value, path))> items;
    ForEachElement(value, path, [&](const Json& element, const std::string& elementPath, size_t) {
        items.push_back(read(element, elementPath));
    });
    return items;
}

template <size_t N>
std::array<float, N> ReadFloats(const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != N) {
        Fail(path, "expected an array of " + std::to_string(N) + " numbers");
    }
    std::array<float, N> items{};
    for (size_t i = 0; i < N; ++i) {
        items[i] = ReadFloat(value[i], ElementPath(path, i));
    }
    return items;
}

template <size_t N>
std::vector<std::array<float, N>> ReadFloatsList(const Json& value, const std::string& path) {
    return ReadList(value, path, ReadFloats<N>);
}

// An enumerated value: one of the names, or any number of the enum's type.
template <class E>
E ReadEnum(const Json& value, const std::string& path, std::span<const EnumName> names) {
    using Underlying = std::underlying_type_t<E>;
    if (value.is_string()) {
        auto found = FindEnumValue(names, value.get_ref<const std::string&>());
        if (!found) {
            Fail(path, "unknown name \"" + value.get<std::string>() + "\"");
        }
        return static_cast<E>(static_cast<Underlying>(*found));
    }
    return static_cast<E>(ReadInt<Underlying>(value, path));
}

}  // namespace hostscene::json_fields
