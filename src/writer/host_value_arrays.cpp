#include "writer/host_value_arrays.h"

#include <cstring>
#include <type_traits>

namespace exporter {
namespace {

// The host's element and USD's hold the same floats in the same order, so the array is one
// block copy into storage sized once, instead of a per-element append that checks capacity.
template <class Element, class HostElement>
VtArray<Element> CopyAsBlock(std::span<const HostElement> values) {
    static_assert(sizeof(Element) == sizeof(HostElement));
    static_assert(std::is_trivially_copyable_v<Element>);
    VtArray<Element> result(values.size());
    if (!values.empty()) {
        std::memcpy(static_cast<void*>(result.Mutable().data()), values.data(),
                    values.size_bytes());
    }
    return result;
}

}  // namespace

VtVec2fArray ToVec2fArray(std::span<const HostFloat2> values) {
    return CopyAsBlock<GfVec2f>(values);
}

VtVec3fArray ToVec3fArray(std::span<const HostFloat3> values) {
    return CopyAsBlock<GfVec3f>(values);
}

VtIntArray ToIntArray(std::span<const int32_t> values) {
    return VtIntArray(values.begin(), values.end());
}

VtFloatArray ToFloatArray(std::span<const float> values) {
    return VtFloatArray(values.begin(), values.end());
}

}  // namespace exporter
