#pragma once

#include <string>

#include "host/records.h"

namespace hostscene {

// Writes host records as a scene document (docs/scene-format.md) that the
// reader turns back into the same records. Records that are referenced (a
// mesh's skeleton and influence joints, a sample's joint, a weight's blend
// shape) get ids made from their names. Never throws; fails on a node tree
// deeper than the reader accepts (a cycle, say) and on a reference to a record
// that is not part of the scene.

struct SceneWriteResult {
    std::string text;  // the document, when error is empty
    std::string error;
};

SceneWriteResult WriteSceneJson(const HostScene& scene) noexcept;
// False with *error set when the scene cannot be written or the file not saved.
bool WriteSceneFile(const HostScene& scene, const std::string& path, std::string* error) noexcept;

}  // namespace hostscene
