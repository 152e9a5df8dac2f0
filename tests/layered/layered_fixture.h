#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/export_fixture.h"
#include "writer/stage_writer.h"

namespace exporter::layered_test {

// Exports and writers of the layered form inside a temporary folder; files are named
// relative to the output folder with forward slashes ("Props/Hero.usda").
class LayeredFixture : public test_support::ExportFixture {
  protected:
    // ExportLayered of the scene to the output folder's `name` with `options`.
    uint32_t ExportLayered(const hostscene::OwnedScene& scene,
                           const std::string& name = "scene.usda") const;

    // A root writer whose stage is the output folder's `name`, for driving writers directly.
    std::unique_ptr<StageWriter> RootWriter(const std::string& name = "scene.usda") const;

    // Every file below the output folder, sorted.
    std::vector<std::string> WrittenFiles() const;
    std::string File(const std::string& relative) const;
    std::string ReadLayer(const std::string& relative) const;
};

// The small character every whole-scene test exports: Scene → Hero (skeleton root with the
// skeleton HeroSkel: Hips → Spine → Head, motions Walk and Run) → Body and Arm (skinned
// meshes of their names), Hand → Sword (a nested skeleton root) → Blade (a mesh), Lamp (a
// point light), Sky (a dome light) and Eye (the camera EyeCam).
struct LayeredCharacter {
    explicit LayeredCharacter(hostscene::SceneBuilder& builder);

    hostscene::NodeId hero;
    hostscene::NodeId sword;
    hostscene::SkeletonId skeleton;
    hostscene::NodeId hips;
    hostscene::NodeId spine;
    hostscene::NodeId head;
    hostscene::MeshId body;
    hostscene::MeshId arm;
};

// The text of `text` between the line that holds `opening` and the next line that holds
// only `}` at that line's indent; empty when there is no such block.
std::string PrimBlock(const std::string& text, const std::string& opening);

}  // namespace exporter::layered_test
