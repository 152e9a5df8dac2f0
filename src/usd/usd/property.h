#pragma once

#include "usd/usd/object.h"

namespace usdcore {

struct UsdPropertyDefinition;

// An attribute or relationship of a prim, named by a namespaced identifier.
class UsdProperty : public UsdObject {
  public:
    UsdProperty() = default;

    const TfToken& GetName() const { return propName_; }
    // True when the root layer holds an entry for the property.
    bool IsAuthored() const;
    bool IsCustom() const;
    // Marks an authored entry custom or not; a builtin gets its entry first.
    bool SetCustom(bool custom) const;

  protected:
    UsdProperty(UsdObjType objType, UsdStageWeakPtr stage, const SdfPath& primPath,
                const TfToken& name)
        : UsdObject(objType, std::move(stage), primPath, name) {}

    // The definition's entry for this property when it is a builtin of the right kind.
    const UsdPropertyDefinition* GetBuiltin() const;
};

}  // namespace usdcore
