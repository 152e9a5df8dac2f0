#include "usd/arch/system_info.h"

#include <unistd.h>

#include <vector>

namespace usdcore {

std::string ArchGetExecutablePath() {
    // readlink does not say whether it truncated, so grow until the result fits.
    std::vector<char> buffer(256);
    while (buffer.size() <= (1u << 16)) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
    return std::string();
}

}  // namespace usdcore
