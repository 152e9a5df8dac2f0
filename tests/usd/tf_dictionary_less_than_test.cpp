#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core_test_files.h"
#include "usd/tf/dictionary_less_than.h"

namespace usdcore {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// OpenUSD's own order for these names.
const std::vector<std::string> kOrdered = Words(
    "_x A1 a1 a01 a2 a10 Ab aB ab B b file01 file001 file2 primvars:normals primvars:st "
    "primvars:st:indices x1 x:y x_y Xa xformOp:translate xformOpOrder xY xy");

TEST(TfDictionaryLessThan, SortsNamesInUsdOrder) {
    std::vector<std::string> names = kOrdered;
    std::mt19937 shuffle(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(names.begin(), names.end(), shuffle);
        std::sort(names.begin(), names.end(), TfDictionaryLessThan());
        EXPECT_EQ(names, kOrdered);
    }
}

TEST(TfDictionaryLessThan, IsAStrictOrder) {
    const TfDictionaryLessThan less;
    for (size_t i = 0; i < kOrdered.size(); ++i) {
        EXPECT_FALSE(less(kOrdered[i], kOrdered[i])) << kOrdered[i];
        for (size_t j = i + 1; j < kOrdered.size(); ++j) {
            EXPECT_TRUE(less(kOrdered[i], kOrdered[j])) << kOrdered[i] << " < " << kOrdered[j];
            EXPECT_FALSE(less(kOrdered[j], kOrdered[i])) << kOrdered[j] << " < " << kOrdered[i];
        }
    }
}

struct OrderCase {
    std::string less;
    std::string greater;
};

TEST(TfDictionaryLessThan, DecidesEachRule) {
    const OrderCase cases[] = {
        {"st2", "st10"},           // digit runs by value
        {"a9", "a10"},             //
        {"a1b", "a12"},            // the longer number is bigger
        {"a1", "a1b"},             // a prefix first
        {"ab", "abc"},             //
        {"_", "a"},                // '_' before letters
        {"_z", "A"},               //
        {"a", "B"},                // letters without case
        {"A", "a"},                // then uppercase first
        {"aB", "ab"},              //
        {"a1", "a01"},             // then fewer leading zeros first
        {"a01", "a001"},           //
        {"a01b", "a1c"},           // leading zeros matter only as a tie break
        {"a1", "a:"},              // digits, then ':', then '_'
        {"a:", "a_"},              //
        {"1", "a"},                // at the start bytes compare by value
        {"a1", "a!"},              // after a letter a digit comes first
        {"0", "00"},               //
        {"x7y", "x007z"},          //
        {"k00", "k0b"},            // equal numbers, then what follows them
        {"k000a", "k0b"},          //
        {"\xC3\xA0", "\xC3\xA1"},  // other bytes by value
    };
    const TfDictionaryLessThan less;
    for (const OrderCase& c : cases) {
        EXPECT_TRUE(less(c.less, c.greater)) << c.less << " < " << c.greater;
        EXPECT_FALSE(less(c.greater, c.less)) << c.greater << " < " << c.less;
    }
}

TEST(TfDictionaryLessThan, OrdersTokensByTheirText) {
    const TfDictionaryLessThan less;
    EXPECT_TRUE(less(TfToken("st2"), TfToken("st10")));
    EXPECT_FALSE(less(TfToken("st10"), TfToken("st2")));
    EXPECT_FALSE(less(TfToken("a"), TfToken("a")));
    EXPECT_TRUE(less(TfToken(), TfToken("a")));
}

std::string Folded(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// `s` with the leading zeros of each number dropped.
std::string WithoutLeadingZeros(const std::string& s) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (!digit(s[i])) {
            out += s[i++];
            continue;
        }
        size_t end = i;
        while (end < s.size() && digit(s[end])) ++end;
        while (i + 1 < end && s[i] == '0') ++i;
        out.append(s, i, end - i);
        i = end;
    }
    return out;
}

// Real USD sorts a prim's properties in this order when it writes text.
TEST(TfDictionaryLessThan, MatchesTheOrderRealUsdWritesProperties) {
    if (!usdcore_test::RealUsdAvailable()) GTEST_SKIP() << "no real USD checker";
    std::vector<std::string> names = {
        "a01",  "a1",   "a001", "A1",    "a2",    "a10",    "b",     "B",      "_b",    "x:y",
        "x_y",  "xY",   "xy",   "Xa",    "st10",  "st2",    "st02",  "st002",  "a1b",   "a1_",
        "a10b", "a_1",  "aa1",  "AA1",   "ns:a",  "ns:A",   "ns_a",  "ns:a:b", "ns:a1", "ns:a01",
        "n0s",  "N0s",  "z9z9", "z9z10", "z09z9", "z9Z9",   "k00",   "k0",     "k000a", "k0b",
        "k0_",  "k00_", "k0:a", "k00:a", "m0b0",  "m00b00", "m0b00", "m00b0",
    };
    // Plus random names over the characters the rules single out.
    std::mt19937 random(5);
    const std::string first = "aAbB_", rest = "aAbB_0019:";
    std::set<std::string> unique(names.begin(), names.end());
    std::map<std::string, std::vector<std::string>> sameButForCaseAndZeros;
    while (unique.size() < 400) {
        std::string name(1, first[random() % first.size()]);
        const size_t length = 1 + random() % 7;
        while (name.size() < length) {
            name += rest[random() % rest.size()];
            if (name.back() == ':') name += first[random() % first.size()];
        }
        // USD leaves names that differ in case and also in leading zeros ("a0", "A00")
        // in whatever order they were authored; such pairs prove nothing.
        std::vector<std::string>& group = sameButForCaseAndZeros[Folded(WithoutLeadingZeros(name))];
        const bool ambiguous = std::any_of(group.begin(), group.end(), [&](const std::string& o) {
            return Folded(o) != Folded(name) && WithoutLeadingZeros(o) != WithoutLeadingZeros(name);
        });
        if (ambiguous) continue;
        group.push_back(name);
        unique.insert(name);
    }
    names.assign(unique.begin(), unique.end());
    std::mt19937 shuffle(11);
    std::shuffle(names.begin(), names.end(), shuffle);
    std::string layer = "#usda 1.0\n\ndef \"P\"\n{\n";
    for (const std::string& name : names) layer += "    int " + name + " = 1\n";
    layer += "}\n";

    const usdcore_test::RealUsdResult usd = usdcore_test::RunRealUsd(layer);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    std::vector<std::string> usdOrder;
    std::istringstream lines(usd.output);
    for (std::string text; std::getline(lines, text);) {
        std::istringstream words(text);
        std::string type, name;
        if (words >> type >> name && type == "int") usdOrder.push_back(name);
    }
    std::sort(names.begin(), names.end(), TfDictionaryLessThan());
    ASSERT_EQ(names.size(), usdOrder.size());
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(names[i], usdOrder[i]) << "at " << i << " after " << (i ? names[i - 1] : "");
    }
}

}  // namespace
}  // namespace usdcore
