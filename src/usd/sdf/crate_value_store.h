#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "usd/sdf/crate_types.h"

namespace usdcore {

// The value data of a crate file, where out-of-line values are appended. A value equal to
// one written before, byte for byte and of the same type, is not written again.
class CrateValueStore {
  public:
    explicit CrateValueStore(std::string& file) : file_(file) {}

    std::string& File() { return file_; }

    // The file offset of `bytes`: an identical earlier value, or the bytes appended at the
    // next multiple of `alignment`.
    uint64_t Store(CrateType type, std::string_view bytes, size_t alignment = 1);

    // Arrays are matched on their element bytes before they are encoded, so an array equal
    // to an earlier one costs a hash and a compare, not a second compression. The elements
    // must stay alive and unchanged while the file is written (the layer holds them).
    struct ArrayKey {
        CrateType type;
        const void* data;
        size_t size;
        uint64_t hash;
    };
    // The rep of an earlier equal array, or 0; fills in key.hash for Remember.
    uint64_t FindArray(ArrayKey& key) const;
    void RememberArray(const ArrayKey& key, uint64_t rep);

  private:
    struct Stored {
        CrateType type;
        uint64_t offset;
        size_t size;
    };
    struct ArrayEntry {
        CrateType type;
        const void* data;
        size_t size;
        uint64_t rep;
    };

    std::string& file_;
    std::unordered_map<uint64_t, std::vector<Stored>> stored_;
    std::unordered_map<uint64_t, std::vector<ArrayEntry>> arrays_;
    // Arrays sharing one storage are found without hashing their elements.
    std::unordered_map<const void*, std::vector<ArrayEntry>> arraysByData_;
};

}  // namespace usdcore
