#include "usd/tf/token.h"

#include <memory>
#include <mutex>
#include <unordered_set>

namespace usdcore {
namespace {

struct TokenTable {
    std::mutex mutex;
    // Node-based, so the strings never move once interned.
    std::unordered_set<std::string> strings;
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
    text_ = &*table.strings.emplace(text).first;
}

const std::string& TfToken::GetString() const { return text_ ? *text_ : EmptyString(); }

}  // namespace usdcore
