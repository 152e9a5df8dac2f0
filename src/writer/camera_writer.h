#pragma once

#include "usd/sdf/path.h"
#include "writer/stage_writer.h"

struct HostCamera;

namespace exporter {

// The camera prim below `parent` (the Xform of the node that carries it, which places
// it): the lens values as defaults, sparse against the schema's fallbacks, and for a
// record with per-frame arrays one sample per entry at its index as time code. Samples do
// not extend the export's end frame. True when the camera prim is valid; false, with
// nothing written, for a null record or name.
bool WriteCamera(StageWriter& writer, const HostCamera* camera, const SdfPath& parent);

}  // namespace exporter
