#pragma once

#include <functional>
#include <string_view>

#include "host/records.h"

namespace hostscene::testing {

// Depth-first search of the scene tree and of every skeleton's joints.
const HostNode* FindNode(const HostNode* node, std::string_view name);

// The first record of type T hung on a node named `node`.
template <class T>
const T* FindObject(const HostScene& scene, std::string_view node) {
    const HostNode* found = FindNode(scene.rootNode, node);
    return found ? HostObjectCast<T>(found->attachedObject) : nullptr;
}

}  // namespace hostscene::testing
