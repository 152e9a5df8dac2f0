#pragma once

#include <cstddef>
#include <cstdint>

#include "host/vectors.h"

// The values of HostMaterial::kind. 0, 1 and 12 on are plain materials.
enum class HostMaterialKind : uint32_t {
    SkinTransmissive = 2,
    Skin = 3,
    Head = 4,
    Hair = 5,
    Eye = 6,
    EyeOcclusion = 7,
    Tearline = 8,
    Teeth = 9,
    Tongue = 10,
    Cornea = 11,
};

// The values of HostTextureEntry::channel. 52 to 63 are maps whose meaning
// depends on the material kind; other values are ignored.
enum class HostTextureChannel : uint32_t {
    Diffuse = 32,
    Opacity = 33,
    BlendMap = 34,
    Normal = 37,
    Emissive = 38,
    Metallic = 48,
    Roughness = 49,
    AmbientOcclusion = 50,
    TearlineNormal = 92,
};

// Index of the per-channel arrays of a material. Slot 6 belongs to no channel.
enum class HostChannelSlot : uint32_t {
    Diffuse = 0,
    Opacity = 1,
    Normal = 2,
    AmbientOcclusion = 3,
    Metallic = 4,
    Roughness = 5,
    Emissive = 7,
    Blend = 8,
};

inline constexpr uint32_t kHostChannelSlotCount = 9;

constexpr uint32_t HostSlotIndex(HostChannelSlot slot) { return static_cast<uint32_t>(slot); }

struct HostTextureEntry {
    const char* name;
    uint8_t pad8[8];
    const char* filePath;
    uint32_t uvSetIndex;
    HostTextureChannel channel;
};

// One kind-specific parameter; its position in the array gives its meaning.
struct HostMaterialParameter {
    float value[4];
};

// One material of the scene's material table.
struct HostMaterial {
    const char* name;  // null: no material
    uint8_t pad8[8];
    HostMaterialKind kind;
    uint8_t pad20[4];
    const HostTextureEntry* textures;
    uint32_t textureCount;
    uint8_t pad36[4];
    const HostMaterialParameter* parameters;
    int32_t parameterCount;  // zero or negative: none
    uint8_t pad52[20];
    uint8_t pad72[16];
    float transmissionColor[4];                    // red, green, blue
    float subsurfaceScale[4];                      // element 0
    float opacity[4];                              // element 0; 1 and above is opaque
    float diffuseColor[4];                         // red, green, blue
    float roughnessLobes[4];                       // lobe 1, lobe 2, blend between them
    float emissiveColor[4];                        // red, green, blue
    float uvTransforms[kHostChannelSlotCount][4];  // translate u, v, scale u, v
    float strengths[kHostChannelSlotCount];
    float uvRotations[kHostChannelSlotCount];
    uint8_t pad400[56];
    int32_t blendMapMode;
    uint8_t pad460[4];
    int32_t flipNormalY;
    int32_t uvSpaceIndex;
    int32_t srgb[kHostChannelSlotCount];  // > 0: colour data, else raw
    uint8_t pad508[12];
    const uint32_t* keyFrames;  // frame of key i of every key array
    uint32_t keyFrameCount;
    uint8_t pad532[4];
    const float* opacityKeys;
    uint32_t opacityKeyCount;
    uint8_t pad548[4];
    const float* emissiveStrengthKeys;
    uint32_t emissiveStrengthKeyCount;
    uint8_t pad564[4];
    const float* opacityMapStrengthKeys;
    uint32_t opacityMapStrengthKeyCount;
    uint8_t pad580[4];
    const float* diffuseStrengthKeys;
    uint32_t diffuseStrengthKeyCount;
    uint8_t pad596[4];
    const HostFloat3* diffuseColorKeys;
    uint32_t diffuseColorKeyCount;
    uint8_t pad612[4];
};

static_assert(sizeof(HostMaterialKind) == 4);
static_assert(sizeof(HostTextureChannel) == 4);

static_assert(offsetof(HostTextureEntry, name) == 0);
static_assert(offsetof(HostTextureEntry, filePath) == 16);
static_assert(offsetof(HostTextureEntry, uvSetIndex) == 24);
static_assert(offsetof(HostTextureEntry, channel) == 28);
static_assert(sizeof(HostTextureEntry) == 32);

static_assert(offsetof(HostMaterialParameter, value) == 0);
static_assert(sizeof(HostMaterialParameter) == 16);

static_assert(offsetof(HostMaterial, name) == 0);
static_assert(offsetof(HostMaterial, kind) == 16);
static_assert(offsetof(HostMaterial, textures) == 24);
static_assert(offsetof(HostMaterial, textureCount) == 32);
static_assert(offsetof(HostMaterial, parameters) == 40);
static_assert(offsetof(HostMaterial, parameterCount) == 48);
static_assert(offsetof(HostMaterial, transmissionColor) == 88);
static_assert(offsetof(HostMaterial, subsurfaceScale) == 104);
static_assert(offsetof(HostMaterial, opacity) == 120);
static_assert(offsetof(HostMaterial, diffuseColor) == 136);
static_assert(offsetof(HostMaterial, roughnessLobes) == 152);
static_assert(offsetof(HostMaterial, emissiveColor) == 168);
static_assert(offsetof(HostMaterial, uvTransforms) == 184);
static_assert(offsetof(HostMaterial, strengths) == 328);
static_assert(offsetof(HostMaterial, uvRotations) == 364);
static_assert(offsetof(HostMaterial, blendMapMode) == 456);
static_assert(offsetof(HostMaterial, flipNormalY) == 464);
static_assert(offsetof(HostMaterial, uvSpaceIndex) == 468);
static_assert(offsetof(HostMaterial, srgb) == 472);
static_assert(offsetof(HostMaterial, keyFrames) == 520);
static_assert(offsetof(HostMaterial, keyFrameCount) == 528);
static_assert(offsetof(HostMaterial, opacityKeys) == 536);
static_assert(offsetof(HostMaterial, opacityKeyCount) == 544);
static_assert(offsetof(HostMaterial, emissiveStrengthKeys) == 552);
static_assert(offsetof(HostMaterial, emissiveStrengthKeyCount) == 560);
static_assert(offsetof(HostMaterial, opacityMapStrengthKeys) == 568);
static_assert(offsetof(HostMaterial, opacityMapStrengthKeyCount) == 576);
static_assert(offsetof(HostMaterial, diffuseStrengthKeys) == 584);
static_assert(offsetof(HostMaterial, diffuseStrengthKeyCount) == 592);
static_assert(offsetof(HostMaterial, diffuseColorKeys) == 600);
static_assert(offsetof(HostMaterial, diffuseColorKeyCount) == 608);
static_assert(sizeof(HostMaterial) == 616);
