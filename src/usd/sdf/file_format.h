#pragma once

#include <string>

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

}  // namespace usdcore
