/*
 * Exports the sample scene in five material modes, has real USD read each file back as JSON, and
 * checks the prims it reports. The test indexes the prims by path, finds the parent of the
 * materials, then follows each expected material to its shader, preview surface and textures, and
 * last follows the bindings from other prims back to materials. The lookup helpers turn a missing
 * property into an empty or null result, so a lost one fails a comparison instead of raising a
 * JSON error.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "host/scene/sample_scene.h"
#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "writer/status.h"

namespace exporter::test {
namespace {

using Json = nlohmann::json;

// What real USD read: prims by path.
std::map<std::string, Json> PrimsByPath(const Json& document) {
    std::map<std::string, Json> prims;
    for (const Json& prim : document["prims"]) prims[prim["path"].get<std::string>()] = prim;
    return prims;
}

// The result points into `prim` and is good only while that Json lives; null means no property has
// the name. `list` must be a key of `prim`, since [] on a const Json doesn't add a missing one.
const Json* Property(const Json& prim, const char* list, const std::string& name) {
    for (const Json& property : prim[list])
        if (property["name"] == name) return &property;
    return nullptr;
}

// An absent attribute and one without a default both give "". The default must be a JSON string,
// or get throws.
std::string DefaultOf(const Json& prim, const std::string& attribute) {
    const Json* found = Property(prim, "attributes", attribute);
    return found && found->contains("default") ? (*found)["default"].get<std::string>() : "";
}

std::vector<std::string> ConnectionsOf(const Json& prim, const std::string& attribute) {
    const Json* found = Property(prim, "attributes", attribute);
    return found && found->contains("connections")
               ? (*found)["connections"].get<std::vector<std::string>>()
               : std::vector<std::string>();
}

// `label` becomes both the output file's name and the test's suffix, so it must be unique and hold
// only letters, digits and underscores.
struct ModeCase {
    const char* label;
    uint32_t mode;
    bool addPreviewSurface;
    // Source asset of each sample material's MDL shader; "" for none.
    std::map<std::string, std::string> modules;
};

class SampleExportTest : public test_support::ExportFixture,
                         public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SampleExportTest, RealUsdReadsTheNetworksAndBindings) {
    SKIP_WITHOUT_USD_CHECK();
    const ModeCase& c = GetParam();
    builder = hostscene::SampleSceneBuilder();
    options.materialMode = static_cast<HostMaterialMode>(c.mode);
    options.addPreviewSurface = c.addPreviewSurface ? 1 : 0;
    const std::string path = OutputPath(std::string(c.label) + ".usda");
    ASSERT_EQ(Export(BuildScene(), path), kStatusSuccess);

    const test_support::UsdCheckResult result = test_support::RunUsdCheck(path, {"--json"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const Json document = Json::parse(result.output);
    EXPECT_TRUE(document["diagnostics"].empty()) << document["diagnostics"].dump(2);
    const std::map<std::string, Json> prims = PrimsByPath(document);

    // The parent is taken from the Material prims: "/A/Looks/Skin" cut at its last slash gives
    // "/A/Looks". The last material in path order decides, so the expected ones must all sit under
    // that parent.
    std::string looks;
    for (const auto& [primPath, prim] : prims)
        if (prim["type"] == "Material") looks = primPath.substr(0, primPath.rfind('/'));
    ASSERT_FALSE(looks.empty());
    for (const auto& [name, module] : c.modules) {
        const std::string material = looks + "/" + name;
        ASSERT_TRUE(prims.count(material)) << material;
        EXPECT_EQ(prims.at(material)["type"], "Material") << material;
        const std::string shader = material + "/Shader";
        // Comparing two booleans checks both directions: a module calls for the prim, and ""
        // forbids it.
        EXPECT_EQ(prims.count(shader) == 1, !module.empty()) << shader;
        if (!module.empty()) {
            EXPECT_EQ(DefaultOf(prims.at(shader), "info:mdl:sourceAsset"), module) << shader;
            EXPECT_FALSE(DefaultOf(prims.at(shader), "info:mdl:sourceAsset:subIdentifier").empty());
            EXPECT_EQ(ConnectionsOf(prims.at(material), "outputs:mdl:surface"),
                      std::vector<std::string>{shader + ".outputs:out"});
        }
        // Mode 4 brings a preview surface by itself, with addPreviewSurface false; mode 0 expects
        // one here only because its case sets the flag, and modes 1 to 3 expect none.
        const bool preview = c.mode >= 4 || c.addPreviewSurface;
        const std::string surface = material + "/PreviewSurface";
        EXPECT_EQ(prims.count(surface) == 1, preview) << surface;
        if (preview) {
            EXPECT_EQ(ConnectionsOf(prims.at(material), "outputs:surface"),
                      std::vector<std::string>{surface + ".outputs:surface"});
            // Every preview input samples a texture prim that reads its UV set.
            for (const Json& input : prims.at(surface)["attributes"]) {
                for (const std::string& source : ConnectionsOf(prims.at(surface), input["name"])) {
                    // A source names a property, so "/A/T.outputs:rgb" is cut at the dot to give
                    // the prim "/A/T".
                    const std::string texture = source.substr(0, source.find('.'));
                    ASSERT_TRUE(prims.count(texture)) << source;
                    EXPECT_EQ(DefaultOf(prims.at(texture), "info:id"), "UsdUVTexture");
                    EXPECT_EQ(ConnectionsOf(prims.at(texture), "inputs:st"),
                              std::vector<std::string>{texture + "/TexCoordReader.outputs:result"});
                }
            }
        }
    }

    // Counted so that a file without bindings can't pass by leaving the loop nothing to check.
    size_t bindings = 0;
    for (const auto& [primPath, prim] : prims) {
        const Json* binding = Property(prim, "relationships", "material:binding");
        if (binding == nullptr) continue;
        for (const std::string& target : (*binding)["targets"].get<std::vector<std::string>>()) {
            ++bindings;
            ASSERT_TRUE(prims.count(target)) << primPath << " binds " << target;
            EXPECT_EQ(prims.at(target)["type"], "Material") << target;
        }
    }
    EXPECT_GT(bindings, 0u);
}

const std::string kPbr = "Materials/OmniZandrel_PBR.mdl";
const std::string kEye = "Materials/OmniZandrelEye.mdl";
const std::string kCornea = "Materials/OmniZandrelEyeCornea.mdl";

// Skin changes module in each MDL mode, Cloth keeps kPbr in all of them, and Hair leaves it only
// in modes 1 and 2. Materials are looked up from this table, so one that the scene gains isn't
// checked until it is added here.
INSTANTIATE_TEST_SUITE_P(
    Modes, SampleExportTest,
    ::testing::Values(
        ModeCase{
            "pbrWithPreview",
            0,
            true,
            {{"Skin", kPbr}, {"Cloth", kPbr}, {"Hair", kPbr}, {"EyeLeft", kPbr}, {"Cornea", kPbr}}},
        ModeCase{"character",
                 1,
                 false,
                 {{"Skin", "Materials/OmniZandrel_SSS.mdl"},
                  {"Cloth", kPbr},
                  {"Hair", "OmniHair.mdl"},
                  {"EyeLeft", kEye},
                  {"Cornea", kCornea}}},
        ModeCase{"omniSurface",
                 2,
                 false,
                 {{"Skin", "Materials/OmniSurface.mdl"},
                  {"Cloth", kPbr},
                  {"Hair", "OmniHair.mdl"},
                  {"EyeLeft", kPbr},
                  {"Cornea", kPbr}}},
        ModeCase{"characterPbr",
                 3,
                 false,
                 {{"Skin", "Materials/ZDSssPbr.mdl"},
                  {"Cloth", kPbr},
                  {"Hair", kPbr},
                  {"EyeLeft", kEye},
                  {"Cornea", kCornea}}},
        ModeCase{"preview",
                 4,
                 false,
                 {{"Skin", ""}, {"Cloth", ""}, {"Hair", ""}, {"EyeLeft", ""}, {"Cornea", ""}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace exporter::test
