#pragma once

#include <mutex>

#include "usd/tf/token.h"

namespace exporter {

// Serialises the Omniverse client's callbacks, which arrive on the client's threads.
std::mutex& ModuleMutex();

// "Camera_TQ_Default": the name of the default camera prim.
const usdcore::TfToken& DefaultCameraToken();

}  // namespace exporter
