#pragma once

#include <utility>
#include <vector>

namespace ecs {

/// An empty list with the storage of `spare`, which it hands back when it ends. So a run allocates nothing, and a run
/// nested in it gets a list of its own.
template <class T>
class BorrowedList : public std::vector<T> {
public:
    explicit BorrowedList(std::vector<T>& spare) : _spare(spare) { this->swap(spare); }
    BorrowedList(const BorrowedList&) = delete;

    ~BorrowedList() {
        this->clear();
        this->swap(_spare);
    }

private:
    std::vector<T>& _spare;
};

} // namespace ecs
