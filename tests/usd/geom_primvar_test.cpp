/*
 * Creates primvars on a mesh through UsdGeomPrimvarsAPI and checks what reaches the layer: the
 * attribute name, its type, the optional metadata and the companion indices attribute. Cases that
 * must be refused are checked twice, through the error mark and through Spec, which shows that no
 * attribute was left behind. The mesh is defined afresh for each test, so names such as st0 can be
 * used again.
 */
#include "usd/usdGeom/mesh.h"
#include "usd/usdGeom/primvars_api.h"
#include "usd/usdGeom/tokens.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

class PrimvarTest : public StageTest {
  protected:
    UsdGeomPrimvarsAPI Api() const { return UsdGeomPrimvarsAPI(mesh.GetPrim()); }

    // Runs while the fixture is being constructed. The StageTest base is initialised first, so
    // stage must already be usable by the end of the base constructor, before SetUp.
    UsdGeomMesh mesh = UsdGeomMesh::Define(stage, SdfPath("/M"));
};

TEST_F(PrimvarTest, CreatesTheNamespacedAttributeWithTheMetadataAsked) {
    struct Case {
        const char* name;
        const char* attrName;
        const char* interpolation;
        int elementSize;
        bool expectInterpolation;
        bool expectElementSize;
    };
    // An empty interpolation and an element size of -1 or 0 mean that nothing is authored, while 4
    // is written. A name that already starts with "primvars:" does not get the prefix a second
    // time.
    const Case cases[] = {
        {"st0", "primvars:st0", "faceVarying", -1, true, false},
        {"primvars:st1", "primvars:st1", "", 4, false, true},
        {"plain", "primvars:plain", "", 0, false, false},
    };
    for (const Case& c : cases) {
        const UsdGeomPrimvar primvar =
            Api().CreatePrimvar(TfToken(c.name), SdfValueTypeNames->TexCoord2fArray,
                                TfToken(c.interpolation), c.elementSize);
        ASSERT_TRUE(primvar) << c.name;
        EXPECT_EQ(primvar.GetName(), c.attrName);
        EXPECT_FALSE(primvar.GetAttr().IsCustom());
        EXPECT_EQ(primvar.HasAuthoredInterpolation(), c.expectInterpolation) << c.name;
        EXPECT_EQ(primvar.HasAuthoredElementSize(), c.expectElementSize) << c.name;
    }
    // Readers take what is not authored as constant, one value per element.
    const UsdGeomPrimvar plain = Api().GetPrimvar(TfToken("plain"));
    EXPECT_EQ(plain.GetInterpolation(), UsdGeomTokens->constant);
    EXPECT_EQ(plain.GetElementSize(), 1);
}

TEST_F(PrimvarTest, RefusesIndicesNamesAndUnknownInterpolations) {
    TfErrorMark mark;
    // A name ending in ":indices" would collide with the attribute that holds the indices of st0,
    // so it is refused before a spec is made.
    EXPECT_FALSE(Api().CreatePrimvar(TfToken("st0:indices"), SdfValueTypeNames->IntArray));
    EXPECT_EQ(Spec("/M.primvars:st0:indices"), nullptr);
    EXPECT_FALSE(mark.IsClean());

    // Without this the error from the refused name would satisfy the next check too.
    mark.Clear();
    const UsdGeomPrimvar primvar =
        Api().CreatePrimvar(TfToken("st0"), SdfValueTypeNames->TexCoord2fArray, TfToken("bogus"));
    // A bad interpolation is a softer failure than a bad name: the error is raised and the
    // metadata skipped, but the primvar is still created and valid.
    EXPECT_FALSE(mark.IsClean());
    EXPECT_TRUE(primvar);
    EXPECT_FALSE(primvar.HasAuthoredInterpolation());
}

TEST_F(PrimvarTest, AnExistingAttributeIsReusedWithItsOwnType) {
    mesh.GetPrim().CreateAttribute(TfToken("primvars:st0"), SdfValueTypeNames->Float2Array, false);
    const UsdGeomPrimvar primvar =
        Api().CreatePrimvar(TfToken("st0"), SdfValueTypeNames->TexCoord2fArray);
    EXPECT_EQ(primvar.GetTypeName(), SdfValueTypeNames->Float2Array);
}

TEST_F(PrimvarTest, AnEmptyIndexArrayIsAuthoredAndMakesThePrimvarIndexed) {
    const UsdGeomPrimvar primvar = Api().CreatePrimvar(
        TfToken("st0"), SdfValueTypeNames->TexCoord2fArray, UsdGeomTokens->faceVarying);
    EXPECT_FALSE(primvar.IsIndexed());
    // Being indexed depends on an authored value and not on its length, so an array of zero
    // indices is enough.
    ASSERT_TRUE(primvar.SetIndices(VtIntArray()));
    EXPECT_TRUE(primvar.IsIndexed());
    const UsdAttribute indices = primvar.GetIndicesAttr();
    EXPECT_EQ(indices.GetTypeName(), SdfValueTypeNames->IntArray);
    EXPECT_FALSE(indices.IsCustom());
}

TEST_F(PrimvarTest, OnlyArrayValuedPrimvarsTakeIndices) {
    const UsdGeomPrimvar flag = Api().CreatePrimvar(TfToken("flag"), SdfValueTypeNames->Bool);
    TfErrorMark mark;
    // A Bool holds a single value with no elements to index. The refusal comes before the indices
    // attribute is created, hence no spec below.
    EXPECT_FALSE(flag.SetIndices(VtIntArray{0}));
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(Spec("/M.primvars:flag:indices"), nullptr);
}

TEST_F(PrimvarTest, TextFormCarriesInterpolationAndIndices) {
    const UsdGeomPrimvar primvar = Api().CreatePrimvar(
        TfToken("st0"), SdfValueTypeNames->TexCoord2fArray, UsdGeomTokens->faceVarying);
    primvar.Set(VtVec2fArray{GfVec2f(0, 1)});
    // Three indices pointing at element 0 share the one authored value.
    primvar.SetIndices(VtIntArray{0, 0, 0});
    const std::string text = Text();
    // Searches for a fragment, so other text in the layer does not matter, but the line breaks and
    // indentation of the metadata block must match exactly.
    EXPECT_NE(text.find("texCoord2f[] primvars:st0 = [(0, 1)] (\n        interpolation = "
                        "\"faceVarying\"\n    )"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("int[] primvars:st0:indices = [0, 0, 0]"), std::string::npos) << text;
}

}  // namespace
}  // namespace usdcore::test
