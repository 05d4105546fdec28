#include "driver/autoplayer/autoplayer.h"
#include "engine/camera/camera.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_slot.h"
#include "engine/ui/text.h"
#include "engine/ui/world_label.h"
#include "game/app/events/task_events.h"
#include "game/player/controller/player_event_bus.h"
#include "game/progression/tasks/task_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

/// The least size of a text at any window, and of a button at 540 by 960.
constexpr float kLeastTextPixels = 12;
/// The least size of the small print on a site's sign, which a player reads in passing.
constexpr float kLeastSignTextPixels = 14.4f;
constexpr float kLeastButtonPixels = 44;
constexpr glm::ivec2 kPortrait{540, 960};

/// Less than this shared, each way, is two edges that touch rather than two things on top of each other.
constexpr float kSliver = 2;

bool Overlap(const Rect& first, const Rect& second) {
    const Rect shared = first.Intersection(second);
    return shared.Width() > kSliver && shared.Height() > kSliver;
}

const Canvas* CanvasOf(const ScreenItem& item) {
    return item.object->GetTransform().FindInParents<Canvas>();
}

/// Two things on the screen are related, and may lie on each other, when they are parts of one whole: one lies within
/// the other, or both within one thing that is itself drawn (an icon on its pill, a label on its button, the rows of
/// a quest card), or both on one world label, which lays itself out. All else is unrelated: two blocks of the HUD, a
/// world label and the HUD, two world labels.
class Frame {
public:
    explicit Frame(std::vector<ScreenItem> all) {
        // While a dim covers the game, only what stands in front of it is seen.
        const float screen = static_cast<float>(Screen::Width() * Screen::Height());
        auto front = all.begin();
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (it->pixels.Width() * it->pixels.Height() >= 0.9f * screen) front = it + 1;
        }
        items.assign(front, all.end());
        for (const ScreenItem& item : items) drawn.insert(&item.object->GetTransform());
    }

    bool Related(const ScreenItem& first, const ScreenItem& second) const {
        const Canvas* canvas = CanvasOf(first);
        if (canvas && canvas == CanvasOf(second) && canvas->IsInWorld()) return true;
        const Transform& a = first.object->GetTransform();
        const Transform& b = second.object->GetTransform();
        if (a.IsUnder(b) || b.IsUnder(a)) return true;
        for (const Transform* above = a.Parent(); above; above = above->Parent()) {
            if (b.IsUnder(*above)) return drawn.contains(above);
        }
        return false;
    }

    /// Two unrelated texts or buttons on each other.
    std::vector<std::string> Clashes() const {
        std::vector<const ScreenItem*> words;
        for (const ScreenItem& item : items) {
            if (!item.text.empty() || item.pressable) words.push_back(&item);
        }
        std::vector<std::string> clashes;
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                if (Overlap(words[i]->pixels, words[j]->pixels) && !Related(*words[i], *words[j])) {
                    clashes.push_back(Describe(*words[i]) + " and " + Describe(*words[j]));
                }
            }
        }
        return clashes;
    }

    /// A button with anything of the HUD in front of it.
    std::vector<std::string> CoveredButtons() const {
        std::vector<std::string> covered;
        for (auto button = items.begin(); button != items.end(); ++button) {
            if (!button->pressable) continue;
            for (auto over = button + 1; over != items.end(); ++over) {
                const Canvas* canvas = CanvasOf(*over);
                if (canvas && !canvas->IsInWorld() && Overlap(button->pixels, over->pixels) &&
                    !Related(*button, *over)) {
                    covered.push_back(Describe(*button) + " under " + Describe(*over));
                }
            }
        }
        return covered;
    }

private:
    static std::string Describe(const ScreenItem& item) {
        return item.text.empty() ? item.path : fmt::format("{} \"{}\"", item.path, item.text);
    }

    std::vector<ScreenItem> items;
    std::set<const Transform*> drawn;
};

/// The creature's body as the screen shows it, in touch points: a square around the middle of its mantle, as wide as
/// the mantle is, which grows with the creature.
Rect BodyOnScreen() {
    constexpr float kMantleRadius = 0.7f;
    for (const LabelKeepOut* ring : FindAllInScenes<LabelKeepOut>()) {
        const Transform& body = ring->GetTransform();
        if (body.GetObject().Name() != "Body" || body.GetObject().Path().find("Hero/") == std::string::npos) continue;
        const Camera& camera = *Camera::Main();
        const Vec2 center = camera.WorldToTouchPoint(body.Position());
        const Vec2 edge = camera.WorldToTouchPoint(body.Position() +
                                                   camera.GetTransform().Right() * kMantleRadius * body.WorldScale().x);
        const float radius = glm::distance(center, edge);
        return {center - Vec2(radius), center + Vec2(radius)};
    }
    return {};
}

/// The texts drawn fewer pixels high than the least, and the world's labels on the creature's body.
struct Legibility {
    std::vector<std::string> tiny;
    std::vector<std::string> onTheBody;

