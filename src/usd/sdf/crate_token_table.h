#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "usd/tf/token.h"

namespace usdcore {

// The TOKENS and STRINGS sections: every distinct text once, in first-use order. Token 0
// is ";-)" so that no property name gets index 0 (a negated 0 would read as a prim name).
class CrateTokenTable {
  public:
    CrateTokenTable();

    uint32_t Token(std::string_view text);
    uint32_t Token(const TfToken& token);
    // The STRINGS index of `text`, which is a token as well.
    uint32_t String(std::string_view text);

    // Texts holding a NUL cannot be stored: the section separates texts by NUL.
    bool HasBadText() const { return hasBadText_; }
    // The first such text, up to its NUL.
    const std::string& BadText() const { return badText_; }

    size_t TokenCount() const { return texts_.size(); }
    bool WriteTokens(std::string& out) const;
    void WriteStrings(std::string& out) const;

  private:
    std::deque<std::string> texts_;  // stable storage for the keys below
    std::unordered_map<std::string_view, uint32_t> byText_;
    std::unordered_map<TfToken, uint32_t, TfToken::HashFunctor> byToken_;
    std::vector<uint32_t> strings_;
    std::unordered_map<uint32_t, uint32_t> stringByToken_;
    size_t textBytes_ = 0;
    bool hasBadText_ = false;
    std::string badText_;
};

}  // namespace usdcore
