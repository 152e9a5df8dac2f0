/*
 * Declares the fixed names that the material writers use for prims, shader inputs and values, as
 * tables of TfToken objects. Each name list is a macro that applies another macro, X, to its
 * entries. The table macro expands a list twice, once into token members and once into the
 * allTokens vector, so the two cannot drift apart. Code then reaches a name through one of the
 * accessors at the end, as in ShaderTokens->Shader, and a misspelt name fails to compile instead
 * of producing a wrong input.
 */
#pragma once

#include <vector>

#include "material/token_table.h"
#include "usd/tf/token.h"
#include "writer/core_names.h"

namespace exporter {

// The material writer's private token tables. Each holds its tokens as members and, in
// the same order, in `allTokens`.

#define EXPORTER_SHADER_TOKENS(X) X(Shader, "Shader")

// The MDL input names and values the shader writers share.
#define EXPORTER_MDL_INPUT_TOKENS(X)                                                          \
    X(enable_specular_transmission, "enable_specular_transmission")                           \
    X(specular_transmission_color_image, "specular_transmission_color_image")                 \
    X(specular_transmission_color, "specular_transmission_color")                             \
    X(specular_transmission_scattering_color, "specular_transmission_scattering_color")       \
    X(subsurface_weight, "subsurface_weight")                                                 \
    X(subsurface_transmission_color, "subsurface_transmission_color")                         \
    X(subsurface_transmission_color_image, "subsurface_transmission_color_image")             \
    X(subsurface_scattering_color, "subsurface_scattering_color")                             \
    X(subsurface_scale, "subsurface_scale")                                                   \
    X(enable_opacity_cutout, "enable_opacity_cutout")                                         \
    X(sourceAsset, "sourceAsset")                                                             \
    X(mdl, "mdl")                                                                             \
    X(thin_walled, "thin_walled")                                                             \
    X(out, "out")                                                                             \
    X(sRGB, "sRGB")                                                                           \
    X(raw, "raw")                                                                             \
    X(enable_opacity_texture, "enable_opacity_texture")                                       \
    X(blend_map_strength, "blend_map_strength")                                               \
    X(blend_map_mode, "blend_map_mode")                                                       \
    X(diffuse_color_constant, "diffuse_color_constant")                                       \
    X(diffuse_texture_strength, "diffuse_texture_strength")                                   \
    X(ao_to_diffuse, "ao_to_diffuse")                                                         \
    X(normal_map_strength, "normal_map_strength")                                             \
    X(flip_normal_y, "flip_normal_y")                                                         \
    X(emissive_color, "emissive_color")                                                       \
    X(emissive_map_strength, "emissive_map_strength")                                         \
    X(opacity_map_strength, "opacity_map_strength")                                           \
    X(opacity_threshold, "opacity_threshold")                                                 \
    X(opacity_multiplier, "opacity_multiplier")                                               \
    X(enable_opacity, "enable_opacity")                                                       \
    X(base_color, "base_color")                                                               \
    X(base_color_weight, "base_color_weight")                                                 \
    X(melanin_concentration, "melanin_concentration")                                         \
    X(diffuse_reflection_color, "diffuse_reflection_color")                                   \
    X(diffuse_reflection_weight, "diffuse_reflection_weight")                                 \
    X(diffuse_reflection_color_image, "diffuse_reflection_color_image")                       \
    X(diffuse_reflection_weight_image, "diffuse_reflection_weight_image")                     \
    X(specular_reflection_roughness, "specular_reflection_roughness")                         \
    X(specular_reflection_roughness_image, "specular_reflection_roughness_image")             \
    X(specular_reflection_roughness_image_alpha_mode,                                         \
      "specular_reflection_roughness_image_alpha_mode")                                       \
    X(specular_reflection_anisotropic_roughness, "specular_reflection_anisotropic_roughness") \
    X(specular_reflection_azimuthal_roughness, "specular_reflection_azimuthal_roughness")     \
    X(specular_reflection_azimuthal_roughness_image,                                          \
      "specular_reflection_azimuthal_roughness_image")                                        \
    X(specular_reflection_shift, "specular_reflection_shift")                                 \
    X(geometry_normal_image_flip_g_channel, "geometry_normal_image_flip_g_channel")           \
    X(geometry_normal_strength, "geometry_normal_strength")                                   \
    X(geometry_opacity, "geometry_opacity")                                                   \
    X(geometry_opacity_image, "geometry_opacity_image")                                       \
    X(geometry_opacity_image_alpha_mode, "geometry_opacity_image_alpha_mode")                 \
    X(emission_weight, "emission_weight")                                                     \
    X(reflection_roughness_texture_influence, "reflection_roughness_texture_influence")       \
    X(metallic_texture_influence, "metallic_texture_influence")                               \
    X(roughness_lerp, "roughness_lerp")                                                       \
    X(roughness_01, "roughness_01")                                                           \
    X(roughness_02, "roughness_02")

// The names of the UsdPreviewSurface network.
#define EXPORTER_PREVIEW_SURFACE_TOKENS(X)                \
    X(PreviewSurface, "PreviewSurface")                   \
    X(UsdPreviewSurface, "UsdPreviewSurface")             \
    X(file, "file")                                       \
    X(st, "st")                                           \
    X(r, "r")                                             \
    X(rgb, "rgb")                                         \
    X(result, "result")                                   \
    X(diffuseColor, "diffuseColor")                       \
    X(opacity, "opacity")                                 \
    X(opacityThreshold, "opacityThreshold")               \
    X(normal, "normal")                                   \
    X(metallic, "metallic")                               \
    X(roughness, "roughness")                             \
    X(stPrimvarName, "stPrimvarName")                     \
    X(varname, "varname")                                 \
    X(UsdPrimvarReader_float2, "UsdPrimvarReader_float2") \
    X(UsdUVTexture, "UsdUVTexture")                       \
    X(sourceColorSpace, "sourceColorSpace")               \
    X(sRGB, "sRGB")                                       \
    X(raw, "raw")

// The UV transform inputs, translate / scale / rotate per channel slot, then the UV set.
#define EXPORTER_TEXTURE_TRANSFORM_TOKENS(X)          \
    X(uv_translate, "uv_translate")                   \
    X(uv_scale, "uv_scale")                           \
    X(uv_rotate, "uv_rotate")                         \
    X(opacity_uv_translate, "opacity_uv_translate")   \
    X(opacity_uv_scale, "opacity_uv_scale")           \
    X(opacity_uv_rotate, "opacity_uv_rotate")         \
    X(normal_uv_translate, "normal_uv_translate")     \
    X(normal_uv_scale, "normal_uv_scale")             \
    X(normal_uv_rotate, "normal_uv_rotate")           \
    X(ao_uv_translate, "ao_uv_translate")             \
    X(ao_uv_scale, "ao_uv_scale")                     \
    X(ao_uv_rotate, "ao_uv_rotate")                   \
    X(metal_uv_translate, "metal_uv_translate")       \
    X(metal_uv_scale, "metal_uv_scale")               \
    X(metal_uv_rotate, "metal_uv_rotate")             \
    X(rough_uv_translate, "rough_uv_translate")       \
    X(rough_uv_scale, "rough_uv_scale")               \
    X(rough_uv_rotate, "rough_uv_rotate")             \
    X(emissive_uv_translate, "emissive_uv_translate") \
    X(emissive_uv_scale, "emissive_uv_scale")         \
    X(emissive_uv_rotate, "emissive_uv_rotate")       \
    X(blend_uv_translate, "blend_uv_translate")       \
    X(blend_uv_scale, "blend_uv_scale")               \
    X(blend_uv_rotate, "blend_uv_rotate")             \
    X(uv_space_index, "uv_space_index")

// First expansion of a list: the entry X(Shader, "Shader") becomes the member const TfToken
// Shader{"Shader"};. The first argument must be a valid C++ identifier and unique within its list,
// while the second is the text that ends up in the stage. Nothing forces the two to agree, so
// check both when adding an entry.
#define EXPORTER_DECLARE_TOKEN(member, text) const TfToken member{text};
// Second expansion: the text is dropped and the member name is listed, followed by a comma. The
// comma left after the last entry is allowed in a braced initializer, so the lists need no special
// last entry.
#define EXPORTER_LIST_TOKEN(member, text) member,

// Builds a struct from a name list. The vector must stay below the token members: default member
// initializers run in order of declaration, and the vector copies the tokens, so placed first it
// would read tokens that are not yet constructed. For the one-entry shader list the result is a
// member Shader and allTokens{Shader, }. The const members also mean that a table cannot be
// assigned to after construction. The macro ends without a semicolon, which its user supplies.
#define EXPORTER_DECLARE_TOKEN_TABLE(Type, TOKENS)                         \
    struct Type {                                                          \
        TOKENS(EXPORTER_DECLARE_TOKEN)                                     \
        const std::vector<TfToken> allTokens{TOKENS(EXPORTER_LIST_TOKEN)}; \
    }

// Its single token is the child name that WriteShaderNetwork appends to the material path. The MDL
// writers share that path whichever module is chosen, so renaming the token moves the shader prim
// for each of those choices.
EXPORTER_DECLARE_TOKEN_TABLE(ShaderTokensType, EXPORTER_SHADER_TOKENS);
// Input names stand here beside other words such as sourceAsset, mdl, out, sRGB and raw, so
// allTokens must not be taken for a list of inputs alone. The table is also not a full list of
// inputs: the character shader makes further tokens from the names in its own tables.
EXPORTER_DECLARE_TOKEN_TABLE(MdlInputTokensType, EXPORTER_MDL_INPUT_TOKENS);
// PreviewSurface and UsdPreviewSurface are not interchangeable: the first is the child prim name
// used by WriteShaderNetwork, the second the shader identifier defined by USD, like UsdUVTexture
// and UsdPrimvarReader_float2. The entries sRGB and raw repeat the MDL table; tokens with equal
// text compare equal, so it does not matter which table one comes from.
EXPORTER_DECLARE_TOKEN_TABLE(PreviewSurfaceTokensType, EXPORTER_PREVIEW_SURFACE_TOKENS);
// Order matters to code that works by position: group g has its translate, scale and rotate at 3g,
// 3g + 1 and 3g + 2. The normal group is g = 2, so normal_uv_scale is at index 7, and after eight
// groups uv_space_index is at 24. The groups are not numbered like the slots of the standard
// channel rows: emission is group 6 here but slot 7 there, and the blend map is group 7 but slot
// 8. A new group belongs before uv_space_index and moves its index.
EXPORTER_DECLARE_TOKEN_TABLE(TextureTransformTokensType, EXPORTER_TEXTURE_TRANSFORM_TOKENS);

#undef EXPORTER_DECLARE_TOKEN_TABLE
#undef EXPORTER_LIST_TOKEN
#undef EXPORTER_DECLARE_TOKEN

// The accessors are constexpr, while the tables behind them cannot be, since a TfToken is
// registered at run time. Being inline, each accessor is one object for the whole program, however
// many source files include this header. Members are reached with the arrow operator, as in
// PreviewSurfaceTokens->PreviewSurface.
inline constexpr TokenTableAccessor<ShaderTokensType> ShaderTokens{};
inline constexpr TokenTableAccessor<MdlInputTokensType> MdlInputTokens{};
inline constexpr TokenTableAccessor<PreviewSurfaceTokensType> PreviewSurfaceTokens{};
inline constexpr TokenTableAccessor<TextureTransformTokensType> TextureTransformTokens{};

}  // namespace exporter
