/*
 * Implements a stage as a thin front over its root layer. The factories pair that layer with an
 * anonymous session layer, and the prims handed out are just a stage pointer plus a path, so the
 * stage must be owned by a shared_ptr. Defining and overriding add entries to the root layer,
 * ancestors before descendants. Setters for layer metadata go through SetMetadata, which checks
 * key and value before writing, and the time getters read through the pseudo-root.
 */
#include "usd/usd/stage.h"

#include "usd/sdf/field_keys.h"
#include "usd/sdf/shared_values.h"
#include "usd/tf/diagnostic.h"
#include "usd/tf/path_utils.h"
#include "usd/usd/layer_entry_access.h"
#include "usd/usd/layer_stack.h"
#include "usd/usd/metadata_fields.h"

namespace usdcore {
namespace {

// Cuts the base name at its last dot only: "shot.v2.usda" gives "shot.v2-session.usda". A name
// without a dot is kept whole.
std::string SessionLayerTag(const std::string& identifier) {
    std::string name = TfGetBaseName(identifier);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + "-session.usda";
}

}  // namespace

// Public so that std::make_shared can call it, with the private tag type steering callers to the
// factories. They matter because shared_from_this, used below to build prims, needs a stage that a
// shared_ptr already owns.
UsdStage::UsdStage(PrivateTag, SdfLayerRefPtr rootLayer, SdfLayerRefPtr sessionLayer)
    : rootLayer_(std::move(rootLayer)), sessionLayer_(std::move(sessionLayer)) {}

UsdStageRefPtr UsdStage::CreateNew(const std::string& identifier) {
    std::string error;
    bool writeFailed = false;
    // The two out-parameters separate the text of the failure from its class: writeFailed alone
    // decides below whether it is reported as a runtime or a coding error.
    SdfLayerRefPtr rootLayer = SdfLayer::CreateNew(identifier, &error, &writeFailed);
    if (!rootLayer) {
        // A file that cannot be written is the environment's fault, not the caller's.
        std::string message = "Failed to create layer '" + identifier + "': " + error;
        if (writeFailed)
            TfRuntimeError(std::move(message));
        else
            TfCodingError(std::move(message));
        return nullptr;
    }
    return std::make_shared<UsdStage>(PrivateTag{}, std::move(rootLayer),
                                      SdfLayer::CreateAnonymous(SessionLayerTag(identifier)));
}

UsdStageRefPtr UsdStage::Open(const SdfLayerHandle& rootLayer) {
    if (!rootLayer) {
        TfCodingError("Invalid root layer");
        return nullptr;
    }
    // The stage holds the caller's layer itself, not a copy, so edits made through the stage show
    // up for everyone else who holds that layer.
    return std::make_shared<UsdStage>(
        PrivateTag{}, rootLayer,
        SdfLayer::CreateAnonymous(SessionLayerTag(rootLayer->GetIdentifier())));
}

UsdStageRefPtr UsdStage::CreateInMemory(const std::string& tag) {
    return std::make_shared<UsdStage>(PrivateTag{}, SdfLayer::CreateAnonymous(tag),
                                      SdfLayer::CreateAnonymous(SessionLayerTag(tag)));
}

bool UsdStage::Save() {
    // An anonymous layer has no file to go to. The result is still true, so true does not prove
    // that something was written; the warning is the only sign.
    if (rootLayer_->IsAnonymous()) {
        TfWarn("Not saving anonymous layer " + rootLayer_->GetIdentifier());
        return true;
    }
    std::string error;
    if (rootLayer_->Save(/*force=*/false, &error)) return true;
    TfRuntimeError("Failed to save layer " + rootLayer_->GetIdentifier() + ": " + error);
    return false;
}

UsdPrim UsdStage::GetPseudoRoot() const {
    // In a const method shared_from_this yields a pointer to a const stage, but UsdPrim takes a
    // mutable one. The cast bridges the two; the same is done in GetPrimAtPath.
    return UsdPrim(std::const_pointer_cast<UsdStage>(shared_from_this()),
                   SdfPath::AbsoluteRootPath());
}

UsdPrim UsdStage::GetPrimAtPath(const SdfPath& path) const {
    // Property paths are turned away here as well, without an error, so callers can probe with
    // whatever path they hold.
    if (!path.IsAbsoluteRootPath() && !path.IsPrimPath()) return UsdPrim();
    // Prims that only the open sub-layers hold count too (a stage that joins two layers).
    if (!UsdFindPrimSpecInLayerStack(*rootLayer_, path)) return UsdPrim();
    return UsdPrim(std::const_pointer_cast<UsdStage>(shared_from_this()), path);
}

UsdPrim UsdStage::DefinePrim(const SdfPath& path, const TfToken& typeName) {
    // The pseudo-root exists already and cannot be given a type, so typeName is ignored here.
    if (path.IsAbsoluteRootPath()) return GetPseudoRoot();
    if (!path.IsPrimPath()) {
        TfCodingError("Path must be an absolute prim path: <" + path.GetString() + ">");
        return UsdPrim();
    }
    return DefinePrimImpl(path, typeName);
}

UsdPrim UsdStage::DefinePrimImpl(const SdfPath& path, const TfToken& typeName) {
    // Only the ancestors that are missing or "over" get an entry, top down; the walk up
    // reads entries and builds no path.
    std::vector<SdfPath> undefined;
    // Collects from the nearest ancestor upwards. For /A/B/C with nothing defined the list is
    // /A/B, /A; with /A defined it is just /A/B. The loop does not stop at the first defined
    // ancestor, since an "over" may sit above it.
    for (SdfPath ancestor = path.GetParentPath(); !ancestor.IsAbsoluteRootPath();
         ancestor = ancestor.GetParentPath()) {
        // This looks in the root layer, not the layer stack that GetPrimAtPath searches, so an
        // ancestor held only by a sub-layer counts as missing and gets an entry of its own.
        const SdfSpec* spec = UsdFindPrimSpec(*rootLayer_, ancestor);
        if (!spec || UsdGetPrimSpecifier(*spec) == SdfSpecifier::Over)
            undefined.push_back(ancestor);
    }
    // Reverse order puts /A before /A/B. A failure stops the walk, but the ancestors defined
    // before it stay in the layer.
    for (auto it = undefined.rbegin(); it != undefined.rend(); ++it)
        if (!DefineOnePrim(*it, TfToken())) return UsdPrim();
    if (!DefineOnePrim(path, typeName)) return UsdPrim();
    return UsdPrim(shared_from_this(), path);
}

bool UsdStage::DefineOnePrim(const SdfPath& path, const TfToken& typeName) {
    const SdfSpec* existing = UsdFindPrimSpec(*rootLayer_, path);
    if (existing) {
        // Ancestors are defined by now, so the prim is defined when its own entry is.
        const bool defined = UsdGetPrimSpecifier(*existing) != SdfSpecifier::Over;
        // Only "over" counts as undefined, so a "class" prim asked for with no type or its own
        // type stays a class. Returning here also avoids touching the layer when nothing would
        // change.
        if (defined && (typeName.IsEmpty() || typeName == UsdGetPrimTypeName(*existing)))
            return true;
    }
    // For an existing prim this call is relied on to hand back the entry already there; the branch
    // below then updates it.
    SdfSpec* spec = rootLayer_->CreatePrimSpec(path, SdfSpecifier::Def, typeName);
    if (!spec) {
        TfRuntimeError("Failed to define prim <" + path.GetString() + ">");
        return false;
    }
    // A new entry has both already; an existing one is made "def" and re-typed.
    if (existing) {
        spec->SetField(SdfFieldKeys().specifier, SdfSharedValue(SdfSpecifier::Def));
        // Without a requested type the old one stays, so a typed "over" that is defined merely as
        // an ancestor keeps its type.
        if (!typeName.IsEmpty())
            spec->SetField(SdfFieldKeys().typeName, SdfSharedTokenValue(typeName));
    }
    return true;
}

UsdPrim UsdStage::OverridePrim(const SdfPath& path) {
    if (path.IsAbsoluteRootPath()) return GetPseudoRoot();
    if (!path.IsPrimPath()) {
        TfCodingError("Path must be an absolute prim path: <" + path.GetString() + ">");
        return UsdPrim();
    }
    // An entry with any specifier will do and is left as it is; unlike DefinePrim, this never
    // turns an "over" into a "def".
    if (UsdFindPrimSpec(*rootLayer_, path)) return UsdPrim(shared_from_this(), path);
    const SdfPath parent = path.GetParentPath();
    // The recursion ends at the root or at the first ancestor that has an entry. With only /A
    // present, /A/B/C creates /A/B and then itself, both as "over".
    if (!parent.IsAbsoluteRootPath() && !OverridePrim(parent)) return UsdPrim();
    if (!rootLayer_->CreatePrimSpec(path, SdfSpecifier::Over, TfToken())) {
        TfRuntimeError("Failed to override prim <" + path.GetString() + ">");
        return UsdPrim();
    }
    return UsdPrim(shared_from_this(), path);
}

// Walks with an explicit stack instead of recursion, so a deep hierarchy does not use up the call
// stack. Filtering is left to GetChildren: a prim it leaves out is never expanded, so its whole
// subtree is absent too.
std::vector<UsdPrim> UsdStage::Traverse() const {
    std::vector<UsdPrim> order;
    std::vector<UsdPrim> pending = GetPseudoRoot().GetChildren();
    // The next prim is taken from the back, so siblings go in reversed. With roots A and B, and A
    // holding A1 and A2, the stack runs [B, A], then [B, A2, A1], and the order comes out as A,
    // A1, A2, B.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        UsdPrim prim = pending.back();
        pending.pop_back();
        std::vector<UsdPrim> children = prim.GetChildren();
        pending.insert(pending.end(), children.rbegin(), children.rend());
        order.push_back(std::move(prim));
    }
    return order;
}

