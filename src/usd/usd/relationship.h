#pragma once

#include "usd/sdf/path.h"
#include "usd/usd/list_position.h"
#include "usd/usd/property.h"

namespace usdcore {

// A list of target paths, edited as a path list op.
class UsdRelationship : public UsdProperty {
  public:
    UsdRelationship() : UsdProperty(UsdObjType::Relationship, {}, SdfPath(), TfToken()) {}
    UsdRelationship(UsdStageWeakPtr stage, const SdfPath& primPath, const TfToken& name)
        : UsdProperty(UsdObjType::Relationship, std::move(stage), primPath, name) {}

    // Into the prepended or appended list (the explicit one when the list op is explicit);
    // an item already there moves to the requested end, and no list holds it twice.
    bool AddTarget(const SdfPath& target,
                   UsdListPosition position = UsdListPositionBackOfPrependList) const;
    // Makes the list explicit with exactly `targets`.
    bool SetTargets(const SdfPathVector& targets) const;
    bool GetTargets(SdfPathVector* targets) const;
    bool HasAuthoredTargets() const;
    // Removes every target opinion; the entry stays. The core never removes entries, so
    // removeSpec is refused (coding error, nothing changed).
    bool ClearTargets(bool removeSpec = false) const;

  private:
    friend class UsdObject;
    friend class UsdPrim;
    SdfSpec* EnsureRelationshipSpec(SdfLayer& layer) const;
};

}  // namespace usdcore

// UsdObject::GetPrim returns a UsdPrim: complete it for callers that include only this file.
#include "usd/usd/prim.h"  // IWYU pragma: export
