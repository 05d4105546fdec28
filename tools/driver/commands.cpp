/*
 * Turns one line of JSON into a call on the driver or a look at the running game, and the outcome
 * into one line of JSON. Answer parses the line, picks a handler by the text under "do" and merges
 * the handler's fields into the answer. Handlers report trouble by throwing, and Answer turns a
 * standard exception into an error answer. Those that steer the game go through the driver, while
 * those that only report read the game's managers and scenes directly.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include "driver/autoplayer/autoplayer.h"
#include "driver/live_counts.h"
#include "driver/percentiles.h"
#include "engine/camera/camera.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/content_survey.h"
#include "engine/ui/screen_query.h"
#include "game/app/state/game_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_controller.h"
#include "game/player/health/health.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {
namespace {

constexpr double kMostSeconds = 1e10;

// The check must come first, because reading a missing key from a constant JSON object is
// undefined. A command that is no object at all, such as a bare number, contains nothing and so
// ends in the same error.
const Json& Argument(const Json& command, const std::string& name) {
    if (!command.contains(name)) throw ArgumentError(fmt::format("\"{}\" is missing", name));
    return command[name];
}

double NumberArgument(const Json& command, const std::string& name) {
    const Json& value = Argument(command, name);
    if (!value.is_number()) throw ArgumentError(fmt::format("\"{}\" must be a number", name));
    return value.get<double>();
}

std::string TextArgument(const Json& command, const std::string& name) {
    const Json& value = Argument(command, name);
    if (!value.is_string()) throw ArgumentError(fmt::format("\"{}\" must be a text", name));
    return value.get<std::string>();
}

double SecondsArgument(const Json& command) {
    const double seconds = NumberArgument(command, "seconds");
    // Both ends are allowed: 0 passes, -1 is refused.
    if (seconds < 0 || seconds > kMostSeconds) throw ArgumentError("\"seconds\" is out of range");
    return seconds;
}

Json ListOf(Vec3 point) {
    return {point.x, point.y, point.z};
}

/// Where a thing is seen. A creature whose agent lies on a child of its own, as the hero's does, stays where it was
/// placed while that child swims; a hunting ground, whose children are the fish it holds, stays where it lies.
Vec3 SeenAt(const Component& component) {
    if (const auto* agent = component.Find<NavigationAgent>()) return agent->GetTransform().Position();
    for (const Transform* child : component.GetTransform().Children()) {
        const auto parts = child->GetObject().Components();
        // The transform is itself in the list of parts, so it has to be let through. A child with
        // nothing but a transform passes as well, which is why the agent is looked for separately
        // below. Any other part, as on a fish, rules the child out.
        const bool isBareAgent = std::ranges::all_of(parts, [](const ComponentSlot& part) {
            return dynamic_cast<const Transform*>(part.component.get()) ||
                   dynamic_cast<const NavigationAgent*>(part.component.get());
        });
        if (isBareAgent && child->Find<NavigationAgent>()) return child->Position();
    }
    return component.GetTransform().Position();
}

Json Summary(const Tally& milliseconds) {
    const Percentiles summary = milliseconds.Summary();
    return {{"median", summary.median}, {"p99", summary.p99}, {"max", summary.max}};
}

}  // namespace

std::string Commands::Answer(std::string_view line) {
    // Built once, on the first call. Names are matched exactly, so "Wait" is not "wait".
    static const std::map<std::string, Json (Commands::*)(const Json&)> handlers{
        {"ready", &Commands::Ready},
        {"wait", &Commands::Wait},
        {"touch", &Commands::Touch},
        {"away", &Commands::Away},
        {"autoplay", &Commands::Autoplay},
        {"state", &Commands::State},
        {"ui", &Commands::Ui},
        {"find", &Commands::Find},
        {"screenshot", &Commands::Screenshot},
        {"counters", &Commands::Counters},
        {"census", &Commands::Census},
        {"quit", &Commands::Quit},
    };

    Json answer{{"ok", true}};
    try {
        const Json command = ParseJson(line);
        const std::string name = TextArgument(command, "do");
        const auto handler = handlers.find(name);
        if (handler == handlers.end()) throw ArgumentError(fmt::format("there is no command \"{}\"", name));
        // A handler with nothing to tell returns {}, which is null and no object, so the answer
        // stays a plain ok.
        if (const Json result = (this->*handler->second)(command); result.is_object()) answer.update(result);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so that an error never comes along with an ok.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The -1 keeps the JSON on one line, as a line protocol needs. Error texts may quote the
    // input, and a broken UTF-8 sequence would make dump throw here, outside the try block;
    // replace puts a substitute character in its place.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Commands::Ready(const Json&) {
    driver.Ready();
    return {};
}

Json Commands::Wait(const Json& command) {
    // Without "draw" the frames run undrawn. A "draw" that is no boolean throws, which ends in an
    // error answer before a frame has run.
    driver.Wait(SecondsArgument(command), command.value("draw", false));
    return {};
}

Json Commands::Touch(const Json& command) {
    const auto phase = ParseEnum<TouchPhase>(TextArgument(command, "phase"), LetterCase::Ignore);
    if (!phase) throw ArgumentError("\"phase\" must be down, move or up");
    // The phase and both coordinates are read before the driver is called, so a bad argument
    // leaves the game untouched.
    driver.Touch(*phase, Vec2(NumberArgument(command, "x"), NumberArgument(command, "y")));
    return {};
}

Json Commands::Away(const Json& command) {
    driver.Away(SecondsArgument(command));
    return {};
}

Json Commands::Autoplay(const Json& command) {
    Autoplayer::Goal goal;
    if (command.contains("until_level"))
        goal = Autoplayer::LevelReached(Saturate<int>(NumberArgument(command, "until_level")));
    // Checked after the level, so the quest wins if a command names both. With neither, Play gets
    // the goal as it was default-built.
    if (command.contains("until_quest")) goal = Autoplayer::QuestCompleted(TextArgument(command, "until_quest"));
    Autoplayer player(driver, {.watchesVideos = command.value("videos", false),
                               .shopBudget = command.contains("budget") ? NumberArgument(command, "budget") : 0});
    // The answer waits until Play returns; only then are the last deed and the longest idle
    // stretch read from the player.
    const Autoplayer::Outcome outcome = player.Play(SecondsArgument(command), goal);
    const IdleClock::Stretch& idle = player.LongestIdle();
    return {{"played_seconds", outcome.playedSeconds},
            {"reached", outcome.reached},
            {"doing", player.LastDeed()},
            {"longest_idle",
             {{"seconds", idle.seconds},
              {"ended_at", idle.endedAt},
              {"doing", idle.deed},
              {"x", idle.place.x},
              {"z", idle.place.z}}}};
}

Json Commands::State(const Json&) {
    const auto* health = FindInScenes<Health>(Search::IncludeInactive);
    // Checked before anything else is read, so a command that comes too early gets an error and
    // can simply be sent again.
    if (!health || !EconomyManager::Constructed()) throw InvalidOperationError("the game is still loading");

    Json wallet = Json::object();
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        // A currency that the wallet does not have is left out rather than given as 0. The stats
        // below have no such gap.
        if (EconomyManager::HasCurrency(currency))
            wallet[EnumName(currency)] = EconomyManager::GetCurrencyAmount(currency);
    }
    Json stats = Json::object();
    for (const StatName stat : EnumValues<StatName>()) stats[EnumName(stat)] = StatManager::GetStatByName(stat).Value();
    return {{"game_state", EnumName(*GameSystem::currentState)},
            {"level", ExperienceManager::GetShowingLevel()},
            {"experience", ExperienceManager::GetCurrentAndMaxExp().first},
            {"position", ListOf(PlayerController::GetPlayerPosition())},
            {"health", health->CurrentHealth()},
            {"stomach", {{"load", CapacityManager::CurrentCapacity()}, {"capacity", CapacityManager::MaxCapacity()}}},
            {"wallet", wallet},
            {"stats", stats}};
}

Json Commands::Ui(const Json&) {
    Json items = Json::array();
    for (const ScreenItem& item : QueryScreen()) {
        // The rectangle goes out as a corner and a size: from (10, 20) to (110, 50) it reads 10,
        // 20, 100, 30.
        const Rect& pixels = item.pixels;
        items.push_back({{"path", item.path},
                         {"text", item.text},
                         {"pressable", item.pressable},
                         {"rect", {pixels.min.x, pixels.min.y, pixels.Width(), pixels.Height()}}});
    }
    return {{"items", items}};
}

Json Commands::Find(const Json& command) {
    const std::string name = TextArgument(command, "component");
    const ComponentType* type = Application::GetRegistry().FindType(name);
    if (!type) throw ArgumentError(fmt::format("there is no component \"{}\"", name));

    Json objects = Json::array();
    const Camera* camera = Camera::Main();
    for (Component* component : FindAllInScenes<Component>()) {
        // Types are compared by address, so a component whose type has an entry of its own does
        // not match the name of its base.
        if (&component->Type() != type) continue;
        const Vec3 position = SeenAt(*component);
        // Without a main camera the screen point is only a default value and says nothing about
        // where the object is seen.
        const Vec2 pixel = camera ? camera->WorldToTouchPoint(position) : Vec2();
        Json fields;
        WriteField(fields, FieldOf(*component));
        objects.push_back({{"path", component->GetObject().Path()},
                           {"position", ListOf(position)},
                           {"screen", {pixel.x, pixel.y}},
                           {"fields", fields}});
    }
    return {{"objects", objects}};
}

Json Commands::Screenshot(const Json& command) {
    const FrameStats stats = driver.Screenshot(TextArgument(command, "file"));
    return {{"draw_calls", stats.drawCalls}, {"triangles", stats.triangles}};
}

Json Commands::Counters(const Json&) {
    // The frame lists are taken too but not answered; the times below come from the tally alone.
    driver.TakeFrameTimes();
    const Driver::FrameTally times = driver.TakeFrameTally();
    const LiveCounts live = LiveCounts::Now();
    return {{"errors", Log::Count(LogLevel::Error)},
            {"warnings", Log::Count(LogLevel::Warning)},
            {"objects", live.objects},
            {"tasks", live.tasks},
            {"tweens", live.tweens},
            {"subscriptions", live.subscriptions},
            {"logic_ms", Summary(times.logic)},
            {"draw_ms", Summary(times.draw)}};
}

Json Commands::Census(const Json&) {
    ContentSurvey survey = SurveyContent();
    Json components = Json::object();
    // Goes through the registry and not the survey, so that types which no content uses are listed
    // as well.
    for (const auto& [name, type] : Application::GetRegistry().Types()) {
        components[name] = {{"in_content", survey.componentUses[name]}, {"created", type->created}};
    }
    return {{"components", components}};
}

Json Commands::Quit(const Json&) {
    driver.Quit();
    // Reached only if the driver's Quit did not throw. When the game refuses, the answer is an
    // error and HasQuit stays false.
    hasQuit = true;
    return {};
}

}  // namespace zarv
