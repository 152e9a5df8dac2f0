/*
 * Writes a whole layer as text: the header line, the layer metadata, the root order, then the
 * prims depth first. Both entry points run the same WriteLayer; one collects the text in a string,
 * the other passes it to a byte sink in pieces. PrimWriter recurses through bodies, children and
 * variants, and leaves metadata and properties to their own writers. The first failure returns
 * false through every level, and the innermost level that knows a path adds it to the message.
 * Text is only ever appended, which is what lets finished parts leave early.
 */
#include <algorithm>
#include <exception>
#include <new>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"
#include "usd/sdf/text_buffer.h"
#include "usd/sdf/text_escape.h"
#include "usd/sdf/text_list_op_writer.h"
#include "usd/sdf/text_metadata_writer.h"
#include "usd/sdf/text_property_writer.h"
#include "usd/sdf/text_sink.h"
#include "usd/sdf/text_value_writer.h"
#include "usd/tf/dictionary_less_than.h"

namespace usdcore {
namespace {

struct OrderKeys {
    TfToken primOrder{"primOrder"};
    TfToken propertyOrder{"propertyOrder"};
};

const OrderKeys& Keys() {
    // Built on first use and never deleted, so the tokens stay valid even for code that runs
    // during static destruction.
    static const OrderKeys* keys = new OrderKeys;
    return *keys;
}

// A field of another type gives null just like a missing one, so callers treat both as having no
// list. The pointer is into the spec.
const TfTokenVector* TokenListField(const SdfSpec& spec, const TfToken& key) {
    const VtValue* value = spec.GetField(key);
    return value && value->IsHolding<TfTokenVector>() ? &value->UncheckedGet<TfTokenVector>()
                                                      : nullptr;
}

const char* SpecifierKeyword(const SdfSpec& spec) {
    const VtValue* value = spec.GetField(SdfFieldKeys().specifier);
    // A prim without a specifier reads as an over.
    const SdfSpecifier specifier = value && value->IsHolding<SdfSpecifier>()
                                       ? value->UncheckedGet<SdfSpecifier>()
                                       : SdfSpecifier::Over;
    switch (specifier) {
        case SdfSpecifier::Def:
            return "def";
        case SdfSpecifier::Class:
            return "class";
        case SdfSpecifier::Over:
            break;
    }
    // Also reached by a specifier outside the three known values, so every prim gets a keyword.
    return "over";
}

// Writes the prims of a layer: headers, metadata, bodies and variant sets.
class PrimWriter {
  public:
    PrimWriter(SdfTextSink& sink, const SdfLayer& layer) : sink_(sink), layer_(layer) {}

    // Wraps the real work to add the path on failure. When a nested prim or property has already
    // added its own, Locate does nothing and the deeper path stays.
    bool WritePrim(const SdfPath& path, const SdfSpec& spec, int indent) {
        if (WritePrimText(path, spec, indent)) return true;
        sink_.Locate("at <" + path.GetString() + ">");
        return false;
    }

    // Writes prims listed by `names` below `parent`, an empty line between siblings.
    bool WriteChildren(const SdfPath& parent, const TfTokenVector& names, int indent,
                       bool lineBefore) {
        bool first = true;
        for (const TfToken& name : names) {
            const SdfPath path = parent.AppendChild(name);
            const SdfSpec* child = path.IsEmpty() ? nullptr : layer_.GetSpec(path);
            // Names without a prim spec are passed over and do not count as written. With "a", a
            // missing "b" and "c", the output is "a", one empty line, then "c".
            if (!child || child->GetType() != SdfSpecType::Prim) continue;
            if (!first || lineBefore) sink_.text += '\n';
            first = false;
            // A finished prim is a point where text may be handed on, even while its parents are
            // still open: nothing is inserted later into what they have written so far.
            if (!WritePrim(path, *child, indent) || !sink_.Spill()) return false;
        }
        return true;
    }

  private:
    bool WritePrimText(const SdfPath& path, const SdfSpec& spec, int indent) {
        sink_.Indent(indent);
        sink_.text += SpecifierKeyword(spec);
        const VtValue* typeName = spec.GetField(SdfFieldKeys().typeName);
        if (typeName && typeName->IsHolding<TfToken>()) {
            const std::string& name = typeName->UncheckedGet<TfToken>().GetString();
            // Both spellings of "no type" leave the header as in: def "World". Any other name is
            // written unquoted, hence the identifier check.
            if (!name.empty() && name != "__AnyType__") {
                if (!SdfPath::IsValidIdentifier(name))
                    return sink_.Fail("the prim type name '" + name + "' is not an identifier");
                sink_.text += ' ';
                sink_.text += name;
            }
        }
        sink_.text += ' ';
        sink_.text += SdfQuoteString(path.GetNameToken().GetString());
        // The block brings its own leading space and parenthesis, and adds nothing when there is
        // no metadata, so the header ends cleanly either way.
        if (!SdfTextMetadata(spec, SdfTextMetadataOwner::Prim).AppendBlock(sink_, indent))
            return false;
        sink_.text += '\n';
        sink_.Indent(indent);
        sink_.text += "{\n";
        if (!WriteBody(path, spec, indent + 1)) return false;
        sink_.Indent(indent);
        sink_.text += "}\n";
        return true;
    }

