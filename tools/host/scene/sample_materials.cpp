/*
 * Adds five materials to the sample scene, each built by its own function, which creates it
 * through the builder and then fills the returned model in place. Texture makes the image entries
 * and Slot reaches the per-channel settings that go with them. Shader parameters are identified
 * purely by position, so their order must not change. Some kinds and channels are given as bare
 * numbers that have no entry in the name tables.
 */
#include "host/scene/sample_parts.h"

namespace hostscene::sample {

namespace {

using Channel = HostTextureChannel;

// uvSet names the mesh UV set the image is mapped with: the cloth passes 1, the front projection
// on the body, and the others keep 0.
TextureModel Texture(const char* name, const char* file, Channel channel, uint32_t uvSet = 0) {
    return TextureModel{Name(name), Name(file), uvSet, channel};
}

// Returns a reference, so the callers' assignments change the material itself.
MaterialSlotModel& Slot(MaterialModel& material, HostChannelSlot slot) {
    return material.slots[HostSlotIndex(slot)];
}

void AddSkin(SceneBuilder& b) {
    MaterialModel& skin = b.Material(b.AddMaterial("Skin", HostMaterialKind::Skin));
    // Channel 52 at the end has no name in TextureChannelNames, so a lookup there gives nullopt.
    skin.textures = {
        Texture("SkinDiffuse", "textures/skin_diffuse.png", Channel::Diffuse),
        Texture("SkinNormal", "textures/skin_normal.png", Channel::Normal),
        Texture("SkinRoughness", "textures/skin_roughness.png", Channel::Roughness),
        Texture("SkinCavity", "textures/skin_cavity.png", Channel::AmbientOcclusion),
        Texture("SkinDetail", "textures/skin_detail.png", static_cast<Channel>(52)),
    };
    // The Skin kind's twenty parameters, by position.
    for (float value : {1.0f, 1.0f, 0.0f, 20.0f, 0.5f, 0.0f, 0.54f, 1.0f, 1.0f, 1.0f,
                        1.0f, 1.0f, 0.0f, 0.5f,  0.0f, 0.5f, 0.5f,  0.5f, 0.5f, 0.6f}) {
        // A parameter is four floats; a scalar takes the first and leaves the others 0.
        skin.parameters.push_back({value, 0, 0, 0});
    }
    skin.diffuseColor = {0.9f, 0.72f, 0.62f};
    skin.transmissionColor = {0.8f, 0.3f, 0.2f};
    skin.subsurfaceScale = 1.0f;
    skin.roughnessLobes = {0.45f, 0.6f, 0.3f};
    // Colour images are normally sRGB-encoded, while normal and roughness maps hold plain data, so
    // only the diffuse slot gets this flag.
    Slot(skin, HostChannelSlot::Diffuse).srgb = 1;
    Slot(skin, HostChannelSlot::Normal).strength = 0.8f;
}

void AddCloth(SceneBuilder& b) {
    // Kind 0 has no entry in MaterialKindNames either.
    MaterialModel& cloth = b.Material(b.AddMaterial("Cloth", HostMaterialKind{0}));
    cloth.textures = {
        Texture("ClothDiffuse", "textures/cloth_diffuse.png", Channel::Diffuse, 1),
        Texture("ClothNormal", "textures/cloth_normal.png", Channel::Normal, 1),
        Texture("ClothMetallic", "textures/cloth_metallic.png", Channel::Metallic, 1),
        Texture("ClothRoughness", "textures/cloth_roughness.png", Channel::Roughness, 1),
        Texture("ClothOcclusion", "textures/cloth_ao.png", Channel::AmbientOcclusion, 1),
    };
    cloth.diffuseColor = {0.2f, 0.25f, 0.45f};
    cloth.uvSpaceIndex = 1;
    for (HostChannelSlot slot :
         {HostChannelSlot::Diffuse, HostChannelSlot::Normal, HostChannelSlot::Metallic,
          HostChannelSlot::Roughness, HostChannelSlot::AmbientOcclusion}) {
        // One transform for all five textured slots keeps the maps lined up with each other.
        Slot(cloth, slot).uvTransform = {0, 0, 2, 2};
        Slot(cloth, slot).uvRotation = 15;
    }
    Slot(cloth, HostChannelSlot::Diffuse).srgb = 1;
    // The colour fades to red and back over the shot.
    cloth.keyFrames = {0, 15, 29};
    // Key i of each list belongs to keyFrames[i], so the three lists must stay equally long. Frame
    // 15 has the red at strength 0.8, and the outer keys repeat the static diffuseColor.
    cloth.diffuseColorKeys = {{0.2f, 0.25f, 0.45f}, {0.6f, 0.15f, 0.15f}, {0.2f, 0.25f, 0.45f}};
    cloth.diffuseStrengthKeys = {1.0f, 0.8f, 1.0f};
}

void AddHair(SceneBuilder& b) {
    MaterialModel& hair = b.Material(b.AddMaterial("Hair", HostMaterialKind::Hair));
    hair.textures = {
        Texture("HairDiffuse", "textures/hair_diffuse.png", Channel::Diffuse),
        Texture("HairOpacity", "textures/hair_opacity.png", Channel::Opacity),
        Texture("HairNormal", "textures/hair_normal.png", Channel::Normal),
    };
    hair.diffuseColor = {0.25f, 0.16f, 0.1f};
    hair.opacity = 0.95f;
    hair.flipNormalY = 1;
    Slot(hair, HostChannelSlot::Diffuse).srgb = 1;
    Slot(hair, HostChannelSlot::Opacity).strength = 0.9f;
}

void AddEye(SceneBuilder& b) {
    MaterialModel& eye = b.Material(b.AddMaterial("EyeLeft", HostMaterialKind::Eye));
    eye.textures = {
        Texture("EyeSclera", "textures/eye_sclera.png", Channel::Diffuse),
        Texture("EyeIris", "textures/eye_iris.png", static_cast<Channel>(53)),
    };
    // The Eye kind's 23 parameters; positions 5, 11, 12 and 15 are colours.
    for (float value : {0.5f, 0.1f, 0.5f,  0.8f, 1.0f,  0.0f, 0.6f, 0.1f, 1.0f, 0.9f, 1.4f, 0.0f,
                        0.0f, 1.0f, 0.16f, 0.0f, 0.03f, 0.5f, 1.0f, 0.2f, 0.5f, 1.0f, 0.5f}) {
        eye.parameters.push_back({value, 0, 0, 0});
    }
    // The loop left 0 at these four positions. It must run first, since the indexing needs the
    // entries to exist.
    eye.parameters[5] = {0.2f, 0.1f, 0.1f, 0};
    eye.parameters[11] = {0.5f, 0.5f, 0.5f, 0};
    eye.parameters[12] = {0.3f, 0.45f, 0.6f, 0};
    eye.parameters[15] = {0.2f, 0.4f, 0.6f, 0};
    Slot(eye, HostChannelSlot::Diffuse).srgb = 1;
}

void AddCornea(SceneBuilder& b) {
    MaterialModel& cornea = b.Material(b.AddMaterial("Cornea", HostMaterialKind::Cornea));
    cornea.textures = {Texture("CorneaNormal", "textures/cornea_normal.png", Channel::Normal)};
    // A low opacity keeps the cornea mostly see-through.
    cornea.opacity = 0.2f;
    cornea.diffuseColor = {1, 1, 1};
}

}  // namespace

// The body mesh from AddCharacter refers only to the skin and the cloth; the hair, eye and cornea
// are not assigned to it.
void AddMaterials(SceneBuilder& b) {
    AddSkin(b);
    AddCloth(b);
    AddHair(b);
    AddEye(b);
    AddCornea(b);
}

}  // namespace hostscene::sample
