/*
 * Writes a layer as one crate file: a blank bootstrap, the value data, six sections, a table of
 * contents, and last the header patched in at the front. Write drives this: AddSpec packs each
 * spec's fields into reps and notes the spec in three parallel columns, then WriteSections puts
 * out the tables those calls filled. The sections hold indexes and offsets of what was gathered
 * before them, so they can only follow the last spec. The two entry points differ in where the
 * bytes go, a string or a sink, and turn standard exceptions into an error text.
 */
#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_compression.h"
#include "usd/sdf/crate_entry_order.h"
#include "usd/sdf/crate_field_table.h"
#include "usd/sdf/crate_output.h"
#include "usd/sdf/crate_path_table.h"
#include "usd/sdf/crate_token_table.h"
#include "usd/sdf/crate_value_writer.h"
#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"

namespace usdcore {
namespace {

// 0.8.0 holds everything the core writes and is read by every USD release since 19.05.
constexpr uint8_t kVersion[3] = {0, 8, 0};
constexpr size_t kBootstrapSize = 88;
constexpr uint64_t kMaxFileSize = 1ull << 48;  // reps address 48 bits of offset

// Stays void for a type that is not a VtArray, which lets EstimateValueBytes tell arrays apart at
// compile time.
template <class T>
struct ArrayElementOf {
    using type = void;
};
template <class E>
struct ArrayElementOf<VtArray<E>> {
    using type = E;
};

// About what a value takes in the file at most, its structure included: enough to reserve
// the file once instead of growing (and copying) it while tens of megabytes go in. Reserved
// pages that are never written cost no memory.
uint64_t EstimateValueBytes(const VtValue& value) {
    uint64_t bytes = 16;
    // What is neither an array nor time samples counts as the flat 16. A VtArray<float> of 1000
    // elements gives 16 + 16 + 4000 = 4032, and 100 samples of a double give 16 + 100 * (16 + 16)
    // = 3216.
    CrateVisitValue(value, [&](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        using Element = typename ArrayElementOf<Held>::type;
        if constexpr (std::is_same_v<Held, SdfTimeSampleMap>) {
            // Samples of one attribute are alike; visiting thousands of them costs more
            // than the guess saves.
            if (!held.empty())
                bytes += held.size() * (16 + EstimateValueBytes(held.begin()->second));
        } else if constexpr (!std::is_void_v<Element>) {
            // Text elements are stored as 4-byte indexes.
            constexpr size_t size = std::is_trivially_copyable_v<Element> ? sizeof(Element) : 4;
            bytes += 16 + held.size() * size;
        }
    });
    return bytes;
}

uint64_t EstimateFileBytes(const std::vector<CrateSpecEntry>& specs) {
    uint64_t bytes = kBootstrapSize + 4096;
    for (const CrateSpecEntry& entry : specs) {
        bytes += 64 + 4 * (entry.primChildren.size() + entry.properties.size());
        for (const SdfSpec::Field& field : entry.spec->GetFields())
            bytes += 16 + EstimateValueBytes(field.second);
    }
    return bytes;
}

// Reserving is only a head start: a guess the allocator refuses leaves the file to grow.
void ReserveFile(std::string& file, uint64_t bytes) {
    try {
        // The cap at max_size() keeps the request within what reserve accepts and what size_t can
        // hold.
        file.reserve(static_cast<size_t>(std::min<uint64_t>(bytes, file.max_size())));
    } catch (const std::exception&) {
    }
}

// One row of the table of contents. The name points at a string literal, so nothing here owns it.
struct TocEntry {
    const char* name;
    uint64_t start;
    uint64_t size;
};

class CrateLayerWriter {
  public:
    // Without a sink the file collects whole, for TakeFile.
    CrateLayerWriter(const SdfLayer& layer, SdfByteSink* sink)
        : layer_(layer), out_(sink), paths_(tokens_), values_(out_, tokens_, paths_) {}