    // Shared by prims and variants. The order is fixed: reorder statements, properties, child
    // prims, variant sets.
    bool WriteBody(const SdfPath& path, const SdfSpec& spec, int indent) {
        WriteReorder(spec, Keys().propertyOrder, "properties", indent);
        WriteReorder(spec, Keys().primOrder, "nameChildren", indent);

        struct Property {
            TfToken name;
            SdfPath path;
            const SdfSpec* spec;
        };
        // Collected before writing because they must be sorted, and because the children need to
        // know whether any property precedes them. The entries point at specs in the layer, which
        // must not change meanwhile.
        std::vector<Property> properties;
        properties.reserve(spec.GetProperties().size());
        for (const TfToken& name : spec.GetProperties()) {
            const SdfPath propertyPath = path.AppendProperty(name);
            // A listed name without a usable path or a spec is dropped here, so an empty vector
            // means that no property gets written.
            if (const SdfSpec* property =
                    propertyPath.IsEmpty() ? nullptr : layer_.GetSpec(propertyPath))
                properties.push_back({name, propertyPath, property});
        }
        // Sorted by name, an attribute before a relationship of the same name.
        std::stable_sort(properties.begin(), properties.end(),
                         [](const Property& a, const Property& b) {
                             // Dictionary order compares runs of digits as numbers, which puts
                             // "attr2" before "attr10".
                             if (a.name != b.name) return TfDictionaryLessThan()(a.name, b.name);
                             return a.spec->GetType() == SdfSpecType::Attribute &&
                                    b.spec->GetType() != SdfSpecType::Attribute;
                         });
        for (const Property& property : properties)
            if (!SdfAppendTextProperty(sink_, property.path, *property.spec, indent) ||
                !sink_.Spill())
                return false;

        // The empty line before the first child is asked for only when properties were written
        // above it.
        if (!WriteChildren(path, spec.GetPrimChildren(), indent, !properties.empty())) return false;
        return WriteVariantSets(path, spec, indent);
    }

    void WriteReorder(const SdfSpec& spec, const TfToken& key, const char* what, int indent) {
        const TfTokenVector* order = TokenListField(spec, key);
        // A list of one name, or none, orders nothing, so no statement is written.
        if (!order || order->size() < 2) return;
        sink_.Indent(indent);
        sink_.text += "reorder ";
        sink_.text += what;
        sink_.text += " = ";
        SdfAppendTextNameList(sink_.text, *order);
        sink_.text += '\n';
    }

    bool WriteVariantSets(const SdfPath& path, const SdfSpec& spec, int indent) {
        const TfTokenVector* sets = TokenListField(spec, SdfFieldKeys().variantSetChildren);
        if (!sets) return true;
        for (const TfToken& set : *sets) {
            // The set has a spec of its own, and the names of its variants are read from there. A
            // set without that spec or its list is skipped.
            const SdfSpec* setSpec =
                layer_.GetSpec(path.AppendVariantSelection(set.GetString(), ""));
            const TfTokenVector* listed =
                setSpec ? TokenListField(*setSpec, SdfFieldKeys().variantChildren) : nullptr;
            if (!listed) continue;
            std::vector<std::pair<std::string, SdfPath>> variants;
            for (const TfToken& variant : *listed) {
                const SdfPath variantPath =
                    path.AppendVariantSelection(set.GetString(), variant.GetString());
                // Being listed is not enough: a variant needs a spec. WriteVariant relies on this
                // test and dereferences the spec without one of its own.
                if (!variant.IsEmpty() && layer_.HasSpec(variantPath))
                    variants.emplace_back(variant.GetString(), variantPath);
            }
            // Decided before the header goes out, so a set with no variants leaves no empty block
            // behind.
            if (variants.empty()) continue;
            // Pairs compare by name first and byte-wise, so "v10" comes before "v2", unlike the
            // properties. The sets themselves keep their listed order.
            std::sort(variants.begin(), variants.end());

            sink_.Indent(indent);
            sink_.text += "variantSet ";
            sink_.text += SdfQuoteString(set.GetString());
            sink_.text += " = {\n";
            for (const auto& [name, variantPath] : variants) {
                if (!WriteVariant(name, variantPath, indent + 1)) {
                    // WriteVariant adds no location itself, so this covers failures in the
                    // variant's own metadata; deeper ones already carry a path.
                    sink_.Locate("at <" + variantPath.GetString() + ">");
                    return false;
                }
            }
            sink_.Indent(indent);
            sink_.text += "}\n";
        }
        return true;
    }

