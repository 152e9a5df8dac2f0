#pragma once

#include <string>
#include <vector>

namespace test_support {

// What a program run printed and how it ended.
struct ProgramResult {
    // The exit status; -1 when the program did not exit normally or could not be run.
    int status = -1;
    std::string output;
    std::string errors;
};

// A new empty file in the temporary folder whose name ends in `suffix`; "" when none can be
// made.
std::string MakeTempFile(const char* suffix);

// Runs `program` with `arguments` (each passed as one argument), standard input empty, and
// collects its standard output and standard error.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace test_support
