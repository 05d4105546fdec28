#pragma once

#include <algorithm>
#include <vector>

namespace zarv {

struct Percentiles {
    float median = 0;
    float p99 = 0;
    float max = 0;

    static Percentiles Of(std::vector<float> samples) {
        if (samples.empty()) return {};
        std::ranges::sort(samples);
        return {samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back()};
    }
};

}  // namespace zarv
