/*
 * Keeps a prim's transform as two things that must agree: one attribute per op, and a token array
 * that lists the ops in order. AddXformOp finds or creates the attribute and appends the name,
 * GetOrderedXformOps turns the names back into ops, and SetXformOpOrder replaces the array without
 * touching the op attributes. An inverse op is just an extra "!invert!" entry in the array that
 * refers to the attribute of its forward op.
 */
#include "usd/usdGeom/xformable.h"

#include <algorithm>

#include "usd/tf/diagnostic.h"

namespace usdcore {
namespace {

// The result of Get is not checked, so callers handle a prim without an order like one whose order
// is empty.
VtTokenArray ReadOrder(const UsdGeomXformable& xformable) {
    VtTokenArray order;
    xformable.GetXformOpOrderAttr().Get(&order);
    return order;
}

}  // namespace

UsdGeomXformOp UsdGeomXformable::AddXformOp(UsdGeomXformOp::Type opType, Precision precision,
                                            const TfToken& suffix, bool isInverseOp) const {
    const UsdPrim& prim = GetPrim();
    if (!prim.IsValid() || opType == UsdGeomXformOp::TypeInvalid) {
        TfCodingError("Cannot add an xform op to <" + prim.GetPath().GetString() + ">");
        return UsdGeomXformOp();
    }
    // Reported but not refused: the op is still added, as a double one.
    if (opType == UsdGeomXformOp::TypeTransform && precision != UsdGeomXformOp::PrecisionDouble) {
        TfCodingError("A transform op is always of double precision");
        precision = UsdGeomXformOp::PrecisionDouble;
    }
    VtTokenArray order = ReadOrder(*this);
    const TfToken opName = UsdGeomXformOp::GetOpName(opType, suffix, isInverseOp);
    // Compares the full name with any "!invert!", so a pivot and its inverse can both be listed
    // but neither of them twice. It runs before anything is created, so a refusal leaves the prim
    // as it was.
    if (std::find(order.begin(), order.end(), opName) != order.end()) {
        TfCodingError("The op " + opName.GetString() + " is already in the op order of <" +
                      prim.GetPath().GetString() + ">");
        return UsdGeomXformOp();
    }

    // The attribute name never carries "!invert!". Adding the inverse of "xformOp:translate:pivot"
    // after the op itself therefore finds the existing attribute and only adds an order entry.
    const TfToken attrName = UsdGeomXformOp::GetOpName(opType, suffix, false);
    UsdAttribute attribute = prim.GetAttribute(attrName);
    if (attribute) {
        UsdGeomXformOp::Precision existing;
        if (!UsdGeomXformOp::GetPrecisionFromValueTypeName(attribute.GetTypeName(), &existing) ||
            existing != precision)
            TfCodingError("The existing op " + attrName.GetString() + " of <" +
                          prim.GetPath().GetString() + "> keeps its own precision");
    } else {
        attribute =
            prim.CreateAttribute(attrName, UsdGeomXformOp::GetValueTypeName(opType, precision),
                                 false, SdfVariability::Varying);
        if (!attribute) return UsdGeomXformOp();
    }
    order.push_back(opName);
    if (!CreateXformOpOrderAttr().Set(order)) return UsdGeomXformOp();
    return UsdGeomXformOp(attribute, isInverseOp);
}

// Name is pasted into the method name and Type stands for the enum value, so (RotateX,
// TypeRotateX) defines AddRotateXOp. The default precision is not set here but in the header,
// where it differs between ops.
#define USDCORE_GEOM_ADD_OP(Name, Type)                                                        \
    UsdGeomXformOp UsdGeomXformable::Add##Name##Op(Precision precision, const TfToken& suffix, \
                                                   bool isInverseOp) const {                   \
        return AddXformOp(UsdGeomXformOp::Type, precision, suffix, isInverseOp);               \
    }
USDCORE_GEOM_ADD_OP(Translate, TypeTranslate)
USDCORE_GEOM_ADD_OP(Scale, TypeScale)
USDCORE_GEOM_ADD_OP(RotateX, TypeRotateX)
USDCORE_GEOM_ADD_OP(RotateY, TypeRotateY)
USDCORE_GEOM_ADD_OP(RotateZ, TypeRotateZ)
USDCORE_GEOM_ADD_OP(RotateXYZ, TypeRotateXYZ)
USDCORE_GEOM_ADD_OP(RotateXZY, TypeRotateXZY)
USDCORE_GEOM_ADD_OP(RotateYXZ, TypeRotateYXZ)
USDCORE_GEOM_ADD_OP(RotateYZX, TypeRotateYZX)
USDCORE_GEOM_ADD_OP(RotateZXY, TypeRotateZXY)
USDCORE_GEOM_ADD_OP(RotateZYX, TypeRotateZYX)
USDCORE_GEOM_ADD_OP(Orient, TypeOrient)
USDCORE_GEOM_ADD_OP(Transform, TypeTransform)
#undef USDCORE_GEOM_ADD_OP

std::vector<UsdGeomXformOp> UsdGeomXformable::GetOrderedXformOps(bool* resetsXformStack) const {
    // Cleared up front, so the caller's flag is right even when the order is empty.
    if (resetsXformStack) *resetsXformStack = false;
    std::vector<UsdGeomXformOp> ops;
    const std::string& invert = UsdGeomXformOp::InvertPrefix().GetString();
    for (const TfToken& name : ReadOrder(*this)) {
        if (name == UsdGeomXformOp::ResetXformStackToken()) {
            // An order of A, "!resetXformStack!", B gives only B, with the flag set.
            ops.clear();
            if (resetsXformStack) *resetsXformStack = true;
            continue;
        }
        const bool inverse = name.GetString().starts_with(invert);
        // "!invert!xformOp:translate:pivot" loses its first 8 characters to become the attribute's
        // name.
        const TfToken attrName = inverse ? TfToken(name.GetString().substr(invert.size())) : name;
        UsdAttribute attribute = GetPrim().GetAttribute(attrName);
        if (!attribute) {
            TfWarn("The op order of <" + GetPath().GetString() + "> names " + name.GetString() +
                   ", which has no attribute");
            continue;
        }
        UsdGeomXformOp op(attribute, inverse);
        // An attribute whose name holds no known op type has been reported by the constructor and
        // is left out.
        if (op) ops.push_back(op);
    }
    return ops;
}

bool UsdGeomXformable::SetXformOpOrder(const std::vector<UsdGeomXformOp>& orderedXformOps,
                                       bool resetXformStack) const {
    VtTokenArray order;
    if (resetXformStack) order.push_back(UsdGeomXformOp::ResetXformStackToken());
    for (const UsdGeomXformOp& op : orderedXformOps) {
        // The order is written only after the loop, so one op from another prim leaves the old
        // order in place.
        if (op.GetAttr().GetPrim() != GetPrim()) {
            TfCodingError("The op " + op.GetOpName().GetString() + " does not belong to <" +
                          GetPath().GetString() + ">");
            return false;
        }
        order.push_back(op.GetOpName());
    }
    return CreateXformOpOrderAttr().Set(order);
}

// Since the attributes remain, adding an op again after this finds its attribute with the old
// value.
bool UsdGeomXformable::ClearXformOpOrder() const { return SetXformOpOrder({}); }

// Looks for the token at any position, which agrees with the flag from GetOrderedXformOps, but
// looks up no attributes and so gives no warnings.
bool UsdGeomXformable::GetResetXformStack() const {
    const VtTokenArray order = ReadOrder(*this);
    return std::find(order.begin(), order.end(), UsdGeomXformOp::ResetXformStackToken()) !=
           order.end();
}

}  // namespace usdcore
