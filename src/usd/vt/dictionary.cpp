/*
 * Reads and writes values in nested dictionaries by a key path such as a:b:c. Both directions
 * split the path with the same helper. Reading walks the held dictionaries by pointer, while
 * writing copies each level on the path and assigns the rebuilt top level back.
 */
#include "usd/vt/dictionary.h"

#include <vector>

namespace usdcore {
namespace {

// Empty pieces are kept: a::b gives a, an empty key and b. An empty separator returns early
// because find would match it at start forever.
std::vector<std::string> SplitOnWhole(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    if (text.empty() || sep.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

}  // namespace

void VtDictionary::SetValueAtPath(const std::string& keyPath, const VtValue& value,
                                  const std::string& delimiters) {
    const std::vector<std::string> keys = SplitOnWhole(keyPath, delimiters);
    if (keys.empty()) return;
    // Rebuild the chain from the leaf up, since held dictionaries are immutable values.
    std::vector<VtDictionary> chain;
    chain.reserve(keys.size());
    chain.push_back(*this);
    // Afterwards chain[i] is the dictionary in which keys[i] belongs: for a:b:c the top level, a,
    // and b inside a.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const VtDictionary& parent = chain.back();
        auto it = parent.find(keys[i]);
        chain.push_back(it != parent.end() && it->second.IsHolding<VtDictionary>()
                            ? it->second.UncheckedGet<VtDictionary>()
                            : VtDictionary());
    }
    VtValue child = value;
    for (size_t i = keys.size(); i-- > 0;) {
        chain[i][keys[i]] = child;
        if (i > 0) child = VtValue(std::move(chain[i]));
    }
    *this = std::move(chain[0]);
}

// The result points into the dictionary's own storage, so it must not outlive the entry; null
// covers an empty path too.
const VtValue* VtDictionary::GetValueAtPath(const std::string& keyPath,
                                            const std::string& delimiters) const {
    const std::vector<std::string> keys = SplitOnWhole(keyPath, delimiters);
    if (keys.empty()) return nullptr;
    const VtDictionary* dict = this;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        auto it = dict->find(keys[i]);
        if (it == dict->end() || !it->second.IsHolding<VtDictionary>()) return nullptr;
        dict = &it->second.UncheckedGet<VtDictionary>();
    }
    auto it = dict->find(keys.back());
    return it == dict->end() ? nullptr : &it->second;
}

}  // namespace usdcore
