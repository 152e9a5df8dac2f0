/*
 * Defines the usdSkel token table from one macro list, expanded into a struct that a pointer-like
 * constant exposes. The schema headers of this module spell their attribute names as literals, for
 * example "skel:joints" in binding_api.h, so a text changed in the list must be changed there as
 * well, or code using the token and code using the schema accessor would address different
 * attributes.
 */
#pragma once

#include "usd/tf/token.h"

namespace usdcore {

// The usdSkel names as USD's C++ spells them: UsdSkelTokens->skelSkeleton is
// "skel:skeleton". One line per token.
#define USDCORE_SKEL_TOKENS(X)                                          \
    X(bindTransforms, "bindTransforms")                                 \
    X(blendShapes, "blendShapes")                                       \
    X(blendShapeWeights, "blendShapeWeights")                           \
    X(classicLinear, "classicLinear")                                   \
    X(dualQuaternion, "dualQuaternion")                                 \
    X(jointNames, "jointNames")                                         \
    X(joints, "joints")                                                 \
    X(normalOffsets, "normalOffsets")                                   \
    X(offsets, "offsets")                                               \
    X(pointIndices, "pointIndices")                                     \
    X(primvarsSkelGeomBindTransform, "primvars:skel:geomBindTransform") \
    X(primvarsSkelJointIndices, "primvars:skel:jointIndices")           \
    X(primvarsSkelJointWeights, "primvars:skel:jointWeights")           \
    X(primvarsSkelSkinningMethod, "primvars:skel:skinningMethod")       \
    X(restTransforms, "restTransforms")                                 \
    X(rotations, "rotations")                                           \
    X(scales, "scales")                                                 \
    X(skelAnimationSource, "skel:animationSource")                      \
    X(skelBlendShapes, "skel:blendShapes")                              \
    X(skelBlendShapeTargets, "skel:blendShapeTargets")                  \
    X(skelJoints, "skel:joints")                                        \
    X(skelSkeleton, "skel:skeleton")                                    \
    X(translations, "translations")                                     \
    X(weight, "weight")                                                 \
    X(BlendShape, "BlendShape")                                         \
    X(SkelAnimation, "SkelAnimation")                                   \
    X(SkelBindingAPI, "SkelBindingAPI")                                 \
    X(Skeleton, "Skeleton")                                             \
    X(SkelRoot, "SkelRoot")

// The list supplies the members, in list order: X(skelJoints, "skel:joints") becomes TfToken
// skelJoints{"skel:joints"};. It is separate from joints, which is plain "joints": the binding API
// uses the first name, skeletons and animations the second. The helper macro is undefined right
// after use so that it does not leak into files including this header.
struct UsdSkelTokensType {
#define USDCORE_SKEL_DECLARE_TOKEN(member, text) TfToken member{text};
    USDCORE_SKEL_TOKENS(USDCORE_SKEL_DECLARE_TOKEN)
#undef USDCORE_SKEL_DECLARE_TOKEN
};

// Carries no state of its own; the table is created when the arrow is first used, so including
// this header builds no tokens at program start.
struct UsdSkelTokensAccessor {
    const UsdSkelTokensType* operator->() const;
};
// Being inline, this is one object shared by all source files that include the header.
inline constexpr UsdSkelTokensAccessor UsdSkelTokens{};

}  // namespace usdcore