    explicit Legibility(const std::vector<ScreenItem>& items) {
        const Rect body = BodyOnScreen();
        for (const ScreenItem& item : items) {
            if (!item.text.empty() && item.pixels.Height() < kLeastTextPixels)
                tiny.push_back(fmt::format("{} \"{}\" {:.1f} px", item.path, item.text, item.pixels.Height()));
            const Canvas* canvas = CanvasOf(item);
            if (canvas && canvas->IsInWorld() && !body.Empty() && Overlap(item.pixels, body))
                onTheBody.push_back(fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}] on [{:.0f} {:.0f} {:.0f} {:.0f}]",
                                                item.path, item.pixels.min.x, item.pixels.min.y, item.pixels.max.x,
                                                item.pixels.max.y, body.min.x, body.min.y, body.max.x, body.max.y));
        }
    }
};

class TheScreenAsAWhole : public Journey, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Ten minutes of the autoplayer's play, looked at every ten seconds: texts and buttons may rarely meet for a
    /// moment, as a toast crosses a label, but nothing of the HUD ever covers a button.
    void ExpectAClearScreenInPlay() {
        Autoplayer player(*game);
        int cluttered = 0;
        int covered = 0;
        int unreadable = 0;
        int onTheBody = 0;
        constexpr int kSamples = 60;
        std::vector<std::string> seen;
        for (int sample = 0; sample < kSamples; ++sample) {
            player.Play(10);
            const std::vector<ScreenItem> items = QueryScreen();
            const Frame frame(items);
            const Legibility legibility(items);
            const auto clashes = frame.Clashes();
            const auto under = frame.CoveredButtons();
            cluttered += clashes.empty() ? 0 : 1;
            covered += under.empty() ? 0 : 1;
            unreadable += legibility.tiny.empty() ? 0 : 1;
            onTheBody += legibility.onTheBody.empty() ? 0 : 1;
            for (const auto& what : {clashes, under, legibility.tiny, legibility.onTheBody}) {
                if (!what.empty()) seen.push_back(fmt::format("at {} s: {}", (sample + 1) * 10, fmt::join(what, "; ")));
            }
        }
        const std::string story = fmt::format("{}", fmt::join(seen, "\n"));
        EXPECT_LE(cluttered, kSamples / 20) << story;
        EXPECT_EQ(covered, 0) << story;
        // A panel that springs open passes through small sizes: one look in twenty may catch it.
        EXPECT_LE(unreadable, kSamples / 20) << story;
        EXPECT_EQ(onTheBody, 0) << story;
    }
};

TEST_P(TheScreenAsAWhole, KeepsItsTextsAndButtonsClearOfEachOtherInOrdinaryPlay) {
    options.size = GetParam();
    Start();
    ExpectAClearScreenInPlay();
}

// The Deep Sea shows more at once: a longer wallet, the heat, the claws and the energy store's gauge.
TEST_P(TheScreenAsAWhole, KeepsItsTextsAndButtonsClearOfEachOtherInTheDeepSea) {
    options.size = GetParam();
    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    std::filesystem::copy(project / "tests/journeys/sturdiness/saves/story", dataFolder.Path());
    Start();
    ExpectAClearScreenInPlay();
}

/// The height on the screen of a text's first visible letter. A world label's own scale is found from how large it
/// is drawn, which holds while it is whole on the screen, as a sign is that is looked at.
float LetterPixels(const ScreenItem& item, Text& text) {
    const float height = text.GetRect().LocalRect().Height();
    const Canvas* canvas = CanvasOf(item);
    const bool inWorld = canvas && canvas->IsInWorld() && height > 0;
    const float scale = inWorld ? item.pixels.Height() / height : std::abs(text.GetTransform().WorldScale().y);
    for (const PlacedCharacter& placed : text.Characters()) {
        if (placed.visible) return placed.size * scale;
    }
    return kLeastTextPixels;
}

// At the top levels the creature is large and the wallet long, and a site's sign, which stands where the creature
// stops, is pushed below its ring: it still finds the room there, clear of the HUD, and is drawn to be pressed, with
// its small print comfortably readable at either window, a little larger than the least that the HUD may show.
TEST_P(TheScreenAsAWhole, GivesTheSitesSignsRoomAtTheTopLevels) {
    options.size = GetParam();
    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    std::filesystem::copy(project / "tests/journeys/sturdiness/saves/throne", dataFolder.Path());
    options.now = DateTime::Parse("2027-03-02 13:41:00");
    Start();
    CloseDealPanels();
    // Where the Deep Sea's shots stop at the portal and at Chutulu, in the sea's own space.
    struct Stop {
        Vec3 at;
        std::string_view sign;
        std::string_view button;
    };
    const Stop stops[] = {{{1012, -20, 48}, "Portal/Site/Sign", "Go"},
                          {{1012, -20, 51}, "Portal/Site/Sign", "Go"},
                          {{1042.5f, -20, -1}, "Chutulu/Statue/Site/Offer", "Open"}};
    for (const auto& [at, sign, button] : stops) {
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(at);
        Wait(2);
        CloseDealPanels();
        const std::vector<ScreenItem> items = QueryScreen();
        EXPECT_TRUE(OnScreen(fmt::format("{}/{}", sign, button))) << sign;
        int texts = 0;
        for (const ScreenItem& item : items) {
            auto* text = item.object->Find<Text>();
            if (!text || item.text.empty() || item.path.find(fmt::format("{}/", sign)) == std::string::npos) continue;
            ++texts;
            EXPECT_GE(LetterPixels(item, *text), kLeastSignTextPixels - 0.01f)
                << item.path << " \"" << item.text << "\"";
        }
        EXPECT_GE(texts, 4) << sign << ": its name, its words, its progress and its button";
        const Frame frame(items);
        EXPECT_THAT(frame.Clashes(), testing::IsEmpty()) << sign;
        EXPECT_THAT(frame.CoveredButtons(), testing::IsEmpty()) << sign;
    }
}

