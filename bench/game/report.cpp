#include "report.h"

namespace zarv {
namespace {

void PrintLine(std::string_view what, std::string_view measured, std::string_view onProcessor, std::string_view target,
               std::string_view verdict) {
    fmt::print("{:<58} {:>9} {:>9} {:>10}  {}\n", what, measured, onProcessor, target, verdict);
    std::fflush(stdout);
}

std::string Rounded(double value) {
    constexpr double kWholeFrom = 100;
    const bool isWhole = std::abs(value) >= kWholeFrom || value == std::floor(value);
    return fmt::format("{:.{}f}", value, isWhole ? 0 : 2);
}

}  // namespace

Report::Report() {
    PrintLine("", "measured", "processor", "target", "");
}

void Report::Heading(std::string_view title) {
    fmt::print("{}\n", title);
    std::fflush(stdout);
}

void Report::AtMost(double target, std::string_view what, Figure figure) {
    const double best = std::min(figure.measured, figure.onProcessor.value_or(figure.measured));
    Row(what, figure, fmt::format("<= {}", target), best > target);
}

void Report::AtLeast(double target, std::string_view what, Figure figure) {
    const double best = std::max(figure.measured, figure.onProcessor.value_or(figure.measured));
    Row(what, figure, fmt::format(">= {}", target), best < target);
}

void Report::Note(std::string_view what, Figure figure) {
    Row(what, figure, "", false);
}

void Report::Row(std::string_view what, Figure figure, std::string_view target, bool isMissed) {
    misses += isMissed;
    PrintLine(fmt::format("  {}", what), Rounded(figure.measured),
              figure.onProcessor ? Rounded(*figure.onProcessor) : "", target, isMissed ? "MISSED" : "");
}

}  // namespace zarv
