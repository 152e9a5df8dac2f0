#include "platform/omniclient/file_operations.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>

namespace omniclient_standin {

namespace fs = std::filesystem;

namespace {

fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned long> counter{0};
    return file.parent_path() / ("." + file.filename().string() + ".tmp-" +
                                 std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path canonicalPath = fs::weakly_canonical(path, ec);
    const fs::path canonicalFolder = fs::weakly_canonical(folder, ec);
    const fs::path inside = canonicalPath.lexically_relative(canonicalFolder);
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace

OmniClientResult CopyEntry(const fs::path& from, const fs::path& to,
                           OmniClientCopyBehavior behavior) {
    std::error_code ec;
    const fs::file_status source = fs::status(from, ec);
    if (!fs::exists(source)) {
        return eOmniClientResult_ErrorNotFound;
    }
    const bool overwrite = behavior == eOmniClientCopy_Overwrite;
    if (!overwrite && fs::exists(fs::symlink_status(to, ec))) {
        return eOmniClientResult_ErrorAlreadyExists;
    }
    // A folder copied into itself would grow for as long as the copy ran.
    if (fs::is_directory(source) && IsWithin(to, from)) {
        return eOmniClientResult_ErrorBadRequest;
    }
    fs::create_directories(to.parent_path(), ec);
    if (ec) {
        return eOmniClientResult_Error;
    }
    if (fs::is_directory(source)) {
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    } else {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    }
    return ec ? eOmniClientResult_Error : eOmniClientResult_Ok;
}

OmniClientResult CreateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder, ec))) {
        return eOmniClientResult_ErrorAlreadyExists;
    }
    fs::create_directories(folder, ec);
    return ec ? eOmniClientResult_Error : eOmniClientResult_Ok;
}

bool WriteAtomically(const fs::path& file, const void* data, size_t size, std::string* error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        SetError(error, "cannot create the folder of " + file.string() + ": " + ec.message());
        return false;
    }
    const fs::path temporary = TemporaryBeside(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out && size > 0) {
            out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            SetError(error, "cannot write " + temporary.string());
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(temporary, ec);
        SetError(error, "cannot replace " + file.string() + ": " + why);
        return false;
    }
    return true;
}

}  // namespace omniclient_standin
