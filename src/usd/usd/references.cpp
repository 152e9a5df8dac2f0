/*
 * Edits the list of references stored on one prim in the stage's root layer. Each public call
 * first gets the layer through EditableLayer, which posts the error for a prim that cannot be
 * edited. The shorter AddReference forms and AddInternalReference only build an SdfReference and
 * pass it to the first AddReference, so the checks and the write are in one place.
 */
#include "usd/usd/references.h"

#include "usd/sdf/field_keys.h"
#include "usd/sdf/text_escape.h"
#include "usd/tf/diagnostic.h"
#include "usd/usd/layer_entry_access.h"
#include "usd/usd/list_edit.h"
#include "usd/usd/stage.h"

namespace usdcore {
namespace {

// The root layer when the prim can carry references (any prim but the pseudo-root).
SdfLayerRefPtr EditableLayer(const UsdPrim& prim) {
    UsdStageRefPtr stage = prim.GetStage();
    // The stage is tested first, since the layer is taken from it below.
    if (!stage || !prim.IsValid() || prim.IsPseudoRoot()) {
        TfCodingError("Cannot edit references of invalid prim <" + prim.GetPath().GetString() +
                      ">");
        return nullptr;
    }
    return stage->GetRootLayer();
}

bool IsValidReference(const SdfReference& reference) {
    if (!SdfIsValidAssetPathText(reference.GetAssetPath())) {
        TfCodingError("Invalid asset path text in reference");
        return false;
    }
    const SdfPath& primPath = reference.GetPrimPath();
    // An empty prim path is allowed, as the overload without a prim path passes one; any other
    // path must name a prim, so a property path is refused.
    if (!primPath.IsEmpty() && !primPath.IsPrimPath()) {
        TfCodingError("A reference must target a prim, not <" + primPath.GetString() + ">");
        return false;
    }
    return true;
}

}  // namespace

bool UsdReferences::AddReference(const SdfReference& reference, UsdListPosition position) {
    SdfLayerRefPtr layer = EditableLayer(prim_);
    if (!layer || !IsValidReference(reference)) return false;
    const SdfPath& path = prim_.GetPath();
    // The existing list op is read, changed and stored again, so references already there are
    // kept.
    SdfReferenceListOp references =
        UsdGetListOpField<SdfReferenceListOp>(layer->GetSpec(path), SdfFieldKeys().references);
    UsdInsertListItem(&references, reference, position);
    return layer->SetField(path, SdfFieldKeys().references, VtValue(std::move(references)));
}

bool UsdReferences::AddReference(const std::string& assetPath, const SdfPath& primPath,
                                 const SdfLayerOffset& layerOffset, UsdListPosition position) {
    return AddReference(SdfReference(assetPath, primPath, layerOffset), position);
}

bool UsdReferences::AddReference(const std::string& assetPath, const SdfLayerOffset& layerOffset,
                                 UsdListPosition position) {
    return AddReference(SdfReference(assetPath, SdfPath(), layerOffset), position);
}

bool UsdReferences::AddInternalReference(const SdfPath& primPath, const SdfLayerOffset& layerOffset,
                                         UsdListPosition position) {
    // An internal reference is marked by its empty asset path; only the prim path says what it
    // targets.
    return AddReference(SdfReference(std::string(), primPath, layerOffset), position);
}

bool UsdReferences::ClearReferences() {
    SdfLayerRefPtr layer = EditableLayer(prim_);
    if (!layer) return false;
    const SdfSpec* spec = layer->GetSpec(prim_.GetPath());
    // Clearing a prim that has no references succeeds without touching the layer.
    if (spec && spec->HasField(SdfFieldKeys().references))
        layer->EraseField(prim_.GetPath(), SdfFieldKeys().references);
    return true;
}

bool UsdReferences::SetReferences(const std::vector<SdfReference>& items) {
    SdfLayerRefPtr layer = EditableLayer(prim_);
    if (!layer) return false;
    // All items are checked before anything is written, so one bad reference leaves the old list
    // as it was.
    for (const SdfReference& reference : items)
        if (!IsValidReference(reference)) return false;
    // The explicit list replaces the whole stored list op, prepended and appended items included.
    // An empty vector stores an explicit empty list, while ClearReferences removes the field.
    return layer->SetField(prim_.GetPath(), SdfFieldKeys().references,
                           VtValue(SdfReferenceListOp::CreateExplicit(items)));
}

}  // namespace usdcore
