/*
 * Stores the constructor's by-value arguments by moving them into the members; nothing is checked
 * or normalised here, so paths are kept as given.
 */
#include "usd/plug/plugin.h"

#include <utility>

namespace usdcore {

PlugPlugin::PlugPlugin(Type type, std::string name, std::string rootPath, std::string libraryPath,
                       std::string resourcePath, nlohmann::json info)
    : type_(type),
      name_(std::move(name)),
      rootPath_(std::move(rootPath)),
      libraryPath_(std::move(libraryPath)),
      resourcePath_(std::move(resourcePath)),
      info_(std::move(info)) {}

}  // namespace usdcore
