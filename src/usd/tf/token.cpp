#include "usd/tf/token.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace usdcore {
namespace {

// Hashes and compares views and strings alike, so a lookup builds no string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
struct TextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

struct TokenTable {
    std::mutex mutex;
    // Node-based, so the strings never move once interned.
    std::unordered_set<std::string, TextHash, TextEqual> strings;
};

TokenTable& Table() {
    // Never destroyed: tokens may be used from static destructors.
    static TokenTable* table = new TokenTable;
    return *table;
}

const std::string& EmptyString() {
    static const std::string* empty = new std::string;
    return *empty;
}

}  // namespace

TfToken::TfToken(std::string_view text) {
    if (text.empty()) return;
    TokenTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.strings.find(text);
    if (it == table.strings.end()) it = table.strings.emplace(text).first;
    text_ = &*it;
}

const std::string& TfToken::GetString() const { return text_ ? *text_ : EmptyString(); }

}  // namespace usdcore
