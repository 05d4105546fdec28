#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace zarv {

struct Percentiles {
    float median = 0;
    float p99 = 0;
    float max = 0;
};

/// Times in milliseconds, counted in bins of 10 microseconds up to a fifth of a second, with the longest kept as it
/// was: it takes as much memory after two hours of frames as after one, where a list of them grows by a megabyte an
/// hour. The median and the 99th percentile are the middles of their bins, no more than the longest; in the last bin,
/// which holds all that are longer, they are the longest.
class Tally {
public:
    static constexpr float kBinMilliseconds = 0.01f;
    static constexpr int kBins = 20000;

    void Add(float milliseconds) {
        if (!bins) bins = std::make_unique<std::array<std::uint32_t, kBins>>();
        const auto bin = static_cast<int>(std::max(milliseconds, 0.f) / kBinMilliseconds);
        ++(*bins)[std::min(bin, kBins - 1)];
        max = count++ == 0 ? milliseconds : std::max(max, milliseconds);
    }

    Percentiles Summary() const {
        if (count == 0) return {};
        return {At(count / 2), At(count * 99 / 100), max};
    }

private:
    /// The time of the sample with this many shorter before it.
    float At(std::int64_t rank) const {
        std::int64_t below = 0;
        for (int bin = 0; bin < kBins; ++bin) {
            below += (*bins)[bin];
            if (below <= rank) continue;
            return bin == kBins - 1 ? max : std::min((static_cast<float>(bin) + 0.5f) * kBinMilliseconds, max);
        }
        return max;
    }

    std::unique_ptr<std::array<std::uint32_t, kBins>> bins;
    std::int64_t count = 0;
    float max = 0;
};

}  // namespace zarv
