/*
 * Edits and reads a relationship's targets as one list op held in the targetPaths field of its
 * spec. Writers check the handle and the paths first, then obtain a spec, then store the whole
 * list op. Readers use the authored spec as it stands and never create one.
 */
#include "usd/usd/relationship.h"

#include "usd/sdf/field_keys.h"
#include "usd/tf/diagnostic.h"
#include "usd/usd/layer_entry_access.h"
#include "usd/usd/list_edit.h"
#include "usd/usd/prim.h"

namespace usdcore {
namespace {

bool IsTargetPath(const SdfPath& path) { return path.IsPrimPath() || path.IsPropertyPath(); }

}  // namespace

// The spec is fetched from the layer again after creation, since CreateRelationship gives back a
// handle and not the spec. Null means the creation failed.
SdfSpec* UsdRelationship::EnsureRelationshipSpec(SdfLayer& layer) const {
    if (GetAuthoredSpec(layer)) return layer.GetSpecForEdit(propPath_);
    // Only a builtin gets here; CreateRelationship makes it non-custom.
    if (!GetPrim().CreateRelationship(propName_, false)) return nullptr;
    return layer.GetSpecForEdit(propPath_);
}

bool UsdRelationship::AddTarget(const SdfPath& target, UsdListPosition position) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid() || !IsTargetPath(target)) {
        TfCodingError("Cannot add target <" + target.GetString() + "> to relationship <" +
                      GetPath().GetString() + ">");
        return false;
    }
    SdfSpec* spec = EnsureRelationshipSpec(*layer);
    if (!spec) return false;
    // Edits a local list op and stores it whole, so the layer changes only at SetField.
    SdfPathListOp targets = UsdGetListOpField<SdfPathListOp>(spec, SdfFieldKeys().targetPaths);
    UsdInsertListItem(&targets, target, position);
    spec->SetField(SdfFieldKeys().targetPaths, VtValue(std::move(targets)));
    return true;
}

bool UsdRelationship::SetTargets(const SdfPathVector& targets) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) {
        TfCodingError("Cannot set targets on invalid relationship <" + GetPath().GetString() + ">");
        return false;
    }
    // Every path is checked before a spec is made, so one bad path among three leaves the old list
    // intact.
    for (const SdfPath& target : targets)
        if (!IsTargetPath(target)) {
            TfCodingError("Invalid target for relationship <" + GetPath().GetString() + ">");
            return false;
        }
    SdfSpec* spec = EnsureRelationshipSpec(*layer);
    if (!spec) return false;
    // An empty vector still writes an explicit list op, unlike ClearTargets, which erases the
    // field.
    spec->SetField(SdfFieldKeys().targetPaths, VtValue(SdfPathListOp::CreateExplicit(targets)));
    return true;
}

bool UsdRelationship::GetTargets(SdfPathVector* targets) const {
    SdfLayerRefPtr layer = GetLayer();
    // On false the output is untouched; on true it is replaced, possibly by an empty list.
    if (!targets || !layer || !IsValid()) return false;
    *targets = UsdComposeListOp(
        UsdGetListOpField<SdfPathListOp>(GetAuthoredSpec(*layer), SdfFieldKeys().targetPaths));
    return true;
}

bool UsdRelationship::HasAuthoredTargets() const {
    SdfLayerRefPtr layer = GetLayer();
    return layer &&
           UsdGetListOpField<SdfPathListOp>(GetAuthoredSpec(*layer), SdfFieldKeys().targetPaths)
               .HasKeys();
}

bool UsdRelationship::ClearTargets(bool removeSpec) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) return false;
    if (removeSpec) {
        TfCodingError("Relationship entries are never removed: <" + GetPath().GetString() + ">");
        return false;
    }
    // With no targets field there is nothing to erase, and the call still succeeds.
    if (const SdfSpec* spec = GetAuthoredSpec(*layer);
        spec && spec->HasField(SdfFieldKeys().targetPaths))
        layer->EraseField(propPath_, SdfFieldKeys().targetPaths);
    return true;
}

}  // namespace usdcore
