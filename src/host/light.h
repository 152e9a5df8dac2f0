/*
 * Describes the host's light record and the type numbers it carries. HostObjectCast accepts two
 * kinds for this one struct, so code that treats a dome differently must look at kind, not at the
 * type field. The asserts pin every named field to the host's offsets.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/scene.h"
#include "host/vectors.h"

// The values of HostLight::type. Type 1 and unknown values are legal and make
// no light prim.
enum class HostLightType : int32_t {
    // The fixed int32_t base lets a field hold unlisted numbers such as 1 without undefined
    // behaviour, so a switch needs a default path.
    Point = 0,
    Rect = 2,
    Distant = 3,
    IntensityOnly = 4,
};

// A light (kind Light) or the dome light (kind DomeLight); one layout for both.
// The three key arrays all hold keyCount entries.
struct HostLight {
    const char* name;
    HostObjectKind kind;
    uint8_t pad12[4];
    float color[3];
    HostLightType type;
    float intensity;
    float radius;
    float length;
    float width;
    float height;
    float coneAngle;       // degrees
    float innerConeAngle;  // degrees
    float falloff;
    // Falloff ends at 64; without these 8 bytes iesFile would land there instead of at 72.
    uint8_t pad64[8];
    const char* iesFile;
    const char* textureFile;
    // Flags are plain bytes rather than bool, so any non-zero value from the host can be read
    // safely as set.
    uint8_t spot;
    uint8_t visible;
    uint8_t pad90[6];
    const uint32_t* keyFrames;
    // An array may be null although this count is not zero; HostArray turns that case into an
    // empty span.
    uint32_t keyCount;
    uint8_t pad108[4];
    const float* keyIntensities;
    uint8_t pad120[8];
    const HostFloat3* keyColors;
};

static_assert(sizeof(HostLightType) == 4);
static_assert(offsetof(HostLight, name) == offsetof(HostObject, name));
static_assert(offsetof(HostLight, kind) == offsetof(HostObject, kind));
static_assert(offsetof(HostLight, color) == 16);
static_assert(offsetof(HostLight, type) == 28);
static_assert(offsetof(HostLight, intensity) == 32);
static_assert(offsetof(HostLight, radius) == 36);
static_assert(offsetof(HostLight, length) == 40);
static_assert(offsetof(HostLight, width) == 44);
static_assert(offsetof(HostLight, height) == 48);
static_assert(offsetof(HostLight, coneAngle) == 52);
static_assert(offsetof(HostLight, innerConeAngle) == 56);
static_assert(offsetof(HostLight, falloff) == 60);
static_assert(offsetof(HostLight, iesFile) == 72);
static_assert(offsetof(HostLight, textureFile) == 80);
static_assert(offsetof(HostLight, spot) == 88);
static_assert(offsetof(HostLight, visible) == 89);
static_assert(offsetof(HostLight, keyFrames) == 96);
static_assert(offsetof(HostLight, keyCount) == 104);
static_assert(offsetof(HostLight, keyIntensities) == 112);
static_assert(offsetof(HostLight, keyColors) == 128);
static_assert(sizeof(HostLight) == 136);
