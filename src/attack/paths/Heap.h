#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace zephrun {

/// An item knows its place in the heap, and CompareTo is positive when it ranks before the other.
template <class T>
concept IHeapItem = requires(T item, int index) {
    { item.HeapIndex() } -> std::same_as<int>;
    item.setHeapIndex(index);
    { item.CompareTo(item) } -> std::same_as<int>;
};

/// A binary heap of items that live elsewhere, which can tell at once whether it holds one.
template <IHeapItem T>
class Heap {
public:
    explicit Heap(int capacity) { items.reserve(capacity); }

    int Count() const { return static_cast<int>(items.size()); }
    bool Contains(const T& item) const { return item.HeapIndex() < Count() && items[item.HeapIndex()] == &item; }

    void Add(T& item) {
        item.setHeapIndex(Count());
        items.push_back(&item);
        UpdateItem(item);
    }

    /// After the item's rank has risen.
    void UpdateItem(T& item) {
        while (item.CompareTo(parentOf(item)) > 0) swap(item, parentOf(item));
    }

    /// The heap must not be empty.
    T& RemoveFirstItem() {
        T& first = *items.front();
        T& last = *items.back();
        swap(first, last);
        items.pop_back();
        if (!items.empty()) sortDown(last);
        return first;
    }

private:
    /// The first item is its own parent.
    T& parentOf(const T& item) const { return *items[(item.HeapIndex() - 1) / 2]; }

    void sortDown(T& item) {
        for (int child = 2 * item.HeapIndex() + 1; child < Count(); child = 2 * item.HeapIndex() + 1) {
            if (child + 1 < Count() && items[child]->CompareTo(*items[child + 1]) < 0) ++child;
            if (item.CompareTo(*items[child]) >= 0) return;
            swap(item, *items[child]);
        }
    }

    void swap(T& a, T& b) {
        const int index = a.HeapIndex();
        std::swap(items[index], items[b.HeapIndex()]);
        a.setHeapIndex(b.HeapIndex());
        b.setHeapIndex(index);
    }

    std::vector<T*> items;
};

}  // namespace zephrun
