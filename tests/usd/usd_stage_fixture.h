#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usd/sdf/field_keys.h"
#include "usd/tf/diagnostic.h"
#include "usd/usd/stage.h"

namespace usdcore::test {

// A stage in memory and short ways to look at what its root layer holds.
class StageTest : public ::testing::Test {
  protected:
    UsdPrim Define(const std::string& path, const char* typeName = "") {
        return stage->DefinePrim(SdfPath(path), TfToken(typeName));
    }
    SdfLayer& Layer() const { return *stage->GetRootLayer(); }
    const SdfSpec* Spec(const std::string& path) const { return Layer().GetSpec(SdfPath(path)); }
    const VtValue* Field(const std::string& path, const TfToken& key) const {
        return Layer().GetField(SdfPath(path), key);
    }
    template <class T>
    T FieldAs(const std::string& path, const TfToken& key) const {
        const VtValue* value = Field(path, key);
        return value ? value->Get<T>() : T();
    }
    // The layer's text, for the few cases where the written form is the point.
    std::string Text() const {
        std::string text, error;
        EXPECT_TRUE(Layer().ExportToString(&text, &error)) << error;
        return text;
    }

    UsdStageRefPtr stage = UsdStage::CreateInMemory();
};

inline std::vector<std::string> Strings(const TfTokenVector& tokens) {
    std::vector<std::string> out;
    for (const TfToken& t : tokens) out.push_back(t.GetString());
    return out;
}

inline TfTokenVector Tokens(const std::vector<std::string>& names) {
    TfTokenVector out;
    for (const std::string& n : names) out.emplace_back(n);
    return out;
}

}  // namespace usdcore::test
