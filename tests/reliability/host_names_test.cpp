// Names of 10,000 bytes and names holding every byte value, given to every record at once
// (so that siblings also collide): the export succeeds and real USD reads what it wrote.

#include <string>

#include "host/records.h"
#include "limit_scene.h"
#include "support/export_fixture.h"

namespace {

using namespace reliability;
using hostscene::OwnedScene;

// The name becomes part of a googletest test name, so it may hold only letters, digits and
// underscores and must be unique in the table; any odd bytes belong in the text.
struct NameCase {
    const char* name;
    std::string text;
};

// Starts at 1 because Rename hands the text on as a C string, which a zero byte would end. The
// result is 255 bytes long and not valid UTF-8.
std::string EveryByte() {
    std::string text;
    for (int byte = 1; byte < 256; ++byte) text += static_cast<char>(byte);
    return text;
}

const NameCase kNames[] = {
    {"TenThousandBytes", std::string(10000, 'N')},
    {"TenThousandMixedBytes",
     [] {
         std::string text;
         while (text.size() < 10000) text += "Arm.L/..\\\"x\xc3\xa9 ";
         // The piece is 14 bytes, so the loop stops at 715 pieces, 10010 bytes, and the cut leaves
         // the last piece as "Arm.". The two-byte character is therefore never split here.
         text.resize(10000);
         return text;
     }()},
    {"EveryByteValue", EveryByte()},
    {"EveryByteValueReversed",
     [] {
         std::string text = EveryByte();
         return std::string(text.rbegin(), text.rend());
     }()},
};

class HostNameTest : public test_support::ExportFixture,
                     public testing::WithParamInterface<NameCase> {
  protected:
    HostNameTest() : handles_(AddLimitScene(builder)) {}

    void Rename(OwnedScene& s) const {
        // The parameter outlives the test body, so this pointer stays valid through both exports.
        const char* name = GetParam().text.c_str();
        for (hostscene::NodeId id : {handles_.root, handles_.rig, handles_.hip, handles_.spine,
                                     handles_.body, handles_.lamp, handles_.sky, handles_.eye}) {
            // Rig, lamp, sky and eye are all children of the root, so four siblings end up with
            // one name.
            s.MutableNode(id)->name = name;
        }
        s.MutableMesh(handles_.mesh)->name = name;
        s.MutableSkeleton(handles_.skeleton)->name = name;
        s.MutableLight(handles_.light)->name = name;
        s.MutableLight(handles_.dome)->name = name;
        s.MutableLight(handles_.light)->iesFile = name;
        s.MutableLight(handles_.dome)->textureFile = name;
        s.MutableCamera(handles_.camera)->name = name;
        Bend(s.Mesh(handles_.mesh)->blendShapes)->name = name;
        Bend(s.Skeleton(handles_.skeleton)->motions)->name = name;
        // LimitScene keeps no material handles, so materials are reached by index.
        for (uint32_t i = 0; i < s.Scene()->materialCount; ++i) {
            HostMaterial* material = s.MutableMaterial(i);
            material->name = name;
            for (uint32_t t = 0; t < material->textureCount; ++t) {
                Bend(material->textures)[t].name = name;
                Bend(material->textures)[t].filePath = name;
            }
        }
    }

    // Filled while the builder is being set up; the handles then find the records in the scene
    // that BuildScene lays out.
    LimitScene handles_;
};

TEST_P(HostNameTest, ExportSucceedsAndUsdReadsTheFile) {
    OwnedScene scene = BuildScene();
    Rename(scene);
    for (const char* file : {"names.usda", "names.usdc"}) {
        const std::string path = OutputPath(file);
        ASSERT_EQ(Export(scene, path), 0u) << file;
        ExpectUsdReads(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, HostNameTest, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
