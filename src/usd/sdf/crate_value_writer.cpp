/*
 * Turns a value into a 64-bit rep: small values go into the word itself, others are serialized and
 * appended through the value store, and the word holds their offset. Each Pack call creates a
 * Packer, which picks an Encode overload by field key or held type; composites call Value again
 * for what they contain, so inner data is appended before the record that refers to it. Texts and
 * paths become indexes into shared tables, which therefore have to be written after the last Pack.
 * A failure is noted rather than thrown, and Finish reports the first one.
 */
#include "usd/sdf/crate_value_writer.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "usd/sdf/crate_array_encoding.h"
#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_output.h"

namespace usdcore {
namespace {

using Rep = CrateValueRep;

// Dictionaries may nest; beyond this depth the data is taken as malformed.
constexpr int kMaxNesting = 256;

template <class T>
constexpr CrateType TypeOf() {
    // Goes through the value type id, so T must have one; for an element type this is also the
    // number its arrays use.
    return CrateTypeOf(VtTypeIdOf<T>::value);
}

template <class T>
uint32_t BitsOf(const T& v) {
    // Copying the bytes keeps the exact bit pattern without breaking aliasing rules: 1.0f gives
    // 0x3F800000, not the integer 1.
    static_assert(sizeof(T) == sizeof(uint32_t) && std::is_trivially_copyable_v<T>);
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// True when `v` is exactly a small integer that survives the trip through an int8 (the
// sign of a zero would not, so -0.0 is refused).
template <class T>
bool AsInt8(T v, int8_t* out) {
    if constexpr (std::is_integral_v<T>) {
        // Tested before the cast, which would otherwise wrap: 200 would become -56.
        if (v < -128 || v > 127) return false;
        *out = static_cast<int8_t>(v);
        return true;
    } else {
        const double d = static_cast<double>(static_cast<float>(v));
        // Written as a negated test so that NaN, which fails both comparisons, is refused before a
        // cast to int8_t that would be undefined for it.
        if (!(d >= -128.0 && d <= 127.0)) return false;
        *out = static_cast<int8_t>(d);
        return static_cast<double>(*out) == d && !(d == 0.0 && std::signbit(d));
    }
}

// A plain comparison with 0.0 also accepts -0.0, hence the check of the sign bit.
bool IsPositiveZero(double v) { return v == 0.0 && !std::signbit(v); }

// Types whose array elements are stored as 32-bit table indexes. Their objects cannot be copied to
// the file as raw memory the way numeric elements are.
template <class T>
inline constexpr bool kIsIndexElement =
    std::is_same_v<T, std::string> || std::is_same_v<T, TfToken> || std::is_same_v<T, SdfAssetPath>;

}  // namespace

// One Pack call: the encoders per held type and the first error met.
class CrateValueWriter::Packer {
  public:
    explicit Packer(CrateValueWriter& writer)
        : tokens_(writer.tokens_),
          paths_(writer.paths_),
          store_(writer.store_),
          scratch_(writer.scratch_) {}

    // The visitor calls the Encode overload of the held type. Composites come back here for their
    // members, so an empty value is refused at any depth, not just at the top.
    uint64_t Value(const VtValue& value) {
        uint64_t rep = 0;
        if (!CrateVisitValue(value, [&](const auto& held) { rep = Encode(held); }))
            return Fail("an empty value");
        return rep;
    }

    uint64_t Field(const TfToken& key, const VtValue& value) {
        static const TfToken variantSelection("variantSelection"), permission("permission");
        // Two fields have crate types that their held type alone does not lead to. The key and the
        // held type must both match; a permission held as a string, for example, is stored as an
        // ordinary String.
        if (key == variantSelection && value.IsHolding<VtDictionary>())
            return VariantSelections(value.UncheckedGet<VtDictionary>());
        if (key == permission && value.IsHolding<TfToken>())
            return Permission(value.UncheckedGet<TfToken>());
        return Value(value);
    }

