/*
 * Turns list ops, references, paths and name lists into text-layer statements. SdfAppendTextListOp
 * picks the element type from the value's type id and passes the list op to AppendStatements,
 * which writes one `keyword name = items` statement for each part that SdfForEachTextListOpPart
 * hands it and leaves the items to a callback. Tokens and strings come out as quoted lists on one
 * line, while paths and references go through AppendItemLines, which spreads several items over
 * lines. Everything is appended straight to the sink's text, so after a false return the text
 * written so far is still there, cut off mid-statement.
 */
#include "usd/sdf/text_list_op_writer.h"

#include "usd/sdf/text_escape.h"
#include "usd/sdf/text_value_writer.h"
#include "usd/tf/stringify.h"

namespace usdcore {
namespace {

void AppendQuoted(std::string& out, const TfToken& item) {
    out += SdfQuoteString(item.GetString());
}
void AppendQuoted(std::string& out, const std::string& item) { out += SdfQuoteString(item); }

template <class T>
void AppendQuotedList(std::string& out, const std::vector<T>& items) {
    out += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        AppendQuoted(out, items[i]);
    }
    out += ']';
}

template <class T>
void AppendNameList(std::string& out, const std::vector<T>& names) {
    // The brackets depend on the count alone: {"a"} gives "a" and {"a", "b"} gives ["a", "b"]. An
    // empty vector takes the list branch and gives [], which is why AppendQuotedStatements stops
    // an explicit empty name list before it gets here.
    if (names.size() == 1)
        AppendQuoted(out, names.front());
    else
        AppendQuotedList(out, names);
}

bool AppendReference(SdfTextSink& sink, const SdfReference& reference, int indent) {
    std::string& out = sink.text;
    // With an asset path the prim path is optional: asset a.usd and prim /A give @a.usd@</A>, and
    // without a prim just @a.usd@.
    if (!reference.GetAssetPath().empty()) {
        out += SdfQuoteAssetPath(reference.GetAssetPath());
        if (!reference.GetPrimPath().IsEmpty()) SdfAppendTextPath(out, reference.GetPrimPath());
    } else {
        // Internal: the prim path is always written, "<>" standing for the default prim.
        SdfAppendTextPath(out, reference.GetPrimPath());
    }
    const SdfLayerOffset& offset = reference.GetLayerOffset();
    // Without custom data the offset stays on the item's line, as in @a.usd@ (offset = 10). With
    // custom data the parentheses span several lines, and offset and scale become entries of their
    // own above the dictionary.
    if (reference.GetCustomData().empty()) {
        SdfAppendTextLayerOffset(out, offset);
        return true;
    }
    out += " (\n";
    // 0 and 1 are the identity's offset and scale, so each is left out on its own: offset 0 with
    // scale 2 writes only the scale line.
    if (offset.offset != 0.0) {
        sink.Indent(indent + 1);
        out += "offset = ";
        TfAppendDouble(out, offset.offset);
        out += '\n';
    }
    if (offset.scale != 1.0) {
        sink.Indent(indent + 1);
        out += "scale = ";
        TfAppendDouble(out, offset.scale);
        out += '\n';
    }
    sink.Indent(indent + 1);
    out += "customData = ";
    if (!SdfAppendTextDictionary(sink, reference.GetCustomData(), indent + 1)) return false;
    out += '\n';
    sink.Indent(indent);
    out += ')';
    return true;
}

// A path fits on one line and ignores the indent; the parameter is there so that AppendItemLines
// can call both overloads alike.
bool AppendItem(SdfTextSink& sink, const SdfPath& path, int) {
    SdfAppendTextPath(sink.text, path);
    return true;
}
bool AppendItem(SdfTextSink& sink, const SdfReference& reference, int indent) {
    return AppendReference(sink, reference, indent);
}

bool StandsAlone(const SdfPath&) { return true; }
// A reference with custom data needs the bracketed form.
bool StandsAlone(const SdfReference& reference) { return reference.GetCustomData().empty(); }

// Paths and references: one bare item, else one per line with commas between.
template <class T>
bool AppendItemLines(SdfTextSink& sink, const std::vector<T>& items, int indent) {
    // Only an explicit list op brings an empty list here, since SdfForEachTextListOpPart skips
    // empty operations. "None" keeps the statement, so an explicit empty list stays distinct from
    // a field that is not written.
    if (items.empty()) {
        sink.text += "None";
        return true;
    }
    if (items.size() == 1 && StandsAlone(items.front()))
        return AppendItem(sink, items.front(), indent);
    sink.text += "[\n";
    for (size_t i = 0; i < items.size(); ++i) {
        sink.Indent(indent + 1);
        // The item gets the deeper indent as well, so that the closing parenthesis of a reference
        // with custom data lines up with the start of that reference.
        if (!AppendItem(sink, items[i], indent + 1)) return false;
        sink.text += i + 1 < items.size() ? ",\n" : "\n";
    }
    sink.Indent(indent);
    sink.text += ']';
    return true;
}

template <class T, class Items>
bool AppendStatements(SdfTextSink& sink, const SdfListOp<T>& listOp, std::string_view name,
                      int indent, Items&& appendItems) {
    // A list op that is not explicit can give several statements: one deleted and one prepended
    // path make a `delete` line and a `prepend` line, both with the same name. With no items at
    // all it writes nothing and still returns true.
    return SdfForEachTextListOpPart(listOp,
                                    [&](std::string_view keyword, const std::vector<T>& items) {
                                        sink.Indent(indent);
                                        if (!keyword.empty()) {
                                            sink.text += keyword;
                                            sink.text += ' ';
                                        }
                                        sink.text += name;
                                        sink.text += " = ";
                                        // Returning false here also ends the walk over the
                                        // remaining operations.
                                        if (!appendItems(items)) return false;
                                        sink.text += '\n';
                                        return true;
                                    });
}

template <class T>
bool AppendQuotedStatements(SdfTextSink& sink, const SdfListOp<T>& listOp, std::string_view name,
                            int indent, bool names) {
    // An explicit empty name list has no text a reader accepts, so it is left out.
    if (names && listOp.IsExplicit() && listOp.GetExplicitItems().empty()) return true;
    return AppendStatements(sink, listOp, name, indent, [&](const std::vector<T>& items) {
        // Reached with no items only for an explicit list whose `names` is false, as the check
        // above has already returned for name lists.
        if (items.empty())
            sink.text += "None";
        else if (names)
            AppendNameList(sink.text, items);
        else
            AppendQuotedList(sink.text, items);
        return true;
    });
}

template <class T>
bool HasStatements(const SdfListOp<T>& listOp, bool names) {
    // Has to mirror AppendQuotedStatements and AppendItemLines: an explicit empty list counts as a
    // statement because it prints "None", except for a name list, which is left out. If the two
    // disagreed, an owner could open a block with nothing in it.
    if (listOp.IsExplicit()) return !(names && listOp.GetExplicitItems().empty());
    return listOp.HasKeys();
}

}  // namespace

