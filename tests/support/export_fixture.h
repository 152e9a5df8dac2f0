#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "host/export_options.h"
#include "host/scene/owned_scene.h"
#include "host/scene/scene_builder.h"
#include "writer/stage_writer.h"

namespace test_support {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The switches of a plain export: PBR materials, 24 frames per second, text motion layers.
HostExportOptions DefaultExportOptions();

void WriteTextFile(const std::filesystem::path& path, const std::string& text);
std::string ReadTextFile(const std::filesystem::path& path);

// Runs exports inside a temporary folder that is also the working directory, so that no
// settings file from outside is found. Scenes are built with `builder`.
class ExportFixture : public testing::Test {
  protected:
    ExportFixture();
    ~ExportFixture() override;

    // The working directory of the test; "usdmap.json" candidates hang off it.
    std::filesystem::path WorkingDirectory() const { return folder_.Path() / "run"; }
    // The folder exported files go to, and a path for one of them, below the temporary folder.
    std::string OutputFolder() const;
    std::string OutputPath(const std::string& name) const;

    hostscene::OwnedScene BuildScene() const { return builder.Build(); }

    // The exported functions, called in-process with `options`.
    uint32_t Export(const hostscene::OwnedScene& scene, const std::string& path) const;
    uint32_t Upload(const hostscene::OwnedScene& scene, const std::string& url) const;

    // A root writer driven like ExportUSD, kept alive so that its stage can be read back.
    std::unique_ptr<exporter::StageWriter> WriteStage(const hostscene::OwnedScene& scene,
                                                      const std::string& path,
                                                      int32_t* status = nullptr) const;

    // Real USD reads the file without warnings (skipped where the checker cannot run).
    void ExpectUsdReads(const std::string& file) const;

    hostscene::SceneBuilder builder;
    HostExportOptions options = DefaultExportOptions();

  private:
    TempFolder folder_;
    std::filesystem::path previousDirectory_;
};

}  // namespace test_support
