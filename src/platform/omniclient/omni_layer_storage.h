#pragma once

#include <string>

#include "usd/sdf/storage.h"

namespace omniclient_standin {

// Layers at "omniverse://" and "omni://" URLs, kept in the client's server folder. Reaching
// a server here counts as a contact like any request, so an unreachable server refuses.
class OmniLayerStorage : public usdcore::SdfLayerStorage {
  public:
    // The canonical URL (lower-case scheme and host, normalised path, no query); a URL the
    // client refuses is returned as given, and every later operation on it fails.
    std::string MakeIdentifier(const std::string& location) const override;
    bool Exists(const std::string& identifier) const override;
    bool WriteAtomically(const std::string& identifier, const std::string& bytes,
                         std::string* error) override;
};

// Registers one OmniLayerStorage for both schemes under the resolver plug-in's name.
// Safe to call from several threads and more than once: only the first call registers.
void RegisterLayerStorage();

}  // namespace omniclient_standin
