#pragma once

#include <cstddef>

struct HostNode;

namespace exporter {

// Deeper host trees are refused. Real scenes and joint chains stay far below it, and it
// keeps the prim paths of a runaway chain (each one interned) bounded.
inline constexpr size_t kMaxHostTreeDepth = 1000;

// True when the nodes below `root` (through their children arrays) form a tree no deeper
// than kMaxHostTreeDepth, the root counting as depth 1. A node met twice, through a cycle
// or a subtree hung under two parents, makes it no tree: walking it would never end or
// would repeat itself without bound. A null root is an empty tree.
bool IsSoundHostTree(const HostNode* root);

}  // namespace exporter
