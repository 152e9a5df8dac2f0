/*
 * Holds the table of known metadata keys, with the value type and the kinds of object each one
 * allows, and checks keys and values against it. UsdCheckMetadataValue finds the row through
 * UsdFindMetadataField and reports a coding error on failure, while the lookup itself fails
 * silently with null.
 */
#include "usd/usd/metadata_fields.h"

#include <string>
#include <vector>

#include "usd/sdf/types.h"
#include "usd/tf/diagnostic.h"

namespace usdcore {
namespace {

constexpr unsigned kLayer = UsdMetadataOnLayer;
constexpr unsigned kPrim = UsdMetadataOnPrim;
constexpr unsigned kAttr = UsdMetadataOnAttribute;
constexpr unsigned kRel = UsdMetadataOnRelationship;
// Combined masks let one row serve several kinds of object; kObject covers prims, attributes and
// relationships, but not layers.
constexpr unsigned kProperty = kAttr | kRel;
constexpr unsigned kObject = kPrim | kProperty;

const std::vector<UsdMetadataField>& Fields() {
    // Built once on first use and never deleted, so the row pointers handed out stay valid until
    // the process ends, even while other statics are being destroyed.
    static const std::vector<UsdMetadataField>* fields = new std::vector<UsdMetadataField>{
        {TfToken("comment"), VtTypeId::String, kLayer | kObject, {}},
        {TfToken("documentation"), VtTypeId::String, kLayer | kObject, {}},
        {TfToken("defaultPrim"), VtTypeId::Token, kLayer, {}},
        {TfToken("upAxis"), VtTypeId::Token, kLayer, {}},
        {TfToken("metersPerUnit"), VtTypeId::Double, kLayer, {}},
        {TfToken("framesPerSecond"), VtTypeId::Double, kLayer, 24.0},
        {TfToken("timeCodesPerSecond"), VtTypeId::Double, kLayer, 24.0},
        {TfToken("startTimeCode"), VtTypeId::Double, kLayer, 0.0},
        {TfToken("endTimeCode"), VtTypeId::Double, kLayer, 0.0},
        {TfToken("customLayerData"), VtTypeId::Dictionary, kLayer, {}},
        {TfToken("customData"), VtTypeId::Dictionary, kObject, {}},
        {TfToken("assetInfo"), VtTypeId::Dictionary, kPrim, {}},
        {TfToken("kind"), VtTypeId::Token, kPrim, {}},
        {TfToken("active"), VtTypeId::Bool, kPrim, true},
        {TfToken("instanceable"), VtTypeId::Bool, kPrim, false},
        {TfToken("hidden"), VtTypeId::Bool, kObject, false},
        {TfToken("displayName"), VtTypeId::String, kProperty, {}},
        {TfToken("displayGroup"), VtTypeId::String, kProperty, {}},
        {TfToken("interpolation"), VtTypeId::Token, kAttr, {}},
        {TfToken("elementSize"), VtTypeId::Int, kAttr, {}},
        {TfToken("colorSpace"), VtTypeId::Token, kAttr, {}},
        {TfToken("allowedTokens"), VtTypeId::TokenArray, kAttr, {}},
        {TfToken("renderType"), VtTypeId::Token, kAttr, {}},
        {TfToken("connectability"), VtTypeId::Token, kAttr, {}},
        {TfToken("sdrMetadata"), VtTypeId::Dictionary, kPrim | kAttr, {}},
        {TfToken("bindMaterialAs"), VtTypeId::Token, kRel, {}},
    };
    return *fields;
}

}  // namespace

const UsdMetadataField* UsdFindMetadataField(const TfToken& key, UsdMetadataTarget target) {
    // Key names are unique in the table, so the first name match decides. Asking for "upAxis" on a
    // prim finds the row, but its layer-only mask gives null, just like an unknown key.
    for (const UsdMetadataField& field : Fields())
        if (field.name == key) return (field.targets & target) ? &field : nullptr;
    return nullptr;
}

// The description is appended to the messages and must not be null.
bool UsdCheckMetadataValue(const TfToken& key, const VtValue& value, UsdMetadataTarget target,
                           const char* objectDescription) {
    const UsdMetadataField* field = UsdFindMetadataField(key, target);
    if (!field) {
        TfCodingError("Metadata '" + key.GetString() + "' is not registered for " +
                      objectDescription);
        return false;
    }
    // The type must match exactly: an int given for "metersPerUnit" is refused, because the row
    // asks for a double.
    if (value.GetTypeId() != field->type) {
        TfCodingError("Type mismatch for metadata '" + key.GetString() + "' on " +
                      objectDescription);
        return false;
    }
    return true;
}

}  // namespace usdcore
