#pragma once

namespace hostscene {

// The version member every scene document carries.
inline constexpr int kSceneFormatVersion = 1;

// Node trees (scene nodes and joints) deeper than this are refused, so that
// neither a document nor a cyclic record can exhaust the stack.
inline constexpr int kMaxNodeDepth = 200;

}  // namespace hostscene
