#pragma once

#include <atomic>
#include <memory>

namespace exporter {

// The accessor of a private token table: the table is built on first use and published
// with one compare-and-swap, so threads racing to first use each build one, one wins and
// the others destroy theirs. The table lives until the process ends.
template <class Table>
class TokenTableAccessor {
  public:
    const Table* operator->() const { return &Get(); }
    const Table& operator*() const { return Get(); }

    const Table& Get() const {
        if (const Table* published = Slot().load(std::memory_order_acquire)) return *published;
        auto fresh = std::make_unique<Table>();
        const Table* expected = nullptr;
        if (Slot().compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel,
                                           std::memory_order_acquire)) {
            return *fresh.release();
        }
        return *expected;
    }

  private:
    static std::atomic<const Table*>& Slot() {
        static std::atomic<const Table*> slot{nullptr};
        return slot;
    }
};

}  // namespace exporter
