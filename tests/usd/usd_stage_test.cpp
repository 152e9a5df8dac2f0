/*
 * Tests the life of a stage's root layer on disk and the metadata kept on stages and prims. The
 * file tests work in a scratch folder and observe CreateNew and Save from outside, through the
 * files themselves, the error marks and the dirty flag. Holding or releasing a stage pointer
 * matters in them, because an open layer blocks the creation of another at the same path. The
 * metadata tests use the in-memory fixture and check both the stored field and the value that the
 * stage resolves from it.
 */
#include <filesystem>

#include "core_test_files.h"
#include "usd/usd/references.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

using usdcore_test::ScratchFolder;

TEST(StageFileTest, CreateNewRefusesAnOpenLayerAndSucceedsAfterRelease) {
    ScratchFolder folder;
    const std::string path = folder.Path() + "/scene.usda";
    UsdStageRefPtr first = UsdStage::CreateNew(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::filesystem::exists(path));
    // This prim is never saved. If the second CreateNew handed back the old layer, the prim would
    // still be found at the end.
    first->DefinePrim(SdfPath("/Unsaved"));
    {
        TfErrorMark mark;
        EXPECT_FALSE(UsdStage::CreateNew(path));
        EXPECT_FALSE(mark.IsClean());
    }
    // Dropping the test's only pointer to the stage closes its layer, which frees the path even
    // though the file is still on disk.
    first.reset();
    UsdStageRefPtr second = UsdStage::CreateNew(path);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->GetPrimAtPath(SdfPath("/Unsaved")));
}

TEST(StageFileTest, AReferenceKeepsNoLayerOpen) {
    ScratchFolder folder;
    UsdStageRefPtr stage = UsdStage::CreateNew(folder.Path() + "/scene.usda");
    ASSERT_TRUE(stage);
    stage->DefinePrim(SdfPath("/Body")).GetReferences().AddReference("./Body.usda");
    // This would be refused if AddReference had opened Body.usda or kept it registered as open.
    // The file does not exist when the reference is authored, so no load is needed to write one.
    EXPECT_TRUE(UsdStage::CreateNew(folder.Path() + "/Body.usda"));
}

TEST(StageFileTest, CreateNewRefusesUnknownExtensions) {
    ScratchFolder folder;
    TfErrorMark mark;
    EXPECT_FALSE(UsdStage::CreateNew(folder.Path() + "/scene.txt"));
    EXPECT_FALSE(UsdStage::CreateNew(""));
    // Each call must raise exactly one error. The empty path counts as a request without a known
    // extension.
    EXPECT_EQ(mark.GetErrorCount(), 2u);
}

// A request the core refuses is the caller's coding error; a file the system will not let
// it write is a runtime error, as a full disk or a missing permission would be.
TEST(StageFileTest, CreationFailuresAreReportedByTheirCause) {
    struct Case {
        const char* what;
        const char* relative;
        TfDiagnosticType expected;
    };
    const Case cases[] = {
        {"unknown extension", "scene.txt", TfDiagnosticType::CodingError},
        {"layer already open", "open.usda", TfDiagnosticType::CodingError},
        {"a file where a folder must be", "blocker/scene.usda", TfDiagnosticType::RuntimeError},
        {"a folder at the file's place", "folder.usda", TfDiagnosticType::RuntimeError},
    };
    ScratchFolder folder;
    // These steps build the obstacles for the table: a file where a parent folder is needed, a
    // folder where the file should go, and a stage that must stay alive through the loop to keep
    // open.usda open.
    folder.Write("blocker", "a file, not a folder");
    std::filesystem::create_directories(folder.Path() + "/folder.usda");
    const UsdStageRefPtr open = UsdStage::CreateNew(folder.Path() + "/open.usda");
    ASSERT_TRUE(open);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mark for each row keeps earlier errors out of the count, so exactly one diagnostic
        // can be required and its type compared.
        TfErrorMark mark;
        EXPECT_FALSE(UsdStage::CreateNew(folder.Path() + "/" + c.relative));
        ASSERT_EQ(mark.GetDiagnostics().size(), 1u);
        EXPECT_EQ(mark.GetDiagnostics()[0].type, c.expected) << mark.GetDiagnostics()[0].message;
    }
}

TEST(StageFileTest, SaveWritesOnlyWhenTheLayerIsDirty) {
    ScratchFolder folder;
    UsdStageRefPtr stage = UsdStage::CreateNew(folder.Path() + "/scene.usda");
    ASSERT_TRUE(stage);
    // A file changed behind the layer's back shows whether Save wrote.
    folder.Write("scene.usda", "sentinel");
    EXPECT_TRUE(stage->Save());
    EXPECT_EQ(folder.Read("scene.usda"), "sentinel");

    stage->DefinePrim(SdfPath("/World"), TfToken("Xform"));
    EXPECT_TRUE(stage->Save());
    const std::string saved = folder.Read("scene.usda");
    EXPECT_NE(saved.find("def Xform \"World\""), std::string::npos) << saved;
    // The sentinel is put back to show that the successful save also cleared the dirty state;
    // otherwise this third Save would overwrite it.
    folder.Write("scene.usda", "sentinel");
    EXPECT_TRUE(stage->Save());
    EXPECT_EQ(folder.Read("scene.usda"), "sentinel");
}

