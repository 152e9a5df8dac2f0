#pragma once

#include <memory>

#include "host/material.h"
#include "usd/sdf/path.h"
#include "usd/usdShade/material.h"
#include "usd/usdShade/shader.h"
#include "writer/core_names.h"
#include "writer/export_context.h"
#include "writer/record_writer.h"

namespace exporter {

// Turns one host material into a material prim below the looks scope, with the shader
// network that the export's material mode and the material's kind select. A writer
// serves one material: built, used for one Write and destroyed.
//
// The shader writers are defined beside their tables, one file per shader family.
class MaterialStageWriter : public SpecStageWriter {
  public:
    explicit MaterialStageWriter(std::shared_ptr<StageWriterProxy> proxy);
    ~MaterialStageWriter() override;

    // `record` is a `const HostMaterial*`. The material's path, or the empty path (with
    // nothing registered or written) for a null record or a record without a name.
    SdfPath Write(const void* record, SdfPath parent) override;

    // The PBR module, the shader of mode 0 and the fallback of the other MDL modes.
    void WritePbrShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                        const HostMaterial* record, bool disableOpacityCutout);
    // The OmniPBR modules; nothing selects them.
    void WriteOmniPbrShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                            const HostMaterial* record);

    // The character modules; `omniFlavour` picks the variant of the skin and head kinds.
    void WriteCharacterShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                              const HostMaterial* record, bool omniFlavour);
    // The image and companion inputs of a standard channel; false (nothing written) when
    // the channel is not standard for the material's kind.
    bool WriteStandardTextureInput(const UsdShadeShader& shader, const HostTextureEntry* entry,
                                   const HostMaterial* record);
    // The kind's colour, opacity and parameter-table inputs, then its subsurface inputs.
    void WriteCharacterParameters(const UsdShadeShader& shader, const HostMaterial* record);
    void WriteSubsurfaceInputs(const UsdShadeShader& shader, const HostMaterial* record);

    void WriteOmniSurfaceShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                                const HostMaterial* record);

    void WriteOmniHairShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                             const HostMaterial* record);
    // True when it wrote an image input.
    bool WriteOmniHairTexture(const UsdShadeShader& shader, const HostTextureEntry* entry,
                              const HostMaterial* record);

    // Shaders without inputs: everything lives in the module. Only the cornea is selected.
    void WriteEyeCorneaShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                              const HostMaterial* record);
    void WriteEyeOcclusionShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                                 const HostMaterial* record);
    void WriteTearlineShader(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                             const HostMaterial* record);

    // The UsdPreviewSurface shader at `shaderPath` and its texture readers below
    // `materialPath`.
    void WritePreviewSurface(const SdfPath& shaderPath, const UsdShadeMaterial& material,
                             const HostMaterial* record, const SdfPath& materialPath);

  private:
    UsdStageRefPtr Stage() const { return proxy->GetStage(); }
    ExportContext& Context() const { return proxy->GetExportContext(); }
    void WriteShaderNetwork(const UsdShadeMaterial& material, const HostMaterial* record,
                            const SdfPath& materialPath);
};

}  // namespace exporter
