/*
 * Lists the shading schemas as plain data: a row gives a type name, the type it derives from, its
 * kind and the properties it adds. A property may also carry a uniform mark and a token value, as
 * info:implementationSource does.
 */
#include "usd/usd/schema_tables.h"

namespace usdcore {

std::vector<UsdSchemaTable> UsdShadeSchemaTables() {
    using K = UsdSchemaTable::Kind;
    return {
        {"NodeGraph", "Typed", K::Concrete, {}},
        {"Material",
         "NodeGraph",
         K::Concrete,
         {
             {"outputs:surface", "token"},
             {"outputs:displacement", "token"},
             {"outputs:volume", "token"},
         }},
        {"Shader",
         "Typed",
         K::Concrete,
         {
             {"info:implementationSource", "token", kUniform, TfToken("id")},
             {"info:id", "token", kUniform},
         }},
        // The binding relationships are named per purpose, so the schema declares none.
        {"MaterialBindingAPI", "", K::AppliedAPI, {}},
    };
}

}  // namespace usdcore
