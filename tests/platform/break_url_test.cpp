/*
 * Checks how omniClientBreakUrl splits a URL into its parts. A table of URLs drives one
 * parameterised test, which breaks each URL, compares seven parts with the expected strings and
 * frees the result. A part that the URL lacks must come back as null, not as an empty string. A
 * null URL still yields a result to free, one without scheme, host or path.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/omniclient/omni_client.h"

namespace {

struct UrlCase {
    const char* name;
    const char* url;
    // The expected parts; null: absent.
    const char* scheme;
    const char* user;
    const char* host;
    const char* port;
    const char* path;
    const char* query;
    const char* fragment;
};

const UrlCase kUrlCases[] = {
    {"server_file", "omniverse://server/Projects/a.usd", "omniverse", nullptr, "server", nullptr,
     "/Projects/a.usd", nullptr, nullptr},
    {"every_part", "omni://me@server:3009/p/a.usd?v=2#top", "omni", "me", "server", "3009",
     "/p/a.usd", "v=2", "top"},
    {"no_path", "omniverse://server", "omniverse", nullptr, "server", nullptr, nullptr, nullptr,
     nullptr},
    {"root_path", "omniverse://server/", "omniverse", nullptr, "server", nullptr, "/", nullptr,
     nullptr},
    {"no_host", "omniverse:///Projects/a.usd", "omniverse", nullptr, nullptr, nullptr,
     "/Projects/a.usd", nullptr, nullptr},
    {"no_scheme", "/Projects/a.usd", nullptr, nullptr, nullptr, nullptr, "/Projects/a.usd", nullptr,
     nullptr},
    {"relative", "Projects/a.usd", nullptr, nullptr, nullptr, nullptr, "Projects/a.usd", nullptr,
     nullptr},
    {"drive_letter", "C:/scenes/a.usd", nullptr, nullptr, nullptr, nullptr, "C:/scenes/a.usd",
     nullptr, nullptr},
    {"network_path", "//server/share/a.usd", nullptr, nullptr, "server", nullptr, "/share/a.usd",
     nullptr, nullptr},
    {"ipv6_host", "omniverse://[::1]:3009/a", "omniverse", nullptr, "[::1]", "3009", "/a", nullptr,
     nullptr},
    {"scheme_only", "omniverse:", "omniverse", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"empty", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

void PrintTo(const UrlCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }

class BreakUrlTest : public ::testing::TestWithParam<UrlCase> {};

void ExpectPart(const char* actual, const char* expected, const char* part) {
    if (expected == nullptr) {
        // The message is built only when the check fails, which means the part is not null and can
        // be streamed.
        EXPECT_EQ(actual, nullptr) << part << " is \"" << actual << "\"";
    } else {
        // A fatal failure leaves only this helper, so the caller still checks the other parts and
        // frees the URL.
        ASSERT_NE(actual, nullptr) << part;
        EXPECT_STREQ(actual, expected) << part;
    }
}

TEST_P(BreakUrlTest, Parts) {
    const UrlCase& c = GetParam();
    OmniClientUrl* url = omniClientBreakUrl(c.url);
    ASSERT_NE(url, nullptr);
    ExpectPart(url->scheme, c.scheme, "scheme");
    ExpectPart(url->user, c.user, "user");
    ExpectPart(url->host, c.host, "host");
    ExpectPart(url->port, c.port, "port");
    ExpectPart(url->path, c.path, "path");
    ExpectPart(url->query, c.query, "query");
    ExpectPart(url->fragment, c.fragment, "fragment");
    omniClientFreeUrl(url);
}

INSTANTIATE_TEST_SUITE_P(Urls, BreakUrlTest, ::testing::ValuesIn(kUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BreakUrl, NullUrlHasNoParts) {
    OmniClientUrl* url = omniClientBreakUrl(nullptr);
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->scheme, nullptr);
    EXPECT_EQ(url->host, nullptr);
    EXPECT_EQ(url->path, nullptr);
    omniClientFreeUrl(url);
    // Freeing null must be accepted as well.
    omniClientFreeUrl(nullptr);
}

}  // namespace
