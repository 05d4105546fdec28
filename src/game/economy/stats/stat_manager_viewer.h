#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

/// One stat with the bonuses behind it, each by its source.
struct StatItemView {
    struct List {
        int count = 0;
        double currentValue = 0;
        std::map<std::string, double> entries;

        void Describe(Fields& fields) { fields("count", count)("currentValue", currentValue)("entries", entries); }
    };

    StatName name{};
    List additive;
    List multiply;
    List ratio;
    /// The plain sum of the percentages.
    double ratioEffect = 0;

    void Describe(Fields& fields);
};

/// Answers "where does this number come from?" to whoever inspects the scene's components.
class StatManagerViewer : public RBehaviour {
public:
    /// An inspection is a request: it always sees the stats as they are now.
    void Describe(Fields& fields) override;
    void ReloadList();

private:
    std::vector<StatItemView> stats;
};

}  // namespace zarv
