// A scene whose records are laid out byte by byte at the host's offsets, without the
// library's record types, with every byte that no field names filled with garbage: the
// export reads each value from its own offset and strides, and nothing from the gaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "support/export_fixture.h"
#include "usd/gf/vec.h"
#include "usd/usdShade/shader.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter::test {
namespace {

// A record of the host: `size` bytes of garbage until fields are put at their offsets.
class Bytes {
  public:
    // The fill is not zero, so a read from a gap or a wrong offset gives an odd value instead of
    // one that could pass for a default.
    explicit Bytes(size_t size) : bytes_(size, 0xCD) {}

    // The type of the value decides how many bytes are written, so callers spell out int32_t or
    // uint32_t where the width matters. Copying bytes also works at offsets that are not aligned
    // for T.
    template <class T>
    Bytes& Put(size_t offset, const T& value) {
        EXPECT_LE(offset + sizeof(T), bytes_.size());
        std::memcpy(bytes_.data() + offset, &value, sizeof(T));
        return *this;
    }
    // Stores the address itself, not what it points at; the target must outlive the export.
    Bytes& PutPointer(size_t offset, const void* pointer) { return Put(offset, pointer); }
    Bytes& PutFloats(size_t offset, std::vector<float> values) {
        for (size_t i = 0; i < values.size(); ++i) Put(offset + 4 * i, values[i]);
        return *this;
    }
    // The buffer keeps its size after construction, so addresses taken here stay good for as long
    // as the object lives.
    const uint8_t* Data() const { return bytes_.data(); }
    uint8_t* Data() { return bytes_.data(); }

  private:
    std::vector<uint8_t> bytes_;
};

// Sizes of whole records, including the padding at the end: the last material field ends at 612,
// but the next material starts at 616. The offsets used below count on 8-byte pointers.
constexpr size_t kSceneSize = 80;
constexpr size_t kNodeSize = 184;
constexpr size_t kMaterialSize = 616;
constexpr size_t kTextureSize = 32;
constexpr size_t kParameterSize = 16;

// Owns the memory behind the hand-made records. Records hold plain addresses, so what they point
// at has to stay in place until the export is done, and the members here last for the whole test.
class HostLaidMaterialTest : public test_support::ExportFixture {
  protected:
    // Strings and arrays the records point at; deques keep their addresses.
    const char* Text(const std::string& text) { return texts_.emplace_back(text).c_str(); }
    Bytes& Record(size_t size) { return records_.emplace_back(size); }

    // A texture array of (name, file, uv set, channel) entries.
    const void* Textures(
        std::vector<std::tuple<const char*, const char*, uint32_t, uint32_t>> rows) {
        // An entry has its name at 0, its file at 16, the UV set at 24 and the channel at 28.
        // Bytes 8 to 15 belong to no field here and stay garbage.
        Bytes& array = Record(kTextureSize * rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& [name, file, uvSet, channel] = rows[i];
            const size_t at = kTextureSize * i;
            array.PutPointer(at + 0, Text(name)).PutPointer(at + 16, Text(file));
            array.Put(at + 24, uvSet).Put(at + 28, channel);
        }
        return array.Data();
    }
    const void* Floats(std::vector<float> values) {
        Bytes& array = Record(4 * values.size());
        array.PutFloats(0, values);
        return array.Data();
    }
    const void* Frames(std::vector<uint32_t> frames) {
        Bytes& array = Record(4 * frames.size());
        for (size_t i = 0; i < frames.size(); ++i) array.Put(4 * i, frames[i]);
        return array.Data();
    }

