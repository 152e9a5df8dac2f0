/*
 * Reads and edits one attribute through the layer that GetLayer() returns, looked up afresh in
 * each call that needs it. Reads take the authored entry first and, for type, variability and
 * value, turn to the builtin schema definition when the entry has no say. Set and the connection
 * writers check everything first and only then obtain an editable entry through
 * EnsureAttributeSpec, so refused input leaves the layer as it was. The clearing methods erase
 * fields that exist and create nothing. A value block counts as an authored answer of "no value"
 * and stops Get from looking further.
 */
#include "usd/usd/attribute.h"

#include "usd/sdf/field_keys.h"
#include "usd/sdf/text_escape.h"
#include "usd/tf/diagnostic.h"
#include "usd/usd/interpolation.h"
#include "usd/usd/layer_entry_access.h"
#include "usd/usd/list_edit.h"
#include "usd/usd/prim.h"
#include "usd/usd/schema_registry.h"

namespace usdcore {
namespace {

// Asset paths that a layer cannot hold faithfully (control characters, broken UTF-8) are
// refused rather than written as an empty path.
bool HoldsValidAssetPaths(const VtValue& value) {
    // The type test has to come first, because UncheckedGet does not verify what the value holds.
    if (value.IsHolding<SdfAssetPath>())
        return SdfIsValidAssetPathText(value.UncheckedGet<SdfAssetPath>().GetAssetPath());
    if (value.IsHolding<VtAssetPathArray>()) {
        for (const SdfAssetPath& path : value.UncheckedGet<VtAssetPathArray>())
            if (!SdfIsValidAssetPathText(path.GetAssetPath())) return false;
    }
    // Values of other types carry no asset path here and pass.
    return true;
}

// The value at `time` from sorted samples: held before the first and after the last,
// interpolated between two (held when the type does not interpolate).
const VtValue& SampleAt(const SdfTimeSampleMap& samples, double time, VtValue* blended) {
    // The map must not be empty, or std::prev would step before its beginning; Get checks this.
    // With samples {1: 10.0, 5: 20.0}, time 0 gives 10.0, time 9 gives 20.0, and time 2 gives
    // alpha (2 - 1) / (5 - 1) = 0.25 and so 12.5. The result refers either into `samples` or to
    // `*blended`, so both must outlive its use.
    auto upper = samples.lower_bound(time);
    if (upper == samples.end()) return std::prev(upper)->second;
    if (upper->first == time || upper == samples.begin()) return upper->second;
    auto lower = std::prev(upper);
    const double alpha = (time - lower->first) / (upper->first - lower->first);
    // A block on either side makes the interpolation return false, so the lower sample is held up
    // to the next sample's time.
    if (UsdInterpolateLinear(lower->second, upper->second, alpha, blended)) return *blended;
    return lower->second;
}

SdfValueTypeName TypeNameOf(const SdfSpec& spec) {
    const VtValue* typeName = spec.GetField(SdfFieldKeys().typeName);
    return typeName ? SdfValueTypeNames->Find(typeName->Get<TfToken>()) : SdfValueTypeName();
}

// Accepts a null entry, so callers can pass the result of GetAuthoredSpec straight in. A missing
// field and one holding another type both read as null.
const SdfTimeSampleMap* GetSamples(const SdfSpec* spec) {
    const VtValue* value = spec ? spec->GetField(SdfFieldKeys().timeSamples) : nullptr;
    return value && value->IsHolding<SdfTimeSampleMap>() ? &value->UncheckedGet<SdfTimeSampleMap>()
                                                         : nullptr;
}

}  // namespace

SdfSpec* UsdAttribute::EnsureAttributeSpec(SdfLayer& layer) const {
    if (GetAuthoredSpec(layer)) return layer.GetSpecForEdit(propPath_);
    // Only a builtin gets here: its entry is copied from the definition.
    if (!GetPrim().CreateAttribute(propName_, GetTypeName(), false, GetVariability()))
        return nullptr;
    // The entry is looked up again by path, since the result of CreateAttribute is only tested for
    // success.
    return layer.GetSpecForEdit(propPath_);
}

SdfValueTypeName UsdAttribute::GetTypeName() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer) return SdfValueTypeName();
    // Once an entry exists it decides alone: without a type name it gives an empty type, and the
    // definition is not consulted.
    if (const SdfSpec* spec = GetAuthoredSpec(*layer)) return TypeNameOf(*spec);
    const UsdPropertyDefinition* builtin = GetBuiltin();
    return builtin ? builtin->typeName : SdfValueTypeName();
}

