/*
 * Nearest-rank percentile over a copy of the samples, so sorting leaves the caller's vector alone.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Percentiles of a set of timings or sizes.
inline double Percentile(std::vector<double> samples, double fraction) {
    // Returning early also keeps size() - 1 from wrapping around on an empty vector.
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    // Rounds to the nearest rank: with 5 samples, fraction 0.99 gives 0.99 * 4 + 0.5 = 4.46, so
    // index 4 (the largest).
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}
