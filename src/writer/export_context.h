#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "usd/sdf/path.h"
#include "usd/tf/token.h"
#include "usd/usdShade/material.h"
#include "usd/vt/array.h"
#include "writer/blend_shape_tokens.h"
#include "writer/core_names.h"
#include "writer/unique_file_names.h"

struct HostMotion;
struct HostNode;
struct HostSkeleton;

namespace exporter {

// Values of the hair shader; the settings file's "Hair" object overrides them.
struct HairMaterialSettings {
    float melanin_concentration = 0.01f;
    float base_color_weight = 0.8f;
    float diffuse_reflection_weight = 0.5f;
    bool connect_roughness_map = true;
    float specular_reflection_roughness = 0.3f;
    bool specular_reflection_anisotropic_roughness = true;
    float specular_reflection_azimuthal_roughness = 0.4f;
    float specular_reflection_shift = 10.0f;
};

// The tables the writers of one export hand to each other. There is one per export,
// owned by the root writer; the host's records stay put for the whole export, so their
// addresses identify them.
struct ExportContext {
    // One entry per host material, in table order; empty for a material that wrote nothing.
    std::vector<std::string> materialPathStrings;
    std::vector<SdfPath> materialPaths;
    // Every material prim the material writer defined.
    std::vector<UsdShadeMaterial> materials;
    std::unordered_map<const HostSkeleton*, VtArray<TfToken>> skeletonJointTokens;
    // Index i is joint i of the skeleton.
    std::unordered_map<const HostSkeleton*, std::vector<const HostNode*>> skeletonJointOrder;
    std::unordered_map<const HostMotion*, const HostSkeleton*> motionSkeletons;
    // The names that pair each skeleton's weight tracks with its meshes' targets.
    BlendShapeTokens blendShapeTokens;
    std::unordered_map<const HostMotion*, std::string> motionLayerPaths;
    // File names of the motion layers written in the "Motions" folder: two motions of one
    // name must not share a file.
    UniqueFileNames motionLayerNames;
    // The first motion variant layer made for a skeleton-root node.
    std::unordered_map<const HostNode*, std::string> nodeMotionLayerPaths;
    // Full paths of the layered export's sub-layer files, folded to lower case: two records
    // whose names give one file get files of their own.
    std::unordered_set<std::string> subLayerFiles;
    // Set when a sub-layer file could not be created or saved; the export then fails.
    bool subLayerFailed = false;
    float sssMdlSubsurfaceWeight = 0.1f;
    HairMaterialSettings hairSettings;
};

}  // namespace exporter
