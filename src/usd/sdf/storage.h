#pragma once

#include <memory>
#include <string>

#include "usd/sdf/byte_sink.h"

namespace usdcore {

// Where layer files live. Local files are built in; other URL schemes (the Omniverse
// server) are served by a backend that becomes usable once the plug-in that declares
// it is registered with PlugRegistry, as a resolver plug-in would be.
class SdfLayerStorage {
public:
    virtual ~SdfLayerStorage() = default;

    // The identifier a layer at `location` is known by in the layer registry
    // (an absolute, normalised path; a canonical URL).
    virtual std::string MakeIdentifier(const std::string& location) const = 0;
    virtual bool Exists(const std::string& identifier) const = 0;
    // Replaces the whole file with `bytes`, creating missing parent folders. Must never
    // leave a partly written file in place of an earlier one. On failure returns false and
    // sets *error.
    virtual bool WriteAtomically(const std::string& identifier, const std::string& bytes,
                                 std::string* error) = 0;
    // The same for a file that `produce` hands over in pieces; when `produce` fails, nothing
    // is replaced and its error stands. A storage that takes files only whole collects the
    // pieces first, as this default does.
    virtual bool WriteAtomicallyFrom(const std::string& identifier, const SdfFileProducer& produce,
                                     std::string* error);
};

// Registers `storage` for URLs of `scheme` ("omniverse://host/path"); it serves them only
// once a plug-in named `pluginName` has been registered.
void SdfRegisterLayerStorage(const std::string& scheme, const std::string& pluginName,
                             std::shared_ptr<SdfLayerStorage> storage);

// The storage serving `location`: the local file system for plain paths, the backend of
// the URL's scheme when its plug-in is registered, null otherwise.
std::shared_ptr<SdfLayerStorage> SdfFindLayerStorage(const std::string& location);

}  // namespace usdcore
