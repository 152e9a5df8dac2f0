/*
 * Checks the coding by two routes: comparing with known bytes, and undoing the result with a
 * decoder written here apart from the encoder under test. Decode reverses the integer coding and
 * Decompress undoes a single LZ4 block; both report a mismatch without ending the test. The
 * integer tests call the bare encoder to look at the coded form and the appending call to look at
 * the stored form around it. The blob tests take the chunk layout apart by hand, and no state
 * passes from one test to the next.
 */
#include "usd/sdf/crate_compression.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace usdcore;

// Takes ints because a value such as 0xd0 does not fit a signed char, and a braced list would
// reject the narrowing.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // Read as unsigned: a plain char holding 0xd0 may be negative, and its shift would then index
    // before the digits.
    for (unsigned char c : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

template <class T>
T Read(const char* p) {
    T v;
    // The integers sit at arbitrary offsets in the string, so reading through a cast pointer could
    // be misaligned.
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class S>
std::vector<S> Decode(const std::string& encoded, size_t count) {
    std::vector<S> values;
    // An empty list codes to no bytes, not even a common delta, so there is nothing to read.
    if (count == 0) return values;
    const S common = Read<S>(encoded.data());
    const char* codes = encoded.data() + sizeof(S);
    // Two bits per integer, rounded up to whole bytes: 9 integers take 25 / 8 = 3 code bytes.
    const char* data = codes + (count * 2 + 7) / 8;
    using U = std::make_unsigned_t<S>;
    // Unsigned because deltas wrap: the step from the int32_t maximum to its minimum is a delta of
    // 1, which a signed sum could not add without overflow.
    U sum = 0;
    for (size_t i = 0; i < count; ++i) {
        // Codes fill a byte from its low bits up. In the list {4, 1, -8} the byte 0x14 reads as 0,
        // 1, 1, so the first delta is the common 4 and the next two come from the data bytes 0xfd
        // (-3) and 0xf7 (-9).
        const int code = (static_cast<unsigned char>(codes[i / 4]) >> (2 * (i % 4))) & 3;
        int64_t delta = common;
        // Code 0 takes no data and leaves the common delta in place. Codes 1 to 3 mean 1, 2 or 4
        // bytes for int32_t, and 2, 4 or 8 for int64_t.
        const size_t width = code == 0 ? 0 : (sizeof(S) / 4) << (code - 1);
        if (width == 1) delta = Read<int8_t>(data);
        if (width == 2) delta = Read<int16_t>(data);
        if (width == 4) delta = Read<int32_t>(data);
        if (width == 8) delta = Read<int64_t>(data);
        data += width;
        sum = static_cast<U>(sum + static_cast<U>(delta));
        values.push_back(static_cast<S>(sum));
    }
    // Catches surplus output, and also widths that disagree with the codes even where the sums
    // happen to match.
    EXPECT_EQ(data, encoded.data() + encoded.size()) << "bytes left after the last integer";
    return values;
}

// Known lists from a file that USD wrote: the stored form is the byte count and then the
// chunk byte, the LZ4 block and the coded integers.
struct KnownList {
    std::vector<int32_t> values;
    std::string blob;
};

TEST(CrateIntegerCoding, ReproducesUsdsBytesForKnownLists) {
    const KnownList cases[] = {
        // A field-set list with terminators: common delta 1 and small codes for the rest.
        {{0, 1, -1, 2, 3, 4, -1, 5, 6, 7, 8, -1},
         Bytes({0x00, 0xd0, 0x01, 0x00, 0x00, 0x00, 0x51, 0x50, 0x40, 0x00, 0xfe, 0x03, 0xfb, 0x06,
                0xf7})},
        {{2, 3, 5, 7, 9, 10, 7, 12, 13},
         Bytes(
             {0x00, 0xc0, 0x02, 0x00, 0x00, 0x00, 0x04, 0x54, 0x01, 0x01, 0x01, 0xfd, 0x05, 0x01})},
        {{0, 1, 2}, Bytes({0x00, 0x60, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00})},
        // Three deltas seen once each: the tie goes to the largest.
        {{4, 1, -8}, Bytes({0x00, 0x70, 0x04, 0x00, 0x00, 0x00, 0x14, 0xfd, 0xf7})},
        {{-1, -1, -2}, Bytes({0x00, 0x60, 0xff, 0xff, 0xff, 0xff, 0x04, 0x00})},
        {{}, Bytes({0x00, 0x00})},
    };
    for (const KnownList& c : cases) {
        std::string out;
        ASSERT_TRUE(CrateAppendCompressedIntegers(out, c.values.data(), c.values.size()));
        std::string expected(8, '\0');
        // The count is eight little-endian bytes, and setting the first is enough while a blob
        // stays under 256 bytes.
        expected[0] = static_cast<char>(c.blob.size());
        expected += c.blob;
        // Compared as hex so that a failure prints readable bytes.
        EXPECT_EQ(Hex(out), Hex(expected));
    }
}

TEST(CrateIntegerCoding, UnsignedValuesAreCodedAsTheirSignedBits) {
    // The last value has the same 32 bits as -1, so its delta from 1 must be coded as the short -2
    // and not as a four-byte number.
    const std::vector<uint32_t> terminated = {0, 1, 0xFFFFFFFFu};
    const std::vector<int32_t> signedForm = {0, 1, -1};
    std::string a, b;
    ASSERT_TRUE(CrateAppendCompressedIntegers(a, terminated.data(), terminated.size()));
    ASSERT_TRUE(CrateAppendCompressedIntegers(b, signedForm.data(), signedForm.size()));
    EXPECT_EQ(a, b);
}

// Every code width, including deltas that only wrap-around arithmetic can express.
TEST(CrateIntegerCoding, EveryCodeWidthDecodesBack) {
    const std::vector<int32_t> narrow = {5,
                                         5,
                                         5,
                                         100,
                                         -100,
                                         30000,
                                         -30000,
                                         2000000,
                                         -2000000,
                                         std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::min(),
                                         0,
                                         7,
                                         9};
    std::string encoded;
    CrateEncodeIntegers(narrow.data(), narrow.size(), encoded);
    EXPECT_EQ(Decode<int32_t>(encoded, narrow.size()), narrow);

    const std::vector<int64_t> wide = {1,
                                       2,
                                       3,
                                       4,
                                       200,
                                       -40000,
                                       3000000000ll,
                                       -3000000000ll,
                                       std::numeric_limits<int64_t>::max(),
                                       std::numeric_limits<int64_t>::min(),
                                       0};
    // The string still holds the first list's coding. Decode reads from the start, so the encoder
    // has to replace the contents and not append to them.
    CrateEncodeIntegers(wide.data(), wide.size(), encoded);
    EXPECT_EQ(Decode<int64_t>(encoded, wide.size()), wide);
}

// For 4000 integers the size is 4 bytes of common delta, 1000 code bytes and 1 data byte: 1005.
TEST(CrateIntegerCoding, ALongRunCodesToTheCommonDeltaAlone) {
    std::vector<int32_t> indexes(4000);
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<int32_t>(i * 3);
    std::string encoded;
    CrateEncodeIntegers(indexes.data(), indexes.size(), encoded);
    // The first delta (0) differs from the common one (3); every other code is 0.
    EXPECT_EQ(encoded.size(), 4 + indexes.size() / 4 + 1);
    EXPECT_EQ(Decode<int32_t>(encoded, indexes.size()), indexes);
}

// The common delta does not depend on how the deltas are counted: short lists and long ones
// (which count far more deltas directly) choose alike, ties going to the larger delta.
TEST(CrateIntegerCoding, ShortAndLongListsChooseTheSameCommonDelta) {
    struct Case {
        std::vector<int32_t> deltas;  // repeated to make the list
        int32_t common;
    };
    // The last three lists sum to zero per round and hold each delta equally often, so only the
    // tie rule decides. Larger means signed order: 39997 wins over 3 and -40000.
    const Case cases[] = {
        {{5, 5, -3}, 5},
        {{70000, 70000, 2}, 70000},
        // Ties between a delta counted directly and one counted apart.
        {{1, 40000, -40001}, 40000},
        {{-2, 100000, -99998}, 100000},
        {{-40000, 3, 39997}, 39997},
    };
    for (const Case& c : cases) {
        // Three deltas per round give lists of 3000 and 120000 integers.
        for (const size_t repeats : {size_t{1000}, size_t{40000}}) {
            // Sums wrap around, as the coding's deltas do.
            std::vector<int32_t> values;
            // Starts at 0, as Decode does, so the first delta of the list is the first one in the
            // case.
            uint32_t value = 0;
            for (size_t r = 0; r < repeats; ++r)
                for (const int32_t delta : c.deltas)
                    values.push_back(static_cast<int32_t>(value += static_cast<uint32_t>(delta)));
            std::string encoded;
            CrateEncodeIntegers(values.data(), values.size(), encoded);
            EXPECT_EQ(Read<int32_t>(encoded.data()), c.common) << values.size() << " integers";
            EXPECT_EQ(Decode<int32_t>(encoded, values.size()), values);
        }
    }
}

std::string Decompress(const char* block, int size, int expected) {
    std::string out(static_cast<size_t>(expected), '\0');
    // The expected size is also the capacity, so a block that would produce more returns a
    // negative number, as a malformed one does.
    const int n = LZ4_decompress_safe(block, out.data(), size, expected);
    EXPECT_EQ(n, expected);
    return out;
}

TEST(CrateCompressedBlob, SmallInputIsOneLiteralBlock) {
    const std::string input = "twelve bytes";
    std::string out;
    ASSERT_TRUE(CrateAppendCompressedBlob(out, input.data(), input.size()));
    // The leading 0 marks a single block without a size field. In the LZ4 token 0xc0 the high four
    // bits give 12 literals, which follow unchanged.
    EXPECT_EQ(out, Bytes({0x00, 0xc0}) + input);
}

TEST(CrateCompressedBlob, LongInputIsRealLz4) {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "abcdefgh"[i % 8];
    std::string out;
    ASSERT_TRUE(CrateAppendCompressedBlob(out, input.data(), input.size()));
    // The bound is 5000 bytes, which only a block that uses matches can meet.
    EXPECT_LT(out.size(), input.size() / 20);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(Decompress(out.data() + 1, static_cast<int>(out.size() - 1),
                         static_cast<int>(input.size())),
              input);
}

TEST(CrateCompressedBlob, InputsBeyondOneBlockAreSplitIntoSizedChunks) {
    std::string input;
    for (int i = 0; i < 2500; ++i) input += static_cast<char>(i * 7);
    std::string out;
    // A limit of 1000 splits 2500 bytes into three chunks. The first byte then holds the chunk
    // count, and each block has its own four-byte size in front.
    ASSERT_TRUE(CrateAppendCompressedBlob(out, input.data(), input.size(), 1000));
    ASSERT_EQ(out[0], 3);
    std::string joined;
    size_t at = 1;
    for (int expected : {1000, 1000, 500}) {
        const auto size = Read<int32_t>(out.data() + at);
        joined += Decompress(out.data() + at + 4, size, expected);
        at += 4 + static_cast<size_t>(size);
    }
    // Landing on the end shows that the sizes cover the whole output with nothing after the last
    // chunk.
    EXPECT_EQ(at, out.size());
    EXPECT_EQ(joined, input);
}

TEST(CrateCompressedBlob, RefusesMoreChunksThanTheCountByteHolds) {
    const std::string input(200, 'x');
    std::string out;
    // One byte per chunk would need 200 chunks. An unsigned byte could count that many, so the
    // accepted maximum lies lower.
    EXPECT_FALSE(CrateAppendCompressedBlob(out, input.data(), input.size(), 1));
}

}  // namespace
