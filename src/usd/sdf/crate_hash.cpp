/*
 * Folds 32-byte stripes into four lanes, merges the lanes with the length, then folds in the
 * leftover words and the last odd bytes before a final mix.
 */
#include "usd/sdf/crate_hash.h"

#include <cstring>

namespace usdcore {
namespace {

constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMul2 = 0xC2B2AE3D27D4EB4Full;

inline uint64_t Load(const unsigned char* p) {
    uint64_t v;
    // Copying allows any alignment; words are read in the machine's byte order, so the hash
    // depends on it.
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline uint64_t Rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
inline uint64_t Lane(uint64_t acc, uint64_t word) { return Rotl(acc + word * kMul2, 31) * kMul; }
inline uint64_t Finish(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

}  // namespace

uint64_t CrateHashBytes(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* const end = p + size;
    // Four independent lanes keep the multiplier pipeline busy on long arrays.
    uint64_t a = seed + kMul, b = seed ^ kMul2, c = seed, d = seed - kMul;
    for (; end - p >= 32; p += 32) {
        a = Lane(a, Load(p));
        b = Lane(b, Load(p + 8));
        c = Lane(c, Load(p + 16));
        d = Lane(d, Load(p + 24));
    }
    uint64_t h = Rotl(a, 1) + Rotl(b, 7) + Rotl(c, 12) + Rotl(d, 18) + size * kMul;
    for (; end - p >= 8; p += 8) h = Lane(h, Load(p));
    uint64_t tail = 0;
    if (p != end) {
        std::memcpy(&tail, p, static_cast<size_t>(end - p));
        // One to seven bytes are left, and their count is mixed in: 45 bytes make one stripe, one
        // word and a tail of 5.
        h = Lane(h, tail ^ (static_cast<uint64_t>(end - p) << 56));
    }
    return Finish(h);
}

}  // namespace usdcore