    // Public, unlike the other overloads, because the Pack overload for name lists calls it
    // directly without a field key.
    uint64_t Encode(const TfTokenVector& v) {
        std::string bytes;
        AppendItems(bytes, v);
        return OutOfLine(CrateType::TokenVector, bytes);
    }

    bool Finish(std::string* error) {
        // The bad-text flag belongs to the token table and stays set, so once a text with a NUL
        // has been interned, later Pack calls on the same table fail too.
        if (error_.empty() && tokens_.HasBadText())
            error_ = "cannot store text holding a NUL byte (\"" + tokens_.BadText() + "...\")";
        if (error_.empty()) return true;
        if (error) *error = error_;
        return false;
    }

  private:
    // Keeps the first error, as later ones may just follow from it. Returning 0 lets an encoder
    // end with return Fail(...); the enclosing encoder may carry on with that 0, and Finish still
    // makes the Pack fail.
    uint64_t Fail(std::string what) {
        if (error_.empty()) error_ = "cannot store " + what;
        return 0;
    }
    // The store may return the offset of identical earlier bytes, so two reps of one type can
    // share data.
    uint64_t OutOfLine(CrateType type, std::string_view bytes) {
        return Rep::At(type, store_.Store(type, bytes));
    }
    template <class T>
    uint64_t RawOutOfLine(const T& value) {
        // The object's memory is the stored form, so T may hold no pointers or other state that
        // means nothing in a file.
        static_assert(std::is_trivially_copyable_v<T>);
        return OutOfLine(TypeOf<T>(), {reinterpret_cast<const char*>(&value), sizeof(T)});
    }

    // Scalars that always fit the rep.
    uint64_t Encode(bool v) { return Rep::Inline(CrateType::Bool, v ? 1 : 0); }
    uint64_t Encode(unsigned char v) { return Rep::Inline(CrateType::UChar, v); }
    // The cast to 32 unsigned bits keeps a negative number out of the type and flag bits: -1
    // becomes the payload 0xFFFFFFFF.
    uint64_t Encode(int v) { return Rep::Inline(CrateType::Int, static_cast<uint32_t>(v)); }
    uint64_t Encode(unsigned int v) { return Rep::Inline(CrateType::UInt, v); }
    uint64_t Encode(GfHalf v) { return Rep::Inline(CrateType::Half, v.Bits()); }
    uint64_t Encode(float v) { return Rep::Inline(CrateType::Float, BitsOf(v)); }
    uint64_t Encode(const std::string& v) {
        // This payload is an index into the STRINGS list, whereas the token and asset path
        // payloads below index TOKENS directly. The same text can have different numbers in the
        // two.
        return Rep::Inline(CrateType::String, tokens_.String(v));
    }
    uint64_t Encode(const TfToken& v) { return Rep::Inline(CrateType::Token, tokens_.Token(v)); }
    // A scalar asset path is stored by token, unlike the elements of an asset path array.
    uint64_t Encode(const SdfAssetPath& v) {
        return Rep::Inline(CrateType::AssetPath, tokens_.Token(std::string_view(v.GetAssetPath())));
    }
    uint64_t Encode(SdfValueBlock) { return Rep::Inline(CrateType::ValueBlock, 0); }
    uint64_t Encode(SdfSpecifier v) {
        const int i = static_cast<int>(v);
        // An enum variable can hold a number outside its named values, so the range is checked
        // before it reaches the file.
        if (i < 0 || i > 2) return Fail("a specifier out of range (" + std::to_string(i) + ")");
        return Rep::Inline(CrateType::Specifier, static_cast<uint32_t>(i));
    }
    uint64_t Encode(SdfVariability v) {
        const int i = static_cast<int>(v);
        if (i < 0 || i > 1) return Fail("a variability out of range (" + std::to_string(i) + ")");
        return Rep::Inline(CrateType::Variability, static_cast<uint32_t>(i));
    }

