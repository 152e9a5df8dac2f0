/*
 * Runs a test body in a forked child and supplies the faults to make there: dropped capabilities,
 * a small private disk, a full disk and a file-size limit. Each fault function changes the calling
 * process or its disk and returns false when a step fails, which lets the caller skip the case.
 * The body's result travels back to the parent as the exit code.
 */
#include "child_process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace reliability {

int RunInChild(const std::function<int()>& body) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        return kChildFailed;
    }
    if (pid == 0) {
        int result = kChildFailed;
        // An exception must not unwind past this point, or the child would carry on running the
        // parent's tests.
        try {
            result = body();
        } catch (...) {
            std::fprintf(stderr, "child: exception escaped\n");
        }
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent. It does
        // not flush stdio either, hence the flush just before.
        _exit(result);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) {
        // A child killed by SIGKILL (9) gives 137, which cannot be mistaken for the passed, failed
        // or skipped codes.
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kChildFailed;
}

bool ChildChecks::Expect(bool condition, const std::string& what) {
    if (!condition) {
        std::fprintf(stderr, "child: expectation failed: %s\n", what.c_str());
        failed_ = true;
    }
    // Handing the condition back lets a caller stop early, while failed_ stays set whatever later
    // checks find.
    return condition;
}

bool DropFilePermissionOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Each element of data holds 32 capability bits. CAP_FOWNER is 3, so it clears bit 3 of
        // element 0. Only the effective set changes, and that is the one the kernel checks.
        data[capability / 32].effective &= ~(1u << (capability % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

bool MountPrivateDisk(const std::filesystem::path& folder, uint64_t bytes) {
    if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Keep the mount from propagating back to the test's namespace.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return false;
    }
    const std::string size = "size=" + std::to_string(bytes);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

bool FillDisk(const std::filesystem::path& folder) {
    const std::string path = (folder / "filler").string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(4096, 'x');
    bool full = false;
    for (;;) {
        const ssize_t written = write(fd, block.data(), block.size());
        if (written < 0) {
            // Only ENOSPC proves the disk is full; any other error makes the function return
            // false. The filler file is left in place, since removing it would free the space.
            full = errno == ENOSPC;
            break;
        }
        if (written < static_cast<ssize_t>(block.size())) {
            // The last partial block; the next write reports the full disk.
            continue;
        }
    }
    close(fd);
    return full;
}

bool LimitFileSize(uint64_t bytes) {
    // The default action of SIGXFSZ ends the process; with it ignored, write returns an error that
    // the code under test can handle.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace reliability
