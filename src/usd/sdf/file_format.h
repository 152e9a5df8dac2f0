#pragma once

#include <string>

#include "usd/sdf/byte_sink.h"

namespace usdcore {

class SdfLayer;

enum class SdfFileFormatKind { Text, Crate };

// The format a layer file gets from its extension: ".usda" text, ".usdc" and ".usd" crate
// (USD's default for ".usd"). False for any other extension.
bool SdfFileFormatForPath(const std::string& path, SdfFileFormatKind* kind);

// Serialises the whole layer. On failure returns false with *error set, and *out is
// left unspecified (callers never write a partial result).
bool SdfWriteTextLayer(const SdfLayer& layer, std::string* out, std::string* error);
bool SdfWriteCrateLayer(const SdfLayer& layer, std::string* out, std::string* error);
bool SdfWriteLayer(const SdfLayer& layer, SdfFileFormatKind kind, std::string* out,
                   std::string* error);

// The same handed to `out` in file order: text as it is made, a piece of about a megabyte at
// a time, so that the whole text is never held; a crate file whole. On failure `out` may
// have taken part of the file.
bool SdfWriteTextLayer(const SdfLayer& layer, SdfByteSink& out, std::string* error);
bool SdfWriteLayer(const SdfLayer& layer, SdfFileFormatKind kind, SdfByteSink& out,
                   std::string* error);

}  // namespace usdcore
