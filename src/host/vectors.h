#pragma once

// Element types of the host's arrays of pairs and triples (UV pairs, points,
// normals, offsets, colours): plain float arrays, 8 and 12 bytes apart.
using HostFloat2 = float[2];
using HostFloat3 = float[3];

static_assert(sizeof(HostFloat2) == 8);
static_assert(sizeof(HostFloat3) == 12);
