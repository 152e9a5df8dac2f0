// The byte layout of a small layer, checked against a file that USD itself wrote for it.

#include <gtest/gtest.h>
#include <lz4.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "crate_test_fixture.h"

namespace usdcore_test {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}
std::string U64(uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string Blob(const std::string& blob) { return U64(blob.size()) + blob; }
std::string TocEntry(const char* name, uint64_t start, uint64_t size) {
    std::string entry(16, '\0');
    std::memcpy(entry.data(), name, std::strlen(name));
    return entry + U64(start) + U64(size);
}

class CrateLayoutTest : public CrateLayerTest {
  protected:
    // defaultPrim = "A"; def Xform "A" { float f = 1.5 }, with the fields in the order USD's
    // text reader sets them.
    void SetUp() override {
        layer->SetDefaultPrim(TfToken("A"));
        Prim("/A", "Xform");
        Attr("/A.f", "float", VtValue(1.5f));
    }
};

TEST_F(CrateLayoutTest, MatchesTheFileUsdWrites) {
    const std::string file = Crate();
    ASSERT_EQ(file.size(), 700u);

    // The field reps are compressed with matches; check what they decompress to and take
    // the compressed bytes from the file.
    const uint64_t reps[] = {
        0x400B000000000001,  // defaultPrim: token 1 ("A"), inline
        0x0029000000000058,  // primChildren: token vector at 88
        0x402A000000000000,  // specifier: def
        0x400B000000000006,  // typeName: token 6 ("Xform")
        0x0029000000000064,  // properties: token vector at 100
        0x4001000000000000,  // custom: false
        0x400B00000000000B,  // typeName: token 11 ("float")
        0x402C000000000000,  // variability: varying
        0x400800003FC00000,  // default: 1.5f
    };
    const size_t repsBlobAt = 250 + 8 + 8 + 14 + 8;
    uint64_t blobSize;
    std::memcpy(&blobSize, file.data() + repsBlobAt - 8, 8);
    ASSERT_EQ(blobSize, 58u);
    ASSERT_EQ(file[repsBlobAt], '\0');
    uint64_t decoded[9];
    ASSERT_EQ(LZ4_decompress_safe(file.data() + repsBlobAt + 1, reinterpret_cast<char*>(decoded),
                                  57, sizeof decoded),
              static_cast<int>(sizeof decoded));
    EXPECT_EQ(std::memcmp(decoded, reps, sizeof reps), 0);

    const std::string tokens(
        ";-)\0A\0defaultPrim\0primChildren\0\0specifier\0Xform\0typeName\0f\0"
        "properties\0custom\0float\0variability\0default\0",
        103);
    std::string expected =
        "PXR-USDC" + Bytes({0, 8, 0, 0, 0, 0, 0, 0}) + U64(500) + std::string(64, '\0');
    expected += U64(1) + U32(1);  // 88: the pseudo-root's children
    expected += U64(1) + U32(8);  // 100: the properties of /A
    expected += U64(14) + U64(103) + Blob(Bytes({0x00, 0xf0, 0x58}) + tokens);  // 112
    expected += U64(0);                                                         // 242
    expected += U64(9) +                                                        // 250
                Blob(Bytes({0x00, 0xc0, 0x02, 0x00, 0x00, 0x00, 0x04, 0x54, 0x01, 0x01, 0x01, 0xfd,
                            0x05, 0x01})) +
                Blob(file.substr(repsBlobAt, 58));
    expected += U64(12) + Blob(Bytes({0x00, 0xd0, 0x01, 0x00, 0x00, 0x00, 0x51, 0x50, 0x40,  // 346
                                      0x00, 0xfe, 0x03, 0xfb, 0x06, 0xf7}));
    expected += U64(3) + U64(3) +  // 377
                Blob(Bytes({0x00, 0x60, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00})) +
                Blob(Bytes({0x00, 0x70, 0x04, 0x00, 0x00, 0x00, 0x14, 0xfd, 0xf7})) +
                Blob(Bytes({0x00, 0x60, 0xff, 0xff, 0xff, 0xff, 0x04, 0x00}));
    expected += U64(3) +  // 442
                Blob(Bytes({0x00, 0x60, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00})) +
                Blob(Bytes({0x00, 0x70, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03})) +
                Blob(Bytes({0x00, 0x70, 0x07, 0x00, 0x00, 0x00, 0x14, 0xff, 0xfb}));
    expected += U64(6) + TocEntry("TOKENS", 112, 130) + TocEntry("STRINGS", 242, 8) +  // 500
                TocEntry("FIELDS", 250, 96) + TocEntry("FIELDSETS", 346, 31) +
                TocEntry("PATHS", 377, 65) + TocEntry("SPECS", 442, 58);
    EXPECT_EQ(file, expected);
}

// New layers are written at once, before anything is in them.
TEST_F(CrateLayerTest, AnEmptyLayerReadsBack) {
    SKIP_WITHOUT_USD_CHECK();
    ExpectCrateReadsAsText();
}

TEST_F(CrateLayoutTest, RealUsdReadsIt) {
    SKIP_WITHOUT_USD_CHECK();
    ExpectCrateReadsAsText();
}

}  // namespace
}  // namespace usdcore_test
