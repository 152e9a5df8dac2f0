// The asset path helpers on host paths: the root helper takes a fuzzed export path, a
// sub-helper a fuzzed sub-layer path, and both answer path questions about fuzzed names.
// Text that does not convert may only be refused with std::range_error; every answer is
// in normal form (forward slashes; normalising it again changes nothing).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "writer/asset_path_helper.h"
#include "writer/text_encoding.h"

namespace {

using exporter::AssetPathHelperBase;

[[noreturn]] void Fail(const char* what, const std::string& input, const std::string& output) {
    std::fprintf(stderr, "%s\n  input: \"%s\"\n  output: \"%s\"\n", what, input.c_str(),
                 output.c_str());
    std::abort();
}

// An answer of the helpers: normalised text with forward slashes only. Normalising it again
// changes nothing, unless it holds a ':': a name like "C:" then reads as a drive once the
// names before it are gone ("./C:./x" gives "C:./x", and that "C:x"), in the Windows grammar.
void CheckNormal(const std::string& input, const std::string& answer) {
    if (answer.find('\\') != std::string::npos) Fail("answer holds a backslash", input, answer);
    if (answer.find(':') != std::string::npos) return;
    const std::string again = exporter::NormalizePath(exporter::NarrowToUtf16(answer));
    if (again != answer) Fail("answer is not in normal form", answer, again);
}

bool HasLayerExtension(const std::string& path) {
    for (const char* extension : {".usd", ".usda", ".usdc"}) {
        if (path.ends_with(extension)) return true;
    }
    return false;
}

template <class Question>
void Ask(const std::string& input, Question question) {
    try {
        CheckNormal(input, question());
    } catch (const std::range_error&) {
        // Text that is not UTF-8, or a UTF-16 result that does not convert back.
    }
}

void Exercise(AssetPathHelperBase& helper, const std::string& path, const std::string& name) {
    bool accepted = false;
    try {
        accepted = helper.SetFilePath(path);
    } catch (const std::range_error&) {
        return;
    }
    if (accepted && !HasLayerExtension(path))
        Fail("accepted a path without a layer extension", path, "");
    Ask(path, [&] { return helper.GetFilePath(); });
    Ask(path, [&] { return helper.GetOutputFolder(); });
    Ask(name, [&] { return helper.ResolveInOutputFolder(name); });
    Ask(name, [&] { return helper.ResolveNextToFile(name); });
    Ask(name, [&] { return helper.ResolvePath(name); });
    Ask(name, [&] { return helper.MakeRelativePath(name); });
    Ask(name, [&] { return helper.MakeRelativePath(helper.ResolveNextToFile(name)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string rootPath = input.ConsumeRandomLengthString(300);
    const std::string subPath = input.ConsumeRandomLengthString(300);
    const std::string name = input.ConsumeRandomLengthString(300);
    const std::string other = input.ConsumeRemainingBytesAsString();

    auto root = std::make_shared<exporter::LocalAssetPathHelper>();
    Exercise(*root, rootPath, name);
    exporter::SubLocalAssetPathHelper sub(root);
    Exercise(sub, subPath, other);
    // A rejected path discards what the helper held.
    Exercise(*root, other, name);

    try {
        const std::u16string a = exporter::Utf8ToUtf16(name);
        const std::u16string b = exporter::Utf8ToUtf16(other);
        CheckNormal(name, exporter::NormalizePath(a));
        CheckNormal(name, exporter::MakePathRelativeToFile(a, b));
    } catch (const std::range_error&) {
    }
    return 0;
}
