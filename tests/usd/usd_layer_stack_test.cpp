/*
 * Checks how a stage finds prims that live in the sub-layers of its root layer. Stages created
 * under a scratch folder keep their layers open, and another root layer refers to them by relative
 * path. What a lookup finds therefore depends on which stage pointers are still held, so the order
 * of the resets matters.
 */
#include <string>

#include "core_test_files.h"
#include "usd/usd/stage.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

using usdcore_test::ScratchFolder;

// A stage whose root layer only joins two other layers sees their prims while they are
// open, and nothing of them once they are closed: the core reads no files.
TEST(LayerStackTest, PrimsOfOpenSubLayersAreFoundByTheirResolvedPaths) {
    ScratchFolder folder;
    UsdStageRefPtr skeleton = UsdStage::CreateNew(folder.Path() + "/Props/Bones/Skel.usda");
    UsdStageRefPtr motion = UsdStage::CreateNew(folder.Path() + "/Motions/Walk.usda");
    ASSERT_TRUE(skeleton && motion);
    skeleton->DefinePrim(SdfPath("/Skel"), TfToken("Skeleton"));
    motion->DefinePrim(SdfPath("/Skel/Animation"), TfToken("SkelAnimation"));

    UsdStageRefPtr joined = UsdStage::CreateNew(folder.Path() + "/Props/Bones/Skel.Walk.usda");
    ASSERT_TRUE(joined);
    // Paths are resolved from the folder of the joining layer: from Props/Bones,
    // "../../Motions/Walk.usda" climbs to the scratch folder and reaches Motions/Walk.usda.
    joined->GetRootLayer()->SetSubLayerPaths({"Skel.usda", "../../Motions/Walk.usda"});

    const UsdPrim skel = joined->GetPrimAtPath(SdfPath("/Skel"));
    EXPECT_TRUE(skel.IsValid());
    EXPECT_TRUE(joined->GetPrimAtPath(SdfPath("/Skel/Animation")).IsValid());
    EXPECT_FALSE(joined->GetPrimAtPath(SdfPath("/Other")).IsValid());
    // The prim has no entry in the root layer itself, yet it may be named there as the default.
    ASSERT_TRUE(joined->SetDefaultPrim(skel));
    EXPECT_EQ(joined->GetRootLayer()->GetDefaultPrim(), TfToken("Skel"));

    motion.reset();
    EXPECT_FALSE(joined->GetPrimAtPath(SdfPath("/Skel/Animation")).IsValid());
    skeleton.reset();
    EXPECT_FALSE(joined->GetPrimAtPath(SdfPath("/Skel")).IsValid());
}

TEST(LayerStackTest, SubLayersListingEachOtherEndTheSearch) {
    ScratchFolder folder;
    UsdStageRefPtr a = UsdStage::CreateNew(folder.Path() + "/a.usda");
    UsdStageRefPtr b = UsdStage::CreateNew(folder.Path() + "/b.usda");
    ASSERT_TRUE(a && b);
    a->GetRootLayer()->SetSubLayerPaths({"b.usda"});
    // The "./" spelling must resolve to the same layer as "a.usda". The lookup of /Nowhere matters
    // most: finding nothing, it has to go through both layers and still stop.
    b->GetRootLayer()->SetSubLayerPaths({"./a.usda"});
    b->DefinePrim(SdfPath("/InB"));
    EXPECT_TRUE(a->GetPrimAtPath(SdfPath("/InB")).IsValid());
    EXPECT_FALSE(a->GetPrimAtPath(SdfPath("/Nowhere")).IsValid());
}

}  // namespace
}  // namespace usdcore::test
