#pragma once

#include <string>
#include <vector>

#include "usd/sdf/layer_entry.h"
#include "usd/sdf/text_sink.h"

namespace usdcore {

// Whose metadata is written: each owner prints some of its fields elsewhere (a prim's type
// name in its header, an attribute's default after its name) and orders the rest its way.
enum class SdfTextMetadataOwner { Layer, Prim, Attribute, Relationship };

// The metadata of one spec as its "( ... )" block holds it: the comment first, then the
// fields, byte-wise by key for a layer, in dictionary order of the key for the others.
class SdfTextMetadata {
  public:
    SdfTextMetadata(const SdfSpec& spec, SdfTextMetadataOwner owner);

    bool IsEmpty() const { return !comment_ && fields_.empty(); }
    // Every entry on a line of its own at `indent`.
    bool AppendEntries(SdfTextSink& sink, int indent) const;
    // " (", the entries one level deeper, then ")" at `indent`; nothing when empty.
    bool AppendBlock(SdfTextSink& sink, int indent) const;

  private:
    bool AppendEntry(SdfTextSink& sink, const SdfSpec::Field& field, int indent) const;
    bool AppendSubLayers(SdfTextSink& sink, const VtValue& paths, int indent) const;

    const SdfSpec& spec_;
    SdfTextMetadataOwner owner_;
    const std::string* comment_ = nullptr;
    std::vector<const SdfSpec::Field*> fields_;
};

}  // namespace usdcore
