/*
 * Builds a layer out of fuzzer bytes and works out the text real USD should print for it.
 * LayerBuilder draws names, counts and values from one byte provider and notes dictionary keys and
 * quoted texts as it goes. The functions after it use those two lists instead of walking the
 * layer: UsdCanonicalTextOf rewrites our text where USD prints differently, and the two predicates
 * tell whether that text can be read again and passes on as UTF-8.
 */
#include "support/fuzz_text_layer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string_view>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/text_escape.h"
#include "usd/sdf/types.h"
#include "usd/tf/make_valid_identifier.h"
#include "usd/vt/dictionary.h"

namespace fuzzing {
namespace {

using namespace usdcore;

constexpr size_t kMaxTextLength = 200;
constexpr int kMaxEntries = 4;
// Dictionaries at depth 0 and 1 may hold others and those at depth 2 may not, so there are at most
// three levels.
constexpr int kMaxNesting = 2;

// The value types host text reaches a layer as.
enum class TextType { String, Token, Asset, StringArray, TokenArray, AssetArray, kCount };

struct TypeRow {
    TextType type;
    const char* typeName;
};

constexpr TypeRow kTypes[] = {
    {TextType::String, "string"},      {TextType::Token, "token"},
    {TextType::Asset, "asset"},        {TextType::StringArray, "string[]"},
    {TextType::TokenArray, "token[]"}, {TextType::AssetArray, "asset[]"},
};
// Catches a type added without its row, but compares counts only. Build makes one attribute per
// row and PickType indexes the table, so a type without a row would not be exercised.
static_assert(std::size(kTypes) == static_cast<size_t>(TextType::kCount));

class LayerBuilder {
  public:
    LayerBuilder(const uint8_t* data, size_t size) : input_(data, size) {}

    // Good for one call, since the result is moved out at the end. The layer has to be created
    // first because Set and Attribute write through it. Reordering the draws changes what a saved
    // input builds.
    FuzzTextLayer Build() {
        result_.layer = SdfLayer::CreateAnonymous("fuzz");
        SdfLayer& layer = *result_.layer;
        const SdfPath& root = SdfPath::AbsoluteRootPath();
        Set(root, SdfFieldKeys().comment, VtValue(QuotedText()));
        Set(root, SdfFieldKeys().documentation, VtValue(QuotedText()));
        Set(root, SdfFieldKeys().customLayerData, VtValue(Dictionary(0)));

        const SdfPath prim = root.AppendChild(TfToken(TfMakeValidIdentifier(Text())));
        layer.CreatePrimSpec(prim, SdfSpecifier::Def, TfToken("Scope"));
        Set(prim, SdfFieldKeys().documentation, VtValue(QuotedText()));
        Set(prim, SdfFieldKeys().customData, VtValue(Dictionary(0)));
        for (const TypeRow& row : kTypes) {
            Attribute(prim, std::string("host_") + Identifier(row.typeName), row, false);
        }
        const int extras = input_.ConsumeIntegralInRange(0, kMaxEntries);
        for (int i = 0; i < extras; ++i) {
            Attribute(prim, "user:" + TfMakeValidIdentifier(Text()), PickType(), true);
        }
        const int children = input_.ConsumeIntegralInRange(0, kMaxEntries);
        for (int i = 0; i < children; ++i) {
            const SdfPath child = prim.AppendChild(TfToken(TfMakeValidIdentifier(Text())));
            if (!layer.HasSpec(child)) {
                layer.CreatePrimSpec(child, SdfSpecifier::Def, TfToken("Scope"));
            }
        }
        return std::move(result_);
    }

  private:
    // Host text is a C string: it ends at its first NUL.
    std::string Text() {
        std::string text = input_.ConsumeRandomLengthString(kMaxTextLength);
        // The terminator behind c_str() bounds strlen, so a text without a NUL keeps its length,
        // while the bytes a, b, NUL, c shrink to "ab".
        text.resize(std::strlen(text.c_str()));
        return text;
    }

    // For whatever is written between string quotes; asset paths have their own delimiters and use
    // Text() directly. A text missing from the list would escape both the rewriting and the UTF-8
    // check.
    std::string QuotedText() {
        std::string text = Text();
        result_.quotedTexts.push_back(text);
        return text;
    }

    static std::string Identifier(std::string_view typeName) {
        std::string name(typeName);
        if (name.ends_with("[]")) {
            name.resize(name.size() - 2);
            name += "s";
        }
        return name;
    }

