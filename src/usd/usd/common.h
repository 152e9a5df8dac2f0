/*
 * Forward-declares the stage and object classes; a weak pointer keeps no stage alive.
 */
#pragma once

#include <memory>

namespace usdcore {

class UsdStage;
using UsdStageRefPtr = std::shared_ptr<UsdStage>;
using UsdStageWeakPtr = std::weak_ptr<UsdStage>;

class UsdPrim;
class UsdAttribute;
class UsdRelationship;

}  // namespace usdcore
