/*
 * Saves the game on the save event and, if the save method is OnPause, when the application pauses
 * or loses focus. These routes meet in SaveData, which announces the save, writes the preferences
 * and then the storage, and announces the end.
 */
#include "game/app/startup/project_controller.h"

#include "engine/core/files.h"
#include "game/app/events/game_events.h"
#include "game/framework/project_properties.h"
#include "game/persistence/prefs/local_prefs.h"
#include "game/persistence/storage/data_event_bus.h"
#include "game/persistence/storage/r_storage_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

void ProjectController::Init(IRepository& keyValues) {
    // Set before the handler is added below, since a save uses it.
    repository = keyValues;
    GlobalProjectProperties::ApplyProperties();
    EventManager::Game::OnSaveGameForAndroid.Add(this, &ProjectController::SaveData);
}

void ProjectController::SaveData() {
    if (!GlobalProjectProperties::SystemUpAndRunning()) return;
    // Whatever fails here, the storage with the player's progress is still written.
    Guard([] { DataEventBus::OnDataSaving.Invoke(); });
    Guard([this] {
        try {
            // A file error is reported under the preferences' own name; other exceptions are left
            // to Guard.
            repository->Save();
            files::ReportSave(LocalPrefs::kWriter);
        } catch (const FileError& error) {
            files::ReportFailedSave(error, LocalPrefs::kWriter);
        }
    });
    RStorageManager::SaveStorage();
    DataEventBus::OnDataSaved.Invoke();
}

void ProjectController::OnPause(bool paused) {
    if (paused) OnSave();
}

void ProjectController::OnFocus(bool focused) {
    if (!focused) OnSave();
}

void ProjectController::OnSave() {
    // Recorded whatever the save method is.
    PublisherServices::Times().Record();
    if (GlobalProjectProperties::SaveMethod() == SaveMethod::OnPause) SaveData();
}

}  // namespace zarv
