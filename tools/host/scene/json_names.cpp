/*
 * Maps the numeric enum values of the scene format to their text names and back. Each accessor
 * hands out one constant table as a span, and the two finders search whichever table they are
 * given, so a caller picks the table first and then looks up. The tables have static storage, so
 * the spans and the names found in them stay valid for the whole run.
 */
#include "host/scene/json_names.h"

namespace hostscene {

namespace {

constexpr EnumName kObjectKinds[] = {
    {2, "Mesh"},   {3, "SkeletonRoot"}, {4, "Skeleton"},
    {5, "Camera"}, {6, "DomeLight"},    {7, "Light"},
};

// Value 1 has no name here, so FindEnumName yields nullopt for it.
constexpr EnumName kLightTypes[] = {
    {0, "Point"},
    {2, "Rect"},
    {3, "Distant"},
    {4, "IntensityOnly"},
};

constexpr EnumName kMaterialKinds[] = {
    {2, "SkinTransmissive"}, {3, "Skin"},     {4, "Head"},  {5, "Hair"},    {6, "Eye"},
    {7, "EyeOcclusion"},     {8, "Tearline"}, {9, "Teeth"}, {10, "Tongue"}, {11, "Cornea"},
};

constexpr EnumName kTextureChannels[] = {
    {32, "Diffuse"},   {33, "Opacity"},          {34, "BlendMap"},
    {37, "Normal"},    {38, "Emissive"},         {48, "Metallic"},
    {49, "Roughness"}, {50, "AmbientOcclusion"}, {92, "TearlineNormal"},
};

constexpr EnumName kChannelSlots[] = {
    {0, "Diffuse"},  {1, "Opacity"},   {2, "Normal"},   {3, "AmbientOcclusion"},
    {4, "Metallic"}, {5, "Roughness"}, {7, "Emissive"}, {8, "Blend"},
};

}  // namespace

std::span<const EnumName> ObjectKindNames() { return kObjectKinds; }
std::span<const EnumName> LightTypeNames() { return kLightTypes; }
std::span<const EnumName> MaterialKindNames() { return kMaterialKinds; }
std::span<const EnumName> TextureChannelNames() { return kTextureChannels; }
std::span<const EnumName> ChannelSlotNames() { return kChannelSlots; }

// The match is exact and case-sensitive. The optional keeps a found zero apart from a miss:
// "Point" in the light table gives 0, "point" gives nullopt.
std::optional<int64_t> FindEnumValue(std::span<const EnumName> names, std::string_view name) {
    for (const EnumName& entry : names) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> FindEnumName(std::span<const EnumName> names, int64_t value) {
    for (const EnumName& entry : names) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

}  // namespace hostscene
