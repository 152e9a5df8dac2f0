#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace usdcore {

// An interned string: equal tokens share one immortal string, so comparison and
// hashing cost a pointer. The empty token holds no string at all.
class TfToken {
  public:
    TfToken() = default;
    explicit TfToken(std::string_view text);
    explicit TfToken(const std::string& text) : TfToken(std::string_view(text)) {}
    explicit TfToken(const char* text) : TfToken(std::string_view(text ? text : "")) {}

    const std::string& GetString() const;
    const char* GetText() const { return GetString().c_str(); }
    size_t size() const { return GetString().size(); }
    bool IsEmpty() const { return text_ == nullptr; }

    size_t Hash() const { return std::hash<const void*>()(text_); }

    friend bool operator==(const TfToken& a, const TfToken& b) { return a.text_ == b.text_; }
    friend bool operator!=(const TfToken& a, const TfToken& b) { return a.text_ != b.text_; }
    friend bool operator==(const TfToken& a, std::string_view b) { return a.GetString() == b; }
    // Lexicographic by bytes, as USD orders tokens.
    friend bool operator<(const TfToken& a, const TfToken& b) {
        return a.text_ != b.text_ && a.GetString() < b.GetString();
    }

    struct HashFunctor {
        size_t operator()(const TfToken& t) const { return t.Hash(); }
    };

  private:
    const std::string* text_ = nullptr;
};

using TfTokenVector = std::vector<TfToken>;

}  // namespace usdcore

template <>
struct std::hash<usdcore::TfToken> {
    size_t operator()(const usdcore::TfToken& t) const { return t.Hash(); }
};
