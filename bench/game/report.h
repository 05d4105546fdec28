#pragma once

#include <optional>
#include <string_view>

namespace zarv {

/// A measurement. One of time has the main thread's processor time beside the wall clock's.
struct Figure {
    double measured = 0;
    std::optional<double> onProcessor;
};

/// Prints the table, a row as soon as it is known. Of two times the better one is held against the target, so that
/// other programs on the machine do not count against the game.
class Report {
public:
    Report();

    void Heading(std::string_view title);
    void AtMost(double target, std::string_view what, Figure figure);
    void AtLeast(double target, std::string_view what, Figure figure);
    /// A figure without a target.
    void Note(std::string_view what, Figure figure);

    int Misses() const { return misses; }

private:
    void Row(std::string_view what, Figure figure, std::string_view target, bool isMissed);

    int misses = 0;
};

}  // namespace zarv
