#pragma once

#include <string>
#include <vector>

namespace usdcore {

// The core never throws: a call that cannot do its work posts a diagnostic and returns
// false or an invalid object, as USD's TF_CODING_ERROR / TF_RUNTIME_ERROR / TF_WARN do.
enum class TfDiagnosticType { CodingError, RuntimeError, Warning };

struct TfDiagnostic {
    TfDiagnosticType type;
    std::string message;
};

// Where diagnostics go when no TfErrorMark is active on the posting thread: standard
// error until a handler is installed (nullptr restores it).
using TfDiagnosticHandler = void (*)(const TfDiagnostic& diagnostic);
void TfSetDiagnosticHandler(TfDiagnosticHandler handler);

void TfPostDiagnostic(TfDiagnosticType type, std::string message);
inline void TfCodingError(std::string message) {
    TfPostDiagnostic(TfDiagnosticType::CodingError, std::move(message));
}
inline void TfRuntimeError(std::string message) {
    TfPostDiagnostic(TfDiagnosticType::RuntimeError, std::move(message));
}
inline void TfWarn(std::string message) {
    TfPostDiagnostic(TfDiagnosticType::Warning, std::move(message));
}

// Collects the diagnostics posted on this thread while it lives (nested marks all see
// them); collected diagnostics are not passed to the handler.
class TfErrorMark {
  public:
    TfErrorMark();
    ~TfErrorMark();
    TfErrorMark(const TfErrorMark&) = delete;
    TfErrorMark& operator=(const TfErrorMark&) = delete;

    // No coding or runtime error since the mark was set (warnings do not count).
    bool IsClean() const;
    size_t GetErrorCount() const;
    size_t GetWarningCount() const;
    const std::vector<TfDiagnostic>& GetDiagnostics() const { return diagnostics_; }
    void Clear() { diagnostics_.clear(); }

  private:
    friend void TfPostDiagnostic(TfDiagnosticType, std::string);
    std::vector<TfDiagnostic> diagnostics_;
    TfErrorMark* outer_;
};

}  // namespace usdcore
