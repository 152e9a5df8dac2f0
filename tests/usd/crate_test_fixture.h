#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "core_test_files.h"
#include "support/usd_check.h"
#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"

namespace usdcore_test {

using namespace usdcore;

// The bytes of value data in a crate file: everything between the 88-byte header and
// TOKENS, the first section.
inline size_t CrateValueDataSize(const std::string& file) {
    uint64_t tocOffset = 0, tokensStart = 0;
    if (file.size() < 88) return 0;
    std::memcpy(&tocOffset, file.data() + 16, 8);
    if (tocOffset + 8 + 32 > file.size()) return 0;
    std::memcpy(&tokensStart, file.data() + tocOffset + 8 + 16, 8);
    return tokensStart - 88;
}

// Builds a layer spec by spec, writes it as crate and checks it with real USD.
class CrateLayerTest : public ::testing::Test {
  protected:
    SdfPath Prim(const std::string& path, const char* typeName = "") {
        const SdfPath primPath(path);
        EXPECT_NE(layer->CreatePrimSpec(primPath, SdfSpecifier::Def, TfToken(typeName)), nullptr)
            << path;
        return primPath;
    }
    // A varying, non-custom attribute; `value` becomes its default.
    SdfPath Attr(const std::string& path, const char* typeName, VtValue value = VtValue()) {
        const SdfPath attrPath(path);
        EXPECT_NE(layer->CreatePropertySpec(attrPath, SdfSpecType::Attribute), nullptr) << path;
        Set(attrPath, SdfFieldKeys().custom, VtValue(false));
        Set(attrPath, SdfFieldKeys().typeName, VtValue(TfToken(typeName)));
        Set(attrPath, SdfFieldKeys().variability, VtValue(SdfVariability::Varying));
        if (!value.IsEmpty()) Set(attrPath, SdfFieldKeys().default_, std::move(value));
        return attrPath;
    }
    SdfPath Rel(const std::string& path, SdfPathListOp targets) {
        const SdfPath relPath(path);
        EXPECT_NE(layer->CreatePropertySpec(relPath, SdfSpecType::Relationship), nullptr) << path;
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

    std::string Crate() const {
        std::string bytes, error;
        EXPECT_TRUE(SdfWriteCrateLayer(*layer, &bytes, &error)) << error;
        return bytes;
    }

    // Real USD must read the crate file without a warning and exactly as it reads the same
    // layer written as text.
    void ExpectCrateReadsAsText() {
        std::string text, error;
        ASSERT_TRUE(SdfWriteTextLayer(*layer, &text, &error)) << error;
        const std::string crateFile = folder.Write("layer.usdc", Crate());
        const std::string textFile = folder.Write("layer.usda", text);
        const test_support::UsdCheckResult fromCrate =
            test_support::RunUsdCheck(crateFile, {"--strict"});
        const test_support::UsdCheckResult fromText = test_support::RunUsdCheck(textFile);
        ASSERT_EQ(fromText.status, 0) << fromText.errors;
        EXPECT_EQ(fromCrate.status, 0) << fromCrate.errors;
        EXPECT_EQ(fromCrate.output, fromText.output);
    }

    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous();
    ScratchFolder folder;
};

}  // namespace usdcore_test
