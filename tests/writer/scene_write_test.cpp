/*
 * Exports whole scenes and checks what belongs to the stage as a whole: the order of the steps,
 * custom layer data, time range, default prim, material scope and bound camera. Most tests use the
 * one-call WriteStage, directly or through the fixture's Write. Two of them drive a StageWriter by
 * hand, where CreateStage has to come before Write, so that they can look at or change the stage
 * in between. Table tests replace the fixture's builder for each row, since it would otherwise
 * gather the nodes and materials of earlier rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "usd/sdf/field_keys.h"
#include "usd/usd/prim.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter {
namespace {

class SceneWriteTest : public test_support::ExportFixture {
  protected:
    std::unique_ptr<StageWriter> Write(const std::string& name) {
        // Starts as a failure, so a call that never sets the status cannot pass for a success.
        int32_t status = kStatusFailure;
        // The scene is a temporary that ends with this statement. Callers may ask the returned
        // writer about its stage and its own data, but have no host records left to look up.
        std::unique_ptr<StageWriter> writer = WriteStage(BuildScene(), OutputPath(name), &status);
        EXPECT_EQ(status, kStatusSuccess);
        ExpectUsdReads(OutputPath(name));
        return writer;
    }
    static VtDictionary CustomData(const StageWriter& writer) {
        return writer.stage->GetRootLayer()->GetCustomLayerData();
    }
    static std::string BoundCamera(const StageWriter& writer) {
        const VtValue* bound = CustomData(writer).GetValueAtPath("cameraSettings:boundCamera");
        return bound ? bound->Get<std::string>() : std::string("<none>");
    }
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(SceneWriteTest, StepsReachTheFileInOrder) {
    // Both files set totalSpp, to 32 here and to 256 in the override, while only this one sets
    // maxBounces. Finding 7 and 256 in the output shows that both were read and that the override
    // was applied last; in the reverse order 32 would remain.
    test_support::WriteTextFile(WorkingDirectory() / "usdmap.json",
                                R"({"maxBounces": 7, "totalSpp": 32})");
    test_support::WriteTextFile(WorkingDirectory() / "override.json",
                                R"({"rtx:pathtracing:totalSpp": 256})");
    builder.Scene().renderSettingsPath = "override.json";
    builder.AddRoot("Hero");
    builder.AddMaterial("Skin", HostMaterialKind{0});
    // This mode gets the path tracing set, which includes totalSpp. The basic set has no such
    // entry, so the settings file's 32 would never compete with the override.
    options.materialMode = HostMaterialMode::OmniSurface;
    options.defaultCameraMode = 1;
    const hostscene::OwnedScene scene = BuildScene();
    const std::string path = OutputPath("hero.usda");

    StageWriter writer;
    writer.options = options;
    ASSERT_EQ(writer.CreateStage(path), kStatusSuccess);
    // The file is already on disk after CreateStage, with its up axis but no default prim, because
    // the root node has not been seen yet.
    const std::string created = test_support::ReadTextFile(path);
    EXPECT_TRUE(Contains(created, "upAxis = \"Z\"")) << created;
    EXPECT_FALSE(Contains(created, "defaultPrim")) << created;

    ASSERT_EQ(writer.Write(scene.Scene()), kStatusSuccess);
    // A layer is clean only if nothing changed after its last save, so a step that ran after the
    // save would show up here.
    EXPECT_FALSE(writer.stage->GetRootLayer()->IsDirty());
    // The settings file was read before the settings were built, the override applied after,
    // and the save came last.
    const std::string written = test_support::ReadTextFile(path);
    // The parts include the value types, so a total of 256 written as a float would not match.
    for (const char* part :
         {"defaultPrim = \"Hero\"", "def Scope \"Looks\"", "int \"rtx:pathtracing:maxBounces\" = 7",
          "int \"rtx:pathtracing:totalSpp\" = 256", "string boundCamera = \"/Camera_TQ_Default\"",
          "def Camera \"Camera_TQ_Default\""}) {
        EXPECT_TRUE(Contains(written, part)) << part << "\n" << written;
    }
    // The external check is optional; everything above it has already been verified without the
    // tool.
    if (test_support::UsdCheckAvailable()) {
        const test_support::UsdCheckResult real = test_support::RunUsdCheck(path, {"--strict"});
        ASSERT_EQ(real.status, 0) << real.errors;
        EXPECT_TRUE(Contains(real.output, "int \"rtx:pathtracing:totalSpp\" = 256")) << real.output;
        EXPECT_TRUE(Contains(real.output, "defaultPrim = \"Hero\"")) << real.output;
    }
}

TEST_F(SceneWriteTest, OverrideKeysAreHostTextThatRealUsdReadsBack) {
    // The JSON escapes are decoded first, so the keys hold a real quote, backslash, newline and
    // tab. The writer then has to escape them again for the layer text.
    test_support::WriteTextFile(WorkingDirectory() / "override.json",
                                R"({"rtx:say \"hi\"\\now\n": 3, "tab\there": true})");
    builder.Scene().renderSettingsPath = "override.json";
    builder.AddRoot("Hero");
    const std::string path = OutputPath("keys.usda");
    int32_t status = kStatusFailure;
    const auto writer = WriteStage(BuildScene(), path, &status);
    ASSERT_EQ(status, kStatusSuccess);
    const VtDictionary settings = CustomData(*writer).at("renderSettings").Get<VtDictionary>();
    // These checks stand before the skip, so they run even where the external tool is not
    // available.
    EXPECT_EQ(settings.at("rtx:say \"hi\"\\now\n"), VtValue(3));
    EXPECT_EQ(settings.at("tab\there"), VtValue(true));
    // USD's own re-export of such keys is not text its tools can parse again, so only
    // whether USD reads the file is checked.
    SKIP_WITHOUT_USD_CHECK();
    const test_support::UsdCheckResult real = test_support::RunUsdCheck(path);
    EXPECT_EQ(real.status, 0) << real.errors;
    // The tool prints the key without escapes, so the expected text contains a real newline, and
    // the quote before " = 3" is the one that closes the key.
    EXPECT_TRUE(Contains(real.output, "rtx:say \"hi\"\\now\n\" = 3")) << real.output;
}

TEST_F(SceneWriteTest, TimeRangeOnlyForALaterEndFrame) {
    struct Case {
        uint32_t sceneEndFrame;
        uint32_t lastKey;    // 0: the root node is not animated
        double endTimeCode;  // 0: no time range authored
    };
    // An end frame of 0 without keys authors no range at all. A last key at 120 moves the end past
    // the scene's 100, while one at 50 leaves it there.
    const Case cases[] = {{0, 0, 0.0}, {100, 0, 100.0}, {100, 120, 120.0}, {100, 50, 100.0}};
    int index = 0;
    for (const Case& c : cases) {
        builder = hostscene::SceneBuilder();
        builder.Scene().endFrame = c.sceneEndFrame;
        const hostscene::NodeId root = builder.AddRoot("Hero");
        if (c.lastKey != 0) {
            builder.Node(root).animation = {
                HostTransformKey{0, hostscene::IdentityTransform()},
                HostTransformKey{c.lastKey, hostscene::IdentityTransform()}};
        }
        // The index is raised in this call, so the messages below print the row number counted
        // from 1, while the file name counts from 0.
        const auto writer = Write("range" + std::to_string(index++) + ".usda");
        EXPECT_EQ(writer->stage->HasAuthoredTimeCodeRange(), c.endTimeCode > 0) << index;
        if (c.endTimeCode > 0) {
            EXPECT_EQ(writer->stage->GetStartTimeCode(), 0.0);
            EXPECT_EQ(writer->stage->GetEndTimeCode(), c.endTimeCode) << index;
        }
    }
}

TEST_F(SceneWriteTest, CustomLayerDataIsReplacedWhole) {
    builder.AddRoot("Hero");
    const hostscene::OwnedScene scene = BuildScene();
    StageWriter writer;
    writer.options = options;
    ASSERT_EQ(writer.CreateStage(OutputPath("hero.usda")), kStatusSuccess);
    // Planted between creating and writing the stage. If Write merged its data into the existing
    // dictionary, this key would survive and appear in the set below.
    writer.stage->GetRootLayer()->SetCustomLayerData({{"stale", VtValue(1)}});
    ASSERT_EQ(writer.Write(scene.Scene()), kStatusSuccess);
    std::set<std::string> keys;
    for (const auto& [key, value] : CustomData(writer)) {
        keys.insert(key);
        EXPECT_TRUE(value.IsHolding<VtDictionary>()) << key;
    }
    // Comparing the whole set catches both a leftover key and a missing one.
    EXPECT_EQ(keys, (std::set<std::string>{"cameraSettings", "renderSettings"}));
}

TEST_F(SceneWriteTest, RootNodeNamesRootPrimDefaultPrimAndLooks) {
    struct Case {
        bool hasRoot;
        const char* rootName;
        const char* defaultPrim;  // empty: none authored
        const char* looks;
        const char* boundCamera;
    };
    // A root without a name counts like no root: there is no default prim, and Looks and the
    // camera move to the top level. In the first row the space in the name becomes an underscore,
    // and the cleaned name is used in all three paths.
    const Case cases[] = {
        {true, "My Char", "My_Char", "/My_Char/Looks", "/My_Char/Preview_Camera/Preview_Camera"},
        {true, nullptr, "", "/Looks", "/Preview_Camera/Preview_Camera"},
        {false, nullptr, "", "/Looks", "/Preview_Camera/Preview_Camera"},
    };
    int index = 0;
    for (const Case& c : cases) {
        builder = hostscene::SceneBuilder();
        if (c.hasRoot) builder.AddRoot(c.rootName);
        // Equal names keep one slot each.
        builder.AddMaterial("Cloth", HostMaterialKind{0});
        builder.AddMaterial("Cloth", HostMaterialKind{0});
        const auto writer = Write("root" + std::to_string(index++) + ".usda");
        // An empty token means that no default prim was authored.
        EXPECT_EQ(writer->stage->GetRootLayer()->GetDefaultPrim(), TfToken(c.defaultPrim));
        const UsdPrim looks = writer->stage->GetPrimAtPath(SdfPath(c.looks));
        ASSERT_TRUE(looks.IsValid()) << c.looks;
        EXPECT_EQ(looks.GetTypeName(), TfToken("Scope"));
        // The scope's path must be known to the registry, or a node called Looks could be given
        // the same one.
        EXPECT_TRUE(writer->pathRegistry.IsUsed(SdfPath(c.looks)));
        // Two entries for two equal names show that the lists go by material position; a table
        // keyed by name would hold only one.
        EXPECT_EQ(writer->context.materialPaths.size(), 2u);
        EXPECT_EQ(writer->context.materialPathStrings.size(), 2u);
        EXPECT_EQ(BoundCamera(*writer), c.boundCamera);
    }
}

// The default prim is the root-level prim the root node became: its Xform, its skeleton
// root, or the light written in its place under the light's own (unique) name.
TEST_F(SceneWriteTest, DefaultPrimNamesTheRootLevelPrimWritten) {
    struct Case {
        const char* nodeName;
        HostObjectKind nodeKind;
        HostObjectKind attachedKind;  // kPlainNode: nothing attached
        const char* attachedName;
        const char* defaultPrim;
    };
    const HostObjectKind plain = hostscene::kPlainNode;
    const HostObjectKind skelRoot = HostObjectKind::SkeletonRoot;
    // In the Key row the node reserves its name before the light asks for it, so the light becomes
    // Key_0 and the default prim has to follow. A skeleton root with a light yields only the
    // light, and a dome light is named DomeLight whatever its record is called.
    const Case cases[] = {
        {"Root", plain, plain, nullptr, "Root"},
        {"Hero", skelRoot, plain, nullptr, "Hero"},
        {"Rig", plain, HostObjectKind::Light, "Lamp", "Lamp"},
        {"Key", plain, HostObjectKind::Light, "Key", "Key_0"},
        {"Hero", skelRoot, HostObjectKind::Light, "Lamp", "Lamp"},
        {"Sky", plain, HostObjectKind::DomeLight, "Sky", "DomeLight"},
    };
    int index = 0;
    for (const Case& c : cases) {
        builder = hostscene::SceneBuilder();
        const hostscene::NodeId root = builder.AddRoot(c.nodeName, c.nodeKind);
        if (c.attachedKind != plain) builder.AddLight(root, c.attachedName, c.attachedKind);
        const std::string path = OutputPath("default" + std::to_string(index++) + ".usda");
        int32_t status = kStatusFailure;
        const auto writer = WriteStage(BuildScene(), path, &status);
        ASSERT_EQ(status, kStatusSuccess) << c.nodeName;
        EXPECT_EQ(writer->stage->GetRootLayer()->GetDefaultPrim(), TfToken(c.defaultPrim))
            << c.nodeName << " carrying " << (c.attachedName ? c.attachedName : "nothing");
        // The token alone could name a prim that was never written, so this also checks that it
        // leads to a prim on the stage.
        EXPECT_TRUE(writer->stage->GetDefaultPrim().IsValid()) << c.defaultPrim;
        // True for one row only, Hero carrying Lamp.
        if (c.attachedKind == HostObjectKind::Light && c.nodeKind == skelRoot) {
            ExpectUsdReads(path);
        }
    }
}

TEST_F(SceneWriteTest, NoMaterialsNoLooks) {
    builder.AddRoot("Hero");
    // Not const, because the loop below changes the material table in place.
    hostscene::OwnedScene scene = BuildScene();
    for (const uint32_t count : {0u, 3u}) {
        // A count without a table reads as no materials.
        scene.MutableScene()->materials = nullptr;
        scene.MutableScene()->materialCount = count;
        int32_t status = kStatusFailure;
        const auto writer =
            WriteStage(scene, OutputPath("none" + std::to_string(count) + ".usda"), &status);
        ASSERT_EQ(status, kStatusSuccess);
        // The scope is left out entirely rather than written empty.
        EXPECT_FALSE(writer->stage->GetPrimAtPath(SdfPath("/Hero/Looks")).IsValid());
        EXPECT_TRUE(writer->context.materialPaths.empty());
    }
}

TEST_F(SceneWriteTest, HostNodeNamedLooksDoesNotTakeTheScope) {
    // The node's natural path, /Hero/Looks, is the one the material scope needs.
    builder.AddNode(builder.AddRoot("Hero"), "Looks");
    builder.AddMaterial("Skin", HostMaterialKind{0});
    const auto writer = Write("looks.usda");
    // The scope keeps the plain name and the node gets the suffix, so the path has to be taken
    // before the walk reaches the node.
    EXPECT_EQ(writer->stage->GetPrimAtPath(SdfPath("/Hero/Looks")).GetTypeName(), TfToken("Scope"));
    EXPECT_EQ(writer->stage->GetPrimAtPath(SdfPath("/Hero/Looks_0")).GetTypeName(),
              TfToken("Xform"));
}

TEST_F(SceneWriteTest, RootNodeAtTheDefaultCameraPathIsBoundAsItIs) {
    // With camera mode 1 the bound camera path is /Camera_TQ_Default, and this root node's prim
    // lands on exactly that path.
    builder.AddRoot("Camera_TQ_Default");
    options.defaultCameraMode = 1;
    const auto writer = Write("bound.usda");
    EXPECT_EQ(BoundCamera(*writer), "/Camera_TQ_Default");
    const UsdPrim prim = writer->stage->GetPrimAtPath(SdfPath("/Camera_TQ_Default"));
    // The prim stays the node's Xform; no camera is defined over it, although the layer data still
    // points there.
    EXPECT_EQ(prim.GetTypeName(), TfToken("Xform"));
    // Passes if the attribute is absent or present without a value; only an authored focal length
    // would mean that camera data was written onto the node.
    EXPECT_FALSE(prim.HasAttribute(TfToken("focalLength")) &&
                 prim.GetAttribute(TfToken("focalLength")).HasAuthoredValue());
}

}  // namespace
}  // namespace exporter