bool UsdStage::SetMetadata(const TfToken& key, const VtValue& value) {
    // The check comes first so that a refused key or value leaves the layer unchanged.
    if (!UsdCheckMetadataValue(key, value, UsdMetadataOnLayer, "the stage")) return false;
    return rootLayer_->SetField(SdfPath::AbsoluteRootPath(), key, value);
}

bool UsdStage::GetMetadata(const TfToken& key, VtValue* value) const {
    return GetPseudoRoot().GetMetadata(key, value);
}

bool UsdStage::HasAuthoredMetadata(const TfToken& key) const {
    // Asks the root layer's own field directly, whereas GetMetadata reads through the stage's
    // pseudo-root prim.
    return rootLayer_->GetPseudoRoot().HasField(key);
}

bool UsdStage::ClearMetadata(const TfToken& key) {
    if (!UsdFindMetadataField(key, UsdMetadataOnLayer)) {
        TfCodingError("Metadata '" + key.GetString() + "' is not registered for the stage");
        return false;
    }
    // Clearing a registered key that has no authored value counts as success and skips the erase.
    if (HasAuthoredMetadata(key)) rootLayer_->EraseField(SdfPath::AbsoluteRootPath(), key);
    return true;
}

bool UsdStage::SetDefaultPrim(const UsdPrim& prim) {
    if (!prim.IsValid() || prim.IsPseudoRoot()) {
        TfCodingError("Cannot make an invalid prim the default prim");
        return false;
    }
    return SetMetadata(SdfFieldKeys().defaultPrim, VtValue(prim.GetName()));
}

