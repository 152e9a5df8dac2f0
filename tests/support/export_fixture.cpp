/*
 * Gives each test a temporary folder with "run" as its working directory and "out" for exported
 * files, and drives the exporter from there. The constructor enters "run" and the destructor
 * returns to the earlier directory before the folder is removed. Export and Upload go through the
 * exported functions, while WriteStage drives a writer directly; all three use the fixture's
 * current options.
 */
#include "support/export_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "api/exports.h"
#include "support/usd_check.h"
#include "writer/status.h"

namespace test_support {

// mkdtemp replaces the six X characters inside the string itself, so the pattern holds the real
// path afterwards.
TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "exporter-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

// The error code overload keeps a failed removal from throwing out of a destructor.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The braces zero every field first, so a switch not set below is off or zero.
HostExportOptions DefaultExportOptions() {
    HostExportOptions options{};
    options.materialMode = HostMaterialMode::Pbr;
    options.framesPerSecond = 24;
    options.writeUsda = 1;
    return options;
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as empty text, just like an empty one.
std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The old directory is saved in the initializer, before the body changes it.
ExportFixture::ExportFixture() : previousDirectory_(std::filesystem::current_path()) {
    std::filesystem::create_directories(WorkingDirectory());
    std::filesystem::current_path(WorkingDirectory());
}

// This runs before the members are destroyed, so the process has left the folder by the time it is
// deleted.
ExportFixture::~ExportFixture() {
    std::error_code ignored;
    std::filesystem::current_path(previousDirectory_, ignored);
}

std::string ExportFixture::OutputFolder() const { return (folder_.Path() / "out").string(); }

std::string ExportFixture::OutputPath(const std::string& name) const {
    return (folder_.Path() / "out" / name).string();
}

uint32_t ExportFixture::Export(const hostscene::OwnedScene& scene, const std::string& path) const {
    return ExportUSD(path.c_str(), scene.Scene(), &options);
}

uint32_t ExportFixture::Upload(const hostscene::OwnedScene& scene, const std::string& url) const {
    return UploadUSD(url.c_str(), scene.Scene(), &options);
}

// Write runs only on a stage that was created, so the status is that of the first step to fail.
// The writer is returned in either case.
std::unique_ptr<exporter::StageWriter> ExportFixture::WriteStage(const hostscene::OwnedScene& scene,
                                                                 const std::string& path,
                                                                 int32_t* status) const {
    auto writer = std::make_unique<exporter::StageWriter>();
    writer->options = options;
    int32_t result = writer->CreateStage(path);
    if (result == exporter::kStatusSuccess) {
        result = writer->Write(scene.Scene());
    }
    if (status != nullptr) {
        *status = result;
    }
    return writer;
}

// Where the checker cannot run, the check is passed over and the rest of the test still counts.
void ExportFixture::ExpectUsdReads(const std::string& file) const {
    if (!UsdCheckAvailable()) {
        return;
    }
    const UsdCheckResult result = RunUsdCheck(file, {"--strict"});
    EXPECT_EQ(result.status, 0) << file << "\n" << result.errors << "\n" << ReadTextFile(file);
}

}  // namespace test_support