    // Meant for one call per writer, because the tables and spec columns are not reset. The
    // entries refer to specs by pointer, so the layer must not change until this returns.
    bool Write(std::string* error) {
        std::vector<CrateSpecEntry> specs;
        if (!CrateOrderSpecs(layer_, &specs, error)) return false;
        std::string& file = out_.Tail();
        if (out_.IsStreaming())
            ReserveFile(file, 2 * CrateOutput::kPieceSize);
        else
            ReserveFile(file, EstimateFileBytes(specs));
        // Holds the bootstrap's place, so the first value lands at offset 88 or later. The header
        // later fills 24 of these bytes and the other 64 stay zero.
        file.assign(kBootstrapSize, '\0');
        for (const CrateSpecEntry& entry : specs) {
            if (!AddSpec(entry, error)) return false;
            if (!out_.Spill()) return Refused(error);
        }
        // Token() gives back an index and no error, so a bad name is noticed only here, before any
        // section is written.
        if (tokens_.HasBadText()) {
            *error = "cannot store a name holding a NUL byte (\"" + tokens_.BadText() + "...\")";
            return false;
        }
        if (!WriteSections(error)) return false;
        return out_.Finish() || Refused(error);
    }

    std::string TakeFile() { return out_.TakeFile(); }

  private:
    bool AddSpec(const CrateSpecEntry& entry, std::string* error) {
        const SdfFieldKeysType& keys = SdfFieldKeys();
        std::vector<uint32_t>& fields = fieldScratch_;
        fields.clear();
        // Each value before its field's name, so the token order follows USD's own.
        auto add = [&](const TfToken& name, const auto& value) {
            uint64_t rep = 0;
            std::string why;
            const bool packed = [&] {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, VtValue>)
                    return values_.Pack(name, value, &rep, &why);
                else
                    return values_.Pack(value, &rep, &why);
            }();
            if (!packed) {
                *error =
                    "field '" + name.GetString() + "' of <" + entry.path.GetString() + ">: " + why;
                return false;
            }
            fields.push_back(fieldTable_.Field(tokens_.Token(name), rep));
            return true;
        };
        // The child lists come from the walk, which left out names without specs.
        auto addList = [&](const TfToken& name, const TfTokenVector& list) {
            // An empty list adds no field and still counts as success.
            return list.empty() || add(name, list);
        };
        // The variant lists from the walk take the place of the stored ones at the same position,
        // while primChildren and properties follow after all other fields.
        for (const SdfSpec::Field& field : entry.spec->GetFields()) {
            bool ok;
            if (field.first == keys.primChildren || field.first == keys.properties)
                ok = true;  // the SdfSpec's own lists, below
            else if (field.first == keys.variantSetChildren)
                ok = addList(field.first, entry.variantSetChildren);
            else if (field.first == keys.variantChildren)
                ok = addList(field.first, entry.variantChildren);
            else
                ok = add(field.first, field.second);
            if (!ok) return false;
        }
        if (!addList(keys.primChildren, entry.primChildren) ||
            !addList(keys.properties, entry.properties))
            return false;
        // Each column gets one entry per spec, and only once all its fields are packed, so index i
        // means the same spec in all three.
        specFieldSets_.push_back(fieldTable_.FieldSet(fields));
        specPaths_.push_back(paths_.Index(entry.path));
        // The enumerator's number goes into the file as it is, so renumbering SdfSpecType would
        // change what is written.
        specTypes_.push_back(static_cast<uint32_t>(entry.spec->GetType()));
        return true;
    }

    static bool Refused(std::string* error) {
        *error = "the crate file could not be written";
        return false;
    }