    // Scalars inline when they fit 32 bits without loss.
    uint64_t Encode(int64_t v) {
        // Narrowed to int32_t first, so -1 is stored as 0xFFFFFFFF and the reader has to
        // sign-extend it. 2147483648 is one past the range and goes out of line.
        if (v >= INT32_MIN && v <= INT32_MAX)
            return Rep::Inline(CrateType::Int64, static_cast<uint32_t>(static_cast<int32_t>(v)));
        return RawOutOfLine(v);
    }
    uint64_t Encode(uint64_t v) {
        // 4294967295 is the largest value kept inline; 4294967296 takes eight bytes in the file.
        if (v <= UINT32_MAX) return Rep::Inline(CrateType::UInt64, static_cast<uint32_t>(v));
        return RawOutOfLine(v);
    }
    uint64_t Encode(double v) {
        // Inline as a float when that is exact; inf and NaN always go out of line.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
            // The range test above comes first because converting a double beyond float's range is
            // undefined. 0.5 survives the round trip and is stored as the float bits 0x3F000000,
            // while 0.1 does not and goes out of line. The payload is float bits even though the
            // type says Double.
            const auto f = static_cast<float>(v);
            if (static_cast<double>(f) == v) return Rep::Inline(CrateType::Double, BitsOf(f));
        }
        return RawOutOfLine(v);
    }
    template <class T, size_t N>
    uint64_t Encode(const GfVec<T, N>& v) {
        static_assert(sizeof(v) == N * sizeof(T));
        // A vector of 4 bytes (half2) is always inline as its raw bits: readers take any
        // type that fits the payload that way.
        if constexpr (sizeof(v) == sizeof(uint32_t))
            return Rep::Inline(TypeOf<GfVec<T, N>>(), BitsOf(v));
        // One signed byte per component, the first in the lowest byte: (1, 2, 3) packs to
        // 0x00030201. One component that AsInt8 refuses sends the whole vector out of line.
        uint32_t packed = 0;
        for (size_t i = 0; i < N; ++i) {
            int8_t small;
            if (!AsInt8(v[i], &small)) return RawOutOfLine(v);
            // The step through uint8_t matters for negatives: -1 has to add 0xFF to its own byte,
            // not ones to the bytes above it.
            packed |= static_cast<uint32_t>(static_cast<uint8_t>(small)) << (8 * i);
        }
        return Rep::Inline(TypeOf<GfVec<T, N>>(), packed);
    }
    // A diagonal matrix of small integers, the identity above all, goes inline.
    uint64_t Encode(const GfMatrix4d& m) {
        static_assert(sizeof(m) == 16 * sizeof(double));
        // Just the diagonal has room in the payload, one byte per row, so the identity becomes
        // 0x01010101.
        uint32_t packed = 0;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                if (row != col) {
                    // Inline form leaves off-diagonal cells out, so they must be +0.0; a -0.0
                    // there would lose its sign.
                    if (!IsPositiveZero(m[row][col])) return RawOutOfLine(m);
                    continue;
                }
                int8_t small;
                if (!AsInt8(m[row][row], &small)) return RawOutOfLine(m);
                packed |= static_cast<uint32_t>(static_cast<uint8_t>(small)) << (8 * row);
            }
        return Rep::Inline(CrateType::Matrix4d, packed);
    }
    template <class T>
    uint64_t Encode(const GfQuat<T>& q) {
        static_assert(sizeof(q) == 4 * sizeof(T));  // i, j, k, real: the stored order
        // Quaternions have no inline form here, not even the eight-byte half version.
        return RawOutOfLine(q);
    }

    // Set name to selection, both as strings.
    uint64_t VariantSelections(const VtDictionary& selections) {
        std::string bytes;
        // Layout: a 64-bit count, then a pair of 32-bit STRINGS indexes per set. On a selection
        // that is not text the bytes are dropped before reaching the store, though the strings
        // interned so far stay in the table.
        CrateAppendPod(bytes, static_cast<uint64_t>(selections.size()));
        for (const auto& [set, selection] : selections) {
            CrateAppendPod(bytes, tokens_.String(set));
            if (selection.IsHolding<std::string>())
                CrateAppendPod(bytes, tokens_.String(selection.UncheckedGet<std::string>()));
            else if (selection.IsHolding<TfToken>())
                CrateAppendPod(bytes,
                               tokens_.String(selection.UncheckedGet<TfToken>().GetString()));
            else
                return Fail("a variant selection that is not text");
        }
        return OutOfLine(CrateType::VariantSelectionMap, bytes);
    }
    uint64_t Permission(const TfToken& name) {
        if (name == "public") return Rep::Inline(CrateType::Permission, 0);
        if (name == "private") return Rep::Inline(CrateType::Permission, 1);
        return Fail("a permission other than public or private");
    }