    const TypeRow& PickType() {
        return kTypes[input_.ConsumeIntegralInRange<size_t>(0, std::size(kTypes) - 1)];
    }

    template <class T, class Make>
    VtArray<T> Array(Make make) {
        VtArray<T> items;
        const int count = input_.ConsumeIntegralInRange(0, kMaxEntries);
        for (int i = 0; i < count; ++i) items.push_back(make());
        return items;
    }

    VtValue Value(TextType type) {
        switch (type) {
            case TextType::String:
                return VtValue(QuotedText());
            case TextType::Token:
                return VtValue(TfToken(QuotedText()));
            case TextType::Asset:
                return VtValue(SdfAssetPath(Text()));
            case TextType::StringArray:
                return VtValue(Array<std::string>([&] { return QuotedText(); }));
            case TextType::TokenArray:
                return VtValue(Array<TfToken>([&] { return TfToken(QuotedText()); }));
            case TextType::AssetArray:
            case TextType::kCount:
                break;
        }
        return VtValue(Array<SdfAssetPath>([&] { return SdfAssetPath(Text()); }));
    }

    VtDictionary Dictionary(int depth) {
        VtDictionary dictionary;
        const int count = input_.ConsumeIntegralInRange(0, kMaxEntries);
        for (int i = 0; i < count; ++i) {
            std::string key = Text();
            // Recorded even if the key repeats. The later value then replaces the earlier one,
            // whose texts and nested keys stay listed, so the lists can hold more than the layer
            // and the predicates may refuse more than they need to.
            result_.dictionaryKeys.push_back(key);
            if (depth < kMaxNesting && input_.ConsumeBool()) {
                dictionary[key] = VtValue(Dictionary(depth + 1));
            } else {
                dictionary[key] = Value(PickType().type);
            }
        }
        return dictionary;
    }

    void Attribute(const SdfPath& prim, const std::string& name, const TypeRow& row, bool custom) {
        const SdfPath path = prim.AppendProperty(TfToken(name));
        SdfLayer& layer = *result_.layer;
        // Two drawn names can become the same identifier. Returning before a value is drawn keeps
        // a skipped attribute from adding texts to quotedTexts.
        if (layer.HasSpec(path) ||
            layer.CreatePropertySpec(path, SdfSpecType::Attribute) == nullptr) {
            return;
        }
        Set(path, SdfFieldKeys().typeName, VtValue(TfToken(row.typeName)));
        Set(path, SdfFieldKeys().custom, VtValue(custom));
        Set(path, SdfFieldKeys().variability, VtValue(SdfVariability::Varying));
        Set(path, SdfFieldKeys().default_, Value(row.type));
        if (input_.ConsumeBool()) {
            layer.SetTimeSample(path, 0.0, Value(row.type));
            // The time is drawn from 1 upwards, so this sample cannot replace the one at time 0.
            layer.SetTimeSample(path, input_.ConsumeIntegralInRange(1, 100), Value(row.type));
        }
    }

    void Set(const SdfPath& path, const TfToken& key, VtValue value) {
        result_.layer->SetField(path, key, std::move(value));
    }

