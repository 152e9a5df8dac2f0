/*
 * Takes a material test from a scene builder to prims on a stage in memory and back to values it
 * can compare. The table is laid out once, at the first Record or Write, so materials must be
 * added and models edited before that. Writes then share one stage, each with a new
 * MaterialStageWriter and its own mode.
 */
#include "material/material_fixture.h"

#include <cstring>

#include "material/material_stage_writer.h"
#include "support/export_fixture.h"

namespace exporter::test {

MaterialTest::MaterialTest() {
    writer.stage = UsdStage::CreateInMemory();
    writer.options = test_support::DefaultExportOptions();
}

hostscene::MaterialModel& MaterialTest::AddMaterial(const char* name, uint32_t kind) {
    return builder.Material(builder.AddMaterial(name, static_cast<HostMaterialKind>(kind)));
}

HostMaterial* MaterialTest::Record(uint32_t index) {
    // A second build would drop whatever a test has changed in the records.
    if (!scene_) scene_.emplace(builder.Build());
    return scene_->MutableMaterial(index);
}

SdfPath MaterialTest::Write(uint32_t index, uint32_t mode, bool addPreviewSurface) {
    const HostMaterial* record = Record(index);
    writer.options.materialMode = static_cast<HostMaterialMode>(mode);
    writer.options.addPreviewSurface = addPreviewSurface ? 1 : 0;
    return MaterialStageWriter(writer.CreateProxy()).Write(record, SdfPath("/Looks"));
}

UsdPrim MaterialTest::PrimAt(const std::string& path) const {
    return writer.stage->GetPrimAtPath(SdfPath(path));
}

UsdAttribute MaterialTest::InputOf(const std::string& shaderPath, const std::string& name) const {
    return PrimAt(shaderPath).GetAttribute(TfToken("inputs:" + name));
}

std::vector<std::string> MaterialTest::InputNames(const std::string& shaderPath) const {
    std::vector<std::string> names;
    for (const UsdAttribute& attribute : PrimAt(shaderPath).GetAttributes()) {
        const std::string& name = attribute.GetName().GetString();
        // rfind from position 0 matches only at the start; the prefix is seven characters long, so
        // "inputs:st" gives "st".
        if (name.rfind("inputs:", 0) == 0) names.push_back(name.substr(7));
    }
    return names;
}

std::string MaterialTest::LayerText() const {
    std::string text, error;
    EXPECT_TRUE(writer.stage->GetRootLayer()->ExportToString(&text, &error)) << error;
    return text;
}

uint32_t FloatBits(float value) {
    uint32_t bits = 0;
    // Comparing bits tells 0.0f from -0.0f, which == takes as equal; 1.0f gives 0x3F800000.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace exporter::test
