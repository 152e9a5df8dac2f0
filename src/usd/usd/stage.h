#pragma once

#include <memory>
#include <string>
#include <vector>

#include "usd/sdf/layer.h"
#include "usd/usd/common.h"
#include "usd/usd/prim.h"

namespace usdcore {

// A stage over one root layer, which every edit targets. The core composes nothing: what
// a stage reads back is what its root layer holds.
class UsdStage : public std::enable_shared_from_this<UsdStage> {
    struct PrivateTag {};

  public:
    // Null exactly when SdfLayer::CreateNew fails (an identifier that a live layer holds,
    // an unknown extension, an unwritable place); the new file is written at once.
    static UsdStageRefPtr CreateNew(const std::string& identifier);
    // A stage whose root layer is `rootLayer` as it is; null for a null layer.
    static UsdStageRefPtr Open(const SdfLayerHandle& rootLayer);
    // A stage on an anonymous layer, which Save skips.
    static UsdStageRefPtr CreateInMemory(const std::string& tag = "");

    UsdStage(PrivateTag, SdfLayerRefPtr rootLayer, SdfLayerRefPtr sessionLayer);
    UsdStage(const UsdStage&) = delete;
    UsdStage& operator=(const UsdStage&) = delete;

    const SdfLayerRefPtr& GetRootLayer() const { return rootLayer_; }
    // Never saved and never edited by the core; kept for callers that expect one.
    const SdfLayerRefPtr& GetSessionLayer() const { return sessionLayer_; }

    // Saves the root layer unless it is clean (or anonymous); false when a write fails.
    bool Save();

    UsdPrim GetPseudoRoot() const;
    // An invalid prim (silently) for a relative or empty path or a missing entry.
    UsdPrim GetPrimAtPath(const SdfPath& path) const;
    // Defines the ancestors first (typeless where new); a defined prim asked for with no
    // type or its own type is returned untouched, otherwise it becomes "def" and, when a
    // type is given, takes that type.
    UsdPrim DefinePrim(const SdfPath& path, const TfToken& typeName = TfToken());
    // The prim, created with its missing ancestors as "over" where there is no entry.
    UsdPrim OverridePrim(const SdfPath& path);
    // Every defined, active, non-abstract prim below the pseudo-root, depth first.
    std::vector<UsdPrim> Traverse() const;

    // Layer metadata of the root layer ("upAxis", "customLayerData", ...).
    bool SetMetadata(const TfToken& key, const VtValue& value);
    bool GetMetadata(const TfToken& key, VtValue* value) const;
    bool HasAuthoredMetadata(const TfToken& key) const;
    bool ClearMetadata(const TfToken& key);

    // Stores the prim's name; an invalid prim is refused and nothing is written.
    bool SetDefaultPrim(const UsdPrim& prim);
    UsdPrim GetDefaultPrim() const;
    bool HasDefaultPrim() const;
    void ClearDefaultPrim();

    void SetFramesPerSecond(double framesPerSecond);
    double GetFramesPerSecond() const;
    void SetTimeCodesPerSecond(double timeCodesPerSecond);
    double GetTimeCodesPerSecond() const;
    void SetStartTimeCode(double startTimeCode);
    double GetStartTimeCode() const;
    void SetEndTimeCode(double endTimeCode);
    double GetEndTimeCode() const;
    bool HasAuthoredTimeCodeRange() const;

  private:
    UsdPrim DefinePrimImpl(const SdfPath& path, const TfToken& typeName);
    // Defines the prim at `path` alone, its ancestors being defined already.
    bool DefineOnePrim(const SdfPath& path, const TfToken& typeName);
    double GetDoubleMetadata(const TfToken& key) const;

    SdfLayerRefPtr rootLayer_;
    SdfLayerRefPtr sessionLayer_;
};

}  // namespace usdcore