UsdPrim UsdStage::GetDefaultPrim() const {
    const TfToken name = rootLayer_->GetDefaultPrim();
    // Only a root prim's name counts, as USD of that generation reads it.
    if (!SdfPath::IsValidIdentifier(name.GetString())) return UsdPrim();
    return GetPrimAtPath(SdfPath::AbsoluteRootPath().AppendChild(name));
}

// Tests only for a non-empty stored name. It can be true while GetDefaultPrim returns an invalid
// prim, for instance when no prim of that name exists.
bool UsdStage::HasDefaultPrim() const { return !rootLayer_->GetDefaultPrim().IsEmpty(); }

void UsdStage::ClearDefaultPrim() { ClearMetadata(SdfFieldKeys().defaultPrim); }

double UsdStage::GetDoubleMetadata(const TfToken& key) const {
    // The result of the read is not passed on, so the start value matters: when nothing is written
    // to it, the caller gets 0.0. HasAuthoredMetadata tells an authored zero from a missing one.
    double value = 0.0;
    GetPseudoRoot().GetMetadata(key, &value);
    return value;
}

// The outcome of SetMetadata is dropped, as in the other time setters below; a caller that must
// know about a refusal can call SetMetadata itself.
void UsdStage::SetFramesPerSecond(double framesPerSecond) {
    SetMetadata(SdfFieldKeys().framesPerSecond, VtValue(framesPerSecond));
}
double UsdStage::GetFramesPerSecond() const {
    return GetDoubleMetadata(SdfFieldKeys().framesPerSecond);
}

void UsdStage::SetTimeCodesPerSecond(double timeCodesPerSecond) {
    SetMetadata(SdfFieldKeys().timeCodesPerSecond, VtValue(timeCodesPerSecond));
}
double UsdStage::GetTimeCodesPerSecond() const {
    return GetDoubleMetadata(SdfFieldKeys().timeCodesPerSecond);
}

void UsdStage::SetStartTimeCode(double startTimeCode) {
    SetMetadata(SdfFieldKeys().startTimeCode, VtValue(startTimeCode));
}
double UsdStage::GetStartTimeCode() const {
    return GetDoubleMetadata(SdfFieldKeys().startTimeCode);
}

void UsdStage::SetEndTimeCode(double endTimeCode) {
    SetMetadata(SdfFieldKeys().endTimeCode, VtValue(endTimeCode));
}
double UsdStage::GetEndTimeCode() const { return GetDoubleMetadata(SdfFieldKeys().endTimeCode); }

// Both ends must be authored; a start time alone does not make a range.
bool UsdStage::HasAuthoredTimeCodeRange() const {
    return HasAuthoredMetadata(SdfFieldKeys().startTimeCode) &&
           HasAuthoredMetadata(SdfFieldKeys().endTimeCode);
}

}  // namespace usdcore
