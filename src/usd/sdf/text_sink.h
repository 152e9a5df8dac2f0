#pragma once

#include <string>
#include <utility>

#include "usd/sdf/byte_sink.h"

namespace usdcore {

// The text of a layer being written, and the first reason it cannot be written.
//
// Made on a string alone, the whole text collects there. Made with a byte sink too, the
// string only holds the latest piece: writers call Spill at points where what they wrote so
// far is final, and a piece that has grown large enough goes on to the sink there.
struct SdfTextSink {
    // Pieces go on to the byte sink once they are this large.
    static constexpr size_t kPieceSize = 1 << 20;

    explicit SdfTextSink(std::string& out) : text(out) {}
    SdfTextSink(std::string& piece, SdfByteSink& out) : text(piece), out_(&out) {}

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

    // Whether the text so far is handed on in pieces.
    bool IsStreaming() const { return out_ != nullptr; }

    // Hands the text so far on once it is a whole piece; false once the sink refused one.
    bool Spill() { return text.size() < kPieceSize || !out_ || Drain(); }

    // Hands the text so far on, however little it is.
    bool Drain() {
        if (!out_ || text.empty()) return !refused_;
        if (!refused_ && !out_->Write(text.data(), text.size())) {
            refused_ = true;
            Fail("the text could not be written");
        }
        text.clear();
        return !refused_;
    }

    std::string& text;
    std::string error;
    bool located = false;

  private:
    SdfByteSink* out_ = nullptr;
    bool refused_ = false;
};

}  // namespace usdcore
