// A handle on one named value of a kit object: a number or a triple of numbers.
//
// Contract: the game reads materials' numbers and colour triples as doubles. A property
// reads as the numbers last set, which are its owner's defaults until the file gives a
// value; numbers a value lacks read as 0.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

using KFbxDouble3 = std::array<double, 3>;

class KFbxProperty {
  public:
    KFbxProperty() = default;
    explicit KFbxProperty(std::vector<double> numbers) : numbers(std::move(numbers)) {}

    void Set(std::vector<double> values) { numbers = std::move(values); }
    double GetDouble() const { return at(0); }
    KFbxDouble3 GetDouble3() const { return {at(0), at(1), at(2)}; }

  private:
    double at(std::size_t index) const { return index < numbers.size() ? numbers[index] : 0.0; }

    std::vector<double> numbers;
};
