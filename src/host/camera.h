/*
 * Mirrors, byte for byte, the camera record the host passes by pointer, so fields are read in
 * place. HostObjectCast returns it once the shared head shows kind Camera. The pads hold offsets
 * fixed, and the asserts stop the build if a field moves.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/scene.h"

// A camera hung on a node. The per-frame arrays hold frameCount values, entry i
// for time code i; the two aperture arrays are read only when
// horizontalApertureKeyCount is non-zero.
struct HostCamera {
    const char* name;
    HostObjectKind kind;
    uint8_t pad12[4];
    float focalLength;
    float horizontalAperture;
    float verticalAperture;
    float fStop;
    float focusDistance;
    // Focus distance ends at byte 36; these 12 bytes bring frameCount to 48.
    uint8_t pad36[12];
    uint32_t frameCount;
    uint8_t pad52[4];
    const float* focalLengthKeys;
    uint8_t pad64[8];
    const float* focusDistanceKeys;
    uint8_t pad80[8];
    const float* fStopKeys;
    uint8_t pad96[8];
    const float* horizontalApertureKeys;
    uint32_t horizontalApertureKeyCount;
    uint8_t pad116[4];
    const float* verticalApertureKeys;
};

// HostObjectCast reads the kind through HostObject before reinterpreting the address, so the head
// must match that struct.
static_assert(offsetof(HostCamera, name) == offsetof(HostObject, name));
static_assert(offsetof(HostCamera, kind) == offsetof(HostObject, kind));
static_assert(offsetof(HostCamera, focalLength) == 16);
static_assert(offsetof(HostCamera, horizontalAperture) == 20);
static_assert(offsetof(HostCamera, verticalAperture) == 24);
static_assert(offsetof(HostCamera, fStop) == 28);
static_assert(offsetof(HostCamera, focusDistance) == 32);
static_assert(offsetof(HostCamera, frameCount) == 48);
static_assert(offsetof(HostCamera, focalLengthKeys) == 56);
static_assert(offsetof(HostCamera, focusDistanceKeys) == 72);
static_assert(offsetof(HostCamera, fStopKeys) == 88);
static_assert(offsetof(HostCamera, horizontalApertureKeys) == 104);
static_assert(offsetof(HostCamera, horizontalApertureKeyCount) == 112);
static_assert(offsetof(HostCamera, verticalApertureKeys) == 120);
// The last pointer starts at 120 and takes 8 bytes, so this total holds only with 8-byte pointers.
static_assert(sizeof(HostCamera) == 128);