SdfVariability UsdAttribute::GetVariability() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer) return SdfVariability::Varying;
    // As with the type name, an authored entry that lacks this field means Varying, whatever the
    // definition declares.
    if (const SdfSpec* spec = GetAuthoredSpec(*layer)) {
        const VtValue* variability = spec->GetField(SdfFieldKeys().variability);
        return variability ? variability->GetWithDefault(SdfVariability::Varying)
                           : SdfVariability::Varying;
    }
    const UsdPropertyDefinition* builtin = GetBuiltin();
    return builtin ? builtin->variability : SdfVariability::Varying;
}

bool UsdAttribute::Set(const VtValue& value, UsdTimeCode time) const {
    SdfLayerRefPtr layer = GetLayer();
    // An authored entry (the common case) answers validity and type at once.
    const SdfSpec* authored = layer ? GetAuthoredSpec(*layer) : nullptr;
    // With an authored entry it is enough that the owning prim's entry exists; IsValid() runs only
    // for attributes that have no entry yet.
    const bool valid =
        authored ? UsdFindPrimSpec(*layer, primPath_) != nullptr : layer && IsValid();
    if (!valid) {
        TfCodingError("Cannot set a value on invalid attribute <" + GetPath().GetString() + ">");
        return false;
    }
    const SdfValueTypeName typeName = authored ? TypeNameOf(*authored) : GetTypeName();
    // A block is accepted for every attribute type, which Block() relies on. Any other value must
    // match exactly: an int 1 offered to a double attribute is refused, not widened.
    if (value.IsEmpty() ||
        (!value.IsHolding<SdfValueBlock>() && value.GetTypeId() != typeName.GetTypeId())) {
        TfCodingError("Type mismatch for attribute <" + GetPath().GetString() +
                      ">: the value is not of type '" + typeName.GetAsToken().GetString() + "'");
        return false;
    }
    if (!HoldsValidAssetPaths(value)) {
        TfCodingError("Invalid asset path text for attribute <" + GetPath().GetString() + ">");
        return false;
    }
    // Creation comes after all the checks, so a rejected value does not leave an empty entry
    // behind for a builtin.
    SdfSpec* spec = authored ? layer->GetSpecForEdit(propPath_) : EnsureAttributeSpec(*layer);
    if (!spec) return false;
    if (time.IsDefault()) {
        spec->SetField(SdfFieldKeys().default_, value);
        return true;
    }
    return layer->SetTimeSample(propPath_, time.GetValue(), value);
}

// Whenever this returns false, `*value` keeps its earlier content.
bool UsdAttribute::Get(VtValue* value, UsdTimeCode time) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!value || !layer || !IsValid()) return false;
    const SdfSpec* spec = GetAuthoredSpec(*layer);
    if (time.IsNumeric()) {
        // An empty sample map counts as no samples, and the lookup goes on to the default.
        if (const SdfTimeSampleMap* samples = GetSamples(spec); samples && !samples->empty()) {
            VtValue blended;
            const VtValue& sample = SampleAt(*samples, time.GetValue(), &blended);
            // A blocked sample ends the lookup here; neither the default nor the fallback shows
            // through.
            if (sample.IsHolding<SdfValueBlock>()) return false;
            *value = sample;
            return true;
        }
    }
    if (const VtValue* authored = spec ? spec->GetField(SdfFieldKeys().default_) : nullptr) {
        // A blocked default hides the schema fallback in the same way.
        if (authored->IsHolding<SdfValueBlock>()) return false;
        *value = *authored;
        return true;
    }
    const UsdPropertyDefinition* builtin = GetBuiltin();
    if (!builtin || builtin->fallback.IsEmpty()) return false;
    *value = builtin->fallback;
    return true;
}

bool UsdAttribute::HasAuthoredValue() const {
    SdfLayerRefPtr layer = GetLayer();
    const SdfSpec* spec = layer ? GetAuthoredSpec(*layer) : nullptr;
    if (!spec) return false;
    const VtValue* authored = spec->GetField(SdfFieldKeys().default_);
    // A blocked default does not settle the answer, since time samples beside it still count.
    if (authored && !authored->IsHolding<SdfValueBlock>()) return true;
    const SdfTimeSampleMap* samples = GetSamples(spec);
    return samples && !samples->empty();
}

// Asks the definition only, so the answer is the same whether or not a value is authored.
bool UsdAttribute::HasFallbackValue() const {
    const UsdPropertyDefinition* builtin = GetBuiltin();
    return builtin && !builtin->fallback.IsEmpty();
}

bool UsdAttribute::HasValue() const { return HasAuthoredValue() || HasFallbackValue(); }

bool UsdAttribute::GetTimeSamples(std::vector<double>* times) const {
    if (!times || !IsValid()) return false;
    // Emptied first, so an attribute without samples returns true with an empty list. The times
    // come out ascending, in map order.
    times->clear();
    SdfLayerRefPtr layer = GetLayer();
    if (const SdfTimeSampleMap* samples = GetSamples(GetAuthoredSpec(*layer)))
        for (const auto& sample : *samples) times->push_back(sample.first);
    return true;
}

