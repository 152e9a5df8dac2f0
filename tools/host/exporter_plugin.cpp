/*
 * Loads the exporter library that lies next to the running program and binds its functions by
 * name. Load builds the path from ExecutableFolder, opens the library and fills the struct through
 * Resolve; it returns the plug-in only when all the names are found.
 */
#include "exporter_plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

constexpr const char* kLibraryName = "libusdexporter.so";

template <class Function>
bool Resolve(void* library, const char* name, Function& function, std::string& error) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        error = std::string("the plug-in does not export ") + name;
        return false;
    }
    // The cast can't check the signature, so the pointer types in ExporterPlugin must match the
    // library's functions.
    function = reinterpret_cast<Function>(symbol);
    return true;
}

}  // namespace

std::string ExecutableFolder() {
    char path[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return ".";
    }
    std::string text(path, static_cast<size_t>(length));
    size_t slash = text.find_last_of('/');
    // /opt/a/usd_host gives /opt/a, and /usd_host gives /.
    return slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
}

std::optional<ExporterPlugin> ExporterPlugin::Load(std::string& error) {
    std::string path = ExecutableFolder() + "/" + kLibraryName;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        error = "cannot load " + path + (reason ? std::string(": ") + reason : std::string());
        return std::nullopt;
    }
    ExporterPlugin plugin;
    // The chain stops at the first missing name, which is the one that error reports.
    bool resolved = Resolve(library, "ExportUSD", plugin.exportUsd, error) &&
                    Resolve(library, "UploadUSD", plugin.uploadUsd, error) &&
                    Resolve(library, "InitializeModule", plugin.initializeModule, error) &&
                    Resolve(library, "OmniCopy", plugin.omniCopy, error) &&
                    Resolve(library, "OmniCreateFolder", plugin.omniCreateFolder, error) &&
                    Resolve(library, "OmniWriteFile", plugin.omniWriteFile, error);
    if (!resolved) {
        dlclose(library);
        return std::nullopt;
    }
    return plugin;
}
