#include "writer/host_value_arrays.h"

namespace exporter {

VtVec2fArray ToVec2fArray(std::span<const HostFloat2> values) {
    VtVec2fArray result;
    std::vector<GfVec2f>& out = result.Mutable();
    out.reserve(values.size());
    for (const HostFloat2& v : values) {
        out.emplace_back(v[0], v[1]);
    }
    return result;
}

VtVec3fArray ToVec3fArray(std::span<const HostFloat3> values) {
    VtVec3fArray result;
    std::vector<GfVec3f>& out = result.Mutable();
    out.reserve(values.size());
    for (const HostFloat3& v : values) {
        out.emplace_back(v[0], v[1], v[2]);
    }
    return result;
}

VtIntArray ToIntArray(std::span<const int32_t> values) {
    return VtIntArray(values.begin(), values.end());
}

VtFloatArray ToFloatArray(std::span<const float> values) {
    return VtFloatArray(values.begin(), values.end());
}

}  // namespace exporter
