#include "layered/animation_tokens.h"

#include <atomic>
#include <memory>

namespace exporter {
namespace {

std::atomic<const AnimationTokensType*> publishedTokens{nullptr};

}  // namespace

const AnimationTokensType* CreateAnimationTokens() {
    auto created = std::make_unique<AnimationTokensType>();
    const AnimationTokensType* expected = nullptr;
    if (publishedTokens.compare_exchange_strong(expected, created.get(), std::memory_order_acq_rel,
                                                std::memory_order_acquire)) {
        return created.release();
    }
    // Another thread won the race: its table is the one everybody uses.
    return expected;
}

const AnimationTokensType* AnimationTokensAccessor::operator->() const {
    const AnimationTokensType* tokens = publishedTokens.load(std::memory_order_acquire);
    return tokens != nullptr ? tokens : CreateAnimationTokens();
}

}  // namespace exporter
