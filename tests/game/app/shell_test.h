#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/injection/container.h"
#include "engine/injection/container_builder.h"
#include "game/app/analytics/analytics_context.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/state/player_state_broker.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_data_initializer.h"
#include "game/persistence/storage/r_data_inject_handler.h"
#include "platform/publisher/publisher_services.h"
#include "support/engine_test.h"

namespace zarv {

/// The services that the shell's components need, without any scene: the saved game, the brokers, remote values and
/// analytics that are switched on.
class ShellTest : public EngineTest {
protected:
    ShellTest() { StartServices(); }

    void StartServices() {
        remote = std::make_shared<LocalRemoteConfig>();
        PublisherServices::Install(remote);
        ContainerBuilder builder;
        builder.Register<LocalPrefsRepository>(Lifetime::Singleton).As<IRepository>();
        RDataInjectHandler::RegisterAllRData(builder);
        builder.Register<RDataInitializer>(Lifetime::Singleton);
        builder.RegisterMessageBroker<GameState>();
        builder.RegisterMessageBroker<PlayerState>();
        builder.Register<GameStateBroker>(Lifetime::Singleton).As<IGameStateBroker>().AsSelf();
        builder.Register<PlayerStateBroker>(Lifetime::Singleton).As<IPlayerStateBroker>();
        Spawn(R"({"name": "Remotes", "components": {"RemoteManager": {"tutorialv2": {"isActive": true}}}})");
        builder.RegisterComponent<RemoteManager>();
        container.emplace().Build(std::move(builder));
        Get<RDataInitializer>();
        RAnalytics::Initialize(Get<RDataUpgrade>(), Get<RDataBlackMarket>(), Get<RDataMainQuest>(),
                               Get<RDataExperience>());
        *RAnalytics::fireEvents = true;
    }

    /// Quits with the key-value store saved, and starts the services again.
    void RestartServices() {
        app->TryQuit();
        Get<IRepository>().Save();
        container.reset();
        Restart();
        StartServices();
    }

    template <class T>
    T& Get() {
        return container->Resolve<T>();
    }

    /// An injected component on an object of its own.
    template <class T>
    T& Make(const std::string& fields = "{}") {
        Object& object =
            Spawn(fmt::format(R"({{"name": "{0}", "components": {{"{0}": {1}}}}})", TypeName<T>(), fields));
        container->Inject(object);
        return object.Require<T>();
    }

    /// The lines of the analytics file since they were last taken; with a name, only that event's.
    std::vector<std::string> TakeReports(std::string_view event = {}) {
        std::vector<std::string> lines = Split(dataFolder.Read("analytics.jsonl"), '\n');
        lines.pop_back();
        lines.erase(lines.begin(), lines.begin() + std::exchange(reportsTaken, std::ssize(lines)));
        if (!event.empty())
            std::erase_if(lines,
                          [event](const std::string& line) { return Json::parse(line).value("event", "") != event; });
        return lines;
    }

    /// One parameter of each such event.
    std::vector<double> TakeValues(std::string_view event, const std::string& parameter) {
        std::vector<double> values;
        for (const std::string& line : TakeReports(event)) values.push_back(Json::parse(line)["params"][parameter]);
        return values;
    }

    std::shared_ptr<LocalRemoteConfig> remote;
    std::optional<Container> container;

private:
    std::ptrdiff_t reportsTaken = 0;
};

}  // namespace zarv
