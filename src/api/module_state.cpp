#include "api/module_state.h"

namespace exporter {
namespace {

// Created when the library is loaded, destroyed when it is unloaded.
std::mutex moduleMutex;
const TfToken defaultCameraToken("Camera_TQ_Default");

}  // namespace

std::mutex& ModuleMutex() { return moduleMutex; }

const TfToken& DefaultCameraToken() { return defaultCameraToken; }

}  // namespace exporter
