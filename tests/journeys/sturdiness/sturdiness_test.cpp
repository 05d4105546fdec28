/*
 * Prepares games for mistreatment and judges them afterwards. Seed and PlaceSave set the options
 * and the data folder before Start, while the two expectations read the running game and need it
 * started. ExpectPlayGoesOn lets an autoplayer go on until food and then money have risen, and
 * ends with ExpectSoundState.
 */
#include "journeys/sturdiness/sturdiness_test.h"

#include "driver/autoplayer/autoplayer.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_controller.h"
#include "game/player/health/health.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

constexpr double kSecondsToGetGoing = 400;

// NaN fails the comparison and infinity the second test; zero passes.
bool IsAnAmount(double number) {
    return number >= 0 && std::isfinite(number);
}

/// Holds once the reading has gone up from one look to the next.
Autoplayer::Goal Rises(auto read) {
    // Each look is compared with the one before, not with the first, so spending does not hide a
    // gain: 100, 60, 65 counts as risen at the third look. Once true, it stays true.
    return [read, last = read(), hasRisen = false]() mutable {
        const auto now = read();
        hasRisen = hasRisen || now > last;
        last = now;
        return hasRisen;
    };
}

std::string Situation(const Autoplayer& player) {
    const Vec3 place = PlayerController::GetPlayerPosition();
    std::string situation =
        fmt::format("{} at ({:.1f}, {:.1f}), with these buttons:", player.LastDeed(), place.x, place.z);
    for (const ScreenItem& item : QueryScreen()) {
        if (item.pressable) situation += "\n  " + item.path;
    }
    return situation;
}

}  // namespace

void SturdinessTest::Seed(std::uint64_t seed) {
    // std::stoull throws on a value that does not start with a number, so a mistyped offset is not
    // passed over.
    if (const char* offset = std::getenv("ZARVELUNE_TEST_SEED")) seed += std::stoull(offset);
    options.seed = seed;
    dice = RandomStream(seed);
}

void SturdinessTest::PlaceSave(const std::string& name) {
    // The game goes first, so that nothing it still writes can land among the files of the new
    // save.
    game.reset();
    for (const fs::path& file : fs::directory_iterator(dataFolder.Path())) fs::remove(file);
    const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
    // Copies only the files directly in the save's folder, and would throw on a name already
    // there, hence the clearing above.
    fs::copy(project / "tests/journeys/sturdiness/saves" / name, dataFolder.Path());
    // The day after it was played.
    options.now = DateTime::Parse("2027-03-02 10:00:00");
}

void SturdinessTest::ExpectSoundState() {
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        EXPECT_PRED1(IsAnAmount, EconomyManager::GetCurrencyAmount(currency)) << EnumName(currency);
        EXPECT_PRED1(IsAnAmount, CapacityManager::GetCurrencyByType(currency)) << EnumName(currency);
    }
    EXPECT_GE(CapacityManager::CurrentCapacity(), 0);
    EXPECT_PRED1(IsAnAmount, ExperienceManager::GetExperiencePercentage());
    EXPECT_TRUE(std::isfinite(FindInScenes<Health>(Search::IncludeInactive)->CurrentHealth()));
    // One coordinate that is NaN or infinite spoils the length, so a single check covers all
    // three.
    EXPECT_PRED1(IsAnAmount, glm::length(PlayerController::GetPlayerPosition()));
}

void SturdinessTest::ExpectPlayGoesOn() {
    Autoplayer player(*game);
    EXPECT_TRUE(player.Play(kSecondsToGetGoing, Rises(&CapacityManager::CurrentCapacity)).reached)
        << "nothing was eaten while " << Situation(player);
    const auto wallet = [] { return EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone); };
    // This goal takes its first look only now, so money earned while eating does not count.
    // Situation runs only on failure, as gtest evaluates streamed messages only then.
    EXPECT_TRUE(player.Play(kSecondsToGetGoing, Rises(wallet)).reached)
        << "nothing was earned while " << Situation(player);
    ExpectSoundState();
}

}  // namespace zarv
