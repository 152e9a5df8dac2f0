/*
 * Gathers the metadata fields of one spec and writes them as the entries of a layer, prim,
 * attribute or relationship. The SdfTextMetadata constructor filters and sorts the fields;
 * AppendBlock puts parentheses around AppendEntries, which writes the comment first and then sends
 * each field to AppendEntry, where the key and the type of the value decide the form. The object
 * keeps pointers to the spec's own fields and comment string, so the spec has to stay alive and
 * unchanged from construction until the writing is done. Failures return false up the chain, with
 * the error text in the sink.
 */
#include "usd/sdf/text_metadata_writer.h"

#include <algorithm>
#include <initializer_list>

#include "usd/sdf/text_escape.h"
#include "usd/sdf/text_list_op_writer.h"
#include "usd/sdf/text_value_writer.h"
#include "usd/tf/dictionary_less_than.h"

namespace usdcore {
namespace {

// Holds the tokens ready made, so that checking a field's key compares tokens and does not build
// one from a literal each time.
struct MetadataKeys {
    TfToken comment{"comment"};
    TfToken documentation{"documentation"};
    TfToken subLayers{"subLayers"};
    TfToken subLayerOffsets{"subLayerOffsets"};
    TfToken hasOwnedSubLayers{"hasOwnedSubLayers"};
    TfToken inheritPaths{"inheritPaths"};
    TfToken variantSetNames{"variantSetNames"};
    TfToken variantSelection{"variantSelection"};
    TfToken prefixSubstitutions{"prefixSubstitutions"};
    TfToken suffixSubstitutions{"suffixSubstitutions"};
    TfToken permission{"permission"};
    TfToken symmetryFunction{"symmetryFunction"};
    TfToken displayUnit{"displayUnit"};

    // Fields each owner writes outside its metadata block, or never.
    std::vector<TfToken> notInLayerBlock =
        Tokens({"comment", "primChildren", "properties", "primOrder", "subLayerOffsets"});
    std::vector<TfToken> notInPrimBlock =
        Tokens({"comment", "specifier", "typeName", "primChildren", "properties", "primOrder",
                "propertyOrder", "variantSetChildren", "variantChildren"});
    std::vector<TfToken> notInAttributeBlock =
        Tokens({"comment", "typeName", "custom", "variability", "default", "timeSamples",
                "connectionPaths", "connectionChildren"});
    std::vector<TfToken> notInRelationshipBlock =
        Tokens({"comment", "custom", "variability", "targetPaths", "targetChildren", "default",
                "timeSamples"});

