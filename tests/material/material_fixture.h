#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/scene/owned_scene.h"
#include "host/scene/scene_builder.h"
#include "usd/usd/attribute.h"
#include "usd/usd/prim.h"
#include "writer/stage_writer.h"

namespace exporter::test {

// One root writer on a stage in memory and materials built with a scene builder; tests
// add materials, write one and look at the prims it made.
class MaterialTest : public ::testing::Test {
  protected:
    MaterialTest();

    // A material appended to the table; the model stays editable until the first write.
    hostscene::MaterialModel& AddMaterial(const char* name, uint32_t kind);
    hostscene::MaterialModel& Model(uint32_t index = 0) { return builder.Material(index); }
    // Lays the table out (once) so that tests can bend the records before writing.
    HostMaterial* Record(uint32_t index = 0);
    // Writes material `index` below /Looks in `mode`; its path, empty when nothing was written.
    SdfPath Write(uint32_t index = 0, uint32_t mode = 0, bool addPreviewSurface = false);

    UsdPrim PrimAt(const std::string& path) const;
    // The attribute "inputs:<name>" of the shader at `shaderPath`.
    UsdAttribute InputOf(const std::string& shaderPath, const std::string& name) const;
    // The names of the shader's inputs ("inputs:" taken off), in text-layer order.
    std::vector<std::string> InputNames(const std::string& shaderPath) const;
    std::string LayerText() const;

    template <class T>
    T ValueOf(const std::string& shaderPath, const std::string& name) const {
        T value{};
        EXPECT_TRUE(InputOf(shaderPath, name).Get(&value)) << shaderPath << " " << name;
        return value;
    }

    hostscene::SceneBuilder builder;
    StageWriter writer;

  private:
    std::optional<hostscene::OwnedScene> scene_;
};

// The default-time value's bits, for floats that must come out exactly.
uint32_t FloatBits(float value);

}  // namespace exporter::test
