#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <set>

#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_view.h"
#include "game/app/queue/player_holds.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_controller.h"
#include "game/shop/purchase/r_purchase_manager.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

/// Within a site's reach, on the open water south of it.
constexpr Vec3 kBeforeTheSite{0, 0, -2.5f};

/// What a press can be seen to do: open or close a screen, say a line, take the view away, change what else can be
/// pressed or what the screen says, or light up a choice.
struct Look {
    std::set<std::string> pressables;
    /// The words of the screen, but for those with figures, which count down on their own.
    std::set<std::string> words;
    std::set<std::string> pictures;
    std::string toast;
    /// What a trade or a purchase changes, whose figures the words leave out.
    std::vector<double> wallet;
    int shownViews = 0;
    int togglesOn = 0;
    bool held = false;

    bool operator==(const Look&) const = default;
};

bool IsInTheWorld(const ScreenItem& item) {
    const Canvas* canvas = item.object->GetTransform().FindInParents<Canvas>();
    return canvas && canvas->IsInWorld();
}

Look LookNow() {
    Look look;
    for (const ScreenItem& item : QueryScreen()) {
        if (IsInTheWorld(item)) continue;
        if (item.pressable) {
            look.pressables.insert(item.path);
            if (const Image* image = item.object->Find<Image>(); image && image->Enabled())
                look.pictures.insert(item.path + " " + image->GetSprite().Address() + " " +
                                     std::to_string(image->GetColor().a));
        }
        if (item.path.find("/Toast/") != std::string::npos) look.toast += item.text;
        if (!std::ranges::any_of(item.text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            look.words.insert(item.text);
    }
    for (const CurrencyType type : EnumValues<CurrencyType>())
        look.wallet.push_back(EconomyManager::GetCurrencyAmount(type));
    for (const UiView* view : FindAllInScenes<UiView>()) look.shownViews += view->IsShown() ? 1 : 0;
    for (const Toggle* toggle : FindAllInScenes<Toggle>()) look.togglesOn += toggle->IsOn() ? 1 : 0;
    look.held = PlayerHolds::IsHeld();
    return look;
}

/// A link to the game's pages answers outside the game, in the phone's browser.
bool LeavesTheGame(const ScreenItem& item) {
    return item.object->Find<PrivacyButton>() || item.object->Find<TermsButton>();
}

/// A game at one of the sturdiness suite's stages, past whatever its opening puts up.
class EveryPressAnswers : public QuestTest, public testing::WithParamInterface<const char*> {
protected:
    void StartAtTheStage() {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves" / GetParam(), dataFolder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        options.now = DateTime::Parse("2027-03-02 10:00:00");
        Start();
        CloseDealPanels();
        PutAway();
    }

    /// Closes what a press opened, as a player does before the next; starts again when that is not enough.
    void PutAway() {
        for (int tries = 0; tries < 6 && LookNow().held; ++tries) {
            if (const auto close = Pressable([](const std::string& path) { return path.ends_with("Close"); })) {
                game->Tap(close->pixels.Center());
            }
            Wait(1);
        }
        if (!LookNow().held) return;
        Restart();
        CloseDealPanels();
    }

    static std::optional<ScreenItem> Pressable(const std::function<bool(const std::string&)>& wanted) {
        const std::vector<ScreenItem> items = QueryScreen();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (item->pressable && wanted(item->path)) return *item;
        }
        return std::nullopt;
    }

    /// Taps the item of that path, and says whether anything answered; none when it is not there to be pressed.
    std::optional<bool> Answers(const std::string& path) {
        const std::optional<ScreenItem> item = Pressable([&](const std::string& each) { return each == path; });
        if (!item) return std::nullopt;
        if (LeavesTheGame(*item)) return true;
        const Look before = LookNow();
        game->Tap(item->pixels.Center());
        return game->RunUntil([&] { return LookNow() != before; }, 1.5);
    }

    /// Presses each pressable of the HUD, or of the world, and each of the screen that it opens; lists those that
    /// did nothing.
    std::vector<std::string> Unanswered(bool inTheWorld) {
        std::vector<std::string> openers;
        for (const ScreenItem& item : QueryScreen()) {
            if (item.pressable && IsInTheWorld(item) == inTheWorld) openers.push_back(item.path);
        }
        std::vector<std::string> unanswered;
        for (const std::string& opener : openers) {
            const Look before = LookNow();
            if (Answers(opener) == false) unanswered.push_back(opener);
            Wait(1);
            std::set<std::string> within;
            if (LookNow().held)
                std::ranges::set_difference(LookNow().pressables, before.pressables,
                                            std::inserter(within, within.end()));
            PutAway();
            for (const std::string& path : within) {
                if (path.ends_with("Close")) continue;
                if (Answers(opener) != true) break;
                Wait(1);
                if (Answers(path) == false) unanswered.push_back(path);
                PutAway();
            }
        }
        return unanswered;
    }

    /// Puts a finger on the button and draws it away, as a thumb that starts to steer there does, in that direction
    /// of the screen (y down). Returns how far the creature swam.
    float SwimFrom(const ScreenItem& button, Vec2 direction) {
        const Vec3 start = PlayerController::GetAgentPosition();
        const Vec2 from = button.pixels.Center();
        const Vec2 to =
            glm::clamp(from + direction * (Screen::Height() * 0.15f), Vec2(10), Vec2(Screen::Size()) - 10.f);
        game->Touch(TouchPhase::Down, from);
        for (int frame = 1; frame <= 10; ++frame) game->Touch(TouchPhase::Move, Lerp(from, to, frame / 10.f));
        for (int frame = 0; frame < 60; ++frame) game->Touch(TouchPhase::Move, to);
        game->Touch(TouchPhase::Up, to);
        return FlatDistance(PlayerController::GetAgentPosition(), start);
    }

    /// The farthest swim of drags from it in the four directions, each from the same place: some of the ground
    /// around a site is walled.
    float FarthestSwimFrom(const ScreenItem& button, Vec3 place) {
        float farthest = 0;
        for (const Vec2& direction : {Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
            farthest = std::max(farthest, SwimFrom(button, direction));
            WarpTo(place);
            Wait(1);
        }
        return farthest;
    }
};

TEST_P(EveryPressAnswers, OnTheHud) {
    StartAtTheStage();
    EXPECT_THAT(Unanswered(false), testing::IsEmpty());
}

TEST_P(EveryPressAnswers, AtEverySiteAndADragFromItsButtonSwims) {
    StartAtTheStage();
    std::vector<Vec3> sites;
    for (const InteractableBase* site : FindAllInScenes<InteractableBase>())
        sites.push_back(site->GetTransform().Position());
    for (const Vec3& site : sites) {
        WarpTo(site + kBeforeTheSite);
        Wait(1);
        for (const ScreenItem& button : QueryScreen()) {
            if (!button.pressable || !IsInTheWorld(button)) continue;
            SCOPED_TRACE(button.path);
            EXPECT_GT(FarthestSwimFrom(button, site + kBeforeTheSite), 2.f) << "a drag that starts on it swims";
            EXPECT_FALSE(LookNow().held) << "and presses nothing";
            break;
        }
        EXPECT_THAT(Unanswered(true), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryPressAnswers, testing::Values("early", "middle", "late", "story", "rizid"));

}  // namespace
}  // namespace zarv
