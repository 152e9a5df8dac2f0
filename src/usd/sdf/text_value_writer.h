#pragma once

#include <string>

#include "usd/sdf/text_sink.h"
#include "usd/vt/dictionary.h"
#include "usd/vt/value.h"

namespace usdcore {

// Scalar bools read "1"/"0" in values and "true"/"false" as metadata.
enum class SdfTextBools { Digits, Words };

// Appends `value` as a text-layer value: numbers, quoted strings and tokens, @asset@ paths,
// (tuples), [arrays], None for a block, and multi-line dictionaries closing at `indent`.
// False, with the sink's error set, for a value that has no such form.
bool SdfAppendTextValue(SdfTextSink& sink, const VtValue& value, int indent,
                        SdfTextBools bools = SdfTextBools::Digits);

// "{", one typed entry per line at indent + 1 in byte order of the keys, "}" at `indent`.
bool SdfAppendTextDictionary(SdfTextSink& sink, const VtDictionary& dictionary, int indent);

// The role-less name of a value type ("float3", "token[]"), or false when it has none.
bool SdfAppendTextTypeName(std::string& out, VtTypeId type);

// A rough upper bound of the text `value` takes, to size the output once.
size_t SdfEstimateTextSize(const VtValue& value);

}  // namespace usdcore
