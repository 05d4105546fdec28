#pragma once

#include "engine/injection/container_builder.h"
#include "game/framework/project_properties.h"
#include "game/persistence/prefs/local_prefs.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_data_initializer.h"
#include "game/persistence/storage/r_data_inject_handler.h"
#include "game/persistence/storage/r_storage.h"
#include "game/persistence/storage/r_storage_manager.h"
#include "support/engine_test.h"

namespace zarv {

/// The data layer as the game wires it, without any scene.
class PersistenceTest : public EngineTest {
protected:
    static constexpr const char* kPlainPrefs = "PlayerData.xg";
    static constexpr const char* kEncryptedPrefs = "PlayerData䕡.xg";

    /// Starts the data layer, in a new run if it has been started before.
    void Start() {
        if (container) {
            container.reset();
            Restart();
        }
        GlobalProjectProperties::SetSaveMethod(SaveMethod::OnPause);
        ContainerBuilder builder;
        builder.Register<LocalPrefsRepository>(Lifetime::Singleton).As<IRepository>();
        RDataInjectHandler::RegisterAllRData(builder);
        builder.Register<RDataInitializer>(Lifetime::Transient);
        container.emplace().Build(std::move(builder));
        container->Resolve<RDataInitializer>();
    }

    /// Saves both stores as a player past the tutorial, and starts again.
    void SaveAndStart() {
        Storage().TutorialDataModel->IsTutorialFinished = true;
        Data<IRepository>().Save();
        ASSERT_TRUE(RStorageManager::SaveStorage());
        Start();
    }

    template <class T>
    T& Data() {
        return container->Resolve<T>();
    }

    static RStorage& Storage() { return RStorage::Instance(); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(dataFolder.Path() / file); }

    void ClearDataFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            std::filesystem::remove_all(entry);
    }

    std::optional<Container> container;
};

}  // namespace zarv
