#pragma once

#include <cstddef>
#include <cstdint>

#include "host/scene.h"

struct HostBlendShape;

// One joint's pose in a joint frame. The joint is a node of the skeleton's joint tree.
struct HostJointSample {
    const HostNode* joint;
    float translation[3];
    float rotation[4];  // x, y, z, w
    float scale[3];
};

struct HostJointFrame {
    uint32_t frame;
    uint8_t pad4[4];
    const HostJointSample* samples;
    uint32_t sampleCount;
    uint8_t pad20[4];
};

// One blend-shape target, named by its record's address, and its weight.
struct HostBlendShapeWeight {
    const HostBlendShape* blendShape;  // null entries are ignored
    float weight;
    uint8_t pad12[4];
};

struct HostBlendShapeFrame {
    uint32_t frame;
    uint8_t pad4[4];
    const HostBlendShapeWeight* weights;
    uint32_t weightCount;
    uint8_t pad20[4];
};

// One skeletal motion: joint frames, blend-shape weight frames and root keys.
struct HostMotion {
    const char* name;  // null: numbered from a process-wide counter
    uint8_t pad8[8];
    const HostJointFrame* jointFrames;
    uint32_t jointFrameCount;
    uint8_t pad28[4];
    const HostBlendShapeFrame* blendShapeFrames;
    uint32_t blendShapeFrameCount;
    uint8_t pad44[4];
    HostTransformKeyList rootKeys;
};

static_assert(offsetof(HostJointSample, joint) == 0);
static_assert(offsetof(HostJointSample, translation) == 8);
static_assert(offsetof(HostJointSample, rotation) == 20);
static_assert(offsetof(HostJointSample, scale) == 36);
static_assert(sizeof(HostJointSample) == 48);

static_assert(offsetof(HostJointFrame, frame) == 0);
static_assert(offsetof(HostJointFrame, samples) == 8);
static_assert(offsetof(HostJointFrame, sampleCount) == 16);
static_assert(sizeof(HostJointFrame) == 24);

static_assert(offsetof(HostBlendShapeWeight, blendShape) == 0);
static_assert(offsetof(HostBlendShapeWeight, weight) == 8);
static_assert(sizeof(HostBlendShapeWeight) == 16);

static_assert(offsetof(HostBlendShapeFrame, frame) == 0);
static_assert(offsetof(HostBlendShapeFrame, weights) == 8);
static_assert(offsetof(HostBlendShapeFrame, weightCount) == 16);
static_assert(sizeof(HostBlendShapeFrame) == 24);

static_assert(offsetof(HostMotion, name) == 0);
static_assert(offsetof(HostMotion, jointFrames) == 16);
static_assert(offsetof(HostMotion, jointFrameCount) == 24);
static_assert(offsetof(HostMotion, blendShapeFrames) == 32);
static_assert(offsetof(HostMotion, blendShapeFrameCount) == 40);
static_assert(offsetof(HostMotion, rootKeys) == 48);
static_assert(offsetof(HostMotion, rootKeys) + offsetof(HostTransformKeyList, count) == 56);
static_assert(sizeof(HostMotion) == 64);
