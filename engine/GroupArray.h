// Per-group storage of a Model, shared by every copy of the model.
//
// Copying a model must share its arrays (an imported model is returned by value and
// copied into the level), and the storage must go when the last copy goes. A group
// array is a shared array of value-initialised items: copies share it, allocate()
// replaces it for this copy. A plain array rather than a vector, so that a group
// array of bool hands out real references.
#pragma once

#include <memory>

template <class T>
class GroupArray {
  public:
    void allocate(int count) { items = std::shared_ptr<T[]>(new T[count]()); }
    T& operator[](int group) const { return items[group]; }
    bool allocated() const { return items != nullptr; }

  private:
    std::shared_ptr<T[]> items;
};
