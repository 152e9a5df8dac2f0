#include "usd/plug/registry.h"

#include <cstdlib>
#include <memory>

#include "usd/plug/info.h"
#include "usd/tf/string_utils.h"

namespace usdcore {

PlugRegistry& PlugRegistry::GetInstance() {
    // Never destroyed: plug-ins may be looked up from static destructors.
    static PlugRegistry* instance = [] {
        auto* registry = new PlugRegistry;
        if (const char* paths = std::getenv("PXR_PLUGINPATH_NAME")) {
            registry->RegisterPlugins(TfStringSplit(paths, ":"));
        }
        return registry;
    }();
    return *instance;
}

PlugPluginPtrVector PlugRegistry::RegisterPlugins(const std::string& path) {
    return RegisterPlugins(std::vector<std::string>{path});
}

PlugPluginPtrVector PlugRegistry::RegisterPlugins(const std::vector<std::string>& paths) {
    PlugPluginPtrVector registered;
    try {
        // Files are read outside the lock; of two calls racing on the same files, the
        // later one to take the lock finds everything registered.
        const PlugInfoReadResult read = PlugReadPlugInfo(paths);
        std::lock_guard<std::mutex> lock(mutex_);
        for (const PlugRegistrationMetadata& metadata : read.plugins) {
            if (PlugPluginPtr plugin = RegisterLocked(metadata)) registered.push_back(plugin);
        }
    } catch (const std::exception&) {
        // Out of memory at worst; what was registered stays registered.
    }
    return registered;
}

PlugPluginPtr PlugRegistry::RegisterLocked(const PlugRegistrationMetadata& metadata) {
    auto& byName = metadata.type == PlugPlugin::Type::Library ? libraryByName_ : resourceByName_;
    if (byRootPath_.count(metadata.rootPath) || byName.count(metadata.name)) return nullptr;

    auto plugin = std::make_shared<const PlugPlugin>(metadata.type, metadata.name,
                                                     metadata.rootPath, metadata.libraryPath,
                                                     metadata.resourcePath, metadata.info);
    byRootPath_.emplace(metadata.rootPath, plugin);
    byName.emplace(metadata.name, plugin);
    plugins_.push_back(plugin);
    return plugin;
}

PlugPluginPtr PlugRegistry::GetPluginWithName(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const PlugPluginPtr& plugin : plugins_) {
        if (plugin->GetName() == name) return plugin;
    }
    return nullptr;
}

PlugPluginPtrVector PlugRegistry::GetAllPlugins() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return plugins_;
}

}  // namespace usdcore
