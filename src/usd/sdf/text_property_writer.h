#pragma once

#include "usd/sdf/layer_entry.h"
#include "usd/sdf/path.h"
#include "usd/sdf/text_sink.h"

namespace usdcore {

// Appends the lines of the attribute or relationship at `path`, at `indent`: its declaration
// with default and metadata, then time samples and connections, or target list edits.
bool SdfAppendTextProperty(SdfTextSink& sink, const SdfPath& path, const SdfSpec& spec, int indent);

}  // namespace usdcore
