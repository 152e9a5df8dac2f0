/*
 * Lists the schemas for skeletons, joint animation, blend shapes and skin binding as plain data,
 * with the base, kind and own properties of each. Names such as joints and bindTransforms are
 * marked uniform, while the animation's translations, rotations, scales and blendShapeWeights
 * carry no such mark.
 */
#include "usd/usd/schema_tables.h"

namespace usdcore {

std::vector<UsdSchemaTable> UsdSkelSchemaTables() {
    using K = UsdSchemaTable::Kind;
    // SkelBindingAPI has an empty base because it is applied to a prim that keeps its own type.
    // Its property names are namespaced ("skel:", "primvars:skel:"), which keeps them apart from
    // that prim's own properties. Entries with kRelationship have it in place of a value type.
    return {
        {"SkelRoot", "Boundable", K::Concrete, {}},
        {"Skeleton",
         "Boundable",
         K::Concrete,
         {
             {"joints", "token[]", kUniform},
             {"jointNames", "token[]", kUniform},
             {"bindTransforms", "matrix4d[]", kUniform},
             {"restTransforms", "matrix4d[]", kUniform},
         }},
        {"SkelAnimation",
         "Typed",
         K::Concrete,
         {
             {"joints", "token[]", kUniform},
             {"translations", "float3[]"},
             {"rotations", "quatf[]"},
             {"scales", "half3[]"},
             {"blendShapes", "token[]", kUniform},
             {"blendShapeWeights", "float[]"},
         }},
        {"BlendShape",
         "Typed",
         K::Concrete,
         {
             {"offsets", "vector3f[]", kUniform},
             {"normalOffsets", "vector3f[]", kUniform},
             {"pointIndices", "int[]", kUniform},
         }},
        {"SkelBindingAPI",
         "",
         K::AppliedAPI,
         {
             {"skel:skeleton", kRelationship},
             {"skel:animationSource", kRelationship},
             {"primvars:skel:jointIndices", "int[]"},
             {"primvars:skel:jointWeights", "float[]"},
             {"primvars:skel:geomBindTransform", "matrix4d"},
             {"primvars:skel:skinningMethod", "token", kUniform, TfToken("classicLinear")},
             {"skel:joints", "token[]", kUniform},
             {"skel:blendShapes", "token[]", kUniform},
             {"skel:blendShapeTargets", kRelationship},
         }},
    };
}

}  // namespace usdcore