    bool WriteVariant(const std::string& name, const SdfPath& path, int indent) {
        const SdfSpec& spec = *layer_.GetSpec(path);
        sink_.Indent(indent);
        sink_.text += SdfQuoteString(name);
        if (!SdfTextMetadata(spec, SdfTextMetadataOwner::Prim).AppendBlock(sink_, indent))
            return false;
        // A variant opens its brace on the line of its name, while a prim puts it on a line of its
        // own.
        sink_.text += " {\n";
        if (!WriteBody(path, spec, indent + 1)) return false;
        // Every variant ends with an empty line, even an empty one.
        sink_.text += '\n';
        sink_.Indent(indent);
        sink_.text += "}\n";
        return true;
    }

    SdfTextSink& sink_;
    const SdfLayer& layer_;
};

size_t EstimateLayerText(const SdfLayer& layer) {
    size_t total = 64;
    layer.ForEachSpec([&](const SdfPath& path, const SdfSpec& spec) {
        // A spec at "/A" without fields adds 2 * 2 + 16 = 20, so a layer of that one spec is
        // estimated at 84.
        total += 2 * path.GetString().size() + 16;
        for (const SdfSpec::Field& field : spec.GetFields())
            total += field.first.size() + 8 + SdfEstimateTextSize(field.second);
    });
    return total;
}

bool WriteLayer(SdfTextSink& sink, const SdfLayer& layer) {
    const SdfSpec& root = layer.GetPseudoRoot();
    sink.text += "#usda 1.0\n";
    const SdfTextMetadata metadata(root, SdfTextMetadataOwner::Layer);
    if (!metadata.IsEmpty()) {
        sink.text += "(\n";
        // The parentheses stand on lines of their own here, so the entries are written without
        // AppendBlock, which would put " (" after other text.
        if (!metadata.AppendEntries(sink, 1)) {
            sink.Locate("in the layer metadata");
            return false;
        }
        sink.text += ")\n";
    }
    const TfTokenVector* order = TokenListField(root, Keys().primOrder);
    if (order && order->size() > 1) {
        sink.text += "\nreorder rootPrims = ";
        SdfAppendTextNameList(sink.text, *order);
        sink.text += '\n';
    }
    // Root prims each follow an empty line.
    if (!PrimWriter(sink, layer)
             .WriteChildren(SdfPath::AbsoluteRootPath(), root.GetPrimChildren(), 0,
                            /*lineBefore=*/true))
        return false;
    // The text ends with an empty line. A layer with no metadata, order or prims is just the
    // header line and this one.
    sink.text += '\n';
    return true;
}

// `write`'s result; false with *error set when it ran out of memory or threw.
template <class Write>
bool CatchingFailures(std::string* error, Write&& write) {
    // Turns exceptions into an error text and false. The handler for bad_alloc must come first, as
    // that type derives from std::exception and the general handler would take it.
    try {
        return write();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while writing the layer as text";
    } catch (const std::exception& e) {
        if (error) *error = std::string("cannot write the layer as text: ") + e.what();
    }
    return false;
}

}  // namespace

bool SdfWriteTextLayer(const SdfLayer& layer, std::string* out, std::string* error) {
    std::string local;
    // A null `out` still runs the full write into the local string, so the caller learns whether
    // the layer can be written.
    std::string& text = out ? *out : local;
    text.clear();
    const bool written = CatchingFailures(error, [&] {
        // Reserved inside the guarded call, so that failing to get the memory is reported as an
        // error and not thrown at the caller.
        text.reserve(EstimateLayerText(layer));
        SdfTextSink sink(text);
        if (WriteLayer(sink, layer)) return true;
        // The sink dies with the lambda, so its message is copied out here. On success *error is
        // left as it was.
        if (error) *error = sink.error;
        return false;
    });
    if (written) return true;
    // Half a layer must not pass for a whole one, so the partial text is dropped and its memory,
    // possibly large, is offered back.
    text.clear();
    text.shrink_to_fit();
    return false;
}

bool SdfWriteTextLayer(const SdfLayer& layer, SdfByteSink& out, std::string* error) {
    return CatchingFailures(error, [&] {
        std::string piece;
        // A piece leaves only at a spill point after reaching kPieceSize, so the string runs past
        // that size. The two extra blocks make regrowing it less likely.
        piece.reserve(SdfTextSink::kPieceSize + 2 * SdfTextBuffer::kBlock);
        SdfTextSink sink(piece, out);
        // Drain passes on the last piece, which is usually too small for Spill. It also returns
        // false if a write was refused earlier, even where a writer ignored the result of Spill.
        // Pieces already handed over are not taken back, so after a failure `out` may hold part of
        // a layer.
        if (WriteLayer(sink, layer) && sink.Drain()) return true;
        if (error) *error = sink.error;
        return false;
    });
}

}  // namespace usdcore
