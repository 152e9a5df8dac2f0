#pragma once

#include <string>
#include <vector>

#include "usd/sdf/value_type_name.h"
#include "usd/usd/attribute.h"

namespace usdcore {

// One transform operation: an attribute named "xformOp:<type>[:<suffix>]", or the inverse
// of one ("!invert!" before its name in the op order). Inverse ops take no value.
class UsdGeomXformOp {
  public:
    enum Type {
        TypeInvalid,
        TypeTranslate,
        TypeScale,
        TypeRotateX,
        TypeRotateY,
        TypeRotateZ,
        TypeRotateXYZ,
        TypeRotateXZY,
        TypeRotateYXZ,
        TypeRotateYZX,
        TypeRotateZXY,
        TypeRotateZYX,
        TypeOrient,
        TypeTransform,
    };
    enum Precision { PrecisionDouble, PrecisionFloat, PrecisionHalf };

    UsdGeomXformOp() = default;
    // Invalid (with a coding error) for a valid attribute whose name is no op name.
    explicit UsdGeomXformOp(const UsdAttribute& attribute, bool isInverseOp = false);

    static const TfToken& XformOpPrefix();         // "xformOp:"
    static const TfToken& InvertPrefix();          // "!invert!"
    static const TfToken& ResetXformStackToken();  // "!resetXformStack!"

    static bool IsXformOp(const UsdAttribute& attribute);
    static bool IsXformOp(const TfToken& attrName);
    // "xformOp:translate:pivot", with "!invert!" in front when inverse.
    static TfToken GetOpName(Type opType, const TfToken& suffix = TfToken(), bool inverse = false);
    static const TfToken& GetOpTypeToken(Type opType);
    static Type GetOpTypeEnum(const TfToken& opTypeToken);
    // The attribute type of an op: translate at float precision is "float3"; a transform
    // is always "matrix4d".
    static SdfValueTypeName GetValueTypeName(Type opType, Precision precision);
    // False for a type name that is no op's.
    static bool GetPrecisionFromValueTypeName(const SdfValueTypeName& typeName,
                                              Precision* precision);

    // The type comes from the second element of the name, so a suffix does not matter.
    Type GetOpType() const { return opType_; }
    Precision GetPrecision() const;
    bool IsInverseOp() const { return isInverseOp_; }
    TfToken GetOpName() const;
    const TfToken& GetName() const { return attribute_.GetName(); }
    std::vector<std::string> SplitName() const;
    // Whether the name holds `suffix` after the op type ("pivot" in xformOp:translate:pivot).
    bool HasSuffix(const TfToken& suffix) const;
    SdfValueTypeName GetTypeName() const { return attribute_.GetTypeName(); }

    const UsdAttribute& GetAttr() const { return attribute_; }
    bool IsDefined() const { return opType_ != TypeInvalid && attribute_.IsValid(); }
    explicit operator bool() const { return IsDefined(); }

    // The attribute's own Set, with its exact type check; refused on an inverse op.
    bool Set(const VtValue& value, UsdTimeCode time = UsdTimeCode::Default()) const;
    template <class T>
    bool Set(const T& value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return Set(VtValue(value), time);
    }
    bool Get(VtValue* value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return attribute_.Get(value, time);
    }
    template <class T>
    bool Get(T* value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return attribute_.Get(value, time);
    }
    bool GetTimeSamples(std::vector<double>* times) const {
        return attribute_.GetTimeSamples(times);
    }

  private:
    UsdAttribute attribute_;
    Type opType_ = TypeInvalid;
    bool isInverseOp_ = false;
};

}  // namespace usdcore
