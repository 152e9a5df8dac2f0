#include "platform/omniclient/omni_layer_storage.h"

#include <ostream>
#include <string>

#include "client_fixture.h"
#include "usd/plug/registry.h"
#include "usd/sdf/layer.h"

namespace platform_test {
namespace {

using omniclient_standin::OmniLayerStorage;

struct IdentifierCase {
    const char* location;
    const char* identifier;
};

const IdentifierCase kIdentifierCases[] = {
    {"omniverse://server/Projects/a.usda", "omniverse://server/Projects/a.usda"},
    {"OMNI://Server//Projects/./x/../a.usda", "omni://server/Projects/a.usda"},
    {"omniverse://server:3009/a.usd?v=1#f", "omniverse://server:3009/a.usd"},
    {"omniverse://server/a\\b.usd", "omniverse://server/a/b.usd"},
    // Refused URLs keep their text, so that a later write fails on them.
    {"omniverse://server/../a.usd", "omniverse://server/../a.usd"},
    {"https://server/a.usd", "https://server/a.usd"},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter;
// otherwise it would print the struct's raw bytes.
void PrintTo(const IdentifierCase& c, std::ostream* out) { *out << c.location; }

class IdentifierTest : public ClientTest, public ::testing::WithParamInterface<IdentifierCase> {};

TEST_P(IdentifierTest, IsTheCanonicalUrl) {
    EXPECT_EQ(OmniLayerStorage().MakeIdentifier(GetParam().location), GetParam().identifier);
}

INSTANTIATE_TEST_SUITE_P(Urls, IdentifierTest, ::testing::ValuesIn(kIdentifierCases));

using LayerStorageTest = ClientTest;

// The Motions folder is not created here, so the first write has to make it. The second write has
// longer content and must replace the first, not append to it.
TEST_F(LayerStorageTest, WritesAndReplacesWholeFiles) {
    OmniLayerStorage storage;
    const std::string url = "omniverse://server/scene/Motions/walk.usda";
    EXPECT_FALSE(storage.Exists(url));
    std::string error;
    ASSERT_TRUE(storage.WriteAtomically(url, "#usda 1.0\n", &error)) << error;
    ASSERT_TRUE(storage.WriteAtomically(url, "#usda 1.0\n(\n)\n", &error)) << error;
    EXPECT_TRUE(storage.Exists(url));
    EXPECT_EQ(ReadFile(Local("server/scene/Motions/walk.usda")), "#usda 1.0\n(\n)\n");
    // Nothing but the layer itself is left in its folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(Local("server/scene/Motions"))) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

struct RefusedCase {
    const char* name;
    const char* url;
    const char* blockingFolder;  // a folder put where the layer should go
};

const RefusedCase kRefusedCases[] = {
    {"escape", "omniverse://server/../../a.usda", nullptr},
    {"foreign_scheme", "ftp://server/a.usda", nullptr},
    {"unreachable", "omniverse://down/a.usda", nullptr},
    {"folder_in_the_way", "omniverse://server/a.usda", "server/a.usda"},
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedWriteTest : public ClientTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedWriteTest, FailsWithAReason) {
    // Applies to every case, but only the "unreachable" URL names this host.
    omniclient_standin::SetHostReachable("down", false);
    if (GetParam().blockingFolder != nullptr) {
        std::filesystem::create_directories(Local(GetParam().blockingFolder));
    }
    OmniLayerStorage storage;
    std::string error;
    EXPECT_FALSE(storage.WriteAtomically(GetParam().url, "#usda 1.0\n", &error));
    EXPECT_FALSE(error.empty());
    // In the folder_in_the_way case something does exist at that path, so this also requires that
    // a folder does not count as a layer.
    EXPECT_FALSE(storage.Exists(GetParam().url));
    // Catches a refused write that still left its file directly in the sandbox, outside the
    // server's folder.
    EXPECT_FALSE(std::filesystem::exists(sandbox_ / "a.usda"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWriteTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The module set-up's part: the resolver plug-in, then the backend.
void RegisterResolver() {
    usdcore::PlugRegistry::GetInstance().RegisterPlugins(EXPORTER_SOURCE_DIR
                                                         "/resources/UsdPlugin");
    omniclient_standin::RegisterLayerStorage();
    // Registering again must do no harm; the tests that use this helper run against the state left
    // after both calls.
    omniclient_standin::RegisterLayerStorage();
}

TEST_F(LayerStorageTest, ServesBothSchemesOnceTheResolverPluginIsRegistered) {
    RegisterResolver();
    const auto omniverse = usdcore::SdfFindLayerStorage("omniverse://server/a.usda");
    const auto omni = usdcore::SdfFindLayerStorage("omni://server/b.usda");
    // The cast gives null both for a missing storage and for one of another type, so this one
    // check rules out both.
    ASSERT_NE(dynamic_cast<OmniLayerStorage*>(omniverse.get()), nullptr);
    // Both schemes must share one storage object, not merely the same type.
    EXPECT_EQ(omni, omniverse);
}

TEST_F(LayerStorageTest, NewLayersAtServerUrlsLandInTheServerFolder) {
    RegisterResolver();
    std::string error;
    const auto layer = usdcore::SdfLayer::CreateNew("omniverse://Server/scene/./a.usda", &error);
    ASSERT_NE(layer, nullptr) << error;
    EXPECT_EQ(layer->GetIdentifier(), "omniverse://server/scene/a.usda");
    // rfind with position 0 can match only at the start, so a result of 0 means the file begins
    // with the header.
    EXPECT_EQ(ReadFile(Local("server/scene/a.usda")).rfind("#usda 1.0", 0), 0u);

    // An unreachable host and a path that climbs out of its server must both give a null layer.
    omniclient_standin::SetHostReachable("down", false);
    EXPECT_EQ(usdcore::SdfLayer::CreateNew("omniverse://down/a.usda", &error), nullptr);
    EXPECT_EQ(usdcore::SdfLayer::CreateNew("omniverse://server/../a.usda", &error), nullptr);
}

}  // namespace
}  // namespace platform_test
