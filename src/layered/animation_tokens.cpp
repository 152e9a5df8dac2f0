/*
 * Routes both ways of reaching the animation names to one published table, so callers share the
 * same instance.
 */
#include "layered/animation_tokens.h"

#include "writer/published_table.h"

namespace exporter {

const AnimationTokensType* CreateAnimationTokens() {
    return PublishedTable<AnimationTokensType>::Create();
}

const AnimationTokensType* AnimationTokensAccessor::operator->() const {
    return PublishedTable<AnimationTokensType>::Get();
}

}  // namespace exporter