TEST(StageFileTest, ReadingDoesNotDirtyTheLayer) {
    ScratchFolder folder;
    UsdStageRefPtr stage = UsdStage::CreateNew(folder.Path() + "/scene.usda");
    ASSERT_TRUE(stage);
    const UsdPrim xform = stage->DefinePrim(SdfPath("/World"), TfToken("Xform"));
    xform.GetAttribute(TfToken("visibility")).Set(TfToken("invisible"));
    ASSERT_TRUE(stage->Save());

    TfToken value;
    xform.GetAttribute(TfToken("visibility")).Get(&value);
    stage->DefinePrim(SdfPath("/World"), TfToken("Xform"));
    xform.ApplyAPI(TfToken("X"));
    EXPECT_TRUE(stage->GetRootLayer()->IsDirty());  // the applied schema is an edit
    ASSERT_TRUE(stage->Save());
    // "X" is already applied and saved, so applying it again, listing properties and traversing
    // must leave the layer unchanged. The save just before is what makes the dirty flag meaningful
    // here.
    xform.ApplyAPI(TfToken("X"));
    xform.GetPropertyNames();
    stage->Traverse();
    EXPECT_FALSE(stage->GetRootLayer()->IsDirty());
}

using StageMetadataTest = StageTest;

TEST_F(StageMetadataTest, TimingFallsBackToTwentyFourAndWritesDoubles) {
    EXPECT_EQ(stage->GetFramesPerSecond(), 24.0);
    EXPECT_EQ(stage->GetTimeCodesPerSecond(), 24.0);
    stage->SetFramesPerSecond(30);
    stage->SetStartTimeCode(0);
    stage->SetEndTimeCode(120);
    // The setters were given ints, but the fields must hold doubles, because VtValue keeps the
    // exact type and a reader asks for a double.
    EXPECT_EQ(FieldAs<double>("/", SdfFieldKeys().framesPerSecond), 30.0);
    EXPECT_EQ(FieldAs<double>("/", SdfFieldKeys().endTimeCode), 120.0);
    EXPECT_TRUE(stage->HasAuthoredTimeCodeRange());

    TfErrorMark mark;
    // Both calls are refused for different reasons: VtValue(1) holds an int where metersPerUnit
    // needs a double, and kind belongs to prims, not to the stage.
    EXPECT_FALSE(stage->SetMetadata(SdfFieldKeys().metersPerUnit, VtValue(1)));
    EXPECT_FALSE(stage->SetMetadata(SdfFieldKeys().kind, VtValue(TfToken("group"))));
    EXPECT_EQ(mark.GetErrorCount(), 2u);
}

TEST_F(StageMetadataTest, DefaultPrimStoresTheName) {
    const UsdPrim anim = Define("/Anim/Clip");
    // Only the last path element is stored, so /Anim/Clip becomes "Clip". That name is later
    // looked up as /Clip, which does not exist here.
    EXPECT_TRUE(stage->SetDefaultPrim(anim));
    EXPECT_EQ(FieldAs<TfToken>("/", SdfFieldKeys().defaultPrim), "Clip");
    EXPECT_FALSE(stage->GetDefaultPrim());  // only a root prim's name resolves
    EXPECT_TRUE(stage->SetDefaultPrim(Define("/Anim")));
    EXPECT_EQ(stage->GetDefaultPrim().GetPath(), SdfPath("/Anim"));

    TfErrorMark mark;
    // An invalid prim is refused without clearing the field, so the earlier name "Anim" stays.
    EXPECT_FALSE(stage->SetDefaultPrim(UsdPrim()));
    EXPECT_EQ(FieldAs<TfToken>("/", SdfFieldKeys().defaultPrim), "Anim");
}

TEST_F(StageMetadataTest, PrimMetadataAndCustomData) {
    const UsdPrim prim = Define("/P");
    EXPECT_TRUE(prim.SetCustomDataByKey(TfToken("export:source"), VtValue(std::string("host"))));
    // The colon in the key separates nested dictionaries, so the value sits under "source" inside
    // "export" and is reached by path.
    const VtValue* source = prim.GetCustomData().GetValueAtPath("export:source");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Get<std::string>(), "host");
    EXPECT_TRUE(prim.SetDocumentation("note"));
    EXPECT_EQ(prim.GetDocumentation(), "note");
    TfErrorMark mark;
    // colorSpace is a field of attributes, so a prim refuses it even though the value has a
    // suitable type.
    EXPECT_FALSE(prim.SetMetadata(TfToken("colorSpace"), VtValue(TfToken("raw"))));
    EXPECT_FALSE(mark.IsClean());
}

}  // namespace
}  // namespace usdcore::test