    // A vector would not do: growing it moves short strings, whose characters live inside the
    // string object, and would leave dangling the Bytes references the test still holds while it
    // adds more records.
    std::deque<std::string> texts_;
    std::deque<Bytes> records_;
};

// Builds a scene with one node and two materials, exports it and compares the inputs with the
// values put in. The two materials differ in kind and values, so mixing up the records would show.
TEST_F(HostLaidMaterialTest, EveryValueComesFromItsOffset) {
    Bytes& node = Record(kNodeSize);
    node.PutPointer(0, Text("Root")).Put<int32_t>(8, 0);
    node.PutFloats(16, {1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});  // the transform
    // Absent pointers and zero counts have to be written out, as the garbage fill would otherwise
    // be taken for an address or a huge count.
    node.PutPointer(152, nullptr).PutPointer(160, nullptr).Put<uint32_t>(168, 0);
    node.PutPointer(176, nullptr);

    // Two materials in one array at the host's stride: a skin, then a hair.
    Bytes& materials = Record(2 * kMaterialSize);
    uint8_t* skin = materials.Data();
    // The second material begins one stride after the first, so a wrong record size would spoil
    // the hair while leaving the skin right.
    uint8_t* hair = materials.Data() + kMaterialSize;
    // Works on a bare record address and checks no bounds, so offsets have to stay within the 616
    // bytes of one material. As with Put, the type of the value sets the width.
    auto put = [](uint8_t* record, size_t offset, const auto& value) {
        std::memcpy(record + offset, &value, sizeof value);
    };
    auto putFloats = [&](uint8_t* record, size_t offset, std::vector<float> values) {
        for (size_t i = 0; i < values.size(); ++i) put(record, offset + 4 * i, values[i]);
    };
    // Runs before the values of the single materials, which overwrite some of these defaults. Done
    // later, it would wipe them out again.
    for (uint8_t* record : {skin, hair}) {
        // Identity UV transforms, no rotations, raw colour data and strength 1 in every
        // slot, then the values each material reads.
        for (size_t s = 0; s < 9; ++s) {
            // Per-slot fields are separate arrays and not one struct per slot. Slot s has its
            // transform at 184 + 16 * s, its strength at 328 + 4 * s, its rotation at 364 + 4 * s
            // and its colour data switch at 472 + 4 * s. Nine slots fill the first three arrays
            // without a gap: 184 + 144 = 328 and 328 + 36 = 364.
            putFloats(record, 184 + 16 * s, {0, 0, 1, 1});
            putFloats(record, 328 + 4 * s, {1});
            putFloats(record, 364 + 4 * s, {0});
            put(record, 472 + 4 * s, int32_t{0});
        }
        put(record, 40, static_cast<const void*>(nullptr));
        put(record, 48, int32_t{0});
        // Five key tracks, each a pointer followed by its count at +8. Just the count is cleared,
        // so the pointer stays garbage and an export that followed it despite a count of zero
        // would read from a wild address.
        for (size_t keys = 536; keys <= 600; keys += 16) put(record, keys + 8, uint32_t{0});
        put(record, 456, int32_t{0});
        put(record, 464, int32_t{0});
        put(record, 468, int32_t{0});
    }

    put(skin, 0, Text("Skin"));
    put(skin, 16, uint32_t{3});
    put(skin, 24, Textures({{"D", "d.png", 1, 32}, {"N", "n.png", 0, 37}}));
    put(skin, 32, uint32_t{2});
    Bytes& parameters = Record(3 * kParameterSize);
    // Three parameters of four floats. Their first elements are 0.125, 7 and -1, expected below as
    // BaseColorMap_Brightness, BaseColorMap_Saturation and, since it is negative,
    // Flip_MicroNormal_Y switched on.
    parameters.PutFloats(0, {0.125f, 9, 9, 9, 7, 7, 7, 7, -1, 0, 0, 0});
    put(skin, 40, static_cast<const void*>(parameters.Data()));
    put(skin, 48, int32_t{3});
    putFloats(skin, 104, {6.8f});
    putFloats(skin, 136, {0.1f, 0.2f, 0.3f});
    putFloats(skin, 152, {0.4f, 0.6f, 0.5f});
    putFloats(skin, 184, {0.5f, 0.25f, 1, 1});  // diffuse slot: translate (0.5, 0.25)
    putFloats(skin, 328, {0.25f});              // diffuse strength
    // The normal map uses slot 2, so its strength is at 328 + 4 * 2 = 336 and its rotation at 364
    // + 4 * 2 = 372.
    putFloats(skin, 336, {0.375f});             // normal strength
    putFloats(skin, 372, {30});                 // normal slot rotation
    put(skin, 464, int32_t{1});                 // flip the normal map's green channel
    put(skin, 468, int32_t{2});                 // UV set of the MDL shaders
    put(skin, 472, int32_t{1});                 // diffuse slot holds colour data
    // Frame numbers shared by the key tracks of this material; they come out as time codes 3 and
    // 7.
    put(skin, 520, Frames({3, 7}));
    put(skin, 528, uint32_t{2});
    put(skin, 584, Floats({0.5f, 0.75f}));  // diffuse strength keys
    put(skin, 592, uint32_t{2});
    // Two colours of three floats each, packed without padding. The count after it is in colours,
    // so it is 2 and not 6.
    put(skin, 600, Floats({0.1f, 0.2f, 0.3f, 0.9f, 0.8f, 0.7f}));  // diffuse colour keys
    put(skin, 608, uint32_t{2});

    put(hair, 0, Text("Hair"));
    put(hair, 16, uint32_t{5});
    put(hair, 24, Textures({{"O", "o.png", 0, 33}, {"E", "e.png", 0, 38}}));
    put(hair, 32, uint32_t{2});
    putFloats(hair, 120, {0.5f});
    putFloats(hair, 136, {0.75f, 0.5f, 0.25f});
    // Slot 7: 328 + 4 * 7 = 356.
    putFloats(hair, 356, {0.625f});  // emissive strength
    put(hair, 476, int32_t{1});      // opacity slot holds colour data
    put(hair, 520, Frames({0, 10}));
    put(hair, 528, uint32_t{2});
    put(hair, 536, Floats({0.5f, 0.25f}));  // opacity keys
    put(hair, 544, uint32_t{2});
    put(hair, 552, Floats({2, 3}));  // emissive strength keys, which hair does not read
    put(hair, 560, uint32_t{2});

    Bytes& scene = Record(kSceneSize);
    // Links the node and, further down, the material array into the scene. The bytes before offset
    // 16 are left as garbage on purpose of the test: reading them would be noticed.
    scene.PutPointer(16, node.Data()).Put<uint32_t>(24, 0).PutPointer(32, nullptr);
    scene.PutFloats(40, {0, 0, 0}).Put<uint32_t>(52, 0).PutFloats(56, {1});
    scene.PutPointer(64, materials.Data()).Put<uint32_t>(72, 2);

    options.materialMode = HostMaterialMode::Character;
    StageWriter writer;
    writer.options = options;
    const std::string path = OutputPath("laid.usda");
    // The stage has to exist before Write. Both calls are asserted because the checks below would
    // have nothing to look at after a failure.
    ASSERT_EQ(writer.CreateStage(path), kStatusSuccess);
    ASSERT_EQ(writer.Write(scene.Data()), kStatusSuccess);

    const UsdPrim skinShader = writer.stage->GetPrimAtPath(SdfPath("/Root/Looks/Skin/Shader"));
    const UsdPrim hairShader = writer.stage->GetPrimAtPath(SdfPath("/Root/Looks/Hair/Shader"));
    ASSERT_TRUE(skinShader.IsValid());
    ASSERT_TRUE(hairShader.IsValid());
    auto input = [](const UsdPrim& shader, const char* name) {
        return shader.GetAttribute(TfToken(std::string("inputs:") + name));
    };
    // The type of the expected value also picks the type that is read, so it has to match the
    // input: 7.0f for a float, 2 for an integer, true for a bool.
    auto value = [&](const UsdPrim& shader, const char* name, auto expected) {
        decltype(expected) actual{};
        EXPECT_TRUE(input(shader, name).Get(&actual)) << name;
        EXPECT_EQ(actual, expected) << name;
    };

    SdfAssetPath module;
    UsdShadeShader(skinShader).GetSourceAsset(&module, TfToken("mdl"));
    EXPECT_EQ(module.GetAssetPath(), "Materials/OmniZandrel_SSS.mdl");
    UsdShadeShader(hairShader).GetSourceAsset(&module, TfToken("mdl"));
    EXPECT_EQ(module.GetAssetPath(), "OmniHair.mdl");

    value(skinShader, "diffuse_reflection_color_image", SdfAssetPath("d.png"));
    EXPECT_EQ(input(skinShader, "diffuse_reflection_color_image").GetColorSpace(), "sRGB");
    // The static strength at 328 is 0.25, so 0.5 shows that the first key has taken its place as
    // the default.
    value(skinShader, "diffuse_reflection_weight", 0.5f);  // the first key
    EXPECT_EQ(input(skinShader, "diffuse_reflection_weight").GetNumTimeSamples(), 2u);
    value(skinShader, "geometry_normal_image", SdfAssetPath("n.png"));
    EXPECT_EQ(input(skinShader, "geometry_normal_image").GetColorSpace(), "raw");
    value(skinShader, "geometry_normal_strength", 0.375f);
    value(skinShader, "geometry_normal_image_flip_g_channel", true);
    value(skinShader, "BaseColorMap_Brightness", 0.125f);
    value(skinShader, "BaseColorMap_Saturation", 7.0f);
    value(skinShader, "Flip_MicroNormal_Y", true);
    value(skinShader, "diffuse_color_constant", GfVec3f(0.1f, 0.2f, 0.3f));
    GfVec3f later;
    // The second key, at frame 7, takes floats four to six of the array; a stride of four floats
    // per colour would give other numbers.
    EXPECT_TRUE(input(skinShader, "diffuse_color_constant").Get(&later, UsdTimeCode(7)));
    EXPECT_EQ(later, GfVec3f(0.9f, 0.8f, 0.7f));
    value(skinShader, "roughness_01", 0.4f);
    value(skinShader, "roughness_02", 0.6f);
    value(skinShader, "roughness_lerp", 0.5f);
    // Uses the same float product as the export, because a rounded literal might differ in the
    // last bit.
    value(skinShader, "subsurface_scale", 6.8f * 0.1470588f);
    value(skinShader, "uv_translate", GfVec2f(0.5f, 0.25f));
    value(skinShader, "normal_uv_rotate", 30.0f);
    value(skinShader, "uv_space_index", 2);

    value(hairShader, "geometry_opacity_image", SdfAssetPath("o.png"));
    EXPECT_EQ(input(hairShader, "geometry_opacity_image").GetColorSpace(), "sRGB");
    value(hairShader, "geometry_opacity", 0.5f);
    float opacityAt10 = 0;
    EXPECT_TRUE(input(hairShader, "geometry_opacity").Get(&opacityAt10, UsdTimeCode(10)));
    EXPECT_EQ(opacityAt10, 0.25f);
    value(hairShader, "emission_weight", 0.625f);
    // The keys at 552 hold 2 and 3, but the weight stays at the slot's strength without any
    // samples.
    EXPECT_EQ(input(hairShader, "emission_weight").GetNumTimeSamples(), 0u);
    value(hairShader, "base_color", GfVec3f(0.75f, 0.5f, 0.25f));

    ExpectUsdReads(path);
}

}  // namespace
}  // namespace exporter::test
