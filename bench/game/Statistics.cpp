/*
 * Selects one order statistic by partly sorting its own copy of the samples.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0;
    const auto last = static_cast<double>(samples.size() - 1);
    // Halves round up: four samples at 0.5 give 1.5, so index 2, the upper middle.
    const auto rank = static_cast<std::size_t>(std::lround(fraction * last));
    std::nth_element(samples.begin(), samples.begin() + rank, samples.end());
    return samples[rank];
}
