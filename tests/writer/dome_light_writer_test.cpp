/*
 * Exports dome lights and checks the DomeLight prims that result: the attributes each host light
 * type gets, the extra quarter turn about Z on the orientation, and the naming among siblings.
 * Each test sets up nodes and lights in the builder, writes the scene and reads defaults and
 * samples back by path. The prim is called DomeLight and sits beside where its node would have
 * been, so neither the node's name nor the light's appears in the path.
 */
#include "writer/dome_light_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "light_export_fixture.h"

namespace lights_test {
namespace {

// Components are (w, x, y, z): cos 45 and minus sin 45 degrees, a turn of -90 degrees about Z.
const GfQuatf kQuarterTurn(0.70710677f, 0.0f, 0.0f, -0.70710677f);

class DomeLightTest : public LightExportTest {
  protected:
    // A dome-light node below its own group, so that every dome gets a prim of its own.
    LightModel& AddDome(const char* group, NodeId* domeNode = nullptr) {
        // The light ends up at /Root/<group>/DomeLight. Two domes below one parent would compete
        // for that one name, hence the group.
        const NodeId node = builder.AddNode(builder.AddNode(root, group), "Env");
        if (domeNode) *domeNode = node;
        return builder.Light(builder.AddDomeLight(node, "Sky"));
    }
};

TEST_F(DomeLightTest, WritesTheEnvironmentByLightType) {
    struct Case {
        HostLightType type;
        uint8_t spot;
        const char* textureFile;
        // Whether colour, visibility, shaping and transform keys are expected as well as
        // intensity.
        bool full;
    };
    const Case cases[] = {
        {HostLightType::Point, 0, "sky.hdr", true},
        {HostLightType::Distant, 1, nullptr, true},
        // Intensity and its keys only: no colour, visibility, shaping or transform keys.
        {HostLightType::IntensityOnly, 1, "sky.hdr", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        NodeId node;
        LightModel& dome = AddDome(("G" + std::to_string(index++)).c_str(), &node);
        dome.type = c.type;
        dome.spot = c.spot;
        // Hidden in every row: visibleInPrimaryRay is false for all types, while the visibility
        // attribute is expected just for the full ones.
        dome.visible = 0;
        if (c.textureFile) dome.textureFile = c.textureFile;
        dome.intensity = 2.5f;
        dome.keyFrames = {0, 10};
        // Scaled by 400 like the default, so the samples are 1000 at frame 0 and 400 at frame 10.
        dome.keyIntensities = {2.5f, 1};
        // Set for every type, so missing colour samples in the intensity-only row are due to its
        // type and not to missing input.
        dome.keyColors = {{1, 1, 1}, {1, 0.5f, 0}};
        builder.Node(node).transform.translation[0] = 7;
        // A single key at frame 20, which gives one orient sample where transform keys are
        // written. The static translation of 7 remains the default in every row.
        builder.Node(node).animation = {{20, hostscene::IdentityTransform()}};
    }
    const auto writer = Write();
    index = 0;
    for (const Case& c : cases) {
        const std::string path = "/Root/G" + std::to_string(index++) + "/DomeLight";
        SCOPED_TRACE(path);
        EXPECT_EQ(TypeAt(*writer, path), "DomeLight");
        // 2.5 x 400: the dome factor is 1 without a settings file.
        EXPECT_EQ(AuthoredDefault(*writer, path + ".intensity"), VtValue(1000.0f));
        EXPECT_EQ(SamplesOf<float>(*writer, path + ".intensity"),
                  (FloatSamples{{0, 1000.0f}, {10, 400.0f}}));
        EXPECT_EQ(AuthoredDefault(*writer, path + ".texture:format"), VtValue(TfToken("latlong")));
        EXPECT_TRUE(IsAuthored(*writer, path + ".texture:file"));
        // Without a texture the attribute is still authored, but it has no default value, which
        // reads back as an empty VtValue.
        EXPECT_EQ(AuthoredDefault(*writer, path + ".texture:file"),
                  c.textureFile ? VtValue(SdfAssetPath(c.textureFile)) : VtValue());
        EXPECT_EQ(AuthoredDefault(*writer, path + ".visibleInPrimaryRay"), VtValue(false));
        // The node's own rotation is the identity, so the quarter turn is what remains.
        EXPECT_EQ(AuthoredDefault(*writer, path + ".xformOp:orient"), VtValue(kQuarterTurn));
        EXPECT_EQ(AuthoredDefault(*writer, path + ".xformOp:translate"), VtValue(GfVec3d(7, 0, 0)));
        EXPECT_EQ(IsAuthored(*writer, path + ".color"), c.full);
        EXPECT_EQ(SamplesOf<GfVec3f>(*writer, path + ".color").size(), c.full ? 2u : 0u);
        EXPECT_EQ(IsAuthored(*writer, path + ".visibility"), c.full);
        // Only the second row is both full and a spot: the first has spot 0, and the third is
        // intensity-only although its spot is 1.
        EXPECT_EQ(IsAuthored(*writer, path + ".shaping:cone:angle"), c.full && c.spot != 0);
        EXPECT_EQ(SamplesOf<GfQuatf>(*writer, path + ".xformOp:orient").size(), c.full ? 1u : 0u);
    }
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

TEST_F(DomeLightTest, TheNodesRotationIsTurnedAQuarterAboutZ) {
    struct Case {
        HostTransform transform;
        const char* orientText;
    };
    HostTransform identity = hostscene::IdentityTransform();
    HostTransform quarterLeft = identity;
    // This cancels the added -90 degrees. The real part is 0.70710677 squared, twice, which rounds
    // to 0.99999994 in float; the text below expects that figure, so the product is not
    // renormalised to 1.
    quarterLeft.rotation[2] = 0.70710677f;  // (x, y, z, w): +90 degrees about Z
    quarterLeft.rotation[3] = 0.70710677f;
    const Case cases[] = {
        // Text order is (w, x, y, z).
        {identity, "quatf xformOp:orient = (0.70710677, 0, 0, -0.70710677)"},
        {quarterLeft, "quatf xformOp:orient = (0.99999994, 0, 0, 0)"},
    };
    int index = 0;
    for (const Case& c : cases) {
        NodeId node;
        AddDome(("G" + std::to_string(index++)).c_str(), &node);
        builder.Node(node).transform = c.transform;
    }
    // A quarter turn about X does not commute with the turn about Z: the node's rotation
    // comes first (R x Q), giving (w, x, y, z) = (0.5, 0.5, 0.5, -0.5); Q x R would give
    // (0.5, 0.5, -0.5, -0.5).
    NodeId aboutX;
    AddDome("AboutX", &aboutX);
    HostTransform& turned = builder.Node(aboutX).transform;
    turned.rotation[0] = 0.70710677f;
    turned.rotation[3] = 0.70710677f;
    const auto writer = Write();
    // Searched as text to pin the component order and the printed digits, which reading values
    // back would not show.
    const std::string text = test_support::ReadTextFile(OutputPath("lights.usda"));
    for (const Case& c : cases) {
        EXPECT_NE(text.find(c.orientText), std::string::npos) << c.orientText << "\n" << text;
    }
    const VtValue orient = AuthoredDefault(*writer, "/Root/AboutX/DomeLight.xformOp:orient");
    ASSERT_TRUE(orient.IsHolding<GfQuatf>());
    const GfQuatf q = orient.UncheckedGet<GfQuatf>();
    const float expected[4] = {0.5f, 0.5f, 0.5f, -0.5f};
    const float actual[4] = {q.GetReal(), q.GetImaginary()[0], q.GetImaginary()[1],
                             q.GetImaginary()[2]};
    // The factors are rounded floats, so the products only come close to 0.5, and a small
    // tolerance is needed.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "element " << i;
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

TEST_F(DomeLightTest, KeyedRotationsAreTurnedOnCopies) {
    NodeId node;
    AddDome("G", &node);
    // Both keys hold the identity rotation and differ in translation alone.
    HostTransformKey first{0, hostscene::IdentityTransform()};
    HostTransformKey last = first;
    last.frame = 40;
    last.transform.translation[1] = 5;
    builder.Node(node).animation = {first, last};
    // Built here and kept, so that the host's records can be examined after the export.
    const hostscene::OwnedScene scene = BuildScene();
    const auto writer = Write(scene);

    // Both samples are expected although their values are equal; an orientation that holds still
    // is not thinned here.
    EXPECT_EQ(SamplesOf<GfQuatf>(*writer, "/Root/G/DomeLight.xformOp:orient"),
              (std::vector<std::pair<double, GfQuatf>>{{0, kQuarterTurn}, {40, kQuarterTurn}}));
    // The last transform key, at frame 40, moves the end frame.
    EXPECT_EQ(writer->endFrame, 40u);
    // The host's records are left as they were.
    const HostNode& record = *scene.Node(node);
    // Still the identity. Had the turn been applied in place, w would read 0.70710677 and z,
    // checked next, -0.70710677.
    EXPECT_EQ(record.transform.rotation[3], 1.0f);
    EXPECT_EQ(record.animation->keys.keys[0].transform.rotation[2], 0.0f);
    EXPECT_EQ(record.animation->keys.keys[1].transform.rotation[3], 1.0f);
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

TEST_F(DomeLightTest, LaterSiblingsDoNotTakeTheDomesPlace) {
    // Added first, so the dome claims the name DomeLight before the plain node that asks for it;
    // that node becomes DomeLight_0.
    builder.AddDomeLight(builder.AddNode(root, "Env"), "Sky");
    builder.AddNode(root, "DomeLight");
    builder.AddNode(root, "Env");
    const auto writer = Write();
    EXPECT_EQ(TypeAt(*writer, "/Root/DomeLight"), "DomeLight");
    EXPECT_EQ(TypeAt(*writer, "/Root/DomeLight_0"), "Xform");
    // The dome's node keeps its own name reserved, with nothing defined there.
    EXPECT_EQ(TypeAt(*writer, "/Root/Env"), "<none>");
    // The second Env node gets a suffix even though no prim stands at /Root/Env.
    EXPECT_EQ(TypeAt(*writer, "/Root/Env_0"), "Xform");
}

}  // namespace
}  // namespace lights_test
