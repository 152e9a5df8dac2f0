// Host text that once broke the text layer for real USD, fed through the writer and read
// back by real USD: a string ending in a backslash is misread by USD's own lexer as an
// escaped quote when another quote follows on the line.

#include <gtest/gtest.h>

#include <string>

#include "support/usd_check.h"
#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"
#include "usd/sdf/types.h"

namespace {

using namespace usdcore;

void AddAttribute(SdfLayer& layer, const SdfPath& prim, const char* name, const char* typeName,
                  VtValue value) {
    const SdfPath path = prim.AppendProperty(TfToken(name));
    layer.CreatePropertySpec(path, SdfSpecType::Attribute);
    layer.SetField(path, SdfFieldKeys().typeName, VtValue(TfToken(typeName)));
    layer.SetField(path, SdfFieldKeys().custom, VtValue(false));
    layer.SetField(path, SdfFieldKeys().variability, VtValue(SdfVariability::Varying));
    layer.SetField(path, SdfFieldKeys().default_, std::move(value));
}

TEST(HostTextTest, StringsEndingInABackslashReadBackInLists) {
    SKIP_WITHOUT_USD_CHECK();
    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous();
    const SdfPath prim("/P");
    layer->CreatePrimSpec(prim, SdfSpecifier::Def, TfToken("Scope"));
    AddAttribute(*layer, prim, "paths", "string[]",
                 VtValue(VtStringArray{"C:\\Textures\\", "x", "both\"'\\", "y\\\\"}));
    AddAttribute(*layer, prim, "names", "token[]",
                 VtValue(VtTokenArray{TfToken("a\\"), TfToken("b\\")}));
    VtDictionary data;
    data["folder"] = VtValue(VtStringArray{"\\", "\\\\"});
    layer->SetField(prim, SdfFieldKeys().customData, VtValue(data));

    std::string text, error;
    ASSERT_TRUE(SdfWriteTextLayer(*layer, &text, &error)) << error;
    const test_support::UsdCheckResult read = test_support::RunUsdCheckOnText(text);
    ASSERT_EQ(read.status, 0) << read.errors << "\n" << text;
    // USD prints what it read in its own quoting.
    for (const char* printed : {R"(["C:\\Textures\\", "x", "both\"'\\", "y\\\\"])",
                                R"(["a\\", "b\\"])", R"(["\\", "\\\\"])"}) {
        EXPECT_NE(read.output.find(printed), std::string::npos) << printed << "\n" << read.output;
    }
}

}  // namespace
