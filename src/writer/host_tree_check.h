#pragma once

#include <cstddef>

struct HostNode;

namespace exporter {

// Deeper host trees are refused. Real scenes and joint chains stay far below it, and it
// keeps the prim paths of a runaway chain (each one interned) bounded.
inline constexpr size_t kMaxHostTreeDepth = 1000;

// USD's text reader gives up on prims nested about 165 deep (its parser's stack runs out),
// so a text layer takes node trees only this many prim levels deep, leaving room for the
// prims the writers add below a node (meshes and their subsets).
inline constexpr size_t kMaxTextLayerTreeDepth = 128;

// What the depth of a tree counts: its host nodes, or the prim levels the node tree writer
// makes of them (a skeleton-root node is a UsdSkelRoot with the node's Xform inside it).
enum class TreeDepth { Nodes, PrimLevels };

// True when the nodes below `root` (through their children arrays) form a tree no deeper
// than `maxDepth`, the root counting as depth 1 (2 for a skeleton root counted in prim
// levels). A node met twice, through a cycle or a subtree hung under two parents, makes it
// no tree: walking it would never end or would repeat itself without bound. A null root
// is an empty tree.
bool IsSoundHostTree(const HostNode* root, size_t maxDepth = kMaxHostTreeDepth,
                     TreeDepth measure = TreeDepth::Nodes);

}  // namespace exporter
