/*
 * Picks the storage for a layer location and implements the one for local files. A location with a
 * scheme goes to the storage registered for it, others to the local one; the registry is shared by
 * the process. A local write runs from the producer through a descriptor sink into a temporary
 * file, and a rename then swaps that in, so a failed write leaves the old target in place.
 */
#include "usd/sdf/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>

#include "usd/plug/registry.h"

namespace usdcore {
namespace {

namespace fs = std::filesystem;

// A new file written through its descriptor: the callers hand over large pieces, so no
// buffer of its own. After the first failed write it takes nothing more.
class FileByteSink final : public SdfByteSink {
  public:
    explicit FileByteSink(const fs::path& path)
        : fd_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}
    ~FileByteSink() override { Close(); }
    FileByteSink(const FileByteSink&) = delete;
    FileByteSink& operator=(const FileByteSink&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    bool Write(const char* data, size_t size) override {
        while (ok_ && size > 0) {
            const ssize_t written = write(fd_, data, size);
            // Interrupted before any byte was taken, so the same piece is tried again.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                ok_ = false;
                break;
            }
            // A call may take only part: if 60 of 100 bytes were written, the loop goes on with
            // the last 40.
            data += written;
            size -= static_cast<size_t>(written);
        }
        return ok_;
    }

    // True when every byte reached the file.
    bool Close() {
        if (fd_ >= 0) {
            // Closing can report a write error that no earlier call did, so it counts as a failed
            // write.
            if (close(fd_) != 0) ok_ = false;
            // Makes a second Close, such as the destructor's, a no-op that keeps the result.
            fd_ = -1;
        }
        return ok_;
    }

  private:
    int fd_;
    // Must stay declared after fd_, which it reads; after a failed open, Write refuses everything.
    bool ok_ = fd_ >= 0;
};

class LocalFileStorage final : public SdfLayerStorage {
public:
    std::string MakeIdentifier(const std::string& location) const override {
        std::error_code ec;
        fs::path absolute = fs::absolute(fs::path(location), ec);
        if (ec) return {};
        // Works on the text alone, without resolving symbolic links: "/a/./b/../c/" becomes
        // "/a/c/", and the loop below cuts it to "/a/c".
        std::string text = absolute.lexically_normal().string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        return text;
    }

    bool Exists(const std::string& identifier) const override {
        std::error_code ec;
        // An error while asking counts as not existing.
        return fs::is_regular_file(fs::path(identifier), ec);
    }

    bool WriteAtomically(const std::string& identifier, const std::string& bytes,
                         std::string* error) override {
        // The lambda can ignore its error string: it fails only when the sink does, and then Close
        // fails too and supplies the message.
        return WriteAtomicallyFrom(
            identifier,
            [&](SdfByteSink& sink, std::string*) { return sink.Write(bytes.data(), bytes.size()); },
            error);
    }

    // The bytes go straight into a temporary file beside the target, which replaces the
    // target only once every byte is written.
    bool WriteAtomicallyFrom(const std::string& identifier, const SdfFileProducer& produce,
                             std::string* error) override {
        static std::atomic<unsigned> counter{0};
        const fs::path target(identifier);
        std::error_code ec;
        if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
        if (ec) return Fail(error, "Cannot create the folder of '" + identifier + "': " + ec.message());
        if (fs::is_directory(target, ec))
            return Fail(error, "'" + identifier + "' is a folder");
        // Process id and counter keep concurrent writers apart: for "/a/b.usd", process 42 first
        // uses "/a/.b.usd.tmp42_0". Being in the target's folder lets the rename replace it in one
        // step.
        const fs::path temp = target.parent_path() /
                              ("." + target.filename().string() + ".tmp" +
                               std::to_string(getpid()) + "_" + std::to_string(counter++));
        FileByteSink file(temp);
        if (!file.IsOpen()) return Fail(error, "Cannot write '" + identifier + "'");
        std::string produceError;
        const bool produced = produce(file, &produceError);
        // Closed before the rename, so that a late error still prevents the replacement.
        const bool written = file.Close();
        if (!produced || !written) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            // A failed write stops the producer too; the write is then the cause.
            if (!written) return Fail(error, "Cannot write '" + identifier + "' (disk full?)");
            return Fail(error, std::move(produceError));
        }
        fs::rename(temp, target, ec);
        if (ec) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return Fail(error, "Cannot replace '" + identifier + "': " + ec.message());
        }
        return true;
    }

private:
    static bool Fail(std::string* error, std::string text) {
        if (error) *error = std::move(text);
        return false;
    }
};

struct SchemeEntry {
    std::string pluginName;
    std::shared_ptr<SdfLayerStorage> storage;
};

struct StorageRegistry {
    std::mutex mutex;
    std::map<std::string, SchemeEntry> schemes;
    std::shared_ptr<SdfLayerStorage> local = std::make_shared<LocalFileStorage>();
};

StorageRegistry& Registry() {
    static StorageRegistry* registry = new StorageRegistry;
    return *registry;
}

// "scheme://..." with a scheme of letters, digits, '+', '-' or '.' (two or more
// characters, so a Windows drive letter is not a scheme).
bool SplitScheme(const std::string& location, std::string* scheme) {
    const size_t colon = location.find("://");
    if (colon == std::string::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = location[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    *scheme = location.substr(0, colon);
    return true;
}

}  // namespace

// Fallback for storages that take only whole buffers: the file is collected in memory, and nothing
// is handed on if the producer fails.
bool SdfLayerStorage::WriteAtomicallyFrom(const std::string& identifier,
                                          const SdfFileProducer& produce, std::string* error) {
    std::string bytes;
    SdfStringByteSink sink(bytes);
    if (!produce(sink, error)) return false;
    return WriteAtomically(identifier, bytes, error);
}

void SdfRegisterLayerStorage(const std::string& scheme, const std::string& pluginName,
                             std::shared_ptr<SdfLayerStorage> storage) {
    StorageRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // Registering a scheme again replaces its earlier entry.
    registry.schemes[scheme] = SchemeEntry{pluginName, std::move(storage)};
}

std::shared_ptr<SdfLayerStorage> SdfFindLayerStorage(const std::string& location) {
    StorageRegistry& registry = Registry();
    std::string scheme;
    // The local storage is set when the registry is built and not changed later, so it is read
    // without the lock.
    if (!SplitScheme(location, &scheme)) return registry.local;
    SchemeEntry entry;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        auto it = registry.schemes.find(scheme);
        if (it == registry.schemes.end()) return nullptr;
        // Copied so that the plugin lookup runs without the mutex held, and a replaced entry's
        // storage stays alive for this caller.
        entry = it->second;
    }
    // A registered scheme still yields null when its plugin is not found by name.
    if (!PlugRegistry::GetInstance().GetPluginWithName(entry.pluginName)) return nullptr;
    return entry.storage;
}

}  // namespace usdcore
