#pragma once

#include <atomic>
#include <memory>

namespace exporter {

// One table of a kind for the whole process: built on first use by whichever thread gets
// there, published by a compare-and-swap of the null pointer, never replaced, never
// destroyed before exit.
template <class Table>
class PublishedTable {
  public:
    // Builds a table and publishes it unless another thread published one first; either
    // way returns the published table.
    static const Table* Create() {
        auto created = std::make_unique<Table>();
        const Table* expected = nullptr;
        if (published_.compare_exchange_strong(expected, created.get(), std::memory_order_acq_rel,
                                               std::memory_order_acquire)) {
            return created.release();
        }
        // Another thread won the race: its table is the one everybody uses.
        return expected;
    }

    // The published table, creating it when nobody has yet.
    static const Table* Get() {
        const Table* table = published_.load(std::memory_order_acquire);
        return table != nullptr ? table : Create();
    }

  private:
    static inline std::atomic<const Table*> published_{nullptr};
};

}  // namespace exporter