    FuzzedDataProvider input_;
    FuzzTextLayer result_;
};

// How USD prints a dictionary key: bare when it is an identifier, else between double
// quotes exactly as it is.
std::string UsdPrintedKey(const std::string& key) {
    return TfIsValidIdentifier(key) ? key : "\"" + key + "\"";
}

// How USD quotes a string: as we do, except for a backslash that ends it.
std::string UsdQuotedString(const std::string& text) {
    std::string quoted = SdfQuoteString(text);
    // Relies on SdfQuoteString writing the final backslash as \x5c, which makes the last match the
    // right one: "a\x5c" becomes "a\\". With no match, replace would throw std::out_of_range.
    if (text.ends_with('\\')) {
        const size_t hex = quoted.rfind("\\x5c");
        quoted.replace(hex, 4, "\\\\");
    }
    return quoted;
}

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty string matches at every position and the loop
// would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool IsLineStart(const std::string& text, size_t at) { return at == 0 || text[at - 1] == '\n'; }

// Length of the UTF-8 sequence at text[at] judged by its shape only (a lead byte and the
// continuation bytes it announces), as the quoting routine judges it; 0 for none.
size_t SequenceShape(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = (lead & 0xE0) == 0xC0   ? 2
                          : (lead & 0xF0) == 0xE0 ? 3
                          : (lead & 0xF8) == 0xF0 ? 4
                                                  : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// A sequence of that shape is also valid UTF-8: shortest form, no surrogate, in range.
bool IsValidSequence(std::string_view text, size_t at, size_t length) {
    // The mask leaves the payload bits of the lead byte, 0x0F for three bytes. E2 82 AC gives 0x2,
    // then 0x82, then 0x20AC.
    uint32_t value = static_cast<unsigned char>(text[at]) & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        value = (value << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    // Indexed by length, which is 2 to 4 here. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Quoted text keeps well-shaped sequences and escapes other high bytes; a raw key keeps all.
bool PrintsAsValidUtf8(std::string_view text, bool escapesStrayBytes) {
    for (size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const size_t length = SequenceShape(text, at);
        if (length == 0) {
            if (!escapesStrayBytes) return false;
            ++at;
            continue;
        }
        // Quoting goes by shape alone and leaves such bytes as they are, so they fail in both
        // modes: ED A0 80 has the shape of three bytes but decodes to the surrogate 0xD800.
        if (!IsValidSequence(text, at, length)) return false;
        at += length;
    }
    return true;
}

}  // namespace

FuzzTextLayer BuildFuzzTextLayer(const uint8_t* data, size_t size) {
    return LayerBuilder(data, size).Build();
}

std::string UsdCanonicalTextOf(const std::string& ourText, const FuzzTextLayer& layer) {
    // A dictionary entry is "<indent><type> <key> = ..."; only keys whose quoted form
    // differs from USD's printing need replacing.
    std::vector<std::pair<std::string, std::string>> replacements;
    for (const std::string& key : layer.dictionaryKeys) {
        std::string ours = SdfQuoteDictionaryKey(key) + " = ";
        std::string usds = UsdPrintedKey(key) + " = ";
        if (ours != usds) replacements.emplace_back(std::move(ours), std::move(usds));
    }
    std::string out;
    out.reserve(ourText.size());
    size_t at = 0;
    while (at < ourText.size()) {
        if (IsLineStart(ourText, at)) {
            // Copy the indent and the type name, then try each key at the key's place.
            size_t cursor = ourText.find_first_not_of(' ', at);
            if (cursor != std::string::npos) {
                const size_t typeEnd = ourText.find_first_of(" \n", cursor);
                // For a line such as `    string "a b" = "x"`, cursor is 4 and typeEnd 10, so 11
                // characters are copied and the key starts right after them. A line with no space
                // after its first word is copied plainly below.
                if (typeEnd != std::string::npos && ourText[typeEnd] == ' ') {
                    out.append(ourText, at, typeEnd + 1 - at);
                    at = typeEnd + 1;
                    for (const auto& [ours, usds] : replacements) {
                        if (ourText.compare(at, ours.size(), ours) == 0) {
                            out += usds;
                            at += ours.size();
                            break;
                        }
                    }
                    // `at` now follows a space, not a newline, so the rest of the line is copied
                    // character by character and no key is tried in it again.
                    continue;
                }
            }
        }
        out += ourText[at++];
    }
    // Has to follow the key pass: a key quoted with the same \x5c ending would be rewritten here
    // first and no longer match its replacement.
    for (const std::string& text : layer.quotedTexts) {
        if (text.ends_with('\\')) ReplaceAll(out, SdfQuoteString(text), UsdQuotedString(text));
    }
    return out;
}

bool UsdPrintsKeysReadably(const FuzzTextLayer& layer) {
    for (const std::string& key : layer.dictionaryKeys) {
        // Equality means that quoting had nothing to escape. A key like a"b fails, since its raw
        // quote would end the printed key early.
        if (!TfIsValidIdentifier(key) && SdfQuoteString(key) != "\"" + key + "\"") return false;
    }
    return true;
}

bool UsdTextSurvivesChecker(const FuzzTextLayer& layer) {
    for (const std::string& key : layer.dictionaryKeys) {
        // Keys are judged more strictly than texts: a lone FF byte in a key gives false, while in
        // a quoted text it is printed as an escape.
        if (!PrintsAsValidUtf8(key, false)) return false;
    }
    for (const std::string& text : layer.quotedTexts) {
        if (!PrintsAsValidUtf8(text, true)) return false;
    }
    return true;
}

}  // namespace fuzzing
