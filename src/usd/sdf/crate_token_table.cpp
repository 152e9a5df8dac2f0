/*
 * Hands out dense indexes for texts and serializes them as one compressed run of NUL-ended texts
 * plus a plain list of string entries. The token and string lookups both end in the text overload,
 * so equal texts share one token index whichever way they arrive. An index is a position in texts_
 * or strings_, so a text added after its section was written has no entry there.
 */
#include "usd/sdf/crate_token_table.h"

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_compression.h"

namespace usdcore {

CrateTokenTable::CrateTokenTable() { Token(";-)"); }

uint32_t CrateTokenTable::Token(std::string_view text) {
    if (auto it = byText_.find(text); it != byText_.end()) return it->second;
    // A text with a NUL still gets an index, so callers need no error path here; the flag is
    // reported later.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos && !hasBadText_) {
        hasBadText_ = true;
        badText_.assign(text.data(), nul);
    }
    const uint32_t index = static_cast<uint32_t>(texts_.size());
    texts_.emplace_back(text);
    // The key has to view the stored copy, since the caller's text may not outlive the call.
    byText_.emplace(texts_.back(), index);
    textBytes_ += text.size() + 1;
    return index;
}

uint32_t CrateTokenTable::Token(const TfToken& token) {
    if (auto it = byToken_.find(token); it != byToken_.end()) return it->second;
    const uint32_t index = Token(std::string_view(token.GetString()));
    byToken_.emplace(token, index);
    return index;
}

uint32_t CrateTokenTable::String(std::string_view text) {
    const uint32_t token = Token(text);
    auto [it, added] = stringByToken_.emplace(token, static_cast<uint32_t>(strings_.size()));
    if (added) strings_.push_back(token);
    return it->second;
}

bool CrateTokenTable::WriteTokens(std::string& out) const {
    std::string joined;
    joined.reserve(textBytes_);
    for (const std::string& text : texts_) {
        joined += text;
        joined.push_back('\0');
    }
    CrateAppendPod(out, static_cast<uint64_t>(texts_.size()));
    CrateAppendPod(out, static_cast<uint64_t>(joined.size()));
    return CrateAppendSizedCompressedBlob(out, joined.data(), joined.size());
}

void CrateTokenTable::WriteStrings(std::string& out) const {
    CrateAppendPod(out, static_cast<uint64_t>(strings_.size()));
    CrateAppendBytes(out, strings_.data(), strings_.size() * sizeof(uint32_t));
}

}  // namespace usdcore