// Every slot of the HUD holds a stand-in, as each feature's button will. The heat and the energy store claim their
// own slots at once, hidden till they run; the Deep Sea's play above shows them clear of the rest.
TEST_P(TheScreenAsAWhole, HasAPlaceForEveryButtonToComeWithNothingOnAnotherAndEveryTextReadable) {
    options.size = GetParam();
    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    options.contentFolders = {project / "tests/fixtures/hud-slots", Application::ShippedContentFolder()};
    // Past the levels at which the rewarded drawer's entries open, and with the drawer open.
    dataFolder.Write("storage.json",
                     R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}, "Player": {"Level": {"level": 3}}})");
    Start();
    Wait(3);
    Press("DrawerButton");
    Wait(1);

    for (const char* name : {"Vip", "Claws", "Tasks", "Chain", "Puzzles", "BossHunt", "Shop", "Deals", "Events",
                             "TimedPrize", "Drawer", "Mailbox", "Pass", "WatchTv", "Calendar", "Companion", "Skills"}) {
        const LayoutSlot* slot = LayoutSlot::Find(name);
        ASSERT_TRUE(slot) << name;
        ASSERT_EQ(slot->GetTransform().ChildCount(), 1) << name << " has no stand-in";
        const std::optional<ScreenItem> filler = OnScreen(slot->GetTransform().Child(0).GetObject().Name());
        ASSERT_TRUE(filler) << name << " is off the screen";
        if (filler->pressable && GetParam() == kPortrait) {
            EXPECT_GE(std::min(filler->pixels.Width(), filler->pixels.Height()), kLeastButtonPixels) << name;
        }
    }

    std::vector<ScreenItem> hud;
    for (ScreenItem& item : QueryScreen()) {
        const Canvas* canvas = CanvasOf(item);
        if (canvas && !canvas->IsInWorld()) hud.push_back(std::move(item));
    }
    EXPECT_THAT(Frame(hud).Clashes(), testing::IsEmpty());
    for (const ScreenItem& item : hud) {
        auto* text = item.object->Find<Text>();
        if (!text || item.text.empty()) continue;
        EXPECT_GE(LetterPixels(item, *text), kLeastTextPixels - 0.01f) << item.path << " \"" << item.text << "\"";
    }
}

// A task finished while the opening's offers come up one after another is named once they are put away: its banner
// lies over no offer, neither in the pause between two nor as the next springs up.
TEST_P(TheScreenAsAWhole, NamesATaskFinishedUnderTheOpeningsOffersOnlyOnceTheyArePutAway) {
    options.size = GetParam();
    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    std::filesystem::copy(project / "tests/journeys/sturdiness/saves/throne", dataFolder.Path());
    Start();
    constexpr std::string_view kDealClose = "DealPanel/Body/Panel/Close";
    ASSERT_TRUE(game->RunUntil([&] { return OnScreen(kDealClose).has_value(); }, 5)) << "the opening shows an offer";
    ASSERT_FALSE(TaskManager::GetDailyTasks().empty());
    EventManager::Task::OnTaskCompleted.Invoke(*TaskManager::GetDailyTasks().front());

    int closed = 0;
    bool named = false;
    double offerShownFor = 0;
    for (double played = 0; played < 8; played += 0.05) {
        Wait(0.05);
        const std::optional<ScreenItem> deal = OnScreen(kDealClose);
        const std::optional<ScreenItem> banner = OnScreen("TASK COMPLETE!");
        EXPECT_FALSE(deal && banner) << "at " << played << " s";
        named = named || banner.has_value();
        offerShownFor = deal ? offerShownFor + 0.05 : 0;
        // Each offer closed as soon as it has come up, as a player in a hurry does.
        if (deal && offerShownFor >= 0.5) {
            game->Tap(deal->pixels.Center());
            ++closed;
        }
    }
    EXPECT_GE(closed, 2) << "the opening had offers one after another";
    EXPECT_TRUE(named) << "and the banner came after them";
}

INSTANTIATE_TEST_SUITE_P(Windows, TheScreenAsAWhole, testing::Values(kPortrait, glm::ivec2(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace zarv
