#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zarv {

/// The middle of many samples and their bad end: the 99th percentile of a time, the 1st of a rate, which 99 samples
/// in 100 reach.
struct Spread {
    double median = 0;
    double p99 = 0;

    static Spread OfTimes(std::vector<double> samples);
    static Spread OfRates(std::vector<double> samples);
    static Spread OfTimes(const std::vector<float>& samples);
};

/// A measurement over all its rounds: on the wall clock and, where it has one, in the processor time of the whole
/// process. A count is one number.
struct Figure {
    Spread wall;
    std::optional<Spread> processor;
    bool isCount = false;

    static Figure Count(double value) { return {{value, value}, std::nullopt, true}; }
    /// A time measured once, on both clocks.
    static Figure Once(double wall, double processor) { return {{wall, wall}, Spread{processor, processor}, true}; }
};

/// What a target holds: the middle of the rounds, or their bad end.
enum class Held { Median, P99 };

/// Prints the table, a row as soon as it is known. A target is held against the wall clock, which is what a player
/// waits for; the processor's column beside it shows how much of that the game itself took.
class Report {
public:
    /// Prints the column heads.
    static void PrintHeads();

    void Heading(std::string_view title);
    void AtMost(double target, std::string_view what, Figure figure, Held held = Held::Median);
    void AtLeast(double target, std::string_view what, Figure figure, Held held = Held::Median);
    /// A figure without a target.
    void Note(std::string_view what, Figure figure);

    int Misses() const { return misses; }

private:
    void Row(std::string_view what, Figure figure, std::string_view target, bool isMissed);

    int misses = 0;
};

/// How busy the machine was while a measurement ran, from the kernel's own counts: the load beside the processors
/// there are, and the share of the time that the machine's host took for others.
class MachineLoad {
public:
    MachineLoad();

    /// Prints what has passed since it was made.
    void Print() const;

private:
    struct Ticks {
        double total = 0;
        double stolen = 0;
    };
    static Ticks Read();

    Ticks start;
};

}  // namespace zarv
