#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "usd/sdf/types.h"
#include "usd/vt/value.h"

namespace usdcore {

// One row of a schema table: a property's name, its type name as layers spell it
// ("point3f[]", or "rel" for a relationship), variability and fallback.
struct UsdSchemaPropertyRow {
    UsdSchemaPropertyRow(const char* propertyName, const char* propertyType,
                         SdfVariability propertyVariability = SdfVariability::Varying,
                         VtValue propertyFallback = VtValue())
        : name(propertyName),
          typeName(propertyType),
          variability(propertyVariability),
          fallback(std::move(propertyFallback)) {}

    const char* name;
    const char* typeName;
    SdfVariability variability;
    VtValue fallback;
};

inline constexpr SdfVariability kVarying = SdfVariability::Varying;
inline constexpr SdfVariability kUniform = SdfVariability::Uniform;
inline constexpr const char* kRelationship = "rel";

struct UsdSchemaTable {
    enum class Kind { Abstract, Concrete, AppliedAPI, NonAppliedAPI };
    const char* name;
    const char* base;  // the typed schema inherited from; "" for Typed and API schemas
    Kind kind;
    std::vector<UsdSchemaPropertyRow> properties;
};

// Each domain's schemas, one file per domain; the registry calls them all on first use.
std::vector<UsdSchemaTable> UsdGeomSchemaTables();
std::vector<UsdSchemaTable> UsdSkelSchemaTables();
std::vector<UsdSchemaTable> UsdShadeSchemaTables();
std::vector<UsdSchemaTable> UsdLuxSchemaTables();

}  // namespace usdcore
