/*
 * Looks up, by a module's currency, the name it is saved under and the special enemy for a
 * position in its chain of sub-quests. Both lookups go through one constant table and answer an
 * unknown currency with an empty result.
 */
#include "game/mainquest/rocket/module_kinds.h"

#include <algorithm>
#include <span>

#include "game/persistence/repositories/r_data_control_panel.h"

namespace zarv {

namespace {

using enum EnemyType;
using Names = RDataControlPanel::RData;

// The position is the sub-quest's index, so changing the order changes which enemy a saved game
// meets next.
constexpr EnemyType kRudderChain[] = {MiniSubmarine, MiniSubmarine2, MiniSubmarine3, MiniSubmarine4, Orka2};
constexpr EnemyType kJetsChain[] = {MiniSubmarine5, MiniSubmarine6,  MiniSubmarine7,  MiniSubmarine8,  Orka2_2,
                                    MiniSubmarine9, MiniSubmarine10, MiniSubmarine11, MiniSubmarine12, Orka2_3};
constexpr EnemyType kEngineChain[] = {
    MiniSubmarineSonar1, MiniSubmarineSonar2, MiniSubmarineSonar3, MiniSubmarineSonar4, Orka2_Sonar1,
    MiniSubmarineSonar5, MiniSubmarineSonar6, MiniSubmarineSonar7, MiniSubmarineSonar8, Orka2_Sonar2};
constexpr EnemyType kCabinChain[] = {MiniSubmarineSeats1, MiniSubmarineSeats2, MiniSubmarineSeats3, MiniSubmarineSeats4,
                                     Orka2_Seats1,        MiniSubmarineSeats5, MiniSubmarineSeats6, MiniSubmarineSeats7,
                                     MiniSubmarineSeats8, Orka2_Seats2};

struct ModuleKind {
    CurrencyType currency;
    const char* saveName;
    std::span<const EnemyType> chain;
};

// A new module needs a row here; without one it gets neither a save name nor special enemies.
constexpr ModuleKind kKinds[] = {
    {CurrencyType::mq_submarine_0_v104, Names::Ruddler, kRudderChain},
    {CurrencyType::mq_submarine_1_v104, Names::Jets, kJetsChain},
    {CurrencyType::mq_submarine_2_v104, Names::Engine, kEngineChain},
    {CurrencyType::mq_submarine_3_v104, Names::Engine2, kCabinChain},
};

const ModuleKind* KindOf(CurrencyType module) {
    const auto found = std::ranges::find(kKinds, module, &ModuleKind::currency);
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace

std::string ModuleSaveName(CurrencyType module) {
    const ModuleKind* kind = KindOf(module);
    return kind ? kind->saveName : "";
}

std::optional<EnemyType> SpecialEnemyOf(CurrencyType module, int questIndex) {
    const ModuleKind* kind = KindOf(module);
    // For the rudder, index 4 gives Orka2 and index 5 nothing. The negative test also keeps the
    // cast below from wrapping to a huge index.
    if (!kind || questIndex < 0 || questIndex >= std::ssize(kind->chain)) return std::nullopt;
    return kind->chain[static_cast<std::size_t>(questIndex)];
}

}  // namespace zarv
