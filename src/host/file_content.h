#pragma once

#include <cstddef>
#include <cstdint>

// A memory buffer handed to OmniWriteFile. It has the layout of the Omniverse
// client's file content, so it passes to the client as it is, release function
// included; whoever holds the buffer last calls release.
struct HostFileContent {
    void* buffer;
    uint64_t size;
    void (*release)(void* buffer);
};

static_assert(offsetof(HostFileContent, buffer) == 0);
static_assert(offsetof(HostFileContent, size) == 8);
static_assert(offsetof(HostFileContent, release) == 16);
static_assert(sizeof(HostFileContent) == 24);
