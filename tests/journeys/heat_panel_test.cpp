#include <algorithm>
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/ui/image.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/economy/temperature/temperature_point.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// Late in the Deep Sea, every cooler still at its first level and the base's store run down to half, so that the
/// Ember Crown's water drives the creature to the top of the heat while the card for more energy is up.
class HeatPanel : public DeepSeaTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// In the Ember Crown, out of its cooler's first reach.
    static constexpr Vec3 kCrown{1088, -20, -106};
    static constexpr Vec3 kBase{1000, -20, -2};

    void StartInTheThrone() {
        LaySave("throne");
        const std::filesystem::path storage = dataFolder.Path() / "storage.json";
        Json saved = ParseJson(ReadWhole(storage));
        saved["Cooler"]["Coolers"] = Json::array();
        std::ofstream(storage) << saved.dump();
        options.size = GetParam();
        options.now = DateTime::Parse("2027-03-01 13:42:00");
        Start();
        CloseDealPanels();
        WarpTo(kBase);
        Wait(2);
        ASSERT_EQ(LevelSystem::CurrentLevelNoStatic(), 2);
    }

    static std::string ReadWhole(const std::filesystem::path& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static TemperatureManager& Heat() { return *FindInScenes<TemperatureManager>(Search::IncludeInactive); }
    static float CrownWater() {
        float hottest = 0;
        for (TemperaturePoint* point : FindAllInScenes<TemperaturePoint>(Search::IncludeInactive))
            hottest = std::max(hottest, point->temperature);
        return hottest;
    }

    /// One look at the panel: the level it shows, its bar and its degrees.
    struct Reading {
        int level = -1;
        float fill = 0;
        float degrees = 0;
    };
    static std::optional<Reading> Read() {
        const auto number = OnScreen("Temperature/View/Level/Number");
        const auto degrees = OnScreen("Temperature/View/Degrees");
        const auto bar = OnScreen("Temperature/View/Bar/Fill");
        if (!number || !degrees || !bar) return std::nullopt;
        Reading reading;
        reading.level = std::stoi(number->text);
        reading.fill = bar->object->Find<Image>()->FillAmount();
        const std::string& text = degrees->text;
        std::from_chars(text.data(), text.data() + text.size(), reading.degrees);
        return reading;
    }
};

bool Overlap(const Rect& first, const Rect& second) {
    const Rect shared = first.Intersection(second);
    return shared.Width() > 2 && shared.Height() > 2;
}

// The number beside the bar says what the bar says: the hotter the bar, the more degrees, from the cool water's at an
// empty bar to the hottest field's at the top level, on the way in and out again as the creature cools.
TEST_P(HeatPanel, ItsDegreesRiseAndFallWithItsBarThroughEveryLevel) {
    StartInTheThrone();
    std::vector<Reading> readings;
    const auto look = [&] {
        if (const auto reading = Read()) readings.push_back(*reading);
    };
    WarpTo(kCrown);
    for (int step = 0; step < 400 && Heat().Level().currentLevel < 5; ++step) {
        Wait(0.5);
        look();
    }
    ASSERT_EQ(Heat().Level().currentLevel, 5);
    Wait(3);
    look();
    EXPECT_NEAR(readings.back().degrees, CrownWater(), 1) << "the top of the heat reads the Ember Crown's water";
    WarpTo(kBase);
    for (int step = 0; step < 400 && Heat().Level().currentCoolingAmount > 0; ++step) {
        Wait(0.5);
        look();
    }
    ASSERT_EQ(Heat().Level().currentLevel, 0);

    std::set<int> levels;
    for (const Reading& reading : readings) levels.insert(reading.level);
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3, 4, 5}));
    std::ranges::sort(readings, {}, &Reading::fill);
    EXPECT_NEAR(readings.front().degrees, 24, 1) << "an empty bar reads the water outside the lava";
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const Reading& cooler = readings[i - 1];
        const Reading& hotter = readings[i];
        // Degrees are shown whole, so two looks a hair apart on the bar may round either way.
        EXPECT_GE(hotter.degrees + 1, cooler.degrees)
            << "level " << hotter.level << " at " << hotter.fill << " reads " << hotter.degrees << "°, level "
            << cooler.level << " at " << cooler.fill << " " << cooler.degrees << "°";
    }
}

// As the heat climbs, its warnings, the tips on what it does and the strength it takes come up while the card that
// offers energy for a video stands in its place: none lies on another, on the thermometer, or on a close button.
TEST_P(HeatPanel, ItsWordsKeepOffTheEnergyCardAndEveryCloseButton) {
    StartInTheThrone();
    EnergyCargoCapacity& store = *FindInScenes<EnergyCargoCapacity>(Search::IncludeInactive);
    store.Consume(store.CurrentEnergyAmount() - store.MaxEnergyAmount() / 2);
    Wait(1);
    ASSERT_TRUE(OnScreen("Low on energy?"));

    const std::vector<std::string> words = {"EnergyOffer/Body/Card", "LavaInfo/Warning/Plate", "LavaInfo/Slot/Panel",
                                            "Temperature/Power", "Temperature/View/Icon"};
    std::set<std::string> seen;
    WarpTo(kCrown);
    for (int step = 0; step < 600 && (Heat().Level().currentLevel < 5 || seen.size() < words.size()); ++step) {
        Wait(0.25);
        std::vector<ScreenItem> shown;
        std::vector<ScreenItem> closes;
        for (ScreenItem& item : QueryScreen()) {
            if (item.pixels.Empty()) continue;
            if (item.pressable && item.path.ends_with("Close")) closes.push_back(item);
            for (const std::string& name : words) {
                if (!item.path.ends_with(name)) continue;
                // A tip that waits out of the screen's foot, or a word faded out, is not in the way.
                if (name == "Temperature/Power" && item.text.empty()) continue;
                seen.insert(name);
                shown.push_back(item);
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(Overlap(shown[i].pixels, shown[j].pixels))
                    << shown[i].path << " lies on " << shown[j].path << " at level " << Heat().Level().currentLevel;
            }
            for (const ScreenItem& close : closes) {
                if (close.path.starts_with(shown[i].path)) continue;
                EXPECT_FALSE(Overlap(shown[i].pixels, close.pixels)) << shown[i].path << " covers " << close.path;
            }
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(seen.size(), words.size()) << "every word of the heat came up beside the card";
}

INSTANTIATE_TEST_SUITE_P(Windows, HeatPanel, testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace zarv