    bool WriteSections(std::string* error) {
        std::string& file = out_.Tail();
        std::vector<TocEntry> toc;
        // The size comes from the offsets around the call: a section that starts at 1000 and ends
        // at 1400 is listed with 400.
        auto section = [&](const char* name, auto&& write) {
            const uint64_t start = out_.Offset();
            const bool ok = write();
            toc.push_back({name, start, out_.Offset() - start});
            return ok;
        };
        // The first failure stops the chain. TOKENS goes out first, so a later section must not
        // add a token: its index would point past the list already written.
        const bool ok =
            section("TOKENS", [&] { return tokens_.WriteTokens(file); }) &&
            section("STRINGS",
                    [&] {
                        tokens_.WriteStrings(file);
                        return true;
                    }) &&
            section("FIELDS", [&] { return fieldTable_.WriteFields(file); }) &&
            section("FIELDSETS", [&] { return fieldTable_.WriteFieldSets(file); }) &&
            section("PATHS", [&] { return paths_.Write(file); }) && section("SPECS", [&] {
                // The spec count, then the three columns one after another, each compressed on its
                // own.
                CrateAppendPod(file, static_cast<uint64_t>(specPaths_.size()));
                return CrateAppendCompressedIntegers(file, specPaths_.data(), specPaths_.size()) &&
                       CrateAppendCompressedIntegers(file, specFieldSets_.data(),
                                                     specFieldSets_.size()) &&
                       CrateAppendCompressedIntegers(file, specTypes_.data(), specTypes_.size());
            });
        const uint64_t tocOffset = out_.Offset();
        if (ok) {
            // Each row takes 16 bytes of name and two 8-byte numbers, so six sections give 8 + 6 *
            // 32 = 200 bytes.
            CrateAppendPod(file, static_cast<uint64_t>(toc.size()));
            for (const TocEntry& entry : toc) {
                char name[16] = {};
                // Copying at most 15 characters into the zeroed array keeps the name
                // NUL-terminated and its padding zero.
                std::strncpy(name, entry.name, sizeof name - 1);
                CrateAppendBytes(file, name, sizeof name);
                CrateAppendPod(file, entry.start);
                CrateAppendPod(file, entry.size);
            }
        }
        // Checked at the very end, since an end below the limit means that every offset before it
        // fits in 48 bits too.
        if (!ok || out_.Offset() >= kMaxFileSize) {
            *error = "the layer is too large for a crate file";
            return false;
        }

        // The bootstrap: magic, version, and where the table of contents starts.
        char header[24] = {};
        // Bytes 0 to 7 hold the magic, 8 to 10 the version and 16 to 23 the table's offset, which
        // is known only now. The gaps stay zero.
        std::memcpy(header, "PXR-USDC", 8);
        std::memcpy(header + 8, kVersion, sizeof kVersion);
        std::memcpy(header + 16, &tocOffset, sizeof tocOffset);
        return out_.Patch(0, header, sizeof header) || Refused(error);
    }

    const SdfLayer& layer_;
    CrateOutput out_;
    CrateTokenTable tokens_;
    CratePathTable paths_;
    CrateFieldTable fieldTable_;
    // Declared after out_, tokens_ and paths_ because it is built from them and members are
    // constructed in declaration order.
    CrateValueWriter values_;
    std::vector<uint32_t> fieldScratch_;
    std::vector<uint32_t> specPaths_, specFieldSets_, specTypes_;
};

// `write`'s result; false with *error set when it ran out of memory or threw.
template <class Write>
bool CatchingFailures(std::string* error, Write&& write) {
    // bad_alloc derives from std::exception, so its handler has to come first to give its own
    // message.
    try {
        return write();
    } catch (const std::bad_alloc&) {
        *error = "out of memory writing a crate layer";
    } catch (const std::exception& e) {
        *error = std::string("cannot write a crate layer: ") + e.what();
    }
    return false;
}

}  // namespace

bool SdfWriteCrateLayer(const SdfLayer& layer, std::string* out, std::string* error) {
    std::string ignored;
    // The writer sets *error without checking it, so a caller's null is replaced by a local
    // string.
    if (!error) error = &ignored;
    if (!out) {
        *error = "no output for the crate layer";
        return false;
    }
    return CatchingFailures(error, [&] {
        CrateLayerWriter writer(layer, nullptr);
        if (!writer.Write(error)) return false;
        *out = writer.TakeFile();
        return true;
    });
}

bool SdfWriteCrateLayer(const SdfLayer& layer, SdfByteSink& out, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    return CatchingFailures(error, [&] { return CrateLayerWriter(layer, &out).Write(error); });
}

}  // namespace usdcore
