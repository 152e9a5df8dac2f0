/*
 * Routes each posted diagnostic either to the error marks active on the posting thread or, if
 * there are none, to the process-wide handler. The marks form a per-thread linked stack through
 * outer_, so they must be destroyed in reverse order of construction, on the thread that made
 * them.
 */
#include "usd/tf/diagnostic.h"

#include <atomic>
#include <cstdio>

namespace usdcore {
namespace {

const char* TypeLabel(TfDiagnosticType type) {
    switch (type) {
        case TfDiagnosticType::CodingError:
            return "Coding Error";
        case TfDiagnosticType::RuntimeError:
            return "Runtime Error";
        case TfDiagnosticType::Warning:
            return "Warning";
    }
    return "Diagnostic";
}

void PrintToStandardError(const TfDiagnostic& diagnostic) {
    std::fprintf(stderr, "%s: %s\n", TypeLabel(diagnostic.type), diagnostic.message.c_str());
}

std::atomic<TfDiagnosticHandler> g_handler{nullptr};
thread_local TfErrorMark* t_innermostMark = nullptr;

}  // namespace

void TfSetDiagnosticHandler(TfDiagnosticHandler handler) { g_handler.store(handler); }

void TfPostDiagnostic(TfDiagnosticType type, std::string message) {
    TfDiagnostic diagnostic{type, std::move(message)};
    if (t_innermostMark) {
        // Walks outwards so that each enclosing mark gets its own copy; clearing an inner mark
        // leaves the outer ones intact.
        for (TfErrorMark* mark = t_innermostMark; mark; mark = mark->outer_)
            mark->diagnostics_.push_back(diagnostic);
        return;
    }
    // Loaded once, so a handler change on another thread cannot fall between the null test and the
    // call.
    const TfDiagnosticHandler handler = g_handler.load();
    (handler ? handler : PrintToStandardError)(diagnostic);
}

TfErrorMark::TfErrorMark() : outer_(t_innermostMark) { t_innermostMark = this; }

TfErrorMark::~TfErrorMark() { t_innermostMark = outer_; }

bool TfErrorMark::IsClean() const { return GetErrorCount() == 0; }

size_t TfErrorMark::GetErrorCount() const {
    size_t count = 0;
    for (const TfDiagnostic& d : diagnostics_)
        if (d.type != TfDiagnosticType::Warning) ++count;
    return count;
}

size_t TfErrorMark::GetWarningCount() const { return diagnostics_.size() - GetErrorCount(); }

}  // namespace usdcore
