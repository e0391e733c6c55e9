#pragma once

#include <vector>

#include "engine/core/fault.h"

namespace bw {

/// The vector of game code: counted and indexed with `int`, and a bad index is a Fault, not a crash.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    decltype(auto) operator[](int index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    /// -1 when the value is not in the list.
    template <class U>
    int IndexOf(const U& value) const {
        for (int i = 0; i < Count(); ++i) {
            if (Base::operator[](i) == value) return i;
        }
        return -1;
    }
    template <class U>
    bool Contains(const U& value) const {
        return IndexOf(value) >= 0;
    }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    /// Removes the first equal entry, and tells whether there was one.
    template <class U>
    bool Remove(const U& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    int Checked(int index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, this->size());
        return index;
    }
};

}  // namespace bw
