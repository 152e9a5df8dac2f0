#pragma once

#include <gtest/gtest.h>

#include <string>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"

namespace usdcore::test {

// Builds a layer spec by spec and writes it as text.
class TextLayerTest : public ::testing::Test {
  protected:
    SdfPath Prim(const std::string& path, const char* typeName = "",
                 SdfSpecifier specifier = SdfSpecifier::Def) {
        const SdfPath primPath(path);
        EXPECT_NE(layer->CreatePrimSpec(primPath, specifier, TfToken(typeName)), nullptr) << path;
        return primPath;
    }

    // A varying, non-custom attribute, as schemas make them; `value` becomes its default.
    SdfPath Attr(const std::string& path, const char* typeName, VtValue value = VtValue()) {
        const SdfPath attrPath(path);
        EXPECT_NE(layer->CreatePropertySpec(attrPath, SdfSpecType::Attribute), nullptr) << path;
        Set(attrPath, SdfFieldKeys().typeName, VtValue(TfToken(typeName)));
        Set(attrPath, SdfFieldKeys().custom, VtValue(false));
        Set(attrPath, SdfFieldKeys().variability, VtValue(SdfVariability::Varying));
        if (!value.IsEmpty()) Set(attrPath, SdfFieldKeys().default_, value);
        return attrPath;
    }

    // A uniform, non-custom relationship with the given targets.
    SdfPath Rel(const std::string& path, SdfPathListOp targets) {
        const SdfPath relPath(path);
        EXPECT_NE(layer->CreatePropertySpec(relPath, SdfSpecType::Relationship), nullptr) << path;
        Set(relPath, SdfFieldKeys().custom, VtValue(false));
        Set(relPath, SdfFieldKeys().variability, VtValue(SdfVariability::Uniform));
        Set(relPath, SdfFieldKeys().targetPaths, VtValue(std::move(targets)));
        return relPath;
    }

    void Set(const SdfPath& path, const TfToken& key, VtValue value) {
        EXPECT_TRUE(layer->SetField(path, key, std::move(value))) << path.GetString();
    }
    void Set(const SdfPath& path, const char* key, VtValue value) {
        Set(path, TfToken(key), std::move(value));
    }
    void SetLayer(const char* key, VtValue value) {
        Set(SdfPath::AbsoluteRootPath(), key, std::move(value));
    }

    std::string Text() {
        std::string text, error;
        EXPECT_TRUE(SdfWriteTextLayer(*layer, &text, &error)) << error;
        return text;
    }

    // The text of a layer holding only `body` lines inside a typeless root prim "P".
    static std::string InPrim(const std::string& body) {
        return "#usda 1.0\n\ndef \"P\"\n{\n" + body + "}\n\n";
    }

    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous();
};

}  // namespace usdcore::test
