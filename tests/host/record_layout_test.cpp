// The records' layout is fixed by static_asserts in the headers; these tests
// check that records the builder lays out put their values at those offsets
// and that pointers lead where the host's would.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "host/records.h"
#include "host/scene/scene_builder.h"

namespace hostscene {
namespace {

// Copies the bytes with memcpy because an offset need not suit T's alignment: the mesh pivot is
// read as a float at byte 225, where a cast and dereference would be undefined. T has to be
// trivially copyable and match the field's width.
template <class T>
T Raw(const void* record, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof(T));
    return value;
}

class RecordLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        builder_.Scene().endFrame = 48;
        builder_.Scene().indirectDiffuseScale = 0.25f;
        root_ = builder_.AddRoot("Root");
        first_ = builder_.AddNode(root_, "First");
        // SkeletonRoot is the kind the test reads back as 3 at byte 8 of the second child.
        second_ = builder_.AddNode(root_, "Second", HostObjectKind::SkeletonRoot);
        builder_.Node(second_).pivot = {1, 2, 3};

        mesh_ = builder_.AddMesh(first_, "Mesh");
        MeshModel& mesh = builder_.Mesh(mesh_);
        mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.faceVertexIndices = {0, 1, 2};
        mesh.visible = 0;
        mesh.pivot = {4.5f, -1, 7};

        light_ = builder_.AddLight(second_, "Light");
        LightModel& light = builder_.Light(light_);
        light.spot = 1;
        light.keyFrames = {3, 9};
        light.keyIntensities = {1, 2};
        light.keyColors = {{1, 0, 0}, {0, 0, 1}};

        // Materials are addressed by plain index, and this first one is index 0, which the test
        // passes to Material.
        uint32_t material = builder_.AddMaterial("Mat", HostMaterialKind::Hair);
        builder_.Material(material).slots[HostSlotIndex(HostChannelSlot::Emissive)].srgb = 5;
        builder_.Material(material).keyFrames = {2};
        builder_.Material(material).diffuseColorKeys = {{0.5f, 0.25f, 0.125f}};
        // Build comes last because the records are laid out from the models as they stand at this
        // call.
        scene_.emplace(builder_.Build());
    }

    SceneBuilder builder_;
    NodeId root_{}, first_{}, second_{};
    MeshId mesh_{};
    LightId light_{};
    std::optional<OwnedScene> scene_;
};

TEST_F(RecordLayoutTest, ValuesSitAtTheirOffsets) {
    const HostScene* scene = scene_->Scene();
    const HostNode* root = scene_->Node(root_);
    const HostMesh* mesh = scene_->Mesh(mesh_);
    const HostLight* light = scene_->Light(light_);
    const HostMaterial* material = scene_->Material(0);

    EXPECT_EQ(Raw<const void*>(scene, 16), root);
    EXPECT_EQ(Raw<uint32_t>(scene, 24), 48u);
    EXPECT_EQ(Raw<float>(scene, 56), 0.25f);
    EXPECT_EQ(Raw<const void*>(scene, 64), material);
    EXPECT_EQ(Raw<uint32_t>(scene, 72), 1u);

    EXPECT_EQ(Raw<uint32_t>(root, 168), 2u);
    // Siblings lie back to back in one array, so the second child starts 184 bytes after the
    // first, the size of one node record.
    const char* children = Raw<const char*>(root, 160);
    EXPECT_EQ(children, reinterpret_cast<const char*>(scene_->Node(first_)));
    EXPECT_EQ(children + 184, reinterpret_cast<const char*>(scene_->Node(second_)));
    EXPECT_EQ(Raw<int32_t>(children + 184, 8), 3);
    // The pivot is {1, 2, 3} and byte 148 holds its third float, so the pivot begins at byte 140.
    EXPECT_EQ(Raw<float>(children + 184, 148), 3.0f);
    EXPECT_EQ(Raw<const void*>(children, 152), mesh);

    EXPECT_EQ(Raw<int32_t>(mesh, 8), 2);
    EXPECT_EQ(Raw<uint32_t>(mesh, 40), 3u);
    EXPECT_EQ(Raw<uint32_t>(mesh, 56), 3u);
    EXPECT_EQ(Raw<uint8_t>(mesh, 224), 0);
    // The visible byte at 224 is followed at once by the pivot, with no padding: x at 225, y at
    // 229, z at 233.
    EXPECT_EQ(Raw<float>(mesh, 225), 4.5f);
    EXPECT_EQ(Raw<float>(mesh, 233), 7.0f);

    EXPECT_EQ(Raw<int32_t>(light, 8), 7);
    EXPECT_EQ(Raw<uint8_t>(light, 88), 1);
    EXPECT_EQ(Raw<uint8_t>(light, 89), 1);
    EXPECT_EQ(Raw<uint32_t>(light, 104), 2u);
    // Byte 96 holds a pointer to the key frames, so the inner read fetches the pointer and the
    // outer one goes 4 bytes into the array, to the second frame, 9.
    EXPECT_EQ(Raw<uint32_t>(Raw<const uint32_t*>(light, 96), 4), 9u);
    EXPECT_EQ(Raw<float>(Raw<const float*>(light, 112), 4), 2.0f);
    // Byte 20 is one whole colour of 12 bytes plus two floats of the next.
    EXPECT_EQ(Raw<float>(Raw<const float*>(light, 128), 20), 1.0f);  // second colour, blue

    EXPECT_EQ(Raw<uint32_t>(material, 16), 5u);
    // Per-slot arrays hold one 4-byte entry for each channel slot. Emissive has slot index 7, so
    // its srgb value sits 28 bytes into the array at 472.
    EXPECT_EQ(Raw<int32_t>(material, 472 + 4 * 7), 5);
    EXPECT_EQ(Raw<float>(material, 328 + 4 * 2), 1.0f);  // default strength
    EXPECT_EQ(Raw<uint32_t>(material, 528), 1u);
    EXPECT_EQ(Raw<uint32_t>(material, 608), 1u);
    // The only colour key is {0.5, 0.25, 0.125}, and byte 8 is its third float.
    EXPECT_EQ(Raw<float>(Raw<const float*>(material, 600), 8), 0.125f);
}

