#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace reliability {

// Faults that change the process (a dropped permission, a file-size limit, a private
// mount) are made in a forked child, so that the test process stays as it was. The child
// reports through its exit code.
inline constexpr int kChildPassed = 0;
inline constexpr int kChildFailed = 1;
inline constexpr int kChildSkipped = 77;

// Runs `body` in a child process and returns its result, or 128 + the signal that ended it.
int RunInChild(const std::function<int()>& body);

// Collects a child's failed expectations on stderr (the test's output).
class ChildChecks {
  public:
    bool Expect(bool condition, const std::string& what);
    int Result() const { return failed_ ? kChildFailed : kChildPassed; }

  private:
    bool failed_ = false;
};

// From now on file permissions apply to this process even when it runs as root.
bool DropFilePermissionOverride();
// A disk of `bytes` at `folder`, seen by this process only (a tmpfs in a mount namespace
// of its own). False where mounting is not allowed.
bool MountPrivateDisk(const std::filesystem::path& folder, uint64_t bytes);
// Writes the disk holding `folder` full.
bool FillDisk(const std::filesystem::path& folder);
// Writes past `bytes` of any file fail (EFBIG) instead of ending the process.
bool LimitFileSize(uint64_t bytes);

}  // namespace reliability
