#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace exporter {

// File names handed out within one export. They compare without case, as they do on the
// host's file systems, so two records never share a file whatever their names' case.
class UniqueFileNames {
  public:
    // `stem` itself when "<stem><extension>" is free, else the first free "<stem>_<i>";
    // the name is taken from then on. Each stem remembers where its search ended, so a
    // run of equal names costs one try each.
    std::string Reserve(const std::string& stem, const std::string& extension);

  private:
    std::unordered_set<std::string> taken_;
    std::unordered_map<std::string, uint64_t> nextSuffix_;
};

}  // namespace exporter
