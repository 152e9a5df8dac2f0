/*
 * Gives each client test a reset client and a private temporary folder, with helpers to prepare
 * files, send a request and read results. Completion stands behind a request's callback and
 * records what it reported. Its fields have no lock, so read them only after waiting for the
 * request.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/omniclient/omni_client.h"
#include "platform/omniclient/standin.h"

namespace platform_test {

// What a completion callback saw.
struct Completion {
    int calls = 0;
    // Starts as an error so that a callback that never ran cannot pass for a success.
    OmniClientResult result = eOmniClientResult_Error;
    std::thread::id thread;

    static void Record(void* userData, OmniClientResult result) {
        auto* completion = static_cast<Completion*>(userData);
        ++completion->calls;
        completion->result = result;
        completion->thread = std::this_thread::get_id();
    }
};

// A fresh client whose server lives in a temporary folder of its own.
class ClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        omniclient_standin::Reset();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "omniclient-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        sandbox_ = pattern;
        root_ = sandbox_ / "server";
        omniclient_standin::SetServerRoot(root_.string());
    }

    void TearDown() override {
        // Reset comes before the folder is removed, so the client is done with it first.
        omniclient_standin::Reset();
        std::error_code ec;
        std::filesystem::remove_all(sandbox_, ec);
    }

    // `relative` is "host/path" below the server root.
    std::filesystem::path Local(const std::string& relative) const { return root_ / relative; }

    void PutFile(const std::string& relative, const std::string& text) const {
        // Opening a stream does not create missing folders.
        std::filesystem::create_directories(Local(relative).parent_path());
        std::ofstream(Local(relative), std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static OmniClientResult CreateFolderAndWait(const std::string& url) {
        Completion done;
        omniClientWait(omniClientCreateFolder(url.c_str(), &done, Completion::Record));
        return done.result;
    }

    std::filesystem::path sandbox_;  // holds the root, so escapes land beside it
    std::filesystem::path root_;
};

}  // namespace platform_test
