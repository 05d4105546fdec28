/*
 * Writes sample lists of texts and enum values to the repository and inserts into them. The save
 * methods have to run first, because an insert is skipped while its list reads as empty.
 */
#include "game/persistence/repositories/r_data_test.h"

#include <string>
#include <vector>

#include "game/vocabulary/game_state.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* STRINGLIST = "StringList";
constexpr const char* ENUMLIST = "EnumList";

}  // namespace

void RDataTest::SaveStringList() {
    repository.Set(STRINGLIST, std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

void RDataTest::InsertToStringList() {
    // A missing list falls back to an empty one, so the insert never has to start a list.
    if (!repository.Get(STRINGLIST, std::vector<std::string>()).empty()) {
        repository.Insert(STRINGLIST, std::string("Zarvelune"));
    }
}

void RDataTest::SaveEnumList() {
    const auto& states = EnumValues<GameState>();
    repository.Set(ENUMLIST, states);
}

void RDataTest::InsertToEnumList() {
    if (!repository.Get(ENUMLIST, std::vector<GameState>()).empty()) {
        repository.Insert(ENUMLIST, GameState::Final);
    }
}

}  // namespace zarv::inline GAME::inline DAL
