#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "usd/sdf/path.h"
#include "writer/core_names.h"
#include "writer/naming.h"

namespace exporter {

// 64-bit FNV-1a of the path's text; the path keeps its own, so hashing reads no text.
struct SdfPathStringHash {
    static uint64_t HashText(const std::string& text);
    size_t operator()(const SdfPath& path) const { return static_cast<size_t>(path.GetTextHash()); }
};

using UsedPathSet = std::unordered_set<SdfPath, SdfPathStringHash>;

// The prim paths handed out on one stage, and which host record got which path. A new
// registry knows the null record as "/" and counts "/" as used.
class PrimPathRegistry {
  public:
    PrimPathRegistry();

    // Names a new prim for the record below `parent`: its valid name, or when that path is
    // taken the first free "<name>_<i>" counting i from 0. False, with nothing changed, for
    // a null record, a null name, or a parent below which no prim can be named.
    template <class Record>
    bool RegisterUniquePath(const Record* record, const SdfPath& parent, SdfPath& out) {
        if (record == nullptr || record->name == nullptr) {
            return false;
        }
        return Register(record, parent, MakeValidName(record), out);
    }

    // The same rule for a prim that stands for no host record of its own (a mesh's face
    // subset): the path is marked used, and nothing is recorded for FindPath.
    bool RegisterUniqueName(const SdfPath& parent, const std::string& validName, SdfPath& out);

    // The path last registered for the record; false, with `out` untouched, when none.
    bool FindPath(const void* record, SdfPath& out) const;

    // Prims the writers name themselves ("Looks", "DomeLight", "Animation") are marked
    // when defined, so that a host record of the same name is not put on top of them.
    void MarkUsed(const SdfPath& path) { usedPaths.insert(path); }
    bool IsUsed(const SdfPath& path) const { return usedPaths.count(path) != 0; }

  private:
    bool Register(const void* record, const SdfPath& parent, const std::string& validName,
                  SdfPath& out);

    std::unordered_map<const void*, SdfPath> objectPaths;
    UsedPathSet usedPaths;
    // Per taken base path, the suffix its next search starts from: every suffix below it
    // was found taken, and paths are never given back.
    std::unordered_map<SdfPath, uint64_t, SdfPathStringHash> nextSuffixes;
};

}  // namespace exporter
