#pragma once

#include <algorithm>
#include <vector>

namespace Drov::inline Utils {

/// A list of the saved game. One that was loaded as none is simply empty, so nobody has to check;
/// it is stored as none again for as long as it stays empty.
template <class T>
class SavedList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  SavedList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  bool IsNone() const { return none_ && this->empty(); }
  void SetNone(bool none) { none_ = none; }

  bool Contains(const T& item) const {
    return std::find(this->begin(), this->end(), item) != this->end();
  }
  /// Appends unless an equal item is listed; returns whether it did.
  bool AddUnique(T item) {
    if (Contains(item)) return false;
    this->push_back(std::move(item));
    return true;
  }

 private:
  bool none_ = false;
};

/// Differs from a list only in its stored form.
template <class T>
class SavedArray : public SavedList<T> {
 public:
  using SavedList<T>::SavedList;
};

}  // namespace Drov::inline Utils
