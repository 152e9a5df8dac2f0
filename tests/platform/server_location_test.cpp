/*
 * Tests the mapping from server URLs to local paths below the server root, and how the default
 * root is chosen. LocalPathOf is compared with the path the fixture builds for the same relative
 * location. The last test changes the environment and the working directory, which belong to the
 * whole process, and puts the directory back itself.
 */
#include <cstdlib>
#include <ostream>
#include <string>

#include "client_fixture.h"

namespace platform_test {
namespace {

struct LocationCase {
    const char* url;
    const char* local;  // below the server root; null: refused
};

// The third row loses its port, query and fragment, and "b/.." cancels out, which gives
// server/a/c.usd. In "a/../../a.usd" the first ".." only undoes "a", but the second would leave
// the server's folder, so the URL is refused.
const LocationCase kLocationCases[] = {
    {"omniverse://server/Projects/a.usd", "server/Projects/a.usd"},
    {"omni://server/a.usd", "server/a.usd"},
    {"OMNIVERSE://Server:3009/a//./b/../c.usd?x#y", "server/a/c.usd"},
    {"omniverse://server/a\\b.usd", "server/a/b.usd"},
    {"omniverse://server", "server"},
    {"omniverse://server/../other/a.usd", nullptr},
    {"omniverse://server/a/../../a.usd", nullptr},
    {"omniverse://../a.usd", nullptr},
    {"omniverse://./a.usd", nullptr},
    {"omniverse://se\\rver/a.usd", nullptr},
    {"omniverse:///a.usd", nullptr},
    {"/server/a.usd", nullptr},
    {"file:///tmp/a.usd", nullptr},
    {"https://server/a.usd", nullptr},
};

void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.url; }

class LocationTest : public ClientTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(LocationTest, MapsBelowTheRootOrRefuses) {
    const LocationCase& c = GetParam();
    const std::string local = omniclient_standin::LocalPathOf(c.url);
    if (c.local == nullptr) {
        EXPECT_EQ(local, "");
    } else {
        EXPECT_EQ(local, Local(c.local).string());
    }
}

INSTANTIATE_TEST_SUITE_P(Urls, LocationTest, ::testing::ValuesIn(kLocationCases));

TEST_F(ClientTest, DefaultRootComesFromTheEnvironmentAndStays) {
    const std::filesystem::path fromEnvironment = sandbox_ / "env-root";
    ::setenv("OMNI_STANDIN_ROOT", fromEnvironment.c_str(), 1);
    // Makes the next GetServerRoot work out the root again, so the variable has to be set before
    // that call. Unsetting it afterwards must not change the root already chosen.
    omniclient_standin::SetServerRoot("");
    EXPECT_EQ(omniclient_standin::GetServerRoot(), fromEnvironment.string());
    ::unsetenv("OMNI_STANDIN_ROOT");
    EXPECT_EQ(omniclient_standin::GetServerRoot(), fromEnvironment.string());

    omniclient_standin::SetServerRoot("");
    const auto before = std::filesystem::current_path();
    // The directory changes after the reset and before the first read, so the expected result
    // shows that the default is worked out on that read. Going back to the old directory must then
    // leave it unchanged.
    std::filesystem::current_path(sandbox_);
    EXPECT_EQ(omniclient_standin::GetServerRoot(), (sandbox_ / "omniverse-server").string());
    std::filesystem::current_path(before);
    EXPECT_EQ(omniclient_standin::GetServerRoot(), (sandbox_ / "omniverse-server").string());
}

}  // namespace
}  // namespace platform_test
