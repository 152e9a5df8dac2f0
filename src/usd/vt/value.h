/*
 * Holds one value of any tagged type behind a shared pointer. Construction puts the value in a
 * typed holder that records its VtTypeId, and IsHolding compares that tag so that the unchecked
 * accessors can cast back to the concrete holder. Copies share the holder; UncheckedMutate clones
 * a shared one before handing it out for change, so the other copies keep what they had.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "usd/gf/half.h"
#include "usd/gf/matrix4d.h"
#include "usd/gf/quat.h"
#include "usd/gf/vec.h"
#include "usd/tf/token.h"
#include "usd/vt/array.h"
#include "usd/vt/type_id.h"

namespace usdcore {

// One use tags both the type and its VtArray: float maps to Float and the VtArray of float to
// FloatArray. The id must therefore be in the element list, or the array enumerator does not
// exist.
#define USDCORE_VT_DECLARE_TYPE_ID(T, id)             \
    template <>                                      \
    struct VtTypeIdOf<T> {                           \
        static constexpr VtTypeId value = VtTypeId::id; \
    };                                               \
    template <>                                      \
    struct VtTypeIdOf<VtArray<T>> {                  \
        static constexpr VtTypeId value = VtTypeId::id##Array; \
    };

USDCORE_VT_DECLARE_TYPE_ID(bool, Bool)
USDCORE_VT_DECLARE_TYPE_ID(unsigned char, UChar)
USDCORE_VT_DECLARE_TYPE_ID(int, Int)
USDCORE_VT_DECLARE_TYPE_ID(unsigned int, UInt)
USDCORE_VT_DECLARE_TYPE_ID(int64_t, Int64)
USDCORE_VT_DECLARE_TYPE_ID(uint64_t, UInt64)
USDCORE_VT_DECLARE_TYPE_ID(GfHalf, Half)
USDCORE_VT_DECLARE_TYPE_ID(float, Float)
USDCORE_VT_DECLARE_TYPE_ID(double, Double)
USDCORE_VT_DECLARE_TYPE_ID(std::string, String)
USDCORE_VT_DECLARE_TYPE_ID(TfToken, Token)
USDCORE_VT_DECLARE_TYPE_ID(GfQuatd, Quatd)
USDCORE_VT_DECLARE_TYPE_ID(GfQuatf, Quatf)
USDCORE_VT_DECLARE_TYPE_ID(GfQuath, Quath)
USDCORE_VT_DECLARE_TYPE_ID(GfVec2d, Vec2d)
USDCORE_VT_DECLARE_TYPE_ID(GfVec2f, Vec2f)
USDCORE_VT_DECLARE_TYPE_ID(GfVec2h, Vec2h)
USDCORE_VT_DECLARE_TYPE_ID(GfVec2i, Vec2i)
USDCORE_VT_DECLARE_TYPE_ID(GfVec3d, Vec3d)
USDCORE_VT_DECLARE_TYPE_ID(GfVec3f, Vec3f)
USDCORE_VT_DECLARE_TYPE_ID(GfVec3h, Vec3h)
USDCORE_VT_DECLARE_TYPE_ID(GfVec3i, Vec3i)
USDCORE_VT_DECLARE_TYPE_ID(GfVec4d, Vec4d)
USDCORE_VT_DECLARE_TYPE_ID(GfVec4f, Vec4f)
USDCORE_VT_DECLARE_TYPE_ID(GfVec4h, Vec4h)
USDCORE_VT_DECLARE_TYPE_ID(GfVec4i, Vec4i)
USDCORE_VT_DECLARE_TYPE_ID(GfMatrix4d, Matrix4d)

#define USDCORE_VT_DECLARE_OTHER_TYPE_ID(T, id)       \
    template <>                                      \
    struct VtTypeIdOf<T> {                           \
        static constexpr VtTypeId value = VtTypeId::id; \
    };

using VtBoolArray = VtArray<bool>;
using VtIntArray = VtArray<int>;
using VtUIntArray = VtArray<unsigned int>;
using VtInt64Array = VtArray<int64_t>;
using VtHalfArray = VtArray<GfHalf>;
using VtFloatArray = VtArray<float>;
using VtDoubleArray = VtArray<double>;
using VtStringArray = VtArray<std::string>;
using VtTokenArray = VtArray<TfToken>;
using VtVec2fArray = VtArray<GfVec2f>;
using VtVec3fArray = VtArray<GfVec3f>;
using VtVec4fArray = VtArray<GfVec4f>;
using VtVec3dArray = VtArray<GfVec3d>;
using VtVec3hArray = VtArray<GfVec3h>;
using VtQuatfArray = VtArray<GfQuatf>;
using VtQuatdArray = VtArray<GfQuatd>;
using VtQuathArray = VtArray<GfQuath>;
using VtMatrix4dArray = VtArray<GfMatrix4d>;

// One value of any type the core knows. Values are immutable and shared: copying a
// VtValue never copies what it holds.
class VtValue {
public:
    VtValue() = default;
    // D drops references and const, so the holder owns a plain object. VtValue is excluded to
    // leave copies to the copy constructor instead of nesting a value in a value; character
    // pointers are excluded so that text goes to the string overload.
    template <class T, class D = std::decay_t<T>,
              class = std::enable_if_t<!std::is_same_v<D, VtValue> && !std::is_same_v<D, const char*> &&
                                       !std::is_same_v<D, char*>>>
    VtValue(T&& value)  // NOLINT: values convert implicitly, as in USD
        : holder_(std::make_shared<Holder<D>>(std::forward<T>(value))) {}
    // String literals decay to a pointer and arrive here, so they are held as std::string; null
    // becomes an empty string, not an empty VtValue.
    VtValue(const char* text) : VtValue(std::string(text ? text : "")) {}  // NOLINT

    bool IsEmpty() const { return holder_ == nullptr; }
    VtTypeId GetTypeId() const { return holder_ ? holder_->id : VtTypeId::Empty; }
    bool IsArrayValued() const { return VtIsArrayTypeId(GetTypeId()); }

    template <class T>
    bool IsHolding() const {
        return holder_ && holder_->id == VtTypeIdOf<T>::value;
    }
    // Call only when IsHolding is true for the same T: the cast is unchecked, and an empty value
    // has no holder to read. The reference lasts no longer than the holder.
    template <class T>
    const T& UncheckedGet() const {
        return static_cast<const Holder<T>*>(holder_.get())->value;
    }
    // The held value, or a default-constructed one when the type differs.
    template <class T>
    const T& Get() const {
        if (IsHolding<T>()) return UncheckedGet<T>();
        // One fallback per T, kept for the life of the program so that a reference to it can be
        // returned.
        static const T fallback{};
        return fallback;
    }
    template <class T>
    T GetWithDefault(const T& fallback = T()) const {
        return IsHolding<T>() ? UncheckedGet<T>() : fallback;
    }

    // Same held type and equal value (NaN is never equal).
    friend bool operator==(const VtValue& a, const VtValue& b) {
        // Sharing a holder does not settle equality: Equal still runs, so that a held NaN differs
        // even from itself. Two empty values are equal.
        if (a.holder_ == b.holder_) return !a.holder_ || a.holder_->Equal(*b.holder_);
        // The tags must match before Equal is called, because it casts the other holder without a
        // test.
        if (!a.holder_ || !b.holder_ || a.holder_->id != b.holder_->id) return false;
        return a.holder_->Equal(*b.holder_);
    }
    friend bool operator!=(const VtValue& a, const VtValue& b) { return !(a == b); }

    // The held value for change in place; detaches it first when other values share it.
    template <class T>
    T& UncheckedMutate() {
        // A sole owner changes its holder in place; otherwise this value takes a clone and the
        // others keep the old holder. T must be the held type.
        if (holder_.use_count() > 1) holder_ = holder_->Clone();
        return static_cast<Holder<T>*>(holder_.get())->value;
    }

private:
    // The tag sits in the base so that it can be read before the concrete type is known.
    struct HolderBase {
        explicit HolderBase(VtTypeId i) : id(i) {}
        virtual ~HolderBase() = default;
        virtual bool Equal(const HolderBase& other) const = 0;
        virtual std::shared_ptr<HolderBase> Clone() const = 0;
        VtTypeId id;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class U>
        explicit Holder(U&& v) : HolderBase(VtTypeIdOf<T>::value), value(std::forward<U>(v)) {}
        bool Equal(const HolderBase& other) const override {
            return value == static_cast<const Holder&>(other).value;
        }
        std::shared_ptr<HolderBase> Clone() const override {
            return std::make_shared<Holder>(value);
        }
        T value;
    };
    std::shared_ptr<HolderBase> holder_;
};

}  // namespace usdcore
