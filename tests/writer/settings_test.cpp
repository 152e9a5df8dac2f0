/*
 * Puts a usdmap.json in the test's working directory, lets a new StageWriter read it with
 * LoadUsdMap, and compares the settings that end up on the writer and its context. Load, LoadHere
 * and ExpectRefused carry that path, while Collect and the Expect helpers turn the result into
 * checks. Two sets of defaults are told apart throughout: the values a writer is constructed with,
 * and those a file gives to the keys it leaves out.
 */
#include "writer/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/export_fixture.h"
#include "writer/stage_writer.h"

namespace exporter {
namespace {

// Every value the settings file can set, flattened for comparison.
struct AllSettings {
    LightSettings lights;
    RtxRenderSettings render;
    float sss = 0;
    HairMaterialSettings hair;
};

// The brace list fills AllSettings in declaration order, so reordering its fields means reordering
// this list. The result holds copies and can outlive the writer.
AllSettings Collect(const StageWriter& writer) {
    return {writer.lightSettings, writer.renderSettings, writer.context.sssMdlSubsurfaceWeight,
            writer.context.hairSettings};
}

void ExpectLights(const LightSettings& l, float angle, float factor) {
    EXPECT_EQ(l.dirLightAngle, angle);
    for (float f : {l.dir, l.rect, l.cylinder_point, l.cylinder_spot, l.spot, l.point, l.dome}) {
        EXPECT_EQ(f, factor);
    }
}

void ExpectRender(const RtxRenderSettings& r, int bounces, int volumeBounces, int spp,
                  bool denoiser, bool sampled, bool cutout, float ambient) {
    EXPECT_EQ(r.maxBounces, bounces);
    EXPECT_EQ(r.maxVolumeBounces, volumeBounces);
    EXPECT_EQ(r.totalSpp, spp);
    EXPECT_EQ(r.optixDenoiser, denoiser);
    EXPECT_EQ(r.sampledLighting, sampled);
    EXPECT_EQ(r.fractionalCutoutOpacity, cutout);
    EXPECT_EQ(r.ambientLightIntensity, ambient);
}

// The arguments are positional and mix floats with bools, which convert to each other silently:
// two swapped ones still compile and show up only as a failed comparison.
void ExpectHair(const HairMaterialSettings& h, float melanin, float base, float diffuse,
                bool connect, float roughness, bool anisotropic, float azimuthal, float shift) {
    EXPECT_EQ(h.melanin_concentration, melanin);
    EXPECT_EQ(h.base_color_weight, base);
    EXPECT_EQ(h.diffuse_reflection_weight, diffuse);
    EXPECT_EQ(h.connect_roughness_map, connect);
    EXPECT_EQ(h.specular_reflection_roughness, roughness);
    EXPECT_EQ(h.specular_reflection_anisotropic_roughness, anisotropic);
    EXPECT_EQ(h.specular_reflection_azimuthal_roughness, azimuthal);
    EXPECT_EQ(h.specular_reflection_shift, shift);
}

// These differ from the defaults of a "Hair" object in four values: roughness 0.3 against 0.2,
// anisotropic true against false, azimuthal 0.4 against 0.2 and shift 10 against 3.
void ExpectHairConstructionValues(const HairMaterialSettings& h) {
    ExpectHair(h, 0.01f, 0.8f, 0.5f, true, 0.3f, true, 0.4f, 10.0f);
}

class UsdMapTest : public test_support::ExportFixture {
  protected:
    AllSettings Load(const std::string& text) {
        test_support::WriteTextFile(WorkingDirectory() / "usdmap.json", text);
        return LoadHere();
    }
    // A new writer per call keeps values from an earlier load out of the next result, which the
    // tests that load in a loop depend on.
    AllSettings LoadHere() {
        StageWriter writer;
        writer.LoadUsdMap();
        return Collect(writer);
    }
    void ExpectRefused(const std::string& text) {
        test_support::WriteTextFile(WorkingDirectory() / "usdmap.json", text);
        StageWriter writer;
        EXPECT_ANY_THROW(writer.LoadUsdMap()) << text;
    }
};

// Having no file is not an error: LoadUsdMap returns normally and assigns nothing.
TEST_F(UsdMapTest, WithoutFileEverythingKeepsConstructionValues) {
    const AllSettings s = LoadHere();
    ExpectLights(s.lights, 0.0f, 1.0f);
    ExpectRender(s.render, 4, 4, 64, true, false, false, 0.01f);
    EXPECT_EQ(s.sss, 0.1f);
    ExpectHairConstructionValues(s.hair);
}

// Once a file exists, an absent top-level key is assigned its file default instead of being left
// alone: maxBounces goes from 4 to 16 and ambientLightIntensity from 0.01 to 0.1. Hair stays as
// constructed until the file has a "Hair" object.
TEST_F(UsdMapTest, MissingKeysTakeTheirFileDefaults) {
    const AllSettings s = Load("{}");
    ExpectLights(s.lights, 0.0f, 1.0f);
    ExpectRender(s.render, 16, 12, 64, true, false, true, 0.1f);
    EXPECT_EQ(s.sss, 0.1f);
    ExpectHairConstructionValues(s.hair);

    // An empty "Hair" object is enough to bring in the file defaults for hair.
    ExpectHair(Load(R"({"Hair": {}})").hair, 0.01f, 0.8f, 0.5f, true, 0.2f, false, 0.2f, 3.0f);
}

// Each value differs from the file default of its key, so a key the loader skips makes a check
// fail.
TEST_F(UsdMapTest, ReadsEveryKey) {
    const AllSettings s = Load(R"({
        "dirLightAngle": 2.5, "dir": 2, "rect": 2, "spot": 2, "point": 2, "dome": 2,
        "cylinder_point": 2, "cylinder_spot": 2, "sss_mdl_subsurface_weight": 0.7,
        "maxBounces": 3, "maxVolumeBounces": 5, "totalSpp": 128, "optixDenoiser": false,
        "sampledLighting": true, "fractionalCutoutOpacity": false, "ambientLightIntensity": 0.5,
        "Hair": {"melanin_concentration": 0.2, "base_color_weight": 0.1,
                 "diffuse_reflection_weight": 0.9, "connect_roughness_map": false,
                 "specular_reflection_roughness": 0.6,
                 "specular_reflection_anisotropic_roughness": true,
                 "specular_reflection_azimuthal_roughness": 0.7, "specular_reflection_shift": 5}
    })");
    ExpectLights(s.lights, 2.5f, 2.0f);
    ExpectRender(s.render, 3, 5, 128, false, true, false, 0.5f);
    // The f suffix matters, since the comparison is exact and the double 0.7 is not equal to the
    // float 0.7f.
    EXPECT_EQ(s.sss, 0.7f);
    ExpectHair(s.hair, 0.2f, 0.1f, 0.9f, false, 0.6f, true, 0.7f, 5.0f);
}

TEST_F(UsdMapTest, ConvertsNumbersAndBooleansByMember) {
    struct Case {
        const char* text;
        int32_t maxBounces;
        float dir;
    };
    // Fractions are cut toward zero, so -7.9 gives -7 where rounding down would give -8. Booleans
    // count as 1 and 0. Key names are case-sensitive: "MaxBounces" is ignored and maxBounces takes
    // its file default, 16.
    const Case cases[] = {
        {R"({"maxBounces": 7.9})", 7, 1.0f},
        {R"({"maxBounces": -7.9})", -7, 1.0f},
        {R"({"maxBounces": true, "dir": true})", 1, 1.0f},
        {R"({"dir": false})", 16, 0.0f},
        {R"({"MaxBounces": 3, "DIR": 5})", 16, 1.0f},
        {R"({"maxBounces": 2147483647, "dir": 3})", 2147483647, 3.0f},
    };
    for (const Case& c : cases) {
        const AllSettings s = Load(c.text);
        EXPECT_EQ(s.render.maxBounces, c.maxBounces) << c.text;
        EXPECT_EQ(s.lights.dir, c.dir) << c.text;
    }
}

TEST_F(UsdMapTest, MalformedFilesAndBadValuesAreErrors) {
    // Conversion is one-way: a boolean may stand for a number, but the number 1 is refused for a
    // boolean. The range limits are those of the member: 2147483648 is one above the largest
    // int32_t, and 1e300 is too large for a float.
    const char* const cases[] = {
        "",
        "{",
        "// settings\n{}",
        "[1, 2]",
        "null",
        R"({"optixDenoiser": 1})",
        R"({"dir": "bright"})",
        R"({"maxBounces": 1e20})",
        R"({"maxBounces": 2147483648})",
        R"({"dir": 1e300})",
        R"({"Hair": 5})",
        R"({"Hair": {"connect_roughness_map": "yes"}})",
    };
    for (const char* text : cases) {
        ExpectRefused(text);
    }
}

// Settings are assigned as they are read, with no rollback: "rect" throws and keeps its
// constructed 1, while the two before it are already changed.
TEST_F(UsdMapTest, ValuesReadBeforeAnErrorStay) {
    test_support::WriteTextFile(WorkingDirectory() / "usdmap.json",
                                R"({"dirLightAngle": 5, "dir": 2, "rect": "x"})");
    StageWriter writer;
    EXPECT_ANY_THROW(writer.LoadUsdMap());
    EXPECT_EQ(writer.lightSettings.dirLightAngle, 5.0f);
    EXPECT_EQ(writer.lightSettings.dir, 2.0f);
    EXPECT_EQ(writer.lightSettings.rect, 1.0f);
}

TEST_F(UsdMapTest, FirstCandidatePlaceWins) {
    // The array is in search order, and each index doubles as the totalSpp written there. None of
    // 0, 1 and 2 equals the default 64, so a file that was not read cannot pass for a winner.
    const std::filesystem::path places[] = {
        WorkingDirectory() / ".." / "Resource" / "OmniversePlugin" / "usdmap.json",
        WorkingDirectory() / "Resource" / "OmniversePlugin" / "usdmap.json",
        WorkingDirectory() / "usdmap.json",
    };
    // Which places hold a file, and whose "totalSpp" (its place number) is read.
    struct Case {
        std::vector<int> present;
        int winner;
    };
    const Case cases[] = {{{2}, 2}, {{1, 2}, 1}, {{0, 1, 2}, 0}, {{0, 2}, 0}};
    for (const Case& c : cases) {
        // Files from the previous case would otherwise still be found; removing a path that does
        // not exist is harmless.
        for (const auto& place : places) {
            std::filesystem::remove(place);
        }
        for (int index : c.present) {
            test_support::WriteTextFile(places[index],
                                        "{\"totalSpp\": " + std::to_string(index) + "}");
        }
        EXPECT_EQ(LoadHere().render.totalSpp, c.winner);
    }
}

// A folder with the right name counts as found and then fails to read, unlike a missing file,
// which leaves the settings as they were.
TEST_F(UsdMapTest, FolderInPlaceOfFileIsAnError) {
    std::filesystem::create_directories(WorkingDirectory() / "usdmap.json");
    StageWriter writer;
    EXPECT_ANY_THROW(writer.LoadUsdMap());
}

}  // namespace
}  // namespace exporter
