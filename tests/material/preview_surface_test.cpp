/*
 * Drives the exporter's preview material network from small host material models and reads the
 * result back from the USD stage. A test fills a model through the fixture, calls Write with the
 * material's index and a mode, then inspects prims, values and connections by path, so model
 * changes must come before Write. Mode 4 writes the preview network on its own, while the true
 * flag adds it to a mode 0 material. The last two tests need no stage and call the texture name
 * allocator directly, first with fixed sequences, then against a slow reference.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "material/material_fixture.h"
#include "material/preview_surface_network.h"
#include "usd/usdShade/shader.h"

namespace exporter::test {
namespace {

using hostscene::Name;

constexpr const char* kSurface = "/Looks/Mat/PreviewSurface";

class PreviewTest : public MaterialTest {
  protected:
    // Takes the full attribute name with its namespace, such as "inputs:st", unlike ValueOf and
    // InputOf, which are given bare input names. Comparing the result with a one-element vector
    // checks the target and also that no second connection was left behind.
    SdfPathVector SourcesOf(const std::string& path, const std::string& name) const {
        SdfPathVector sources;
        PrimAt(path).GetAttribute(TfToken(name)).GetConnections(&sources);
        return sources;
    }
    std::string ShaderId(const std::string& path) const {
        TfToken id;
        UsdShadeShader(PrimAt(path)).GetShaderId(&id);
        return id.GetString();
    }
    // The role is part of the type name, so "color3f" and "float3" stay distinct here although
    // both hold a GfVec3f.
    std::string TypeOf(const std::string& path, const std::string& name) const {
        return PrimAt(path).GetAttribute(TfToken(name)).GetTypeName().GetAsToken().GetString();
    }
    // The texture prims below the material (every child but the two shaders).
    std::vector<std::string> TextureNames() const {
        // Names come in the order the children were created, so expected lists also pin the order
        // in which textures are written.
        std::vector<std::string> names;
        for (const UsdPrim& child : PrimAt("/Looks/Mat").GetChildren())
            if (child.GetName() != "PreviewSurface" && child.GetName() != "Shader")
                names.push_back(child.GetName().GetString());
        return names;
    }
};

struct ChannelCase {
    HostTextureChannel channel;
    const char* name;
    uint32_t uvSet;
    const char* previewInput;
    const char* previewType;
    const char* output;
    const char* outputType;
    const char* colorSpace;
};

TEST_F(PreviewTest, SupportedTexturesFeedThePreviewSurface) {
    // The diffuse row joins a color3f input to a float3 output, while the scalar maps read the red
    // output. UV sets 0, 1 and 2 all occur, so a fixed primvar name would fail.
    const ChannelCase cases[] = {
        {HostTextureChannel::Diffuse, "Base", 1, "diffuseColor", "color3f", "rgb", "float3",
         "sRGB"},
        {HostTextureChannel::Opacity, "Alpha", 0, "opacity", "float", "r", "float", "raw"},
        {HostTextureChannel::Metallic, "Metal", 2, "metallic", "float", "r", "float", "raw"},
        {HostTextureChannel::Roughness, "Rough", 0, "roughness", "float", "r", "float", "raw"},
    };
    hostscene::MaterialModel& model = AddMaterial("Mat", 3);
    for (const ChannelCase& c : cases)
        model.textures.push_back(
            {Name(c.name), Name(std::string(c.name) + ".png"), c.uvSet, c.channel});
    for (HostTextureChannel unsupported :
         {HostTextureChannel::Normal, HostTextureChannel::Emissive, HostTextureChannel::BlendMap,
          HostTextureChannel::AmbientOcclusion})
        model.textures.push_back({Name("Other"), Name("other.png"), 0, unsupported});
    model.slots[0].srgb = 0;  // the preview network ignores the srgb switches
    Write(0, 4);

    EXPECT_EQ(ShaderId(kSurface), "UsdPreviewSurface");
    EXPECT_EQ(SourcesOf("/Looks/Mat", "outputs:surface"),
              SdfPathVector{SdfPath("/Looks/Mat/PreviewSurface.outputs:surface")});
    EXPECT_EQ(TypeOf(kSurface, "outputs:surface"), "token");
    EXPECT_EQ(TextureNames(), (std::vector<std::string>{"Base", "Alpha", "Metal", "Rough"}));
    for (const ChannelCase& c : cases) {
        const std::string texture = std::string("/Looks/Mat/") + c.name;
        const std::string reader = texture + "/TexCoordReader";
        EXPECT_EQ(ShaderId(texture), "UsdUVTexture") << c.name;
        EXPECT_EQ(ShaderId(reader), "UsdPrimvarReader_float2") << c.name;
        EXPECT_EQ(ValueOf<TfToken>(reader, "varname"), "st" + std::to_string(c.uvSet)) << c.name;
        EXPECT_EQ(TypeOf(reader, "outputs:result"), "float2") << c.name;
        EXPECT_EQ(ValueOf<SdfAssetPath>(texture, "file").GetAssetPath(),
                  std::string(c.name) + ".png");
        EXPECT_EQ(SourcesOf(texture, "inputs:st"),
                  SdfPathVector{SdfPath(reader + ".outputs:result")});
        EXPECT_EQ(ValueOf<TfToken>(texture, "sourceColorSpace"), c.colorSpace) << c.name;
        EXPECT_EQ(TypeOf(texture, std::string("outputs:") + c.output), c.outputType) << c.name;
        const std::string input = std::string("inputs:") + c.previewInput;
        EXPECT_EQ(TypeOf(kSurface, input), c.previewType) << c.name;
        EXPECT_EQ(SourcesOf(kSurface, input),
                  SdfPathVector{SdfPath(texture + ".outputs:" + c.output)})
            << c.name;
    }
    // Nothing beyond the texture connections: no constants, no UV transforms, no samples.
    EXPECT_EQ(InputNames(kSurface),
              (std::vector<std::string>{"diffuseColor", "metallic", "opacity", "roughness"}));
}

// The model's diffuse color must not turn into a constant diffuseColor input, and the material's
// surface output is still connected when the shader has no inputs at all.
TEST_F(PreviewTest, WithoutTexturesOnlyTheSurfaceIsWritten) {
    AddMaterial("Mat", 0).diffuseColor = {0.5f, 0.5f, 0.5f};
    Write(0, 4);
    EXPECT_TRUE(TextureNames().empty());
    EXPECT_TRUE(InputNames(kSurface).empty());
    EXPECT_EQ(SourcesOf("/Looks/Mat", "outputs:surface").size(), 1u);
}

// A null name becomes "_", and in "2 rough" the leading digit and the blank are each replaced,
// giving "__rough". A null file path drops the entry entirely: neither a prim nor a metallic input
// may appear.
TEST_F(PreviewTest, NamesAreMadeValidAndEntriesWithoutFilesSkipped) {
    AddMaterial("Mat", 0).textures = {
        {Name(), Name("null.png"), 0, HostTextureChannel::Diffuse},
        {Name("2 rough"), Name("rough.png"), 0, HostTextureChannel::Roughness},
        {Name("NoFile"), Name(), 0, HostTextureChannel::Metallic}};
    Write(0, 4);
    EXPECT_EQ(TextureNames(), (std::vector<std::string>{"_", "__rough"}));
    EXPECT_FALSE(PrimAt("/Looks/Mat/NoFile").IsValid());
    EXPECT_FALSE(InputOf(kSurface, "metallic").IsValid());
}

// Both "Tex" entries are diffuse, so the second rewrites the first one's prim, UV set included,
// instead of getting a suffix. "Other" then takes over the connection, while the "Tex" prim stays
// on the stage, no longer connected to diffuseColor.
TEST_F(PreviewTest, TexturesOfOneChannelShareANameTheLaterWinning) {
    AddMaterial("Mat", 0).textures = {
        {Name("Tex"), Name("first.png"), 0, HostTextureChannel::Diffuse},
        {Name("Tex"), Name("second.png"), 3, HostTextureChannel::Diffuse},
        {Name("Other"), Name("other.png"), 0, HostTextureChannel::Diffuse},
    };
    Write(0, 4);
    EXPECT_EQ(TextureNames(), (std::vector<std::string>{"Tex", "Other"}));
    EXPECT_EQ(ValueOf<SdfAssetPath>("/Looks/Mat/Tex", "file").GetAssetPath(), "second.png");
    EXPECT_EQ(ValueOf<TfToken>("/Looks/Mat/Tex/TexCoordReader", "varname"), "st3");
    EXPECT_EQ(SourcesOf(kSurface, "inputs:diffuseColor"),
              SdfPathVector{SdfPath("/Looks/Mat/Other.outputs:rgb")});
}

// A texture never takes over a shader prim or a texture of another channel.
TEST_F(PreviewTest, CollidingNamesTakeASuffix) {
    // The order matters. "Tex" on opacity claims "Tex_0" before the texture really called "Tex_0"
    // arrives, so that one, on metallic, has to move on to "Tex_0_0".
    AddMaterial("Mat", 0).textures = {
        {Name("PreviewSurface"), Name("a.png"), 0, HostTextureChannel::Roughness},
        {Name("Shader"), Name("b.png"), 0, HostTextureChannel::Metallic},
        {Name("Tex"), Name("diffuse.png"), 0, HostTextureChannel::Diffuse},
        {Name("Tex"), Name("opacity.png"), 0, HostTextureChannel::Opacity},
        {Name("Tex_0"), Name("metal.png"), 0, HostTextureChannel::Metallic},
    };
    Write(0, 0, true);
    EXPECT_EQ(TextureNames(), (std::vector<std::string>{"PreviewSurface_0", "Shader_0", "Tex",
                                                        "Tex_0", "Tex_0_0"}));
    EXPECT_EQ(ShaderId(kSurface), "UsdPreviewSurface");
    EXPECT_EQ(InputOf("/Looks/Mat/Shader", "file").IsValid(), false);
    EXPECT_EQ(SourcesOf(kSurface, "inputs:diffuseColor"),
              SdfPathVector{SdfPath("/Looks/Mat/Tex.outputs:rgb")});
    EXPECT_EQ(ValueOf<SdfAssetPath>("/Looks/Mat/Tex", "file").GetAssetPath(), "diffuse.png");
    EXPECT_EQ(SourcesOf(kSurface, "inputs:opacity"),
              SdfPathVector{SdfPath("/Looks/Mat/Tex_0.outputs:r")});
    EXPECT_EQ(ValueOf<SdfAssetPath>("/Looks/Mat/Tex_0", "file").GetAssetPath(), "opacity.png");
    EXPECT_EQ(SourcesOf(kSurface, "inputs:metallic"),
              SdfPathVector{SdfPath("/Looks/Mat/Tex_0_0.outputs:r")});
}

TEST_F(PreviewTest, ThePreviewModeWritesTheNetworkOnce) {
    AddMaterial("Mat", 3).textures = {{Name("Tex"), Name("d.png"), 0, HostTextureChannel::Diffuse},
                                      {Name("Tex"), Name("o.png"), 0, HostTextureChannel::Opacity}};
    Write(0, 4, false);
    const std::string alone = LayerText();
    // A new stage and a fresh registry give the second write the same starting point as the first,
    // so the flag is the one difference left. The first text has to be taken before this.
    writer.stage = UsdStage::CreateInMemory();
    writer.pathRegistry = PrimPathRegistry();
    Write(0, 4, true);
    // The switch adds nothing to the preview mode's network, "Tex_0" for the opacity map
    // included.
    EXPECT_EQ(LayerText(), alone);
    // Rules out two layers that match only because the network is missing from both.
    EXPECT_TRUE(PrimAt("/Looks/Mat/Tex_0").IsValid());
}

// The two outputs serve different render contexts: "outputs:mdl:surface" is for renderers that ask
// for mdl, "outputs:surface" is the universal fallback. One texture entry feeds both networks.
TEST_F(PreviewTest, AddedToAnMdlMaterialBesideTheShader) {
    AddMaterial("Mat", 0).textures = {{Name("Tex"), Name("d.png"), 0, HostTextureChannel::Diffuse}};
    Write(0, 0, true);
    EXPECT_EQ(SourcesOf("/Looks/Mat", "outputs:mdl:surface"),
              SdfPathVector{SdfPath("/Looks/Mat/Shader.outputs:out")});
    EXPECT_EQ(SourcesOf("/Looks/Mat", "outputs:surface"),
              SdfPathVector{SdfPath("/Looks/Mat/PreviewSurface.outputs:surface")});
    EXPECT_TRUE(InputOf("/Looks/Mat/Shader", "diffuse_texture").IsValid());
    EXPECT_TRUE(PrimAt("/Looks/Mat/Tex").IsValid());
}

// Each row names textures (name, channel) in order and expects these prim names.
TEST(PreviewTextureNamesTest, OwnersAndSuffixesDecideTheName) {
    struct Named {
        const char* name;
        uint32_t channel;
        const char* expected;
    };
    // In the last row "Tex" on 48 finds "Tex" held by 32 and "Tex_0" held by 33, so it gets
    // "Tex_1". "Tex" on 33 then stops at "Tex_0", which its channel already owns through the
    // texture of that very name.
    const std::vector<std::vector<Named>> cases = {
        // One channel keeps its name; another channel takes the next free suffix.
        {{"Tex", 32, "Tex"}, {"Tex", 32, "Tex"}, {"Tex", 33, "Tex_0"}, {"Tex", 33, "Tex_0"}},
        // A suffix taken by a name of its own belongs to its channel.
        {{"Tex_0", 48, "Tex_0"}, {"Tex", 32, "Tex"}, {"Tex", 48, "Tex_0"}, {"Tex", 33, "Tex_1"}},
        {{"Tex_1", 48, "Tex_1"},
         {"Tex", 32, "Tex"},
         {"Tex", 33, "Tex_0"},
         {"Tex", 49, "Tex_2"},
         {"Tex", 48, "Tex_1"}},
        // A channel that took a suffixed name keeps it, whatever was claimed after.
        {{"Tex", 32, "Tex"}, {"Tex", 33, "Tex_0"}, {"Tex", 48, "Tex_1"}, {"Tex", 33, "Tex_0"}},
        // The shader prims beside the textures are never taken.
        {{"Shader", 32, "Shader_0"},
         {"Shader", 32, "Shader_0"},
         {"PreviewSurface", 33, "PreviewSurface_0"},
         {"Shader_0", 33, "Shader_0_0"}},
        // Leading zeros make a name of its own, not a suffix of "Tex".
        {{"Tex_00", 48, "Tex_00"}, {"Tex", 32, "Tex"}, {"Tex", 48, "Tex_0"}},
        // Suffixed names have chains of their own.
        {{"Tex", 32, "Tex"},
         {"Tex_0", 33, "Tex_0"},
         {"Tex_0", 48, "Tex_0_0"},
         {"Tex", 48, "Tex_1"},
         {"Tex", 33, "Tex_0"}},
    };
    for (size_t row = 0; row < cases.size(); ++row) {
        PreviewTextureNames names;
        for (const Named& n : cases[row])
            EXPECT_EQ(names.Assign(n.name, n.channel).GetString(), n.expected)
                << "row " << row << ": " << n.name << " on " << n.channel;
    }
}

// The rule spelled out the slow way, every search walking the names from the start.
class NamesByTries {
  public:
    // Returns the first name in the chain name, name_0, name_1 and so on that is free or already
    // belongs to the channel. A name once claimed keeps its channel, so repeating a call gives the
    // same answer.
    std::string Assign(const std::string& name, uint32_t channel) {
        std::string candidate = name;
        for (unsigned suffix = 0;; ++suffix) {
            if (candidate != "Shader" && candidate != "PreviewSurface") {
                const auto [it, inserted] = owners_.try_emplace(candidate, channel);
                if (inserted || it->second == channel) return candidate;
            }
            // Built from the requested name, not from the last candidate: after "Tex_0" comes
            // "Tex_1", not "Tex_0_1".
            candidate = name + "_" + std::to_string(suffix);
        }
    }

  private:
    std::map<std::string, uint32_t> owners_;
};

TEST(PreviewTextureNamesTest, RemembersSearchesWithoutChangingTheResults) {
    // Six different names with four channels make 24 pairs, so 600 steps repeat most of them.
    // Several names are also suffixed forms of "Tex", so direct claims and searches compete for
    // the same entries.
    const char* const pool[] = {"Tex",   "Tex",     "Tex",    "Tex_0",
                                "Tex_1", "Tex_0_0", "Tex_10", "Shader"};
    const uint32_t channels[] = {32, 33, 48, 49};
    // The engine's sequence is fixed by the C++ standard and plain modulo picks the entries, so a
    // seed gives the same run with every standard library.
    for (const unsigned seed : {11u, 12u, 13u}) {
        PreviewTextureNames names;
        NamesByTries reference;
        std::mt19937 random(seed);
        for (int step = 0; step < 600; ++step) {
            const char* name = pool[random() % std::size(pool)];
            const uint32_t channel = channels[random() % std::size(channels)];
            // Stops at the first mismatch, since the two owner tables would differ from there on
            // and later failures would say nothing new.
            ASSERT_EQ(names.Assign(name, channel).GetString(), reference.Assign(name, channel))
                << "seed " << seed << " step " << step << ": " << name << " on " << channel;
        }
    }
}

}  // namespace
}  // namespace exporter::test