    // Composites.
    uint64_t Encode(const VtDictionary& d) {
        // An empty dictionary needs no data in the file; the inlined flag tells its payload 0 from
        // an offset.
        if (d.empty()) return Rep::Inline(CrateType::Dictionary, 0);
        std::string bytes;
        AppendDictionary(bytes, d);
        return OutOfLine(CrateType::Dictionary, bytes);
    }
    template <class T>
    uint64_t Encode(const SdfListOp<T>& op) {
        struct List {
            uint8_t bit;
            const std::vector<T>& items;
        };
        // Stored in this order, which is not the order of the header bits.
        const List lists[] = {{0x02, op.GetExplicitItems()},  {0x04, op.GetAddedItems()},
                              {0x20, op.GetPrependedItems()}, {0x40, op.GetAppendedItems()},
                              {0x08, op.GetDeletedItems()},   {0x10, op.GetOrderedItems()}};
        // Bit 0x01 is set apart from the item bits, so an explicit but empty list still differs
        // from an op with no opinion. A non-explicit op with prepended and deleted items gets 0x20
        // | 0x08 = 0x28.
        uint8_t header = op.IsExplicit() ? 0x01 : 0x00;
        for (const List& list : lists)
            if (!list.items.empty()) header |= list.bit;
        std::string bytes(1, static_cast<char>(header));
        // Lists are written back to back without tags, so a reader finds them by the header bits
        // and this fixed order. The test must match the one that set the bits.
        for (const List& list : lists)
            if (!list.items.empty()) AppendItems(bytes, list.items);
        return OutOfLine(TypeOf<SdfListOp<T>>(), bytes);
    }
    uint64_t Encode(const std::vector<std::string>& v) {
        std::string bytes;
        AppendItems(bytes, v);
        return OutOfLine(CrateType::StringVector, bytes);
    }
    uint64_t Encode(const SdfPathVector& v) {
        std::string bytes;
        AppendItems(bytes, v);
        return OutOfLine(CrateType::PathVector, bytes);
    }
    uint64_t Encode(const std::vector<double>& v) {
        std::string bytes;
        CrateAppendPod(bytes, static_cast<uint64_t>(v.size()));
        CrateAppendBytes(bytes, v.data(), v.size() * sizeof(double));
        return OutOfLine(CrateType::DoubleVector, bytes);
    }
    uint64_t Encode(const SdfLayerOffsetVector& v) {
        std::string bytes;
        CrateAppendPod(bytes, static_cast<uint64_t>(v.size()));
        // Written member by member, so the order in the file is offset, then scale, whatever the
        // layout of the struct.
        for (const SdfLayerOffset& o : v) {
            CrateAppendPod(bytes, o.offset);
            CrateAppendPod(bytes, o.scale);
        }
        return OutOfLine(CrateType::LayerOffsetVector, bytes);
    }
    // The times go in a vector of their own (shared by every attribute sampled at the same
    // times), then the record of one rep per sample.
    uint64_t Encode(const SdfTimeSampleMap& samples) {
        // The counter is above 0 while a dictionary or the samples of another map are being
        // packed, so time samples are accepted just as the outermost value.
        if (nesting_ > 0) return Fail("time samples inside another value");
        std::vector<double> times;
        times.reserve(samples.size());
        for (const auto& sample : samples) {
            if (std::isnan(sample.first)) return Fail("a time sample at a NaN time");
            times.push_back(sample.first);
        }
        // Stored before the record because the record needs its rep; equal time lists yield the
        // same bytes and so the same offset.
        const uint64_t timesRep = Encode(times);
        std::vector<uint64_t> reps;
        reps.reserve(samples.size());
        // Makes a sample that itself holds time samples fail, and counts as one level towards the
        // dictionary limit.
        ++nesting_;
        for (const auto& sample : samples) reps.push_back(Value(sample.second));
        --nesting_;
        // The forward offsets (8: the next word) lead from each int64 to what follows it.
        std::string bytes;
        // Each 8 is a distance counted from the start of its own int64, so it points just past
        // itself: the first to the rep of the times, the second to the sample count.
        CrateAppendPod(bytes, int64_t(8));
        CrateAppendPod(bytes, timesRep);
        CrateAppendPod(bytes, int64_t(8));
        CrateAppendPod(bytes, static_cast<uint64_t>(reps.size()));
        CrateAppendBytes(bytes, reps.data(), reps.size() * sizeof(uint64_t));
        return OutOfLine(CrateType::TimeSamples, bytes);
    }