void SdfAppendTextPath(std::string& out, const SdfPath& path) {
    out += '<';
    out += path.GetString();
    out += '>';
}

void SdfAppendTextLayerOffset(std::string& out, const SdfLayerOffset& offset) {
    // Leaves before the opening parenthesis, so an identity offset adds no empty " ()". Past this
    // point at least one of the two parts differs from the identity.
    if (offset.IsIdentity()) return;
    out += " (";
    if (offset.offset != 0.0) {
        out += "offset = ";
        TfAppendDouble(out, offset.offset);
        // The separator belongs between the parts, so it is written only when the scale follows:
        // offset 10 with scale 1 gives " (offset = 10)".
        if (offset.scale != 1.0) out += "; ";
    }
    if (offset.scale != 1.0) {
        out += "scale = ";
        TfAppendDouble(out, offset.scale);
    }
    out += ')';
}

void SdfAppendTextNameList(std::string& out, const std::vector<TfToken>& names) {
    AppendNameList(out, names);
}
void SdfAppendTextNameList(std::string& out, const std::vector<std::string>& names) {
    AppendNameList(out, names);
}

void SdfAppendTextTargets(SdfTextSink& sink, const SdfPathVector& targets, int indent) {
    std::string& out = sink.text;
    if (targets.empty()) {
        out += "None";
        return;
    }
    if (targets.size() == 1) {
        SdfAppendTextPath(out, targets.front());
        return;
    }
    out += "[\n";
    for (const SdfPath& target : targets) {
        sink.Indent(indent + 1);
        SdfAppendTextPath(out, target);
        out += ",\n";
    }
    sink.Indent(indent);
    out += ']';
}

bool SdfAppendTextListOp(SdfTextSink& sink, const VtValue& listOp, std::string_view name,
                         int indent, bool names) {
    // Generic so that one callback serves both the path and the reference vectors. `names` plays
    // no part for these two types.
    const auto lines = [&](const auto& items) { return AppendItemLines(sink, items, indent); };
    switch (listOp.GetTypeId()) {
        case VtTypeId::TokenListOp:
            return AppendQuotedStatements(sink, listOp.UncheckedGet<SdfTokenListOp>(), name, indent,
                                          names);
        case VtTypeId::StringListOp:
            return AppendQuotedStatements(sink, listOp.UncheckedGet<SdfStringListOp>(), name,
                                          indent, names);
        case VtTypeId::PathListOp:
            return AppendStatements(sink, listOp.UncheckedGet<SdfPathListOp>(), name, indent,
                                    lines);
        case VtTypeId::ReferenceListOp:
            return AppendStatements(sink, listOp.UncheckedGet<SdfReferenceListOp>(), name, indent,
                                    lines);
        default:
            // Fails before any text of the field is written.
            return sink.Fail("the field '" + std::string(name) + "' does not hold a list op");
    }
}

bool SdfTextListOpHasStatements(const VtValue& listOp, bool names) {
    switch (listOp.GetTypeId()) {
        case VtTypeId::TokenListOp:
            return HasStatements(listOp.UncheckedGet<SdfTokenListOp>(), names);
        case VtTypeId::StringListOp:
            return HasStatements(listOp.UncheckedGet<SdfStringListOp>(), names);
        case VtTypeId::PathListOp:
            // Path and reference lists are never name lists, so `names` is fixed to false and an
            // explicit empty one counts, as it prints "None".
            return HasStatements(listOp.UncheckedGet<SdfPathListOp>(), false);
        case VtTypeId::ReferenceListOp:
            return HasStatements(listOp.UncheckedGet<SdfReferenceListOp>(), false);
        default:
            return false;
    }
}

}  // namespace usdcore
