#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/scene_builder.h"
#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "usd/sdf/field_keys.h"
#include "usd/usd/stage.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace lights_test {

using exporter::StageWriter;
using hostscene::CameraModel;
using hostscene::LightModel;
using hostscene::NodeId;
using namespace usdcore;

// A scene with a root node "Root" to hang lights and cameras on, exported through a root
// writer that is kept so its stage can be read back.
class LightExportTest : public test_support::ExportFixture {
  protected:
    // A node below the root carrying a light (or dome light) record.
    LightModel& AddLight(const char* nodeName, const char* lightName,
                         HostObjectKind kind = HostObjectKind::Light) {
        const NodeId node = builder.AddNode(root, nodeName);
        return builder.Light(builder.AddLight(node, lightName, kind));
    }

    // "usdmap.json" in the working directory, read at the next write.
    void UseSettings(const std::string& json) const {
        test_support::WriteTextFile(WorkingDirectory() / "usdmap.json", json);
    }

    std::unique_ptr<StageWriter> Write(const hostscene::OwnedScene& scene,
                                       const std::string& name = "lights.usda") {
        int32_t status = -1;
        auto writer = WriteStage(scene, OutputPath(name), &status);
        EXPECT_EQ(status, exporter::kStatusSuccess);
        return writer;
    }
    std::unique_ptr<StageWriter> Write() { return Write(BuildScene()); }

    // Real USD reads the file without a warning and its canonical text is the file's own,
    // so every value reads back exactly as written.
    void ExpectUsdReadsAsWritten(const std::string& name = "lights.usda") const {
        const std::string file = OutputPath(name);
        const test_support::UsdCheckResult result = test_support::RunUsdCheck(file, {"--strict"});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.output, test_support::ReadTextFile(file));
    }

    NodeId root = builder.AddRoot("Root");
};

inline std::string TypeAt(const StageWriter& writer, const std::string& path) {
    const UsdPrim prim = writer.stage->GetPrimAtPath(SdfPath(path));
    return prim.IsValid() ? prim.GetTypeName().GetString() : "<none>";
}

inline const VtValue* FieldOf(const StageWriter& writer, const std::string& propertyPath,
                              const TfToken& key) {
    return writer.stage->GetRootLayer()->GetField(SdfPath(propertyPath), key);
}

// Whether the property at "/Prim.name" has an entry in the root layer.
inline bool IsAuthored(const StageWriter& writer, const std::string& propertyPath) {
    return writer.stage->GetRootLayer()->GetSpec(SdfPath(propertyPath)) != nullptr;
}

// The authored default of "/Prim.name"; empty when there is none.
inline VtValue AuthoredDefault(const StageWriter& writer, const std::string& propertyPath) {
    const VtValue* value = FieldOf(writer, propertyPath, SdfFieldKeys().default_);
    return value ? *value : VtValue();
}

// The authored time samples of "/Prim.name" as (time, value) pairs.
template <class T>
std::vector<std::pair<double, T>> SamplesOf(const StageWriter& writer,
                                            const std::string& propertyPath) {
    std::vector<std::pair<double, T>> samples;
    const VtValue* field = FieldOf(writer, propertyPath, SdfFieldKeys().timeSamples);
    if (field != nullptr && field->IsHolding<SdfTimeSampleMap>()) {
        for (const auto& [time, value] : field->UncheckedGet<SdfTimeSampleMap>()) {
            samples.emplace_back(time, value.template Get<T>());
        }
    }
    return samples;
}

using FloatSamples = std::vector<std::pair<double, float>>;

}  // namespace lights_test