    template <class T>
    uint64_t Encode(const VtArray<T>& array) {
        constexpr CrateType type = TypeOf<T>();
        if (array.empty()) return Rep::EmptyArray(type);
        // The bytes built here and in the next branch are local, while an ArrayKey needs data that
        // outlives the call. These arrays are therefore matched by Store, on their serialized
        // form. Each bool takes one byte.
        if constexpr (std::is_same_v<T, bool>) {
            std::string bytes;
            CrateAppendPod(bytes, static_cast<uint64_t>(array.size()));
            for (bool b : array) bytes.push_back(b ? 1 : 0);
            return Rep::ArrayAt(type, store_.Store(type, bytes, 8), false);
        } else if constexpr (kIsIndexElement<T>) {
            std::string bytes;
            CrateAppendPod(bytes, static_cast<uint64_t>(array.size()));
            for (const T& item : array) CrateAppendPod(bytes, ElementIndex(item));
            return Rep::ArrayAt(type, store_.Store(type, bytes, 8), false);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            // The size is in bytes, not elements. The same key goes to RememberArray below, since
            // FindArray may have filled in its hash.
            CrateValueStore::ArrayKey key{type, array.cdata(), array.size() * sizeof(T)};
            if (const uint64_t rep = store_.FindArray(key)) return rep;
            const uint64_t rep = AppendArray(type, array.cdata(), array.size());
            // A failed append is not remembered, so a later equal array cannot pick up a rep of 0.
            if (!rep) return Fail("an array too large to compress");
            store_.RememberArray(key, rep);
            return rep;
        }
    }
    template <class T>
    uint64_t AppendArray(CrateType type, const T* data, size_t count) {
        CrateOutput& out = store_.Output();
        std::string& file = out.Tail();
        // How far the tail's start lies into the file. It is read before encoding and added to the
        // tail-relative offset at the end.
        const uint64_t base = out.Base();
        uint64_t rep = 0;
        // Signed and unsigned elements share an encoder, as they have the same size and bits; the
        // type argument keeps them apart in the rep.
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned int>) {
            rep = CrateAppendIntArray(file, type, reinterpret_cast<const int32_t*>(data), count,
                                      scratch_);
        } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
            rep = CrateAppendIntArray(file, type, reinterpret_cast<const int64_t*>(data), count,
                                      scratch_);
        } else if constexpr (std::is_same_v<T, GfHalf> || std::is_same_v<T, float> ||
                             std::is_same_v<T, double>) {
            rep = CrateAppendFloatArray(file, type, data, count, scratch_);
        } else {
            // The raw elements after their count, as CrateAppendRawArray lays them out; a
            // large run goes to a streamed file without a copy. A refused write shows when
            // the writer next spills.
            CrateAlign(file, 8);
            // Read after the padding and before the count, because the rep points at the count,
            // not at the first element.
            const uint64_t offset = out.Offset();
            CrateAppendPod(file, static_cast<uint64_t>(count));
            out.AppendLarge(data, count * sizeof(T));
            return Rep::ArrayAt(type, offset, false);
        }
        // The encoders count offsets from the start of the tail.
        if (!rep || (rep & Rep::kPayloadMask) + base > Rep::kPayloadMask) return 0;
        return rep + base;
    }
    // Array elements of text types are all StringIndexes except tokens.
    uint32_t ElementIndex(const std::string& s) { return tokens_.String(s); }
    // Tokens index TOKENS directly, while the overloads on either side go through STRINGS;
    // swapping them would compile but point at other texts.
    uint32_t ElementIndex(const TfToken& t) { return tokens_.Token(t); }
    uint32_t ElementIndex(const SdfAssetPath& a) { return tokens_.String(a.GetAssetPath()); }

    // List and vector items.
    void AppendItem(std::string& bytes, const TfToken& t) {
        CrateAppendPod(bytes, tokens_.Token(t));
    }
    void AppendItem(std::string& bytes, const std::string& s) {
        CrateAppendPod(bytes, tokens_.String(s));
    }
    void AppendItem(std::string& bytes, const SdfPath& p) {
        // Indexing a path may add it and its ancestors to the path table, so that table keeps
        // growing while values are packed.
        CrateAppendPod(bytes, paths_.Index(p));
    }
    void AppendItem(std::string& bytes, const SdfReference& r) {
        CrateAppendPod(bytes, tokens_.String(r.GetAssetPath()));
        CrateAppendPod(bytes, paths_.Index(r.GetPrimPath()));
        CrateAppendPod(bytes, r.GetLayerOffset().offset);
        CrateAppendPod(bytes, r.GetLayerOffset().scale);
        // Custom data is embedded in the item rather than referred to by a rep. An empty
        // dictionary therefore still writes its count of 0, as the reader has no other sign of
        // where the item ends.
        AppendDictionary(bytes, r.GetCustomData());
    }
    template <class T>
    void AppendItems(std::string& bytes, const std::vector<T>& items) {
        // The count comes first because items have no end mark, and references vary in length.
        CrateAppendPod(bytes, static_cast<uint64_t>(items.size()));
        for (const T& item : items) AppendItem(bytes, item);
    }

    // Entries in key order, each value as a record: an int64 offset to its rep (8: right
    // after it; nested data is already in the file) and the rep.
    void AppendDictionary(std::string& bytes, const VtDictionary& d) {
        // Bounds the recursion through Value. An outermost dictionary enters at 0, so 256 nested
        // levels pass and a non-empty dictionary at level 257 fails. Returning without a count
        // leaves the bytes incomplete, which does no harm as Pack then fails.
        if (nesting_ >= kMaxNesting) {
            Fail("dictionaries nested too deeply");
            return;
        }
        ++nesting_;
        CrateAppendPod(bytes, static_cast<uint64_t>(d.size()));
        for (const auto& [key, value] : d) {
            CrateAppendPod(bytes, tokens_.String(key));
            CrateAppendPod(bytes, int64_t(8));
            // Value may append nested data to the file at this point, while this level's entries
            // are still gathering in bytes. The inner record thus gets its offset first.
            CrateAppendPod(bytes, Value(value));
        }
        --nesting_;
    }

    // Borrowed from the writer, so indexes and stored values are shared between Pack calls; the
    // error and the nesting depth start afresh with each Packer.
    CrateTokenTable& tokens_;
    CratePathTable& paths_;
    CrateValueStore& store_;
    CrateScratch& scratch_;
    std::string error_;
    int nesting_ = 0;
};

bool CrateValueWriter::Pack(const TfToken& key, const VtValue& value, uint64_t* rep,
                            std::string* error) {
    // The rep is assigned even on failure, when it may be 0 or refer to incomplete data, so a
    // caller may use it only if the result is true.
    Packer packer(*this);
    *rep = packer.Field(key, value);
    return packer.Finish(error);
}

bool CrateValueWriter::Pack(const TfTokenVector& names, uint64_t* rep, std::string* error) {
    // A name list has no field key to look at, so it goes straight to the token vector encoder and
    // yields a TokenVector rep.
    Packer packer(*this);
    *rep = packer.Encode(names);
    return packer.Finish(error);
}

}  // namespace usdcore
