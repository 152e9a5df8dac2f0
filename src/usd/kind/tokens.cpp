/*
 * Answers kind ancestry by walking a fixed table of kind and base pairs.
 */
#include "usd/kind/tokens.h"

#include <string_view>

namespace usdcore {
namespace {

struct KindRow {
    const char* kind;
    const char* base;
};

constexpr KindRow kKindHierarchy[] = {
    {"model", ""},         {"component", "model"}, {"group", "model"},
    {"assembly", "group"}, {"subcomponent", ""},
};

const char* BaseOf(std::string_view kind) {
    for (const KindRow& row : kKindHierarchy)
        if (kind == row.kind) return row.base;
    return "";
}

}  // namespace

const KindTokensType* KindTokensAccessor::operator->() const {
    // Built on first use and not deleted, so the tokens stay usable during static destruction.
    static const KindTokensType* tokens = new KindTokensType;
    return tokens;
}

bool KindIsA(const TfToken& kind, const TfToken& baseKind) {
    if (kind.IsEmpty() || baseKind.IsEmpty()) return false;
    // From assembly the walk visits group, then model, then the empty base that ends it.
    for (std::string_view k = kind.GetString(); !k.empty(); k = BaseOf(k))
        if (k == baseKind.GetString()) return true;
    return false;
}

}  // namespace usdcore
