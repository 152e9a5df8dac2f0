#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scene/scene_builder.h"
#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "usd/usd/stage.h"
#include "writer/stage_writer.h"
#include "writer/stage_writer_proxy.h"
#include "writer/status.h"

namespace exporter::layered_test {

using namespace usdcore;

// A root writer on a fresh layer file, and a proxy to it, for one layered per-aspect
// writer to fill. The records come from `builder`, laid out once by Laid().
class AspectWriterTest : public test_support::ExportFixture {
  protected:
    static constexpr const char* kLayerName = "aspect.usda";

    AspectWriterTest() {
        writer.options = options;
        EXPECT_EQ(writer.CreateStage(OutputPath(kLayerName)), kStatusSuccess);
        proxy = writer.CreateProxy();
    }

    hostscene::OwnedScene& Laid() {
        if (!scene) scene = std::make_unique<hostscene::OwnedScene>(builder.Build());
        return *scene;
    }

    UsdPrim Prim(const std::string& path) const {
        return writer.stage->GetPrimAtPath(SdfPath(path));
    }
    UsdAttribute Attr(const std::string& primPath, const char* name) const {
        return Prim(primPath).GetAttribute(TfToken(name));
    }
    template <class T>
    T Value(const std::string& primPath, const char* name,
            UsdTimeCode time = UsdTimeCode::Default()) const {
        T value{};
        EXPECT_TRUE(Attr(primPath, name).Get(&value, time)) << primPath << "." << name;
        return value;
    }
    bool Authored(const std::string& primPath, const char* name) const {
        return Attr(primPath, name).HasAuthoredValue();
    }
    std::vector<std::string> Targets(const std::string& primPath, const char* rel) const {
        SdfPathVector paths;
        Prim(primPath).GetRelationship(TfToken(rel)).GetTargets(&paths);
        std::vector<std::string> texts;
        for (const SdfPath& p : paths) texts.push_back(p.GetString());
        return texts;
    }

    // Saves the layer; real USD reads it without a warning and its canonical text is the
    // file's own, so every value reads back exactly as written.
    void ExpectLayerReadsAsWritten() {
        ASSERT_TRUE(writer.stage->GetRootLayer()->Save());
        SKIP_WITHOUT_USD_CHECK();
        const std::string file = OutputPath(kLayerName);
        const test_support::UsdCheckResult result = test_support::RunUsdCheck(file, {"--strict"});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.output, test_support::ReadTextFile(file));
    }

    hostscene::NodeId root = builder.AddRoot("Root");
    std::unique_ptr<hostscene::OwnedScene> scene;
    StageWriter writer;
    std::shared_ptr<StageWriterProxy> proxy;
};

}  // namespace exporter::layered_test
