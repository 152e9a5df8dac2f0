/*
 * Creates geometry subsets below a mesh and reads the result from the layer. Element type, indices
 * and family name are written to the subset prim, whereas the family type belongs to the whole
 * family and is written to the mesh. Reading fields directly separates an authored value from a
 * fallback that merely looks the same.
 */
#include "usd/usdGeom/mesh.h"
#include "usd/usdGeom/subset.h"
#include "usd/usdGeom/tokens.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

class SubsetTest : public StageTest {
  protected:
    UsdGeomMesh mesh = UsdGeomMesh::Define(stage, SdfPath("/M"));
};

TEST_F(SubsetTest, AlwaysAuthorsElementTypeIndicesAndFamilyName) {
    const UsdGeomSubset subset = UsdGeomSubset::CreateGeomSubset(
        mesh, TfToken("Skin"), UsdGeomTokens->face, VtIntArray{0, 2});
    ASSERT_TRUE(subset);
    EXPECT_EQ(subset.GetPath(), SdfPath("/M/Skin"));
    // Equal to the fallbacks, and still written.
    EXPECT_EQ(FieldAs<TfToken>("/M/Skin.elementType", SdfFieldKeys().default_), "face");
    EXPECT_EQ(FieldAs<TfToken>("/M/Skin.familyName", SdfFieldKeys().default_), "");
    // Asks for the field itself, which shows that an opinion exists whatever value it holds.
    ASSERT_NE(Field("/M/Skin.familyName", SdfFieldKeys().default_), nullptr);
    EXPECT_EQ(FieldAs<VtIntArray>("/M/Skin.indices", SdfFieldKeys().default_), (VtIntArray{0, 2}));
    EXPECT_EQ(FieldAs<SdfVariability>("/M/Skin.familyName", SdfFieldKeys().variability),
              SdfVariability::Uniform);
}

TEST_F(SubsetTest, FamilyTypeGoesOnTheGeometryOnlyWithBothNames) {
    // With a family name but no family type, no property is added to the mesh, and GetFamilyType
    // answers with its fallback, unrestricted.
    UsdGeomSubset::CreateGeomSubset(mesh, TfToken("A"), UsdGeomTokens->face, VtIntArray{0},
                                    TfToken("materialBind"));
    EXPECT_EQ(Spec("/M.subsetFamily:materialBind:familyType"), nullptr);
    EXPECT_EQ(UsdGeomSubset::GetFamilyType(mesh, TfToken("materialBind")),
              UsdGeomTokens->unrestricted);

    // The family name becomes part of the property name, so one mesh can hold a type for each
    // family.
    UsdGeomSubset::CreateGeomSubset(mesh, TfToken("B"), UsdGeomTokens->face, VtIntArray{1},
                                    TfToken("materialBind"), UsdGeomTokens->partition);
    EXPECT_EQ(FieldAs<TfToken>("/M.subsetFamily:materialBind:familyType", SdfFieldKeys().default_),
              "partition");
}

TEST_F(SubsetTest, ASecondCallWithTheSameNameReplacesTheValues) {
    UsdGeomSubset::CreateGeomSubset(mesh, TfToken("S"), UsdGeomTokens->face, VtIntArray{0, 1},
                                    TfToken("materialBind"));
    // The second call finds the prim /M/S and overwrites it. Indices {0, 1} become {5} and are not
    // merged, and the omitted family name replaces materialBind instead of leaving it in place.
    UsdGeomSubset::CreateGeomSubset(mesh, TfToken("S"), UsdGeomTokens->face, VtIntArray{5});
    EXPECT_EQ(FieldAs<VtIntArray>("/M/S.indices", SdfFieldKeys().default_), (VtIntArray{5}));
    EXPECT_EQ(FieldAs<TfToken>("/M/S.familyName", SdfFieldKeys().default_), "");
}

}  // namespace
}  // namespace usdcore::test
