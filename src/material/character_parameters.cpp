/*
 * Writes the character-specific shader inputs of a material, driven by tables indexed by material
 * kind. Each kind's list maps a position in the host's parameter array to an input name and a
 * conversion; GetKindParameterName resolves one position, and WriteParameter creates the input
 * with the matching type and value. WriteCharacterParameters runs the diffuse colour, opacity,
 * table and subsurface steps, each gated by its own test on the kind, so a kind in none of the
 * sets gets nothing here.
 */
#include "material/character_parameters.h"

#include "host/counted_array.h"
#include "material/material_stage_writer.h"
#include "material/material_tokens.h"
#include "material/shared_material_inputs.h"
#include "material/texture_channel_rows.h"
#include "usd/gf/vec.h"

namespace exporter {
namespace {

using enum ParameterKind;
// The null name keeps a position occupied: GetKindParameterName returns an empty string for it and
// no input is written, while later entries keep their index.
constexpr KindParameter kEmpty{nullptr};

// The parameter lists are the contract with the host's parameter arrays: position i of a
// list reads parameters[i] of a material of that kind. Keep every position, empty ones
// included.
constexpr KindParameter kSkinTransmissiveParameters[] = {
    {"BaseColorMap_Brightness"},                // 0
    {"BaseColorMap_Saturation"},                // 1
    {"ao_to_diffuse"},                          // 2
    {"Flip_MicroNormal_Y", BoolIfNegative},     // 3
    {"MicroNormal_Tiling"},                     // 4
    {"MicroNormal_Strength"},                   // 5
    {"specular_reflection_weight"},             // 6
    {"Micro_Roughness_Scale", MinusOffset},     // 7
    {"R_Channel_Roughness_Scale"},              // 8
    {"G_Channel_Roughness_Scale"},              // 9
    {"B_Channel_Roughness_Scale"},              // 10
    {"A_Channel_Roughness_Scale"},              // 11
    {"Unmasked_Roughness_Scale"},               // 12
    kEmpty,                                     // 13
    {"R_Channel_Scatter_Scale", UpperQuarter},  // 14
    {"G_Channel_Scatter_Scale", UpperQuarter},  // 15
    {"B_Channel_Scatter_Scale", UpperQuarter},  // 16
    {"A_Channel_Scatter_Scale", UpperQuarter},  // 17
    {"Unmasked_Scatter_Scale", UpperQuarter},   // 18
};

// These are the names of the kind 2 list without ao_to_diffuse, but at other positions:
// specular_reflection_weight is 6 there and 13 here. An index is therefore only meaningful
// together with its kind.
constexpr KindParameter kSkinParameters[] = {
    {"BaseColorMap_Brightness"},                // 0
    {"BaseColorMap_Saturation"},                // 1
    {"Flip_MicroNormal_Y", BoolIfNegative},     // 2
    {"MicroNormal_Tiling"},                     // 3
    {"MicroNormal_Strength"},                   // 4
    kEmpty,                                     // 5
    {"Micro_Roughness_Scale", MinusOffset},     // 6
    {"R_Channel_Roughness_Scale"},              // 7
    {"G_Channel_Roughness_Scale"},              // 8
    {"B_Channel_Roughness_Scale"},              // 9
    {"A_Channel_Roughness_Scale"},              // 10
    {"Unmasked_Roughness_Scale"},               // 11
    kEmpty,                                     // 12
    {"specular_reflection_weight"},             // 13
    kEmpty,                                     // 14
    {"R_Channel_Scatter_Scale", UpperQuarter},  // 15
    {"G_Channel_Scatter_Scale", UpperQuarter},  // 16
    {"B_Channel_Scatter_Scale", UpperQuarter},  // 17
    {"A_Channel_Scatter_Scale", UpperQuarter},  // 18
    {"Unmasked_Scatter_Scale", UpperQuarter},   // 19
};

// The region entries come in two runs in the same order, with each scatter scale 17 positions
// after its roughness scale: Nose is 9 and 26, Unmasked is 19 and 36. An insertion between the
// runs breaks that spacing and shifts every later parameter.
constexpr KindParameter kHeadParameters[] = {
    {"BaseColor_Blend2_Strength"},             // 0
    {"NormalMap_Blend_Strength"},              // 1
    {"BaseColorMap_Brightness"},               // 2
    {"BaseColorMap_Saturation"},               // 3
    {"Flip_MicroNormal_Y", BoolIfNegative},    // 4
    {"MicroNormal_Tiling"},                    // 5
    {"MicroNormal_Strength"},                  // 6
    kEmpty,                                    // 7
    {"Micro_Roughness_Scale", MinusOffset},    // 8
    {"Nose_Roughness_Scale"},                  // 9
    {"Mouth_Roughness_Scale"},                 // 10
    {"UpperLid_Roughness_Scale"},              // 11
    {"InnerLid_Roughness_Scale"},              // 12
    {"Ear_Roughness_Scale"},                   // 13
    {"Neck_Roughness_Scale"},                  // 14
    {"Cheek_Roughness_Scale"},                 // 15
    {"Forehead_Roughness_Scale"},              // 16
    {"UpperLip_Roughness_Scale"},              // 17
    {"Chin_Roughness_Scale"},                  // 18
    {"Unmasked_Roughness_Scale"},              // 19
    kEmpty,                                    // 20
    {"specular_reflection_weight"},            // 21
    kEmpty,                                    // 22
    kEmpty,                                    // 23
    kEmpty,                                    // 24
    kEmpty,                                    // 25
    {"Nose_Scatter_Scale", UpperQuarter},      // 26
    {"Mouth_Scatter_Scale", UpperQuarter},     // 27
    {"UpperLid_Scatter_Scale", UpperQuarter},  // 28
    {"InnerLid_Scatter_Scale", UpperQuarter},  // 29
    {"Ear_Scatter_Scale", UpperQuarter},       // 30
    {"Neck_Scatter_Scale", UpperQuarter},      // 31
    {"Cheek_Scatter_Scale", UpperQuarter},     // 32
    {"Forehead_Scatter_Scale", UpperQuarter},  // 33
    {"UpperLip_Scatter_Scale", UpperQuarter},  // 34
    {"Chin_Scatter_Scale", UpperQuarter},      // 35
    {"Unmasked_Scatter_Scale", UpperQuarter},  // 36
};

// The Color entries 5, 11, 12 and 15 take three floats from their one parameter, so a colour still
// uses a single position in the list.
constexpr KindParameter kEyeParameters[] = {
    {"BlendMap2_Strength"},                // 0
    {"Shadow_Radius"},                     // 1
    {"Shadow_Hardness"},                   // 2
    {"Specular_Scale"},                    // 3
    {"Is_Left_Eye", BoolIfPositive},       // 4
    {"Eye_Corner_Darkness_Color", Color},  // 5
    {"Iris_Depth_Scale"},                  // 6
    {"Iris_Roughness"},                    // 7
    {"Iris_Color_Brightness"},             // 8
    {"Pupil_Scale"},                       // 9
    {"IoR"},                               // 10
    {"Iris_Cloudy_Color", Color},          // 11
    {"Iris_Inner_Color", Color},           // 12
    {"Iris_Inner_Scale"},                  // 13
    {"Iris_UV_Radius"},                    // 14
    {"Iris_Color", Color},                 // 15
    {"Limbus_UV_Width_Color"},             // 16: a plain float despite its name
    {"Limbus_Dark_Scale"},                 // 17
    {"ScleraBrightness"},                  // 18
    {"Sclera_Roughness"},                  // 19
    {"Sclera_Flatten_Normal"},             // 20
    {"Sclera_Normal_UV_Scale"},            // 21
    {"Sclera_UV_Radius"},                  // 22
};

// Index 11 has a name, so it is written as an input like its neighbours; only a null name
// suppresses one. This kind is in neither the diffuse nor the subsurface set, so the list is all
// it gets here.
constexpr KindParameter kEyeOcclusionParameters[] = {
    {"Display_Blur_Range", BoolIfPositive},  // 0
    {"Blur_Strength"},                       // 1
    {"Expand"},                              // 2
    {"Top_Blur_Range"},                      // 3
    {"Top_Blur_Contrast"},                   // 4
    {"Bottom_Blur_Range"},                   // 5
    {"Bottom_Blur_Contrast"},                // 6
    {"Outer_Corner_Blur_Range"},             // 7
    {"Outer_Corner_Blur_Contrast"},          // 8
    {"Tear_Duct_Position"},                  // 9
    {"Tear_Duct_Contrast"},                  // 10
    {"padding"},                             // 11
    {"Shadow_Color", Color},                 // 12
    {"Shadow_Strength"},                     // 13
    {"Shadow_Top"},                          // 14
    {"Shadow_Top_Range"},                    // 15
    {"Shadow_Top_Arc"},                      // 16
    {"Shadow_Bottom"},                       // 17
    {"Shadow_Bottom_Range"},                 // 18
    {"Shadow_Bottom_Arc"},                   // 19
    {"Shadow_Inner_Corner"},                 // 20
    {"Shadow_Inner_Corner_Range"},           // 21
    {"Tear_Duct_Shadow_Offset"},             // 22
    {"Shadow_Outer_Corner"},                 // 23
    {"Shadow_Outer_Corner_Range"},           // 24
    {"OpacityForBlink"},                     // 25
    {"Shadow2_Color", Color},                // 26
    {"Shadow2_Strength"},                    // 27
    {"Shadow2_Top"},                         // 28
    {"Shadow2_Top_Range"},                   // 29
    {"Depth_Offset"},                        // 30
    {"Fade_Distance"},                       // 31
    {"Top_Offset"},                          // 32
    {"Bottom_Offset"},                       // 33
    {"Inner_Corner_Offset"},                 // 34
    {"Outer_Corner_Offset"},                 // 35
};

// No entry asks for a conversion, and as with kind 7 these parameters are all that kind 8 gets
// here.
constexpr KindParameter kTearlineParameters[] = {
    {"Depth_Offset"},     // 0
    {"Detail_Amount"},    // 1
    {"Detail_Scale_U"},   // 2
    {"Detail_Scale_V"},   // 3
    {"Edge_Fadeout"},     // 4
    {"Roughness"},        // 5
    {"OpacityForBlink"},  // 6
};

// The two flags test opposite signs: -1 makes Flip_MicroNormal_Y true and Is_Upper_Teeth false, 1
// does the reverse, and 0 makes both false.
constexpr KindParameter kTeethParameters[] = {
    {"Flip_MicroNormal_Y", BoolIfNegative},  // 0
    {"Teeth_MicroNormal_Tiling"},            // 1
    {"Teeth_MicroNormal_Strength"},          // 2
    {"MicroNormal_Tiling"},                  // 3
    {"MicroNormal_Strength"},                // 4
    {"Teeth_Edge_Color", Color},             // 5
    {"Is_Upper_Teeth", BoolIfPositive},      // 6
    {"Teeth_Brightness"},                    // 7
    {"Teeth_Desaturation"},                  // 8
    {"Brightness"},                          // 9
    {"Desaturation"},                        // 10
    {"Front_Roughness"},                     // 11
    {"Front_Specular"},                      // 12
    {"Front_AO"},                            // 13
    {"Back_AO"},                             // 14
    {"Back_Roughness"},                      // 15
    {"Back_Specular"},                       // 16
    {"Scatter"},                             // 17
    {"Teeth_Scatter"},                       // 18
};

// The names resemble the teeth list but the order differs: Front_AO and Back_AO are 9 and 10 here,
// 13 and 14 there.
constexpr KindParameter kTongueParameters[] = {
    {"Flip_MicroNormal_Y", BoolIfNegative},  // 0
    {"MicroNormal_Tiling"},                  // 1
    {"MicroNormal_Strength"},                // 2
    {"Brightness"},                          // 3
    {"Desaturation"},                        // 4
    {"Front_Roughness"},                     // 5
    {"Front_Specular"},                      // 6
    {"Back_Roughness"},                      // 7
    {"Back_Specular"},                       // 8
    {"Front_AO"},                            // 9
    {"Back_AO"},                             // 10
    {"Scatter"},                             // 11
};

// The span only views a list; the lists are constexpr arrays at namespace scope, so it stays valid
// for the whole run.
struct KindParameterListRow {
    uint32_t kind;
    std::span<const KindParameter> list;
};

// A kind needs a row here and a place in kParameterKinds before its parameters are written. With
// only the row, WriteCharacterParameters skips the loop; with only the set, every name comes back
// empty. Both now hold the same eight kinds.
constexpr KindParameterListRow kKindParameterLists[] = {
    {2, kSkinTransmissiveParameters},
    {3, kSkinParameters},
    {4, kHeadParameters},
    {6, kEyeParameters},
    {7, kEyeOcclusionParameters},
    {8, kTearlineParameters},
    {9, kTeethParameters},
    {10, kTongueParameters},
};

// The kinds that get a diffuse colour, parameters and subsurface inputs here.
constexpr KindSet kDiffuseColorKinds = Kinds({2, 3, 4, 9, 10});
constexpr KindSet kParameterKinds = Kinds({2, 3, 4, 6, 7, 8, 9, 10});
// This is the diffuse set plus kind 6, which gets a subsurface scale but no diffuse colour input
// from this code.
constexpr KindSet kSubsurfaceKinds = Kinds({2, 3, 4, 6, 9, 10});
constexpr KindSet kRoughnessLobeKinds = Kinds({2, 3, 4});
constexpr uint32_t kSkinTransmissiveKind = 2;

// Together these map 0 to 0.75, 0.5 to 0.875 and 1 to 1, so an input between 0 and 1 lands in the
// top quarter of that range.
constexpr float kUpperQuarterScale = 0.25f;
constexpr float kUpperQuarterOffset = 0.75f;
constexpr float kRoughnessOffset = 0.04f;

// A set equal to kAllKinds matches no kind here, so a set has to list its kinds explicitly to
// switch a step on.
bool InSet(KindSet set, uint32_t kind) { return set != kAllKinds && KindSetHolds(set, kind); }

// Reads three consecutive floats, so the pointer must have at least that many behind it.
GfVec3f ColorOf(const float* rgb) { return GfVec3f(rgb[0], rgb[1], rgb[2]); }

// The first flag that is set decides the input's type: the two bool tests, then colour, then
// float. GetKindParameterName sets at most one flag on a fresh conversion, so the order matters
// only if a caller combines them.
void WriteParameter(const UsdShadeShader& shader, const std::string& name,
                    const ParameterConversion& conversion, const float* value) {
    const TfToken token(name);
    // Both bool tests are strict, so a value of exactly 0 gives false either way.
    if (conversion.boolIfPositive) {
        shader.CreateInput(token, SdfValueTypeNames->Bool).Set(value[0] > 0.0f);
    } else if (conversion.boolIfNegative) {
        shader.CreateInput(token, SdfValueTypeNames->Bool).Set(value[0] < 0.0f);
    } else if (conversion.color) {
        shader.CreateInput(token, SdfValueTypeNames->Color3f).Set(ColorOf(value));
    } else {
        // Without a flag the value passes through unchanged. A Micro_Roughness_Scale of 0.5 is
        // written as 0.46, and an R_Channel_Scatter_Scale of 0.5 as 0.875.
        float converted = value[0];
        if (conversion.upperQuarter)
            converted = value[0] * kUpperQuarterScale + kUpperQuarterOffset;
        else if (conversion.minusOffset)
            converted = value[0] - kRoughnessOffset;
        shader.CreateInput(token, SdfValueTypeNames->Float).Set(converted);
    }
}

}  // namespace

std::span<const KindParameter> KindParameterList(uint32_t kind) {
    for (const KindParameterListRow& row : kKindParameterLists)
        if (row.kind == kind) return row.list;
    // A kind without a row, such as 5, gives an empty span, which GetKindParameterName handles
    // like an index past the end.
    return {};
}

// Flags are only ever set here, never cleared, so the caller has to pass a fresh conversion. When
// the result is the empty string, the conversion is left as it was.
std::string GetKindParameterName(unsigned index, uint32_t kind, ParameterConversion& conversion) {
    const std::span<const KindParameter> list = KindParameterList(kind);
    // The bounds test has to come first, and the null test keeps a std::string from being built
    // from a null pointer. For kind 2, index 13 is an empty entry and 19 is past the end; both
    // return "".
    if (index >= list.size() || list[index].name == nullptr) return "";
    switch (list[index].conversion) {
        // With no flag set, WriteParameter falls through to its float branch.
        case Float:
            break;
        case BoolIfPositive:
            conversion.boolIfPositive = true;
            break;
        case Color:
            conversion.color = true;
            break;
        case UpperQuarter:
            conversion.upperQuarter = true;
            break;
        case BoolIfNegative:
            conversion.boolIfNegative = true;
            break;
        case MinusOffset:
            conversion.minusOffset = true;
            break;
    }
    return list[index].name;
}

// The steps are independent of each other. Kind 3 gets diffuse colour, parameters and subsurface
// inputs, kind 2 gets opacity as well, and kind 7 gets its parameters alone.
void MaterialStageWriter::WriteCharacterParameters(const UsdShadeShader& shader,
                                                   const HostMaterial* record) {
    const MdlInputTokensType& tokens = *MdlInputTokens;
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    if (InSet(kDiffuseColorKinds, kind)) {
        UsdShadeInput diffuse =
            shader.CreateInput(tokens.diffuse_color_constant, SdfValueTypeNames->Color3f);
        diffuse.Set(ColorOf(record->diffuseColor));
        // Called after the constant colour is set, on the same input and with the same record.
        SetDiffuseColorSamples(diffuse, record);
    }
    if (kind == kSkinTransmissiveKind)
        shader.CreateInput(tokens.geometry_opacity, SdfValueTypeNames->Float)
            .Set(record->opacity[0]);
    if (InSet(kParameterKinds, kind)) {
        const auto parameters = HostArray(record->parameters, record->parameterCount);
        // The shorter of the record's array and the kind's list decides how much is written. For
        // kind 8, which has 7 names, a record with 9 parameters yields 7 inputs and one with 4
        // yields 4.
        for (unsigned i = 0; i < parameters.size(); ++i) {
            // Declared inside the loop so that each parameter starts without flags. If it outlived
            // a pass, the bool flag from Is_Left_Eye at index 4 of kind 6 would turn the colour at
            // index 5 into a bool.
            ParameterConversion conversion;
            const std::string name = GetKindParameterName(i, kind, conversion);
            if (!name.empty()) WriteParameter(shader, name, conversion, parameters[i].value);
        }
    }
    if (InSet(kSubsurfaceKinds, kind)) WriteSubsurfaceInputs(shader, record);
}

void MaterialStageWriter::WriteSubsurfaceInputs(const UsdShadeShader& shader,
                                                const HostMaterial* record) {
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    // The caller has already tested this, but the repeated test makes a direct call with another
    // kind write nothing.
    if (!InSet(kSubsurfaceKinds, kind)) return;
    const MdlInputTokensType& tokens = *MdlInputTokens;
    if (kind == kSkinTransmissiveKind) {
        shader.CreateInput(tokens.enable_specular_transmission, SdfValueTypeNames->Bool).Set(true);
        // The weight is taken from Context(), not from the record, unlike the colours around it.
        shader.CreateInput(tokens.subsurface_weight, SdfValueTypeNames->Float)
            .Set(Context().sssMdlSubsurfaceWeight);
        // The record has one transmission colour, and it feeds both the subsurface and the
        // specular input, so the two start out equal.
        shader.CreateInput(tokens.subsurface_transmission_color, SdfValueTypeNames->Color3f)
            .Set(ColorOf(record->transmissionColor));
        shader.CreateInput(tokens.specular_transmission_color, SdfValueTypeNames->Color3f)
            .Set(ColorOf(record->transmissionColor));
        UsdShadeInput scattering =
            shader.CreateInput(tokens.subsurface_scattering_color, SdfValueTypeNames->Color3f);
        // The scattering colour follows the diffuse colour, not the transmission colour, and goes
        // through SetDiffuseColorSamples just as diffuse_color_constant does.
        scattering.Set(ColorOf(record->diffuseColor));
        SetDiffuseColorSamples(scattering, record);
    }
    if (InSet(kRoughnessLobeKinds, kind)) {
        // The first two elements are the roughness inputs and the third is the lerp value, so
        // their order in roughnessLobes matters.
        shader.CreateInput(tokens.roughness_01, SdfValueTypeNames->Float)
            .Set(record->roughnessLobes[0]);
        shader.CreateInput(tokens.roughness_02, SdfValueTypeNames->Float)
            .Set(record->roughnessLobes[1]);
        shader.CreateInput(tokens.roughness_lerp, SdfValueTypeNames->Float)
            .Set(record->roughnessLobes[2]);
    }
    // Every kind that passes the test at the top gets this input, and for kinds 6, 9 and 10 it is
    // the only one written here. Only the first element of subsurfaceScale is used.
    shader.CreateInput(tokens.subsurface_scale, SdfValueTypeNames->Float)
        .Set(record->subsurfaceScale[0] * kSubsurfaceScaleFactor);
}

}  // namespace exporter
