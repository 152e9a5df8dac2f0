#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace exporter {

// How a parameter's four floats become its input. With no flag set the input is the
// first float unchanged.
struct ParameterConversion {
    bool boolIfPositive = false;  // bool: value[0] > 0
    bool color = false;           // color3f: value[0..2]
    bool upperQuarter = false;    // float: value[0] * 0.25 + 0.75
    bool boolIfNegative = false;  // bool: value[0] < 0
    bool minusOffset = false;     // float: value[0] - 0.04
};

// One position of a kind's parameter list: the input it feeds (null: never written) and
// its conversion.
enum class ParameterKind {
    Float,
    BoolIfPositive,
    Color,
    UpperQuarter,
    BoolIfNegative,
    MinusOffset
};
struct KindParameter {
    const char* name;
    ParameterKind conversion = ParameterKind::Float;
};

// The kind's parameter list, position for position; empty for kinds without one.
std::span<const KindParameter> KindParameterList(uint32_t kind);

// The input name at `index` of the kind's list, or empty (no list, an empty position, or
// past the end). Sets the flags of the position's conversion and leaves the others, so
// callers clear `conversion` first.
std::string GetKindParameterName(unsigned index, uint32_t kind, ParameterConversion& conversion);

// The single-precision factor of the subsurface scale (0x3E169695).
inline constexpr float kSubsurfaceScaleFactor = 0.1470588f;

}  // namespace exporter
