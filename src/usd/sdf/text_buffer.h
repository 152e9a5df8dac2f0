#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "usd/sdf/text_sink.h"

namespace usdcore {

// Writes pieces of text of bounded size straight into the sink's text through a plain
// cursor: the string grows a block at a time and Finish trims it to what was written, so an
// array of a million numbers costs a few hundred string calls instead of two million. A
// streaming sink takes the text on whenever a whole piece is written, so a long array never
// sits in memory as a whole.
//
// Writers ask for room before each piece and carry the cursor along:
//     char* p = buffer.Begin(expected);
//     p = buffer.Room(p, n);  // then write at most n bytes at p
//     buffer.Finish(p);
// Until Finish the string ends in unwritten bytes.
class SdfTextBuffer {
  public:
    static constexpr size_t kBlock = 16 * 1024;

    explicit SdfTextBuffer(SdfTextSink& sink) : sink_(sink), out_(sink.text) {}
    SdfTextBuffer(const SdfTextBuffer&) = delete;
    SdfTextBuffer& operator=(const SdfTextBuffer&) = delete;

    // The cursor at the end of the output, with room for `expected` bytes up to a block: a
    // small array grows the string by no more than it needs.
    char* Begin(size_t expected) {
        const size_t used = out_.size();
        out_.resize(used + std::min(expected, kBlock));
        return out_.data() + used;
    }

    // `cursor`, or where it moved to, with `room` bytes after it.
    char* Room(char* cursor, size_t room) {
        if (static_cast<size_t>(out_.data() + out_.size() - cursor) >= room) return cursor;
        size_t used = static_cast<size_t>(cursor - out_.data());
        if (used >= SdfTextSink::kPieceSize && sink_.IsStreaming()) {
            Finish(cursor);
            sink_.Drain();
            used = out_.size();
        }
        out_.resize(used + std::max(room, kBlock));
        return out_.data() + used;
    }

    // Ends the output at `cursor`.
    void Finish(char* cursor) { out_.resize(static_cast<size_t>(cursor - out_.data())); }

  private:
    SdfTextSink& sink_;
    std::string& out_;
};

}  // namespace usdcore
