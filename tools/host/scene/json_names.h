#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace hostscene {

// The names the scene format accepts for enumerated values; any other value
// of the field's type is written as a plain number.
struct EnumName {
    int64_t value;
    std::string_view name;
};

std::span<const EnumName> ObjectKindNames();
std::span<const EnumName> LightTypeNames();
std::span<const EnumName> MaterialKindNames();
std::span<const EnumName> TextureChannelNames();
// The per-channel slots of a material that belong to a channel (slot 6 does not).
std::span<const EnumName> ChannelSlotNames();

std::optional<int64_t> FindEnumValue(std::span<const EnumName> names, std::string_view name);
std::optional<std::string_view> FindEnumName(std::span<const EnumName> names, int64_t value);

}  // namespace hostscene
