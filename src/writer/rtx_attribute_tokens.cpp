/*
 * Binds the publish-once table to the attribute tokens, so racing first callers all receive the
 * same set.
 */
#include "writer/rtx_attribute_tokens.h"

#include "writer/published_table.h"

namespace exporter {

const RtxAttributeTokensType* CreateRtxAttributeTokens() {
    return PublishedTable<RtxAttributeTokensType>::Create();
}

const RtxAttributeTokensType* RtxAttributeTokensAccessor::operator->() const {
    return PublishedTable<RtxAttributeTokensType>::Get();
}

}  // namespace exporter
