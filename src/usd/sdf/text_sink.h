#pragma once

#include <string>
#include <utility>

namespace usdcore {

// The text of a layer being written, and the first reason it cannot be written.
struct SdfTextSink {
    explicit SdfTextSink(std::string& out) : text(out) {}

    void Indent(int level) { text.append(static_cast<size_t>(level) * 4, ' '); }
    // Records why writing stopped; always false, so callers can `return sink.Fail(...)`.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    // Adds where the failure happened, once: the innermost spec that saw it knows best.
    void Locate(const std::string& where) {
        if (located || error.empty()) return;
        error += " (" + where + ")";
        located = true;
    }

    std::string& text;
    std::string error;
    bool located = false;
};

}  // namespace usdcore
