#pragma once

#include <utility>
#include <vector>

#include "usd/usd/attribute.h"
#include "usd/usd/time_code.h"
#include "usd/vt/value.h"

namespace usdcore {

// Writes one attribute's samples sparsely: a sample close to the one before it (see
// UsdUtilsIsCloseValue) is skipped, and the last skipped sample of a run is written only
// when a different value ends the run, so values held between keys read back the same.
// A trailing run keeps only its first sample. Samples are expected in increasing time.
class UsdUtilsSparseAttrValueWriter {
  public:
    // Sets `defaultValue` as the attribute's default unless it is empty or close to the
    // value the attribute already has at the default time (authored or fallback).
    explicit UsdUtilsSparseAttrValueWriter(const UsdAttribute& attr,
                                           const VtValue& defaultValue = VtValue());

    // False when a Set fails, or for a Default time after numeric ones (nothing written).
    // A time earlier than the one before is reported and still written.
    bool SetTimeSample(const VtValue& value, UsdTimeCode time);

    const UsdAttribute& GetAttr() const { return attr_; }

  private:
    UsdAttribute attr_;
    VtValue prevValue_;
    UsdTimeCode prevTime_ = UsdTimeCode::Default();
    bool didWritePrev_ = true;
};

// Sparse writing for many attributes: one UsdUtilsSparseAttrValueWriter per attribute,
// made on the attribute's first value.
class UsdUtilsSparseValueWriter {
  public:
    // The first value at the Default time becomes the writer's default and the call
    // succeeds; a first value at a numeric time starts from the attribute's current
    // default. Every later value is a time sample.
    bool SetAttribute(const UsdAttribute& attr, const VtValue& value,
                      UsdTimeCode time = UsdTimeCode::Default());

    std::vector<UsdUtilsSparseAttrValueWriter> GetSparseAttrValueWriters() const;

  private:
    UsdUtilsSparseAttrValueWriter* Find(const UsdAttribute& attr);

    std::vector<UsdUtilsSparseAttrValueWriter> writers_;
};

}  // namespace usdcore
