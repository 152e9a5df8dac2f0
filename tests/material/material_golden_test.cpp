// Every material kind in every material mode, exported without geometry: the "Looks"
// scope is compared line by line with reviewed text in golden/, and real USD reads each
// file strictly with the module that the mode and kind call for.
//
// The materials carry a value in every field the writers read, each distinct enough that
// reading the wrong parameter position, slot, channel or conversion changes the text.
// After a deliberate change, EXPORTER_UPDATE_GOLDEN=1 rewrites the files; review the diff
// before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "writer/status.h"

namespace exporter::test {
namespace {

using hostscene::Name;
using Json = nlohmann::json;

struct KindRow {
    uint32_t kind;
    const char* name;  // the material's name
};

constexpr KindRow kKinds[] = {
    {0, "Plain"},   {2, "SkinTransmissive"}, {3, "Skin"},     {4, "Head"},  {5, "Hair"},
    {6, "Eye"},     {7, "EyeOcclusion"},     {8, "Tearline"}, {9, "Teeth"}, {10, "Tongue"},
    {11, "Cornea"}, {12, "Kind12"},
};

// Every channel some writer reads, and 35, which none does.
constexpr uint32_t kChannels[] = {32, 33, 34, 35, 37, 38, 48, 49, 50, 52, 53,
                                  54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 92};

// One more than the longest parameter list, so that the position past it is offered too.
constexpr size_t kParameterCount = 38;

void FillMaterial(hostscene::MaterialModel& m) {
    for (const uint32_t channel : kChannels) {
        const std::string c = std::to_string(channel);
        m.textures.push_back({Name(("T" + c).c_str()), Name(("maps/c" + c + ".png").c_str()),
                              channel % 3, static_cast<HostTextureChannel>(channel)});
    }
    // Parameter i holds (i + 1) / 8 and two larger colour elements, all exact in binary.
    for (size_t i = 0; i < kParameterCount; ++i) {
        const float v = static_cast<float>(i + 1) * 0.125f;
        m.parameters.push_back({v, v + 10.0f, v + 20.0f, -1.0f});
    }
    m.transmissionColor = {0.125f, 0.25f, 0.375f};
    m.subsurfaceScale = 6.8f;
    m.opacity = 0.5f;
    m.diffuseColor = {0.75f, 0.5f, 0.25f};
    m.roughnessLobes = {0.3f, 0.7f, 0.25f};
    m.emissiveColor = {0.875f, 0.625f, 0.375f};
    // Slot s: its own strength, translation, scale and rotation; odd slots hold colour data.
    for (uint32_t s = 0; s < kHostChannelSlotCount; ++s) {
        hostscene::MaterialSlotModel& slot = m.slots[s];
        const float f = static_cast<float>(s + 1);
        slot.strength = f * 0.0625f;
        slot.uvTransform = {f * 0.125f, -f * 0.125f, 1.0f + f * 0.25f, 2.0f};
        slot.uvRotation = f * 5.0f;
        slot.srgb = static_cast<int32_t>(s % 2);
    }
    m.blendMapMode = 3;
    m.flipNormalY = 1;
    m.uvSpaceIndex = 2;
    // Keys for the three animated values the non-PBR shaders read; the two map strengths
    // without keys keep their slots' values.
    m.keyFrames = {0, 12, 24};
    m.opacityKeys = {0.5f, 0.25f, 1.0f};
    m.emissiveStrengthKeys = {2.0f, 4.0f, 4.0f};
    m.diffuseColorKeys = {{0.75f, 0.5f, 0.25f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
}

// The lines of the "Looks" scope, its opening and closing lines included.
std::string LooksScope(const std::string& layerText) {
    std::istringstream in(layerText);
    std::string line, scope, indent;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside) {
            const size_t at = line.find("def Scope \"Looks\"");
            if (at == std::string::npos) continue;
            inside = true;
            indent = line.substr(0, at);
        }
        scope += line + "\n";
        if (line == indent + "}") break;
    }
    return scope;
}

// Where two texts part, for a message that points at the line.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int number = 1;; ++number) {
        const bool more = static_cast<bool>(std::getline(e, le));
        const bool moreActual = static_cast<bool>(std::getline(a, la));
        if (!more && !moreActual) return "";
        if (!more || !moreActual || le != la) {
            return "line " + std::to_string(number) + "\n  golden:   " + (more ? le : "<end>") +
                   "\n  exported: " + (moreActual ? la : "<end>");
        }
    }
}

struct Module {
    const char* file;  // null: no MDL shader prim
    const char* subIdentifier;
};

constexpr Module kPbr{"Materials/OmniZandrel_PBR.mdl", "OmniZDPbr"};
constexpr Module kOmniSurface{"Materials/OmniSurface.mdl", "OmniSurface"};
constexpr Module kHair{"OmniHair.mdl", "OmniHair"};
constexpr Module kCornea{"Materials/OmniZandrelEyeCornea.mdl", "OmniZDEyeCornea"};
constexpr Module kSss{"Materials/OmniZandrel_SSS.mdl", "ZDSss"};
constexpr Module kSssPbr{"Materials/ZDSssPbr.mdl", "ZDSss"};
constexpr Module kEye{"Materials/OmniZandrelEye.mdl", "OmniZDEye"};
constexpr Module kEyeOcclusion{"Materials/OmniZandrelEyeOcclusion.mdl", "OmniZDEyeOcclusion"};
constexpr Module kTearline{"Materials/OmniZandrelEyeTearline.mdl", "OmniZDEyeTearline"};
constexpr Module kTeeth{"Materials/OmniZandrelTeethGum.mdl", "OmniZDTeethGum"};
constexpr Module kTongue{"Materials/OmniZandrelTongue.mdl", "OmniZDTongue"};
constexpr Module kNone{nullptr, nullptr};

