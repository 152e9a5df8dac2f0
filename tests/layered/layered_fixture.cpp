#include "layered_fixture.h"

#include <algorithm>

#include "writer/status.h"

namespace exporter::layered_test {

std::unique_ptr<StageWriter> LayeredFixture::RootWriter(const std::string& name) const {
    auto writer = std::make_unique<StageWriter>();
    writer->options = options;
    EXPECT_EQ(writer->CreateStage(OutputPath(name)), kStatusSuccess);
    return writer;
}

std::vector<std::string> LayeredFixture::WrittenFiles() const {
    std::vector<std::string> files;
    const std::filesystem::path folder(OutputFolder());
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string LayeredFixture::File(const std::string& relative) const {
    return (std::filesystem::path(OutputFolder()) / relative).string();
}

std::string LayeredFixture::ReadLayer(const std::string& relative) const {
    return test_support::ReadTextFile(File(relative));
}

std::string PrimBlock(const std::string& text, const std::string& opening) {
    const size_t found = text.find(opening);
    if (found == std::string::npos) {
        return std::string();
    }
    const size_t lineStart = text.rfind('\n', found) + 1;
    const size_t indent = text.find_first_not_of(' ', lineStart) - lineStart;
    const std::string closing = "\n" + std::string(indent, ' ') + "}\n";
    const size_t end = text.find(closing, found);
    return end == std::string::npos ? std::string()
                                    : text.substr(lineStart, end + closing.size() - lineStart);
}

}  // namespace exporter::layered_test
