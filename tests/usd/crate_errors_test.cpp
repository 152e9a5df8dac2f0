// What a crate file cannot hold fails the write with a message, instead of a bad file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "crate_test_fixture.h"

namespace usdcore_test {
namespace {

// One value to put on an attribute, with the field that carries it; the write is expected to
// refuse it.
struct Unstorable {
    const char* what;
    const char* field;
    VtValue value;
};

std::vector<Unstorable> UnstorableValues() {
    SdfTimeSampleMap samples{{1.0, VtValue(1.0f)}};
    SdfTimeSampleMap nestedSamples{{1.0, VtValue(samples)}};
    VtDictionary withSamples{{"anim", VtValue(samples)}};
    VtDictionary withEmpty{{"nothing", VtValue()}};
    // The explicit length keeps the NUL inside the key; built from the bare literal, the string
    // would end after the first letter.
    VtDictionary nulKey{{std::string("a\0b", 3), VtValue(1)}};
    return {
        {"an empty value", "default", VtValue()},
        {"an empty value in a dictionary", "customData", VtValue(withEmpty)},
        {"time samples in a dictionary", "customData", VtValue(withSamples)},
        {"time samples of time samples", "timeSamples", VtValue(nestedSamples)},
        {"a NaN sample time", "timeSamples",
         VtValue(SdfTimeSampleMap{{std::nan(""), VtValue(1.0f)}})},
        {"a specifier out of range", "specifier", VtValue(static_cast<SdfSpecifier>(7))},
        {"a variability out of range", "variability", VtValue(static_cast<SdfVariability>(-1))},
        {"a token holding a NUL", "default", VtValue(TfToken(std::string_view("a\0b", 3)))},
        {"a string holding a NUL", "documentation", VtValue(std::string("a\0b", 3))},
        {"a dictionary key holding a NUL", "customData", VtValue(nulKey)},
        {"an unknown permission", "permission", VtValue(TfToken("secret"))},
        {"a variant selection that is no text", "variantSelection",
         VtValue(VtDictionary{{"look", VtValue(3)}})},
    };
}

class CrateErrorsTest : public CrateLayerTest {};

TEST_F(CrateErrorsTest, UnstorableValuesFailWithAMessage) {
    for (const Unstorable& c : UnstorableValues()) {
        SCOPED_TRACE(c.what);
        // A fresh layer per case, because a bad value left over from the case before would make
        // this write fail as well.
        layer = SdfLayer::CreateAnonymous();
        Prim("/P");
        Attr("/P.x", "float");
        Set(SdfPath("/P.x"), c.field, c.value);
        std::string bytes, error;
        EXPECT_FALSE(SdfWriteCrateLayer(*layer, &bytes, &error));
        // The message has to name the spec at fault, so that a user can find the value in a large
        // layer.
        EXPECT_NE(error.find("/P.x"), std::string::npos) << error;
    }
}

TEST_F(CrateErrorsTest, AFieldNameHoldingANulFails) {
    Prim("/P");
    // The name is 8 characters long with the NUL as its fourth, so the check below can only look
    // for the part in front of it.
    Set(SdfPath("/P"), TfToken(std::string_view("odd\0name", 8)), VtValue(1));
    std::string bytes, error;
    EXPECT_FALSE(SdfWriteCrateLayer(*layer, &bytes, &error));
    EXPECT_NE(error.find("odd"), std::string::npos) << error;
}

// Names listed without a spec are left out, as a text layer leaves them out.
TEST_F(CrateErrorsTest, ListedNamesWithoutSpecsAreLeftOut) {
    Prim("/P");
    Attr("/P.x", "float", VtValue(1.0f));
    // Taken before the lists are edited, as the bytes the later write must reproduce.
    const std::string clean = Crate();
    SdfSpec* prim = layer->GetSpecForEdit(SdfPath("/P"));
    // Editing the lists directly puts in names that no spec backs, which creating specs through
    // the layer does not do.
    prim->MutablePrimChildren().push_back(TfToken("Missing"));
    prim->MutableProperties().push_back(TfToken("missing"));
    // This one has a spec, but Attr already listed it, so it is a duplicate and must not be
    // written twice.
    prim->MutableProperties().push_back(TfToken("x"));
    // Comparing whole files also shows that the dropped names leave no stray tokens behind.
    EXPECT_EQ(Crate(), clean);
}

}  // namespace
}  // namespace usdcore_test
