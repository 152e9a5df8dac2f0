#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/export_fixture.h"
#include "support/usd_check.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter::skel_test {

using hostscene::JointFrameModel;
using hostscene::JointSampleModel;
using hostscene::MotionModel;
using hostscene::NodeId;
using hostscene::SkeletonId;
using nlohmann::json;

// A character to hang skeletons and motions on: Root → Hero (skeleton root) → Rig, which
// carries the skeleton "Skel" at kSkelPath.
class SkelExportTest : public test_support::ExportFixture {
  protected:
    static constexpr const char* kSkelPath = "/Root/Hero/Hero/Rig/Skel";

    NodeId Joint(std::optional<NodeId> parent, const char* name) {
        return builder.AddJoint(skel, parent, name);
    }

    // One frame with an identity pose for each joint, in that order.
    static JointFrameModel Frame(uint32_t frame, const std::vector<NodeId>& joints) {
        JointFrameModel model;
        model.frame = frame;
        for (NodeId joint : joints) {
            JointSampleModel sample;
            sample.joint = joint;
            model.samples.push_back(sample);
        }
        return model;
    }

    // A motion of one identity frame per frame number over `joints`.
    MotionModel& AddMotion(const char* name, const std::vector<uint32_t>& frames,
                           const std::vector<NodeId>& joints) {
        MotionModel& motion = builder.AddMotion(skel, name);
        for (uint32_t frame : frames) motion.jointFrames.push_back(Frame(frame, joints));
        return motion;
    }

    // Writes the scene to OutputPath(name) through a root writer kept for inspection.
    std::unique_ptr<exporter::StageWriter> Write(const hostscene::OwnedScene& scene,
                                                 const std::string& name = "char.usda") {
        int32_t status = -1;
        auto writer = WriteStage(scene, OutputPath(name), &status);
        EXPECT_EQ(status, exporter::kStatusSuccess);
        return writer;
    }

    std::filesystem::path MotionFile(const std::string& fileName) const {
        return std::filesystem::path(OutputFolder()) / "Motions" / fileName;
    }
    std::vector<std::string> MotionFiles() const {
        std::vector<std::string> names;
        const std::filesystem::path folder = std::filesystem::path(OutputFolder()) / "Motions";
        if (std::filesystem::exists(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    NodeId root = builder.AddRoot("Root");
    NodeId hero = builder.AddNode(root, "Hero", HostObjectKind::SkeletonRoot);
    NodeId rig = builder.AddNode(hero, "Rig");
    SkeletonId skel = builder.AddSkeleton(rig, "Skel");
};

// What real USD reads from `file` (--json, composed with --flatten), with no warnings.
inline json ReadBack(const std::filesystem::path& file, bool flatten = false) {
    std::vector<std::string> options = {"--json", "--strict"};
    if (flatten) options.push_back("--flatten");
    const test_support::UsdCheckResult result = test_support::RunUsdCheck(file.string(), options);
    EXPECT_EQ(result.status, 0) << file << "\n" << result.errors;
    return result.status == 0 ? json::parse(result.output, nullptr, false) : json();
}

// The prim at `path` in a ReadBack document; null when there is none.
inline json PrimAt(const json& doc, const std::string& path) {
    if (doc.contains("prims")) {
        for (const json& prim : doc["prims"]) {
            if (prim.value("path", "") == path) return prim;
        }
    }
    return json();
}

// The attribute or relationship `name` of a ReadBack prim; null when it has none.
inline json PropertyOf(const json& prim, const std::string& name) {
    for (const char* kind : {"attributes", "relationships"}) {
        if (prim.is_object() && prim.contains(kind)) {
            for (const json& property : prim[kind]) {
                if (property.value("name", "") == name) return property;
            }
        }
    }
    return json();
}

}  // namespace exporter::skel_test
