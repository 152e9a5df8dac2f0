/*
 * Checks how TfMakeValidIdentifier replaces bytes and which texts the two identifier predicates
 * accept, first with tables and then with every byte value except zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "usd/tf/make_valid_identifier.h"

namespace usdcore {
namespace {

struct IdentifierCase {
    std::string in;
    std::string out;
};

TEST(TfMakeValidIdentifier, ReplacesBytesWithoutInsertingOrTrimming) {
    // Replacement goes byte by byte, so the two bytes of one UTF-8 letter give two underscores. A
    // zero byte after the first position ends the text, while one at the start becomes an
    // underscore. The explicit sizes keep those zero bytes in the input.
    const IdentifierCase cases[] = {
        {"", "_"},
        {"1st", "_st"},
        {"9", "_"},
        {"a b-c.d", "a_b_c_d"},
        {"\xC3\xA9", "__"},
        {"_ok_9", "_ok_9"},
        {"  x  ", "__x__"},
        {"a__b", "a__b"},
        {std::string("ab\0cd", 5), "ab"},
        {std::string("\0ab", 3), "_ab"},
    };
    for (const IdentifierCase& c : cases) {
        EXPECT_EQ(TfMakeValidIdentifier(c.in), c.out) << "input size " << c.in.size();
    }
}

TEST(TfMakeValidIdentifier, EveryByteGivesAValidIdentifierOfTheSameLength) {
    // Zero is left out because it would end "a" + byte + "z" early and break the equal length.
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        // A digit is replaced when it comes first but kept after a letter, so both positions are
        // tried.
        for (const std::string& in : {byte, "a" + byte + "z"}) {
            const std::string out = TfMakeValidIdentifier(in);
            EXPECT_TRUE(TfIsValidIdentifier(out)) << "byte " << b;
            EXPECT_EQ(out.size(), in.size()) << "byte " << b;
        }
    }
}

struct PredicateCase {
    std::string text;
    bool identifier;
    bool namespaced;
};

TEST(TfIdentifierPredicates, AcceptOnlyAsciiIdentifiersJoinedByColons) {
    // Every part between colons must be an identifier by itself, which rules out "a:", "a::b" and
    // "a:1b".
    const PredicateCase cases[] = {
        {"", false, false},
        {"a", true, true},
        {"_", true, true},
        {"a1_B", true, true},
        {"1a", false, false},
        {"a-b", false, false},
        {"\xC3\xA9", false, false},
        {"primvars:st0", false, true},
        {"inputs:diffuse_color", false, true},
        {"a:b:c", false, true},
        {"a:", false, false},
        {":a", false, false},
        {"a::b", false, false},
        {"a:1b", false, false},
        {std::string("a\0b", 3), false, false},
    };
    for (const PredicateCase& c : cases) {
        EXPECT_EQ(TfIsValidIdentifier(c.text), c.identifier) << c.text;
        EXPECT_EQ(TfIsValidNamespacedIdentifier(c.text), c.namespaced) << c.text;
    }
}

}  // namespace
}  // namespace usdcore
