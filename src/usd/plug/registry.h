#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "usd/plug/plugin.h"

namespace usdcore {

struct PlugRegistrationMetadata;

// The plug-ins known to the process. Registration records what plugInfo files declare;
// lookups are safe from any thread, also while another thread registers.
class PlugRegistry {
  public:
    // An empty registry. The process-wide one is GetInstance().
    PlugRegistry() = default;
    PlugRegistry(const PlugRegistry&) = delete;
    PlugRegistry& operator=(const PlugRegistry&) = delete;

    // The process-wide registry. Its first use registers the paths listed, ':'-separated,
    // in the environment variable PXR_PLUGINPATH_NAME.
    static PlugRegistry& GetInstance();

    // Reads the plugInfo files that the paths name (see PlugReadPlugInfo) and registers
    // their plug-ins. Returns only the plug-ins this call registered for the first time:
    // one whose root folder is taken, or whose name is taken by a plug-in of the same
    // type, is already registered and left out. Problems skip what they concern; nothing
    // is thrown.
    PlugPluginPtrVector RegisterPlugins(const std::string& path);
    PlugPluginPtrVector RegisterPlugins(const std::vector<std::string>& paths);

    // The first plug-in registered under `name`, or null.
    PlugPluginPtr GetPluginWithName(const std::string& name) const;
    // Every registered plug-in, in registration order.
    PlugPluginPtrVector GetAllPlugins() const;

  private:
    PlugPluginPtr RegisterLocked(const PlugRegistrationMetadata& metadata);

    mutable std::mutex mutex_;
    PlugPluginPtrVector plugins_;
    std::unordered_map<std::string, PlugPluginPtr> byRootPath_;
    std::unordered_map<std::string, PlugPluginPtr> libraryByName_;
    std::unordered_map<std::string, PlugPluginPtr> resourceByName_;
};

}  // namespace usdcore