struct ModeCase {
    const char* label;  // also the golden file's name
    uint32_t mode;
    // The module of each material, in the order of kKinds.
    std::vector<Module> modules;
};

class MaterialGoldenTest : public test_support::ExportFixture,
                           public ::testing::WithParamInterface<ModeCase> {
  protected:
    std::string ExportMaterials() {
        builder.AddRoot("Root");
        for (const KindRow& row : kKinds)
            FillMaterial(builder.Material(
                builder.AddMaterial(row.name, static_cast<HostMaterialKind>(row.kind))));
        options.materialMode = static_cast<HostMaterialMode>(GetParam().mode);
        const std::string path = OutputPath(std::string(GetParam().label) + ".usda");
        EXPECT_EQ(Export(BuildScene(), path), kStatusSuccess);
        return path;
    }
};

TEST_P(MaterialGoldenTest, NetworksMatchTheReviewedText) {
    const std::string path = ExportMaterials();
    const std::string scope = LooksScope(test_support::ReadTextFile(path));
    ASSERT_FALSE(scope.empty());
    const std::string golden = std::string(EXPORTER_SOURCE_DIR) + "/tests/material/golden/" +
                               GetParam().label + "_looks.txt";
    if (std::getenv("EXPORTER_UPDATE_GOLDEN") != nullptr) {
        test_support::WriteTextFile(golden, scope);
        GTEST_SKIP() << "rewrote " << golden;
    }
    const std::string expected = test_support::ReadTextFile(golden);
    ASSERT_FALSE(expected.empty()) << "no golden text at " << golden;
    EXPECT_TRUE(scope == expected) << golden << " differs at " << FirstDifference(expected, scope);
}

const Json* FindByName(const Json& list, const std::string& name) {
    for (const Json& item : list)
        if (item.value("name", "") == name) return &item;
    return nullptr;
}

std::string DefaultText(const Json& prim, const std::string& attribute) {
    const Json* found = FindByName(prim["attributes"], attribute);
    return found != nullptr && found->contains("default") ? (*found)["default"].get<std::string>()
                                                          : "";
}

TEST_P(MaterialGoldenTest, RealUsdReadsEveryKindWithItsModule) {
    SKIP_WITHOUT_USD_CHECK();
    const std::string path = ExportMaterials();
    const test_support::UsdCheckResult result =
        test_support::RunUsdCheck(path, {"--strict", "--json"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const Json document = Json::parse(result.output);
    std::map<std::string, Json> prims;
    for (const Json& prim : document["prims"]) prims[prim["path"].get<std::string>()] = prim;

    ASSERT_EQ(GetParam().modules.size(), std::size(kKinds));
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const std::string material = std::string("/Root/Looks/") + kKinds[i].name;
        ASSERT_TRUE(prims.count(material)) << material;
        EXPECT_EQ(prims[material]["type"], "Material") << material;
        const Module& module = GetParam().modules[i];
        const std::string shader = material + "/Shader";
        ASSERT_EQ(prims.count(shader) == 1, module.file != nullptr) << shader;
        EXPECT_EQ(prims.count(material + "/PreviewSurface") == 1, module.file == nullptr)
            << material;
        if (module.file == nullptr) continue;
        EXPECT_EQ(DefaultText(prims[shader], "info:mdl:sourceAsset"), module.file) << shader;
        EXPECT_EQ(DefaultText(prims[shader], "info:mdl:sourceAsset:subIdentifier"),
                  module.subIdentifier)
            << shader;
    }
}

// Modules by mode (columns) and kind (rows, in the order of kKinds).
INSTANTIATE_TEST_SUITE_P(Modes, MaterialGoldenTest,
                         ::testing::Values(ModeCase{"pbr",
                                                    0,
                                                    {kPbr, kPbr, kPbr, kPbr, kPbr, kPbr, kPbr, kPbr,
                                                     kPbr, kPbr, kPbr, kPbr}},
                                           ModeCase{"character",
                                                    1,
                                                    {kPbr,
                                                     kSss,
                                                     kSss,
                                                     {"Materials/OmniZandrel_QVHead.mdl", "ZDHead"},
                                                     kHair,
                                                     kEye,
                                                     kEyeOcclusion,
                                                     kTearline,
                                                     kTeeth,
                                                     kTongue,
                                                     kCornea,
                                                     kPbr}},
                                           ModeCase{
                                               "omni_surface",
                                               2,
                                               {kPbr, kOmniSurface, kOmniSurface, kOmniSurface,
                                                kHair, kPbr, kPbr, kPbr, kPbr, kPbr, kPbr, kPbr}},
                                           ModeCase{"character_pbr",
                                                    3,
                                                    {kPbr,
                                                     kSssPbr,
                                                     kSssPbr,
                                                     {"Materials/ZDHeadPbr.mdl", "ZDHead"},
                                                     kPbr,
                                                     kEye,
                                                     kEyeOcclusion,
                                                     kTearline,
                                                     kTeeth,
                                                     kTongue,
                                                     kCornea,
                                                     kPbr}},
                                           ModeCase{"preview_surface",
                                                    4,
                                                    {kNone, kNone, kNone, kNone, kNone, kNone,
                                                     kNone, kNone, kNone, kNone, kNone, kNone}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace exporter::test