// A null name stays null while an empty one becomes a pointer to an empty string, so the two
// remain distinct. Arrays without elements get a null pointer along with a zero count.
TEST_F(RecordLayoutTest, NullNamesAndEmptyArraysAreNullPointers) {
    SceneBuilder builder;
    NodeId root = builder.AddRoot(nullptr);
    MeshId mesh = builder.AddMesh(root, "");
    OwnedScene scene = builder.Build();
    EXPECT_EQ(scene.Node(root)->name, nullptr);
    EXPECT_STREQ(scene.Mesh(mesh)->name, "");
    EXPECT_EQ(scene.Mesh(mesh)->points, nullptr);
    EXPECT_EQ(scene.Mesh(mesh)->pointCount, 0u);
    EXPECT_EQ(scene.Node(root)->animation, nullptr);
    EXPECT_EQ(scene.Scene()->materials, nullptr);
}

// The key arrays of a record share one count, so a reader may index each of them up to it. Build
// fills the short ones with zeros: three frames with the single intensity 5 still give a readable
// keyIntensities[2] of 0, and the colours, never set, read as 0 too. Without the padding such
// reads would run past the end.
TEST_F(RecordLayoutTest, ShortKeyArraysArePaddedToTheirCount) {
    SceneBuilder builder;
    NodeId root = builder.AddRoot("Root");
    LightModel& light = builder.Light(builder.AddLight(root, "Light"));
    light.keyFrames = {1, 2, 3};
    light.keyIntensities = {5};
    CameraModel& camera = builder.Camera(builder.AddCamera(builder.AddNode(root, "Cam"), "Cam"));
    camera.focalLengthKeys = {35, 50};
    camera.horizontalApertureKeys = {36};
    OwnedScene scene = builder.Build();

    // Ids count from zero separately for each record type, so the first light and the first camera
    // both have id 0.
    const HostLight* record = scene.Light(LightId{0});
    ASSERT_EQ(record->keyCount, 3u);
    EXPECT_EQ(record->keyIntensities[2], 0.0f);
    EXPECT_EQ(record->keyColors[2][2], 0.0f);
    const HostCamera* cameraRecord = scene.Camera(CameraId{0});
    ASSERT_EQ(cameraRecord->frameCount, 2u);
    EXPECT_EQ(cameraRecord->fStopKeys[1], 0.0f);
    EXPECT_EQ(cameraRecord->verticalApertureKeys[1], 0.0f);
}

// Records refer to one another by raw address, so a move has to hand over the storage instead of
// copying it. The name pointer taken before the move must still be readable after it.
TEST_F(RecordLayoutTest, AddressesSurviveAMove) {
    const HostNode* root = scene_->Node(root_);
    const char* name = root->name;
    OwnedScene moved = std::move(*scene_);
    EXPECT_EQ(moved.Scene()->rootNode, root);
    EXPECT_STREQ(name, "Root");
}

TEST(HostArrayTest, NullPointerReadsAsEmpty) {
    const int values[] = {1, 2};
    EXPECT_TRUE(HostArray<int>(nullptr, 5u).empty());
    EXPECT_EQ(HostArray(values, 2u).size(), 2u);
    // A negative count has to be caught before it turns into an unsigned size, where -1 would
    // become a huge length.
    EXPECT_TRUE(HostArray(values, -1).empty());
    EXPECT_EQ(HostString(nullptr), "");
}

// The cast reads the kind through HostObject, which works only while every castable record keeps
// its kind at the same place. DomeLight is a kind of its own yet still yields a HostLight, and a
// null object gives null.
TEST(HostObjectCastTest, PicksTheRecordByKind) {
    HostLight dome{};
    dome.kind = HostObjectKind::DomeLight;
    const auto* object = reinterpret_cast<const HostObject*>(&dome);
    EXPECT_EQ(HostObjectCast<HostLight>(object), &dome);
    EXPECT_EQ(HostObjectCast<HostMesh>(object), nullptr);
    EXPECT_EQ(HostObjectCast<HostCamera>(nullptr), nullptr);
}

}  // namespace
}  // namespace hostscene
