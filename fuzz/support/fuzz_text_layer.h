#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "usd/sdf/layer.h"

namespace fuzzing {

// A layer whose names, strings, tokens, asset paths and dictionary keys are cut from
// fuzzer bytes, the way host text reaches a layer: NUL-terminated, prim names made valid
// identifiers, everything else taken byte for byte.
struct FuzzTextLayer {
    usdcore::SdfLayerRefPtr layer;
    // Every key put into one of the layer's dictionaries, nested ones included.
    std::vector<std::string> dictionaryKeys;
    // Every text written as a quoted string: strings, tokens, the comment and docs.
    std::vector<std::string> quotedTexts;
};

FuzzTextLayer BuildFuzzTextLayer(const uint8_t* data, size_t size);

// The text real USD prints when it re-exports `ourText`, the text layer of `layer`: the
// same, except that USD prints a dictionary key that is not an identifier between plain
// double quotes without escaping it, and a backslash that ends a string as "\\".
std::string UsdCanonicalTextOf(const std::string& ourText, const FuzzTextLayer& layer);

// True when USD's printing of every dictionary key reads back as the same key, so that
// the checker can read USD's canonical text of the layer again.
bool UsdPrintsKeysReadably(const FuzzTextLayer& layer);

// True when every byte USD prints unescaped for the layer is part of valid UTF-8: the
// checker hands USD's text on as Unicode text, which replaces anything else.
bool UsdTextSurvivesChecker(const FuzzTextLayer& layer);

}  // namespace fuzzing
