#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "usd/sdf/crate_output.h"
#include "usd/sdf/crate_types.h"

namespace usdcore {

// The value data of a crate file, where out-of-line values are appended. A value equal to
// one written before, byte for byte and of the same type, is not written again.
class CrateValueStore {
  public:
    explicit CrateValueStore(CrateOutput& out) : out_(out) {}

    CrateOutput& Output() { return out_; }

    // The file offset of `bytes`: an identical earlier value, or the bytes appended at the
    // next multiple of `alignment`.
    uint64_t Store(CrateType type, std::string_view bytes, size_t alignment = 1);

    // Arrays are matched on their element bytes before they are encoded, so an array equal
    // to an earlier one costs a compare, not a second compression. Only arrays of a type and
    // byte size seen before can match, so most large arrays are never hashed: an array is
    // compared directly with the first few of its size and hashed (once) beyond that. The
    // elements must stay alive and unchanged while the file is written (the layer holds
    // them).
    struct ArrayKey {
        CrateType type;
        const void* data;
        size_t size;
        uint64_t hash = 0;
        bool hashed = false;
    };
    // The rep of an earlier equal array, or 0; may fill in key's hash for Remember.
    uint64_t FindArray(ArrayKey& key);
    void RememberArray(const ArrayKey& key, uint64_t rep);

  private:
    struct Stored {
        CrateType type;
        uint64_t offset;
        size_t size;
        size_t kept;  // where a streamed file's copy starts in kept_
    };
    struct ArrayEntry {
        CrateType type;
        const void* data;
        size_t size;
        uint64_t rep;
    };
    // The arrays of one type and byte size: how many, and those not hashed yet.
    struct SizeBucket {
        size_t count = 0;
        std::vector<ArrayEntry> unhashed;
    };
    struct SizeKey {
        CrateType type;
        size_t size;
        friend bool operator==(const SizeKey&, const SizeKey&) = default;
    };
    struct SizeKeyHash {
        size_t operator()(const SizeKey& k) const {
            return std::hash<size_t>()(k.size * 64 + static_cast<size_t>(k.type));
        }
    };
    // Up to this many arrays of a size are compared directly with a newcomer.
    static constexpr size_t kDirectCompares = 2;

    // The bytes of a stored value: in the file while it is held whole, else the copy.
    const char* StoredBytes(const Stored& s) const;
    static void Hash(ArrayKey& key);
    static bool SameBytes(const ArrayEntry& e, const ArrayKey& key);

    CrateOutput& out_;
    // Copies of the values stored, once the file is handed on in pieces.
    std::string kept_;
    std::unordered_map<uint64_t, std::vector<Stored>> stored_;
    std::unordered_map<SizeKey, SizeBucket, SizeKeyHash> arraysBySize_;
    std::unordered_map<uint64_t, std::vector<ArrayEntry>> arraysByHash_;
    // Arrays sharing one storage are found without looking at their elements.
    std::unordered_map<const void*, std::vector<ArrayEntry>> arraysByData_;
};

}  // namespace usdcore