    static std::vector<TfToken> Tokens(std::initializer_list<const char*> names) {
        std::vector<TfToken> tokens;
        for (const char* name : names) tokens.emplace_back(name);
        return tokens;
    }
};

const MetadataKeys& Keys() {
    // Built on first use, which the language makes thread-safe, and never deleted, so the
    // references handed out stay valid even while other statics are destroyed at exit.
    static const MetadataKeys* keys = new MetadataKeys;
    return *keys;
}

const std::vector<TfToken>& FieldsWrittenElsewhere(SdfTextMetadataOwner owner) {
    switch (owner) {
        case SdfTextMetadataOwner::Layer:
            return Keys().notInLayerBlock;
        case SdfTextMetadataOwner::Prim:
            return Keys().notInPrimBlock;
        case SdfTextMetadataOwner::Attribute:
            return Keys().notInAttributeBlock;
        case SdfTextMetadataOwner::Relationship:
            // Leaves the switch for the return below it, which also gives the function a result
            // for a value outside the listed cases.
            break;
    }
    return Keys().notInRelationshipBlock;
}

bool IsListOp(const VtValue& value) {
    // These cases have to match the switches in SdfAppendTextListOp and
    // SdfTextListOpHasStatements. A list-op type added only here would count as writing nothing
    // and be dropped from the block without an error.
    switch (value.GetTypeId()) {
        case VtTypeId::TokenListOp:
        case VtTypeId::StringListOp:
        case VtTypeId::PathListOp:
        case VtTypeId::ReferenceListOp:
            return true;
        default:
            return false;
    }
}

// Fields that would print nothing do not open a block.
bool WritesSomething(const SdfSpec::Field& field, SdfTextMetadataOwner owner) {
    const auto& [key, value] = field;
    if (value.IsEmpty()) return false;
    // The flag matters for an explicit empty list: under variantSetNames it prints nothing, under
    // other keys it prints "None" and so counts.
    if (IsListOp(value)) return SdfTextListOpHasStatements(value, key == Keys().variantSetNames);
    // These two exceptions hold for layers alone: an empty documentation string is dropped from a
    // layer but still written as doc = "" on a prim.
    if (owner == SdfTextMetadataOwner::Layer) {
        if (key == Keys().documentation && value.IsHolding<std::string>())
            return !value.UncheckedGet<std::string>().empty();
        if (key == Keys().hasOwnedSubLayers && value.IsHolding<bool>())
            return value.UncheckedGet<bool>();
    }
    return true;
}

// "key": "value" pairs, every one but the last followed by ", ".
bool AppendSubstitutions(SdfTextSink& sink, const VtDictionary& substitutions, int indent) {
    std::string& out = sink.text;
    out += "{\n";
    // Counts down to find the last pair: with two entries, `left` drops to 1 after the first,
    // which gets the comma, and to 0 after the second, which gets only the newline.
    size_t left = substitutions.size();
    for (const auto& [from, to] : substitutions) {
        if (!to.IsHolding<std::string>())
            return sink.Fail("the substitution of '" + from + "' is not a string");
        sink.Indent(indent + 1);
        out += SdfQuoteString(from);
        out += ": ";
        out += SdfQuoteString(to.UncheckedGet<std::string>());
        out += --left ? ", \n" : "\n";
    }
    sink.Indent(indent);
    out += '}';
    return true;
}

}  // namespace

SdfTextMetadata::SdfTextMetadata(const SdfSpec& spec, SdfTextMetadataOwner owner)
    : spec_(spec), owner_(owner) {
    const std::vector<TfToken>& elsewhere = FieldsWrittenElsewhere(owner);
    for (const SdfSpec::Field& field : spec.GetFields()) {
        // Has to come before the skip below, because "comment" is in all four lists of fields
        // written elsewhere. The string is kept apart since it is printed without a key; an empty
        // one or a value of another type leaves comment_ as it was.
        if (field.first == Keys().comment && field.second.IsHolding<std::string>() &&
            !field.second.UncheckedGet<std::string>().empty())
            comment_ = &field.second.UncheckedGet<std::string>();
        if (std::find(elsewhere.begin(), elsewhere.end(), field.first) != elsewhere.end()) continue;
        if (WritesSomething(field, owner)) fields_.push_back(&field);
    }
    // The order follows the stored key, not the printed name: documentation sorts under its full
    // key although it prints as `doc`. Layers compare plain strings, where uppercase letters come
    // before lowercase ones; the other owners use the dictionary order.
    if (owner == SdfTextMetadataOwner::Layer) {
        std::sort(fields_.begin(), fields_.end(), [](const auto* a, const auto* b) {
            return a->first.GetString() < b->first.GetString();
        });
    } else {
        std::sort(fields_.begin(), fields_.end(), [](const auto* a, const auto* b) {
            return TfDictionaryLessThan()(a->first, b->first);
        });
    }
}

bool SdfTextMetadata::AppendEntries(SdfTextSink& sink, int indent) const {
    if (comment_) {
        sink.Indent(indent);
        sink.text += SdfQuoteString(*comment_);
        sink.text += '\n';
    }
    for (const SdfSpec::Field* field : fields_) {
        if (!AppendEntry(sink, *field, indent)) {
            // The helpers report only what went wrong and the field is named here, giving for
            // example "the value is not an identifier in the field 'permission'".
            sink.error += " in the field '" + field->first.GetString() + "'";
            return false;
        }
    }
    return true;
}

bool SdfTextMetadata::AppendBlock(SdfTextSink& sink, int indent) const {
    // Writes nothing at all, not even the leading space, so the caller can call this without
    // checking first.
    if (IsEmpty()) return true;
    sink.text += " (\n";
    if (!AppendEntries(sink, indent + 1)) return false;
    sink.Indent(indent);
    // No newline follows the parenthesis; ending the line is left to the caller.
    sink.text += ')';
    return true;
}

bool SdfTextMetadata::AppendEntry(SdfTextSink& sink, const SdfSpec::Field& field,
                                  int indent) const {
    const auto& [key, value] = field;
    const MetadataKeys& keys = Keys();
    std::string& out = sink.text;

    // Handled before the shared indent and newline, because one list op can make several
    // statements and AppendStatements indents and ends each of them itself.
    if (IsListOp(value)) {
        const bool names = key == keys.variantSetNames;
        // Views of the literals and of the key, never of a temporary string.
        std::string_view name = key.GetString();
        if (key == keys.inheritPaths) name = "inherits";
        if (names) name = "variantSets";
        return SdfAppendTextListOp(sink, value, name, indent, names);
    }

    sink.Indent(indent);
    // The special forms need both the right key and the right type. A documentation field that
    // holds something other than a string falls through to the last branch and is written under
    // its full key as an ordinary value.
    if (key == keys.documentation && value.IsHolding<std::string>()) {
        out += "doc = ";
        out += SdfQuoteString(value.UncheckedGet<std::string>());
    } else if (owner_ == SdfTextMetadataOwner::Layer && key == keys.subLayers) {
        // Only a layer's sub-layers get this form; the same key on another owner is treated as
        // ordinary metadata.
        if (!AppendSubLayers(sink, value, indent)) return false;
    } else if (key == keys.variantSelection && value.IsHolding<VtDictionary>()) {
        out += "variants = ";
        if (!SdfAppendTextDictionary(sink, value.UncheckedGet<VtDictionary>(), indent))
            return false;
    } else if ((key == keys.prefixSubstitutions || key == keys.suffixSubstitutions) &&
               value.IsHolding<VtDictionary>()) {
        out += key.GetString();
        out += " = ";
        if (!AppendSubstitutions(sink, value.UncheckedGet<VtDictionary>(), indent)) return false;
    } else if ((key == keys.permission || key == keys.symmetryFunction ||
                key == keys.displayUnit) &&
               value.IsHolding<TfToken>()) {
        // Keywords and unit names, printed bare.
        if (!SdfPath::IsValidIdentifier(value.UncheckedGet<TfToken>().GetString()))
            return sink.Fail("the value is not an identifier");
        // Without quotes around it, a value such as "two words" would be read as more than one
        // word, hence the identifier check before anything but the indent is written.
        out += key.GetString();
        out += " = ";
        out += value.UncheckedGet<TfToken>().GetString();
    } else {
        if (!SdfPath::IsValidIdentifier(key.GetString()))
            return sink.Fail("the metadata key is not an identifier");
        // The key is printed bare too, so it passes the same check. This branch takes every field
        // that has no form of its own.
        out += key.GetString();
        out += " = ";
        if (!SdfAppendTextValue(sink, value, indent, SdfTextBools::Words)) return false;
    }
    out += '\n';
    return true;
}

bool SdfTextMetadata::AppendSubLayers(SdfTextSink& sink, const VtValue& paths, int indent) const {
    if (!paths.IsHolding<std::vector<std::string>>())
        return sink.Fail("the sub-layer list does not hold strings");
    const auto& layers = paths.UncheckedGet<std::vector<std::string>>();
    // Offsets live in a field of their own and are matched to the paths by index. The layer's list
    // of fields written elsewhere names that field, so it is not printed a second time as an
    // entry.
    const VtValue* offsetsValue = spec_.GetField(Keys().subLayerOffsets);
    // Gives the reference below something lasting to bind to when the offsets are missing or of
    // another type; every path is then written without an offset.
    static const SdfLayerOffsetVector kNoOffsets;
    const SdfLayerOffsetVector& offsets =
        offsetsValue && offsetsValue->IsHolding<SdfLayerOffsetVector>()
            ? offsetsValue->UncheckedGet<SdfLayerOffsetVector>()
            : kNoOffsets;
    std::string& out = sink.text;
    out += "subLayers = [\n";
    for (size_t i = 0; i < layers.size(); ++i) {
        sink.Indent(indent + 1);
        out += SdfQuoteAssetPath(layers[i]);
        // The lists may differ in length: with three layers and one offset, the first path can get
        // parentheses and the other two stay bare, while offsets beyond the last layer are
        // ignored.
        if (i < offsets.size()) SdfAppendTextLayerOffset(out, offsets[i]);
        // The last path has no comma. With no layers the loop is skipped and the brackets close on
        // the next line.
        out += i + 1 < layers.size() ? ",\n" : "\n";
    }
    sink.Indent(indent);
    out += ']';
    return true;
}

}  // namespace usdcore
