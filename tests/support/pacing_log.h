#pragma once

#include <map>
#include <string>
#include <vector>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/ref.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// Watches the autoplayer through one run of the game, and notes what the game's pacing is judged by.
/// All times are seconds played since the log was made.
class PacingLog : public Tracked {
public:
    struct Level {
        double reachedAt = 0;
        /// The hunting that each full stomach took.
        std::vector<double> fillSeconds;
        /// The time in the tentacle of each catch of this level's ordinary prey.
        std::vector<double> catchSeconds;
        /// The creatures on the screen, at each look while hunting.
        std::vector<double> creaturesInView;
        int trips = 0;
        /// The most trips in a row that it took to afford the next purchase.
        int mostTripsToAPurchase = 0;
        int deaths = 0;
        double bonesEarned = 0;
        /// Seconds played at each kind of deed, such as "hunting" or "starting a batch".
        std::map<std::string, double> secondsDoing;
    };

    /// `money` is what the earnings and purchases are counted in: the sea's own currency.
    PacingLog(const Driver& driver, const Autoplayer& player, std::vector<std::string> questNames,
              CurrencyType money = CurrencyType::c_fishbone);

    /// Call it after each of the autoplayer's steps.
    void Look();
    std::string Table() const;
    /// For each level, the deeds that took the most of its time, with their shares.
    std::string Pastimes() const;

    static double Median(std::vector<double> values);

    std::optional<double> firstCatch;
    std::optional<double> firstPurchase;
    /// By the level that the player sees.
    std::map<int, Level> levels;
    std::map<std::string, double> questsCompletedAt;

private:
    double Now() const { return driver.SecondsPlayed() - start; }
    Level& CurrentLevel();
    void OnCatch(EnemyType type);
    void NoteStomach();
    void NoteWallet();

    const Driver& driver;
    const Autoplayer& player;
    std::vector<std::string> questNames;
    CurrencyType money;
    double start;
    double lastLook = 0;
    double huntedSeconds = 0;
    int tripsWithNothingToBuy = 0;
    int load = 0;
    double bones = 0;
};

}  // namespace zarv
