/*
 * Writes a host camera as a USD camera: default lens values first, then time samples for the lens
 * arrays the record supplies. WriteCamera pairs each attribute it created with a span of host
 * values, and WriteSamples steps through the frames and writes the spans side by side. An empty
 * span leaves its attribute with no samples.
 */
#include "writer/camera_writer.h"

#include <algorithm>
#include <array>
#include <span>

#include "host/camera.h"
#include "host/counted_array.h"
#include "usd/usdGeom/camera.h"
#include "usd/usdUtils/sparse_value_writer.h"

namespace exporter {
namespace {

// One lens attribute and the host's per-frame values for it (empty when not sampled).
struct LensTrack {
    UsdAttribute attribute;
    std::span<const float> samples;
};

void WriteSamples(std::span<const LensTrack> tracks, uint32_t frameCount) {
    // Frames past every track write nothing: a count of 2^31 over null arrays costs nothing.
    size_t frames = 0;
    for (const LensTrack& track : tracks) {
        frames = std::max(frames, track.samples.size());
    }
    // The longest track, capped at frameCount, sets the loop length; with all tracks empty the
    // loop does not run.
    frames = std::min<size_t>(frames, frameCount);
    // One writer serves the whole loop because it remembers the last value of each attribute; it
    // also expects an attribute's times to rise, which the outer loop over frames ensures.
    UsdUtilsSparseValueWriter writer;
    for (size_t frame = 0; frame < frames; ++frame) {
        const UsdTimeCode time(static_cast<double>(frame));
        for (const LensTrack& track : tracks) {
            // A track that is not sampled has size 0 and is passed over while the others go on.
            if (frame < track.samples.size()) {
                writer.SetAttribute(track.attribute, VtValue(track.samples[frame]), time);
            }
        }
    }
}

}  // namespace

bool WriteCamera(StageWriter& writer, const HostCamera* camera, const SdfPath& parent) {
    if (camera == nullptr || camera->name == nullptr) {
        return false;
    }
    SdfPath path;
    if (!writer.pathRegistry.RegisterUniquePath(camera, parent, path)) {
        return false;
    }
    const UsdGeomCamera prim = UsdGeomCamera::Define(writer.stage, path);
    // The attribute handles are kept because the samples further down go to the same attributes.
    const UsdAttribute focalLength = prim.CreateFocalLengthAttr(VtValue(camera->focalLength), true);
    const UsdAttribute focusDistance =
        prim.CreateFocusDistanceAttr(VtValue(camera->focusDistance), true);
    const UsdAttribute fStop = prim.CreateFStopAttr(VtValue(camera->fStop), true);
    const UsdAttribute horizontalAperture =
        prim.CreateHorizontalApertureAttr(VtValue(camera->horizontalAperture), true);
    const UsdAttribute verticalAperture =
        prim.CreateVerticalApertureAttr(VtValue(camera->verticalAperture), true);

    const uint32_t frameCount = camera->frameCount;
    if (frameCount != 0) {
        // The aperture arrays are sampled together or not at all.
        const uint32_t apertureFrames = camera->horizontalApertureKeyCount != 0 ? frameCount : 0;
        // With a frameCount of 48 and a horizontal key count of 0, both aperture spans are empty
        // while the other three tracks are still offered 48 entries.
        const std::array<LensTrack, 5> tracks{{
            {focalLength, HostArray(camera->focalLengthKeys, frameCount)},
            {focusDistance, HostArray(camera->focusDistanceKeys, frameCount)},
            {fStop, HostArray(camera->fStopKeys, frameCount)},
            {horizontalAperture, HostArray(camera->horizontalApertureKeys, apertureFrames)},
            {verticalAperture, HostArray(camera->verticalApertureKeys, apertureFrames)},
        }};
        WriteSamples(tracks, frameCount);
    }
    return static_cast<bool>(prim);
}

}  // namespace exporter
