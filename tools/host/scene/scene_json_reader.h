#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/scene/owned_scene.h"
#include "host/scene/scene_builder.h"

namespace hostscene {

// The scene format of docs/scene-format.md. These functions never throw: a
// document that is not valid JSON, or whose values have the wrong type, are
// missing, unknown or out of range, gives an error naming the place, e.g.
// "rootNode.children[1].attachedObject.points[4][2]: expected a number".

struct SceneParseResult {
    std::optional<SceneBuilder> builder;  // set on success, for further edits
    std::string error;
};

struct SceneReadResult {
    std::optional<OwnedScene> scene;  // set on success
    std::string error;
};

SceneParseResult ParseSceneJson(std::string_view text) noexcept;
SceneReadResult ReadSceneJson(std::string_view text) noexcept;
SceneReadResult ReadSceneFile(const std::string& path) noexcept;

}  // namespace hostscene
