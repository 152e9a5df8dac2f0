/*
 * Runs exports and measures their time, their files on disk, their resident memory and the size of
 * the values they carry. Memory is taken in a forked child that sends its result back through a
 * pipe, so the export's allocations stay out of the parent. Value sizes instead come from running
 * the root writer in this process and walking the layers while they are open. The memory readings
 * rely on Linux's /proc files and glibc's heap trimming.
 */
#include "export_measures.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <type_traits>

#include "api/exports.h"
#include "usd/sdf/crate_types.h"
#include "usd/sdf/layer.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using usdcore::SdfLayer;
using usdcore::VtValue;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), as bytes; -1 when missing.
double ProcStatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon makes the whole field name match, and stod skips the padding and stops at the
        // unit: "VmRSS:   1234 kB" gives 1234 * 1024 = 1,263,616.
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
    }
    return -1;
}

// Lets the kernel forget the peak so far: the next VmHWM is the peak from here on.
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Flushing sends the write to the kernel now, so that a refusal shows in the stream state
    // returned below.
    clear.flush();
    return static_cast<bool>(clear);
}

// Gives the element type of a VtArray and void for any other type, which is how ValueBytes tells
// arrays from single values.
template <class T>
struct ArrayElement {
    using type = void;
};
template <class E>
struct ArrayElement<usdcore::VtArray<E>> {
    using type = E;
};

// Adds up array payloads, going into each time sample in turn; single values and the sample times
// add nothing. An array of four GfVec3f counts 4 * 12 = 48 bytes.
uint64_t ValueBytes(const VtValue& value) {
    uint64_t bytes = 0;
    usdcore::CrateVisitValue(value, [&](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        using Element = typename ArrayElement<Held>::type;
        if constexpr (std::is_same_v<Held, usdcore::SdfTimeSampleMap>) {
            for (const auto& sample : held) bytes += ValueBytes(sample.second);
        } else if constexpr (!std::is_void_v<Element> && std::is_trivially_copyable_v<Element>) {
            // Numbers, vectors, quaternions, matrices, halves; text arrays are not counted.
            bytes += held.size() * sizeof(Element);
        }
    });
    return bytes;
}

uint64_t LayerValueBytes(const SdfLayer& layer) {
    uint64_t bytes = 0;
    layer.ForEachSpec([&](const auto&, const usdcore::SdfSpec& spec) {
        for (const usdcore::SdfSpec::Field& field : spec.GetFields())
            bytes += ValueBytes(field.second);
    });
    return bytes;
}

// The root writer of ExportUSD, which also counts each motion layer while it is alive: the
// motion writer flushes right before and after saving one.
class MeasuringStageWriter final : public exporter::StageWriter {
  public:
    void Flush() override {
        const fs::path motions = fs::path(folder.empty() ? "." : folder) / "Motions";
        // With the error code, a Motions folder that does not exist yet ends the loop at once
        // instead of throwing.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(motions, ec)) {
            const std::string file = entry.path().string();
            // Flush can meet the same file many times, so its path is remembered once counted. A
            // file whose layer is not found open stays unmarked and is tried again at the next
            // flush.
            if (counted_.count(file) != 0) continue;
            if (const usdcore::SdfLayerRefPtr layer = SdfLayer::Find(file)) {
                counted_.insert(file);
                motionBytes += LayerValueBytes(*layer);
            }
        }
    }

    uint64_t motionBytes = 0;

  private:
    std::set<std::string> counted_;
};

}  // namespace

fs::path MakeScratchFolder(const char* prefix) {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::temp_directory_path();
}

bool RunTimedExports(benchmark::State& state, const std::string& path, const HostScene* scene,
                     const HostExportOptions& options, const fs::path& folder) {
    uint32_t status = 0;
    for (auto _ : state) {
        status = ExportUSD(path.c_str(), scene, &options);
        benchmark::DoNotOptimize(status);
    }
    // On success the folder stays, so that the caller can still measure the files in it.
    if (status == 0) return true;
    state.SkipWithError("the export failed");
    fs::remove_all(folder);
    return false;
}

uintmax_t FolderBytes(const fs::path& folder) {
    uintmax_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

double ProcessPeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

ExportMemory MeasureExportMemory(const std::string& path, const HostScene* scene,
                                 const HostExportOptions& options) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        close(pipeEnds[0]);
        ExportMemory result;
        // The order matters: trim the heap, reset the peak, read the starting size, then export.
        // Without the trim, the export could reuse free pages that are already resident, and its
        // growth would look smaller.
        malloc_trim(0);
        const bool reset = ResetPeakResident();
        const double before = ProcStatusBytes("VmRSS");
        result.status = ExportUSD(path.c_str(), scene, &options);
        const double peak = ProcStatusBytes("VmHWM");
        result.measured = reset && before >= 0 && peak >= 0;
        // A child that starts at 300 MB and peaks at 420 MB reports a growth of 120 MB.
        result.growthBytes = peak - before;
        result.peakBytes = peak;
        const ssize_t written = write(pipeEnds[1], &result, sizeof result);
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
        // which could otherwise print pending output twice.
        _exit(written == static_cast<ssize_t>(sizeof result) ? 0 : 1);
    }
    // The parent must drop its own write end, or the read below would wait forever if the child
    // died without writing.
    close(pipeEnds[1]);
    ExportMemory result;
    const bool got =
        read(pipeEnds[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Only a broken measurement gives the empty result. A failed export still arrives, with its
    // status set, so callers check both measured and status.
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return result;
}

uint64_t MeasureExportedValueBytes(const std::string& path, const HostScene* scene,
                                   const HostExportOptions& options) {
    MeasuringStageWriter writer;
    writer.options = options;
    if (writer.CreateStage(path) != exporter::kStatusSuccess ||
        writer.Write(scene) != exporter::kStatusSuccess) {
        return 0;
    }
    // The motion bytes were gathered by Flush during Write; the root layer is read now, while the
    // writer still holds its stage.
    return LayerValueBytes(*writer.stage->GetRootLayer()) + writer.motionBytes;
}

}  // namespace bench
