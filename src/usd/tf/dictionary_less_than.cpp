#include "usd/tf/dictionary_less_than.h"

#include <algorithm>
#include <string_view>

namespace usdcore {
namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Letters plus @ [ \ ] ^ _ ` { | } ~ DEL: the bytes ranked by their low five bits.
bool InLetterZone(unsigned char c) { return c >= 0x40 && c <= 0x7F; }
// Folds case and moves '_' (4) below the letters (6..31).
unsigned LetterRank(unsigned char c) { return (c + 5u) & 31u; }

unsigned char At(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

size_t DigitRunEnd(std::string_view s, size_t i) {
    while (i < s.size() && IsDigit(At(s, i))) ++i;
    return i;
}

// Compares the numbers written by the digit runs l[i, lEnd) and r[j, rEnd): negative,
// zero or positive. Leading zeros do not count here.
int CompareNumbers(std::string_view l, size_t i, size_t lEnd, std::string_view r, size_t j,
                   size_t rEnd) {
    while (i < lEnd && l[i] == '0') ++i;
    while (j < rEnd && r[j] == '0') ++j;
    if (lEnd - i != rEnd - j) return lEnd - i < rEnd - j ? -1 : 1;
    for (; i < lEnd; ++i, ++j) {
        if (l[i] != r[j]) return At(l, i) < At(r, j) ? -1 : 1;
    }
    return 0;
}

// For strings equal but for case and leading zeros: at the first difference, uppercase
// and fewer zeros come first.
bool TieBreak(std::string_view l, std::string_view r) {
    const size_t n = std::min(l.size(), r.size());
    for (size_t k = 0; k < n; ++k) {
        const unsigned char a = At(l, k), b = At(r, k);
        if (a != b) return b == '0' || (a != '0' && a < b);
    }
    return l.size() < r.size();
}

}  // namespace

bool TfDictionaryLessThan::operator()(const std::string& lhs, const std::string& rhs) const {
    const std::string_view l(lhs), r(rhs);
    if (l == r) return false;

    size_t i = 0, j = 0;
    while (i < l.size() && j < r.size()) {
        const unsigned char a = At(l, i), b = At(r, j);
        const bool aDigit = IsDigit(a), bDigit = IsDigit(b);
        if (aDigit && bDigit) {
            // Whole numbers compare by value, so "st2" < "st10" and "k00" == "k0" so far.
            const size_t lEnd = DigitRunEnd(l, i), rEnd = DigitRunEnd(r, j);
            if (const int order = CompareNumbers(l, i, lEnd, r, j, rEnd)) return order < 0;
            i = lEnd;
            j = rEnd;
            continue;
        }
        if (a == b) {
            ++i;
            ++j;
            continue;
        }
        if (InLetterZone(a) && InLetterZone(b) && (a & ~0x20u) != (b & ~0x20u)) {
            return LetterRank(a) < LetterRank(b);
        }
        // A digit sorts before any other byte, except at the very start.
        if (aDigit != bDigit) return i == 0 ? a < b : aDigit;
        if (!IsLetter(a) || !IsLetter(b)) return a < b;
        // The same letter in another case: decided only if nothing else differs.
        ++i;
        ++j;
    }

    const bool lDone = i == l.size(), rDone = j == r.size();
    if (lDone != rDone) return lDone;
    return TieBreak(l, r);
}

}  // namespace usdcore
