#pragma once
// Median, minimum and maximum of a series of timings.
#include <vector>

namespace quenvix::bench {

struct Summary {
    double median = 0;
    double minimum = 0;
    double maximum = 0;
};

// `values` must not be empty.
Summary Summarise(std::vector<double> values);

}  // namespace quenvix::bench
