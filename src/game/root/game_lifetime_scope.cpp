#include "game/root/game_lifetime_scope.h"

#include "engine/injection/container_builder.h"
#include "game/app/levels/level_system.h"
#include "game/app/queue/queue_task_service.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/services/expire_service.h"
#include "game/app/startup/game_initializer.h"
#include "game/app/startup/game_injector.h"
#include "game/app/state/game_system.h"
#include "game/app/state/player_state_broker.h"
#include "game/app/state/quillmor_manager.h"
#include "game/app/state/r_input_handler_system.h"
#include "game/app/state/ui_system.h"
#include "game/app/widgets/collection_updater.h"
#include "game/app/zones/zone_manager.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_data_inject_handler.h"

namespace zarv {

namespace {

void RegisterBrokers(ContainerBuilder& builder) {
    builder.RegisterMessageBroker<GameState>();
    builder.RegisterMessageBroker<PlayerState>();
    builder.Register<GameStateBroker>(Lifetime::Singleton).As<IGameStateBroker>();
    builder.Register<PlayerStateBroker>(Lifetime::Singleton).As<IPlayerStateBroker>();
}

void RegisterServices(ContainerBuilder& builder) {
    builder.Register<LocalPrefsRepository>(Lifetime::Singleton).As<IRepository>();
    RDataInjectHandler::RegisterAllRData(builder);
    builder.Register<RDataInitializer>(Lifetime::Transient);
    builder.Register<ExpireService>(Lifetime::Singleton).As<IExpireService>();
}

/// They are injected in this order, and features rely on it: each may use the static state of those above it.
void RegisterSceneComponents(ContainerBuilder& builder) {
    builder.RegisterComponent<LevelSystem>().As<ILevelSystem>();

    builder.RegisterComponent<PoolFactory>();
    builder.RegisterComponent<RInputHandlerSystem>().As<IRInputHandlerSystem>();
    builder.RegisterComponent<GameSystem>().As<IGameSystem>();
    builder.RegisterComponent<UISystem>();
    builder.RegisterComponent<ProjectController>();

    builder.RegisterComponent<RemoteManager>();

    builder.RegisterComponent<CollectionUpdater>();
    builder.RegisterComponent<QuillmorManager>();

    builder.RegisterComponent<ZoneManager>().As<IZoneManager>();

    builder.RegisterComponent<QueueTaskService>().AsSelf().As<IQueueTaskService>();

    builder.RegisterComponent<GameInjector>();
}

}  // namespace

void GameLifetimeScope::Configure(ContainerBuilder& builder) {
    RegisterBrokers(builder);
    RegisterServices(builder);
    builder.RegisterEntryPoint<GameInitializer>();
    RegisterSceneComponents(builder);
}

}  // namespace zarv
