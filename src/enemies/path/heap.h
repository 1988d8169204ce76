#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace Drov::inline Enemy {

template <class T>
concept IHeapItem = requires(T& item) {
  { item.CompareTo(item) } -> std::same_as<int>;
  item.HeapIndex = 0;
};

/// A binary heap of items that know their own slot; the one that ranks highest comes out first.
///
/// Its exact moves decide between equal items, and with that which of several equally short ways
/// an enemy takes. The levels are built on those choices: no other priority queue will do.
template <IHeapItem T>
class Heap {
 public:
  explicit Heap(int maxHeapSize) : items_(maxHeapSize) {}

  int Count() const { return currentItemCount_; }
  bool Contains(const T* item) const {
    return item->HeapIndex < currentItemCount_ && items_[item->HeapIndex] == item;
  }

  void Add(T* item) {
    Place(item, currentItemCount_++);
    SortUp(item);
  }
  T* RemoveFirst() {
    T* first = items_[0];
    Place(items_[--currentItemCount_], 0);
    SortDown(items_[0]);
    return first;
  }
  /// After its rank has risen.
  void UpdateItem(T* item) { SortUp(item); }

 private:
  void SortUp(T* item) {
    while (true) {
      T* parent = items_[(item->HeapIndex - 1) / 2];  // The root is its own.
      if (item->CompareTo(*parent) <= 0) return;
      Swap(item, parent);
    }
  }
  void SortDown(T* item) {
    while (true) {
      const int left = 2 * item->HeapIndex + 1;
      const int right = left + 1;
      if (left >= currentItemCount_) return;
      const bool takeRight =
          right < currentItemCount_ && items_[left]->CompareTo(*items_[right]) < 0;
      T* child = items_[takeRight ? right : left];
      if (item->CompareTo(*child) >= 0) return;
      Swap(item, child);
    }
  }
  void Swap(T* a, T* b) {
    std::swap(items_[a->HeapIndex], items_[b->HeapIndex]);
    std::swap(a->HeapIndex, b->HeapIndex);
  }
  void Place(T* item, int index) {
    item->HeapIndex = index;
    items_[index] = item;
  }

  std::vector<T*> items_;
  int currentItemCount_ = 0;
};

}  // namespace Drov::inline Enemy
