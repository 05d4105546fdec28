#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace zarv {

/// A sequence of random numbers that is the same on every platform for a seed. Copy it to save its place.
/// Use one of these for scenery and effects, so that drawing them never changes the course of the game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint64_t Next();
    /// 0 to 1, both included.
    float Value();
    /// From min to max, max excluded; min when they are equal.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    double Range(double min, double max);
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

    bool operator==(const RandomStream&) const = default;

private:
    std::array<std::uint64_t, 4> words{};
};

/// The game's one random source. Unless seeded, it starts from the system's entropy.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    static RandomStream State() { return Stream(); }
    static void SetState(const RandomStream& state) { Stream() = state; }

    static float Value() { return Stream().Value(); }
    /// The integer form excludes max; the others include it.
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static double Range(double min, double max) { return Stream().Range(min, max); }
    static glm::vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static glm::vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }

    static RandomStream& Stream();
};

}  // namespace zarv
