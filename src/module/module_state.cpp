#include "module/module_state.h"

namespace exporter {
namespace {

// Created when the library is loaded, destroyed when it is unloaded.
std::mutex moduleMutex;
const usdcore::TfToken defaultCameraToken("Camera_TQ_Default");

}  // namespace

std::mutex& ModuleMutex() { return moduleMutex; }

const usdcore::TfToken& DefaultCameraToken() { return defaultCameraToken; }

}  // namespace exporter
