/*
 * Implements an array handle over a reference-counted vector. Copying a handle shares the vector;
 * the non-const operations that change elements or size go through Mutable, which first gives this
 * handle its own copy if others share it. A null pointer stands for an empty array, so default
 * construction allocates nothing and the const accessors for size, data and iteration handle that
 * case.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "usd/vt/type_id.h"

namespace usdcore {

// A shared array with copy-on-write: copies share storage until one of them is changed,
// so large mesh and animation arrays move through the core without being copied.
template <class T>
class VtArray {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    VtArray() = default;
    explicit VtArray(size_t n) : data_(std::make_shared<std::vector<T>>(n)) {}
    VtArray(size_t n, const T& fill) : data_(std::make_shared<std::vector<T>>(n, fill)) {}
    VtArray(std::initializer_list<T> items) : data_(std::make_shared<std::vector<T>>(items)) {}
    explicit VtArray(std::vector<T>&& items)
        : data_(std::make_shared<std::vector<T>>(std::move(items))) {}
    template <class It>
    VtArray(It first, It last) : data_(std::make_shared<std::vector<T>>(first, last)) {}

    size_t size() const { return data_ ? data_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T* cdata() const { return data_ ? data_->data() : nullptr; }
    const T* data() const { return cdata(); }
    // Detaches shared storage even if the caller only reads; use cdata() to read from a non-const
    // array without a copy.
    T* data() { return Mutable().data(); }
    // On a null handle, begin and end both come from the one static empty vector, so they form a
    // valid empty range.
    const_iterator begin() const { return data_ ? data_->cbegin() : Empty().cbegin(); }
    const_iterator end() const { return data_ ? data_->cend() : Empty().cend(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    // Needs an index below size(); nothing is checked, and on a null handle there is no vector to
    // index.
    const T& operator[](size_t i) const { return (*data_)[i]; }
    // Chosen for any non-const array, so even a read through it may copy the whole storage.
    T& operator[](size_t i) { return Mutable()[i]; }
    const T& front() const { return data_->front(); }
    const T& back() const { return data_->back(); }

    void push_back(const T& v) { Mutable().push_back(v); }
    void emplace_back(T&& v) { Mutable().emplace_back(std::move(v)); }
    void reserve(size_t n) { Mutable().reserve(n); }
    void resize(size_t n) { Mutable().resize(n); }
    // Lets go of this handle's share only; other copies keep their elements.
    void clear() { data_.reset(); }
    void assign(size_t n, const T& fill) { Mutable().assign(n, fill); }
    // The storage, detached from other copies; for filling an array in one pass.
    std::vector<T>& Mutable() {
        // The returned reference should not be kept across a copy of the array: the copy shares
        // this storage again, and writes through the old reference would show in both.
        if (!data_)
            data_ = std::make_shared<std::vector<T>>();
        else if (data_.use_count() > 1)
            data_ = std::make_shared<std::vector<T>>(*data_);
        return *data_;
    }
    // True when both share one storage (identical without comparing elements).
    bool IsIdentical(const VtArray& other) const { return data_ == other.data_; }

    friend bool operator==(const VtArray& a, const VtArray& b) {
        // Shared storage alone does not prove equality: an array containing NaN is unequal even to
        // itself, as the elementwise comparison would find.
        if (a.data_ == b.data_) return a.data_ == nullptr || std::all_of(a.begin(), a.end(), [](const T& v) { return v == v; });
        // Sizes are tested first because this form of std::equal reads as many elements from b as
        // a has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator!=(const VtArray& a, const VtArray& b) { return !(a == b); }

private:
    static const std::vector<T>& Empty() {
        static const std::vector<T> empty;
        return empty;
    }
    std::shared_ptr<std::vector<T>> data_;
};

}  // namespace usdcore
