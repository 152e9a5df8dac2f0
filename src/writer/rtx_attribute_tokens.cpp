#include "writer/rtx_attribute_tokens.h"

#include <atomic>
#include <memory>

namespace exporter {
namespace {

std::atomic<const RtxAttributeTokensType*> publishedTokens{nullptr};

}  // namespace

const RtxAttributeTokensType* CreateRtxAttributeTokens() {
    auto created = std::make_unique<RtxAttributeTokensType>();
    const RtxAttributeTokensType* expected = nullptr;
    if (publishedTokens.compare_exchange_strong(expected, created.get(), std::memory_order_acq_rel,
                                                std::memory_order_acquire)) {
        return created.release();
    }
    // Another thread won the race: its set is the one everybody uses.
    return expected;
}

const RtxAttributeTokensType* RtxAttributeTokensAccessor::operator->() const {
    const RtxAttributeTokensType* tokens = publishedTokens.load(std::memory_order_acquire);
    return tokens != nullptr ? tokens : CreateRtxAttributeTokens();
}

}  // namespace exporter
