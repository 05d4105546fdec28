/*
 * Fills a four-word state from a seed and turns the words that `Next` draws from it into numbers,
 * ranges and points. The state is all that a stream holds, so equal states give equal draws from
 * then on. `Random` forwards to the one shared stream, which `Stream` makes at its first call.
 */
#include "engine/core/random.h"

#include <bit>
#include <random>

namespace zarv {
namespace {

/// SplitMix64, which spreads any seed, 0 included, over the generator's whole state.
std::uint64_t Spread(std::uint64_t& seed) {
    std::uint64_t word = seed += 0x9e3779b97f4a7c15;
    word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9;
    word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
    return word ^ (word >> 31);
}

// Keeps the top 24 bits for float or 53 for double, as many as the type holds exactly, and divides
// by the largest such value, so a word of all ones gives 16777215 / 16777215 = 1.
template <class Real>
Real UnitInterval(std::uint64_t word) {
    constexpr int kBits = std::numeric_limits<Real>::digits;
    return static_cast<Real>(word >> (64 - kBits)) / static_cast<Real>((std::uint64_t{1} << kBits) - 1);
}

std::uint64_t Entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) {
    // Each call moves `seed` on, so the four words differ and cannot all be 0, a state that `Next`
    // would never leave.
    for (std::uint64_t& word : words) word = Spread(seed);
}

// xoshiro256**: the standard library's distributions differ between implementations, and its engines are large to copy.
std::uint64_t RandomStream::Next() {
    const std::uint64_t result = std::rotl(words[1] * 5, 7) * 9;
    const std::uint64_t shifted = words[1] << 17;
    words[2] ^= words[0];
    words[3] ^= words[1];
    words[1] ^= words[2];
    words[0] ^= words[3];
    words[2] ^= shifted;
    words[3] = std::rotl(words[3], 45);
    return result;
}

float RandomStream::Value() {
    return UnitInterval<float>(Next());
}

int RandomStream::Range(int min, int max) {
    // 64 bits hold the distance between any two ints. With max below min it counts down: 5 to 2
    // gives span -3, and so 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

double RandomStream::Range(double min, double max) {
    return std::lerp(min, max, UnitInterval<double>(Next()));
}

glm::vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Braces evaluate left to right, so x gets the earlier draw with every compiler. Points in
        // the square's corners are drawn again, so the number of draws varies.
        const glm::vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

glm::vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const glm::vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

glm::vec3 RandomStream::OnUnitSphere() {
    constexpr float kShortestUsable = 1e-3f;
    while (true) {
        const glm::vec3 point = InsideUnitSphere();
        // Dividing by a length near 0 would give no usable direction.
        if (const float length = glm::length(point); length > kShortestUsable) return point / length;
    }
}

RandomStream& Random::Stream() {
    // Like the wall clock it is the host's, and is seeded before the application starts.
    static RandomStream stream(Entropy());
    return stream;
}

}  // namespace zarv
