// Order statistics of a series of measurements.
#pragma once

#include <vector>

// The value below which `fraction` (0 to 1) of the samples lie, nearest rank; 0 for none.
double percentile(std::vector<double> samples, double fraction);
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}
