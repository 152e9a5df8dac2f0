/*
 * Drops redundant time samples while keeping held values intact. A per-attribute writer remembers
 * the last value and time it was given and whether that sample was written; the multi-attribute
 * writer finds or creates the right one and forwards to it. Samples must arrive in time order,
 * since each is compared only with the one before.
 */
#include "usd/usdUtils/sparse_value_writer.h"

#include "usd/tf/diagnostic.h"
#include "usd/usdUtils/value_closeness.h"

namespace usdcore {

UsdUtilsSparseAttrValueWriter::UsdUtilsSparseAttrValueWriter(const UsdAttribute& attr,
                                                             const VtValue& defaultValue)
    : attr_(attr) {
    VtValue existing;
    const bool hasExisting = attr_.Get(&existing, UsdTimeCode::Default());
    if (!defaultValue.IsEmpty()) {
        const bool alreadyThere =
            hasExisting && !existing.IsEmpty() && UsdUtilsIsCloseValue(existing, defaultValue);
        if (!alreadyThere) attr_.Set(defaultValue, UsdTimeCode::Default());
    }
    // The first time sample is compared with this value. With default 1 and samples 1, 1, 5 at
    // times 1, 2, 3, nothing is written until time 3, which writes 1 at time 2 and then 5 at time
    // 3.
    prevValue_ = defaultValue.IsEmpty() ? existing : defaultValue;
}

bool UsdUtilsSparseAttrValueWriter::SetTimeSample(const VtValue& value, UsdTimeCode time) {
    if (time.IsDefault() && !prevTime_.IsDefault()) {
        TfCodingError("Cannot set a default value on " + attr_.GetPath().GetString() +
                      " after time samples");
        return false;
    }
    if (time < prevTime_) {
        TfCodingError("Time samples of " + attr_.GetPath().GetString() +
                      " are not in increasing order");
    }
    bool ok = true;
    if (!UsdUtilsIsCloseValue(prevValue_, value)) {
        // The run of equal values ends here: its last time gets the held value, so that
        // nothing in between interpolates towards the new one.
        if (!didWritePrev_) ok = attr_.Set(prevValue_, prevTime_);
        // Set stands before ok so that the new value is written even if writing the held one
        // failed.
        ok = attr_.Set(value, time) && ok;
        prevValue_ = value;
        didWritePrev_ = true;
    } else {
        didWritePrev_ = false;
    }
    prevTime_ = time;
    return ok;
}

// A linear search; the returned pointer is valid only until writers_ grows.
UsdUtilsSparseAttrValueWriter* UsdUtilsSparseValueWriter::Find(const UsdAttribute& attr) {
    for (UsdUtilsSparseAttrValueWriter& writer : writers_) {
        if (writer.GetAttr() == attr) return &writer;
    }
    return nullptr;
}

bool UsdUtilsSparseValueWriter::SetAttribute(const UsdAttribute& attr, const VtValue& value,
                                             UsdTimeCode time) {
    UsdUtilsSparseAttrValueWriter* writer = Find(attr);
    if (!writer) {
        if (time.IsDefault()) {
            writers_.emplace_back(attr, value);
            return true;
        }
        writer = &writers_.emplace_back(attr);
    }
    return writer->SetTimeSample(value, time);
}

// Returns copies, so samples passed to them do not advance the writers kept here.
std::vector<UsdUtilsSparseAttrValueWriter> UsdUtilsSparseValueWriter::GetSparseAttrValueWriters()
    const {
    return writers_;
}

}  // namespace usdcore