size_t UsdAttribute::GetNumTimeSamples() const {
    std::vector<double> times;
    // The result can be ignored: on failure `times` stays empty and the count is 0.
    GetTimeSamples(&times);
    return times.size();
}

bool UsdAttribute::ClearDefault() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) return false;
    // Erasing only a field that is present means that clearing an already clear attribute makes no
    // edit and still succeeds.
    if (const SdfSpec* spec = GetAuthoredSpec(*layer);
        spec && spec->HasField(SdfFieldKeys().default_))
        layer->EraseField(propPath_, SdfFieldKeys().default_);
    return true;
}

bool UsdAttribute::Clear() const {
    // ClearDefault also serves as the validity check for the dereference below; if it fails, the
    // samples stay.
    if (!ClearDefault()) return false;
    SdfLayerRefPtr layer = GetLayer();
    if (GetSamples(GetAuthoredSpec(*layer)))
        layer->EraseField(propPath_, SdfFieldKeys().timeSamples);
    return true;
}

// Goes through Set at the Default time, so a builtin without an entry gets one. Existing samples
// remain and still answer numeric times.
bool UsdAttribute::Block() const { return Set(VtValue(SdfValueBlock())); }

bool UsdAttribute::SetColorSpace(const TfToken& colorSpace) const {
    return SetMetadata(SdfFieldKeys().colorSpace, VtValue(colorSpace));
}

TfToken UsdAttribute::GetColorSpace() const {
    TfToken colorSpace;
    // The result is ignored: if nothing is filled in, the caller gets the empty token.
    GetMetadata(SdfFieldKeys().colorSpace, &colorSpace);
    return colorSpace;
}

bool UsdAttribute::HasColorSpace() const { return HasAuthoredMetadata(SdfFieldKeys().colorSpace); }

namespace {

bool IsConnectablePath(const SdfPath& path) { return path.IsPrimPath() || path.IsPropertyPath(); }

}  // namespace

bool UsdAttribute::SetConnections(const SdfPathVector& sources) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) {
        TfCodingError("Cannot connect invalid attribute <" + GetPath().GetString() + ">");
        return false;
    }
    // Every source is checked before anything is written, so one bad path leaves the earlier
    // connections whole.
    for (const SdfPath& source : sources)
        if (!IsConnectablePath(source)) {
            TfCodingError("Invalid connection source for <" + GetPath().GetString() + ">");
            return false;
        }
    SdfSpec* spec = EnsureAttributeSpec(*layer);
    if (!spec) return false;
    // An empty `sources` writes an explicit empty list; ClearConnections is what removes the
    // field.
    spec->SetField(SdfFieldKeys().connectionPaths, VtValue(SdfPathListOp::CreateExplicit(sources)));
    return true;
}

bool UsdAttribute::AddConnection(const SdfPath& source, UsdListPosition position) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid() || !IsConnectablePath(source)) {
        TfCodingError("Cannot connect <" + GetPath().GetString() + "> to <" + source.GetString() +
                      ">");
        return false;
    }
    SdfSpec* spec = EnsureAttributeSpec(*layer);
    if (!spec) return false;
    // Edits a copy and writes it back whole. With prepended [A, B], adding A at the back of the
    // prepend list gives [B, A].
    SdfPathListOp connections =
        UsdGetListOpField<SdfPathListOp>(spec, SdfFieldKeys().connectionPaths);
    UsdInsertListItem(&connections, source, position);
    spec->SetField(SdfFieldKeys().connectionPaths, VtValue(std::move(connections)));
    return true;
}

// No entry or no field reads as an empty list op, so an unconnected attribute returns true with an
// empty list.
bool UsdAttribute::GetConnections(SdfPathVector* sources) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!sources || !layer || !IsValid()) return false;
    *sources = UsdComposeListOp(
        UsdGetListOpField<SdfPathListOp>(GetAuthoredSpec(*layer), SdfFieldKeys().connectionPaths));
    return true;
}

bool UsdAttribute::HasAuthoredConnections() const {
    SdfLayerRefPtr layer = GetLayer();
    return layer &&
           UsdGetListOpField<SdfPathListOp>(GetAuthoredSpec(*layer), SdfFieldKeys().connectionPaths)
               .HasKeys();
}

bool UsdAttribute::ClearConnections() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) return false;
    // Erases the whole field, list edits and explicit lists alike.
    if (const SdfSpec* spec = GetAuthoredSpec(*layer);
        spec && spec->HasField(SdfFieldKeys().connectionPaths))
        layer->EraseField(propPath_, SdfFieldKeys().connectionPaths);
    return true;
}

}  // namespace usdcore
