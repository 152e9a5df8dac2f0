/*
 * Reads a file in one go and reports a path it cannot open as empty text.
 */
#include "writer/file_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace exporter {

std::string ReadFileText(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {};
    }
    return text;
}

}  // namespace exporter
