#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "usd/sdf/text_sink.h"
#include "usd/sdf/types.h"

namespace usdcore {

// Calls f(keyword, items) once for an explicit list (keyword empty), else for each non-empty
// operation in the order text layers give them: delete, add, prepend, append, reorder.
// Stops at the first f that returns false.
template <class T, class F>
bool SdfForEachTextListOpPart(const SdfListOp<T>& listOp, F&& f) {
    if (listOp.IsExplicit()) return f(std::string_view(), listOp.GetExplicitItems());
    const std::pair<std::string_view, const std::vector<T>*> parts[] = {
        {"delete", &listOp.GetDeletedItems()},    {"add", &listOp.GetAddedItems()},
        {"prepend", &listOp.GetPrependedItems()}, {"append", &listOp.GetAppendedItems()},
        {"reorder", &listOp.GetOrderedItems()},
    };
    for (const auto& [keyword, items] : parts)
        if (!items->empty() && !f(keyword, *items)) return false;
    return true;
}

void SdfAppendTextPath(std::string& out, const SdfPath& path);

// " (offset = 10; scale = 0.5)", each part only when it is not the identity's.
void SdfAppendTextLayerOffset(std::string& out, const SdfLayerOffset& offset);

// One name quoted, several as ["a", "b"]: variant set names and reorder statements.
void SdfAppendTextNameList(std::string& out, const std::vector<TfToken>& names);
void SdfAppendTextNameList(std::string& out, const std::vector<std::string>& names);

// Relationship targets and connections: None, one <path>, or one path per line, every one
// followed by a comma, with "]" at `indent`.
void SdfAppendTextTargets(SdfTextSink& sink, const SdfPathVector& targets, int indent);

// The statements of a list-edited metadata field named `name` in the text, each on its own
// line at `indent`. `listOp` holds a token, string, path or reference list op; names marks
// the variant set names, which print as a name list.
bool SdfAppendTextListOp(SdfTextSink& sink, const VtValue& listOp, std::string_view name,
                         int indent, bool names = false);

// True when the list-edited field writes at least one statement.
bool SdfTextListOpHasStatements(const VtValue& listOp, bool names = false);

}  // namespace usdcore
