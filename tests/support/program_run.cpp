/*
 * Runs a program through the shell and collects what it printed. Both output streams are
 * redirected to temporary files, which are read back and removed once the program has ended, so
 * neither stream can block on a full pipe.
 */
#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace test_support {
namespace {

// Single quotes for the shell; a quote inside is closed, escaped and reopened.
std::string ShellQuoted(const std::string& text) {
    // For example, it's becomes 'it'\''s', which the shell reads as one word again.
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// mkstemps needs the suffix length to find the X characters in front of it. It creates the file,
// which reserves the name; only the descriptor is closed, and the caller has to remove the file.
std::string MakeTempFile(const char* suffix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "program-run-XXXXXX").string() + suffix;
    const int fd =
        mkstemps(pattern.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
    if (fd < 0) return "";
    close(fd);
    return pattern;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    ProgramResult result;
    const std::string out = MakeTempFile(".out");
    const std::string err = MakeTempFile(".err");
    // The status keeps its initial -1 here, and the reason stands where the program's errors
    // would.
    if (out.empty() || err.empty()) {
        result.errors = "cannot create temporary files for the program's output";
        return result;
    }
    std::string command = ShellQuoted(program);
    for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
    command += " >" + ShellQuoted(out) + " 2>" + ShellQuoted(err) + " </dev/null";
    const int status = std::system(command.c_str());
    // WEXITSTATUS means something only after a normal exit, hence the test before it.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadFile(out);
    result.errors = ReadFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace test_support
