/*
 * Builds the sample scene and walks from its root node to the skinned character, then on to the
 * lights, the camera and the materials. The skeleton and mesh found first serve as the reference
 * for the later skinning and motion checks. ASSERT guards pointers and counts that later lines
 * depend on, while EXPECT lets the remaining checks run after a mismatch.
 */
#include "host/scene/sample_scene.h"

#include <gtest/gtest.h>

#include <set>

#include "scene_test_support.h"

namespace hostscene {
namespace {

using testing::FindNode;
using testing::FindObject;

// What writers and their tests rely on the sample to hold.
TEST(SampleSceneTest, HoldsASkinnedCharacterLightsACameraAndMaterials) {
    OwnedScene sample = BuildSampleScene();
    const HostScene& scene = *sample.Scene();

    const HostNode* hero = FindNode(scene.rootNode, "Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->kind, HostObjectKind::SkeletonRoot);
    // The skeleton hangs on the skeleton root, written before the mesh skinned to it.
    ASSERT_EQ(hero->childCount, 1u);
    const auto* skeleton = HostObjectCast<HostSkeleton>(hero->attachedObject);
    const auto* mesh = HostObjectCast<HostMesh>(hero->children[0].attachedObject);
    ASSERT_TRUE(skeleton && mesh);

    size_t joints = 0;
    // Goes down first children only, so the count is the length of one chain; a joint added as a
    // second child would not be counted.
    for (const HostNode* j = skeleton->rootJoint; j; j = j->childCount ? j->children : nullptr) {
        ++joints;
    }
    EXPECT_EQ(joints, 5u);
    uint32_t triangles = mesh->faceVertexIndexCount / 3;
    EXPECT_GE(triangles, 200u);
    EXPECT_LE(triangles, 1000u);
    EXPECT_EQ(mesh->uvSetCount, 2u);
    EXPECT_GT(mesh->normalIndexCount, 0u);
    EXPECT_GE(mesh->blendShapeCount, 1u);
    EXPECT_EQ(mesh->materialSlotCount, 2u);
    EXPECT_EQ(mesh->faceMaterialCount, triangles);
    EXPECT_EQ(mesh->skeleton, skeleton);
    // Influences lie in one flat array, two per point: point p owns entries 2p and 2p + 1.
    EXPECT_EQ(mesh->influenceJointCount, mesh->pointCount * 2);
    for (const HostNode* joint : HostArray(mesh->influenceJoints, mesh->influenceJointCount)) {
        ASSERT_NE(joint, nullptr);
    }

    ASSERT_EQ(skeleton->motionCount, 2u);
    EXPECT_STREQ(skeleton->motions[0].name, "Walk");
    EXPECT_STREQ(skeleton->motions[1].name, "Idle");
    for (const HostMotion& motion : HostArray(skeleton->motions, skeleton->motionCount)) {
        EXPECT_EQ(motion.jointFrameCount, 30u);
        EXPECT_EQ(motion.blendShapeFrameCount, 30u);
        // Compares addresses, so the weight must refer to the mesh's own blend shape record and
        // not to an equal one elsewhere.
        EXPECT_EQ(motion.blendShapeFrames[0].weights[0].blendShape, &mesh->blendShapes[0]);
    }

    const auto* key = FindObject<HostLight>(scene, "Key");
    const auto* fill = FindObject<HostLight>(scene, "Fill");
    const auto* dome = FindObject<HostLight>(scene, "Environment");
    ASSERT_TRUE(key && fill && dome);
    EXPECT_TRUE(key->spot);
    EXPECT_EQ(fill->type, HostLightType::Rect);
    EXPECT_EQ(dome->kind, HostObjectKind::DomeLight);
    const auto* camera = FindObject<HostCamera>(scene, "CameraRig");
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->frameCount, 1u);

    std::set<HostMaterialKind> kinds;
    // The set drops repeats and order, so materials may be added or moved as long as the four
    // kinds remain.
    for (const HostMaterial& material : HostArray(scene.materials, scene.materialCount)) {
        kinds.insert(material.kind);
    }
    for (HostMaterialKind kind : {HostMaterialKind::Skin, HostMaterialKind::Hair,
                                  HostMaterialKind::Eye, HostMaterialKind::Cornea}) {
        EXPECT_TRUE(kinds.contains(kind));
    }
}

}  // namespace
}  // namespace hostscene
