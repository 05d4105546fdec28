/*
 * Boils samples down to a middle and a bad end, holds one of the two against a target, and prints
 * each result as a row of the table. Every target ends in Row, which alone counts misses, so
 * Misses() is final only after the last target is reported. MachineLoad works apart from the
 * table: it reads the kernel's counters once when made and again in Print, and reports the
 * difference.
 */
#include "report.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace zarv {
namespace {

void PrintLine(std::string_view what, const std::array<std::string, 4>& columns, std::string_view target,
               std::string_view verdict) {
    fmt::print("{:<64} {:>9} {:>9} {:>9} {:>9} {:>12}  {}\n", what, columns[0], columns[1], columns[2], columns[3],
               target, verdict);
    // Flushed for each row, so that it shows before the next measurement starts, even through a
    // pipe.
    std::fflush(stdout);
}

std::string Rounded(double value) {
    constexpr double kWholeFrom = 100;
    // Whole numbers and anything from 100 up lose their decimals: 123.4 prints as 123, 3 as 3, but
    // 99.5 as 99.50.
    const bool isWhole = std::abs(value) >= kWholeFrom || value == std::floor(value);
    return fmt::format("{:.{}f}", value, isWhole ? 0 : 2);
}

/// The sample below which that share of them lie.
double Percentile(std::vector<double>& samples, double share) {
    // Without this, size() - 1 would wrap round for an empty vector.
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The nearest sample, with no interpolation: for five samples, 0.99 * 4 + 0.5 = 4.46 gives
    // index 4, the largest.
    const auto place = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[place];
}

/// A count is one number, which the target holds as it is.
std::string TargetOf(std::string_view comparison, double target, const Figure& figure, Held held) {
    if (figure.isCount) return fmt::format("{} {}", comparison, target);
    return fmt::format("{} {} {}", held == Held::Median ? "median" : "p99", comparison, target);
}

}  // namespace

Spread Spread::OfTimes(std::vector<double> samples) {
    constexpr double kMiddle = 0.5;
    constexpr double kSlowEnd = 0.99;
    return {Percentile(samples, kMiddle), Percentile(samples, kSlowEnd)};
}

Spread Spread::OfRates(std::vector<double> samples) {
    constexpr double kMiddle = 0.5;
    // A low rate is the bad one, so the 1st percentile goes into the p99 field.
    constexpr double kSlowEnd = 0.01;
    return {Percentile(samples, kMiddle), Percentile(samples, kSlowEnd)};
}

Spread Spread::OfTimes(const std::vector<float>& samples) {
    return OfTimes(std::vector<double>(samples.begin(), samples.end()));
}

void Report::PrintHeads() {
    PrintLine("", {"median", "p99", "cpu med", "cpu p99"}, "target", "");
}

void Report::Heading(std::string_view title) {
    fmt::print("{}\n", title);
    std::fflush(stdout);
}

void Report::AtMost(double target, std::string_view what, Figure figure, Held held) {
    const double measured = held == Held::Median ? figure.wall.median : figure.wall.p99;
    // Meeting the target exactly passes. The unrounded value is compared, so 3.004 against 3
    // prints as 3.00 and is still missed.
    Row(what, figure, TargetOf("<=", target, figure, held), measured > target);
}

void Report::AtLeast(double target, std::string_view what, Figure figure, Held held) {
    const double measured = held == Held::Median ? figure.wall.median : figure.wall.p99;
    Row(what, figure, TargetOf(">=", target, figure, held), measured < target);
}

void Report::Note(std::string_view what, Figure figure) {
    Row(what, figure, "", false);
}

void Report::Row(std::string_view what, Figure figure, std::string_view target, bool isMissed) {
    misses += isMissed;
    std::array<std::string, 4> columns;
    columns[0] = Rounded(figure.wall.median);
    if (!figure.isCount) columns[1] = Rounded(figure.wall.p99);
    if (figure.processor) {
        columns[2] = Rounded(figure.processor->median);
        if (!figure.isCount) columns[3] = Rounded(figure.processor->p99);
    }
    PrintLine(fmt::format("  {}", what), columns, target, isMissed ? "MISSED" : "");
}

MachineLoad::MachineLoad() : start(Read()) {}

MachineLoad::Ticks MachineLoad::Read() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    // Skips the label at the head of the line, so that the numbers follow.
    stat >> cpu;
    Ticks ticks;
    // user nice system idle iowait irq softirq steal: guest time is counted in user already.
    constexpr int kStolenField = 7;
    for (int field = 0; field <= kStolenField; ++field) {
        double value = 0;
        stat >> value;
        ticks.total += value;
        if (field == kStolenField) ticks.stolen = value;
    }
    return ticks;
}

void MachineLoad::Print() const {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    const Ticks now = Read();
    const double passed = now.total - start.total;
    // Stolen ticks over all ticks passed: 20 of 400 print as 5.0%. If no tick has passed, the
    // share is 0 rather than a division by zero.
    const double stolen = passed > 0 ? (now.stolen - start.stolen) / passed : 0;
    constexpr double kPercent = 100;
    fmt::print("  the machine meanwhile: load {:.1f} on {} processors, {:.1f}% of the time stolen by its host\n", load,
               sysconf(_SC_NPROCESSORS_ONLN), stolen * kPercent);
    std::fflush(stdout);
}

}  // namespace zarv
