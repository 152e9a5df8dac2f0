#pragma once

#include <cstddef>
#include <cstdint>

#include "host/scene.h"

struct HostMotion;

// A skeleton hung on a node: a tree of joint nodes and its motions.
struct HostSkeleton {
    const char* name;
    HostObjectKind kind;
    uint8_t pad12[4];
    const HostNode* rootJoint;
    const HostMotion* motions;
    uint32_t motionCount;
};

static_assert(offsetof(HostSkeleton, name) == offsetof(HostObject, name));
static_assert(offsetof(HostSkeleton, kind) == offsetof(HostObject, kind));
static_assert(offsetof(HostSkeleton, rootJoint) == 16);
static_assert(offsetof(HostSkeleton, motions) == 24);
static_assert(offsetof(HostSkeleton, motionCount) == 32);
// The host promises 36 bytes; the rest is tail padding.
static_assert(sizeof(HostSkeleton) == 40);
