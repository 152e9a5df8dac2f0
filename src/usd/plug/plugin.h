#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace usdcore {

// One registered plug-in, as its plugInfo.json entry described it. Registration is
// bookkeeping only: the core's own formats are built in, so no library is ever loaded.
class PlugPlugin {
  public:
    enum class Type { Library, Resource };

    PlugPlugin(Type type, std::string name, std::string rootPath, std::string libraryPath,
               std::string resourcePath, nlohmann::json info);

    Type GetType() const { return type_; }
    bool IsResource() const { return type_ == Type::Resource; }
    const std::string& GetName() const { return name_; }
    // The folder the plug-in's other paths are relative to.
    const std::string& GetRootPath() const { return rootPath_; }
    // The library for a library plug-in, the resource folder for a resource plug-in.
    const std::string& GetPath() const { return IsResource() ? resourcePath_ : libraryPath_; }
    const std::string& GetLibraryPath() const { return libraryPath_; }
    const std::string& GetResourcePath() const { return resourcePath_; }
    // The entry's "Info" object.
    const nlohmann::json& GetMetadata() const { return info_; }

  private:
    Type type_;
    std::string name_;
    std::string rootPath_;
    std::string libraryPath_;
    std::string resourcePath_;
    nlohmann::json info_;
};

using PlugPluginPtr = std::shared_ptr<const PlugPlugin>;
using PlugPluginPtrVector = std::vector<PlugPluginPtr>;

}  // namespace usdcore
