#pragma once

#include <memory>

#include "game/companions/companion/rizid_states.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_rizid.h"

namespace zarv::CompanionSystem {

/// Loads Rizid's record at the start and writes it back when the game is put away.
class RizidDataHandler final : public CompanionDataHandler<RizidLocalData> {
public:
    static constexpr std::string_view kExitTimePattern = "yyyy-MM-dd HH:mm:ss";

    using CompanionDataHandler::CompanionDataHandler;
    void Load() override;
    void Save() override;

    /// Takes the whole seconds since `exitTime` off `cooldown`, down to 0. A clock set back lengthens it; a text that
    /// is no date takes nothing off.
    static void UpdateCooldownOnLogin(double& cooldown, const std::string& exitTime);
};

/// The base of a companion: it owns the record that all of its parts share.
template <class T>
class Companion : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("localData", localData); }

    T& LocalData() { return localData; }

protected:
    T localData;
};

/// Rizid, the creature's companion. Summoned, it appears beside the creature, follows it and attacks nearby prey with
/// its skills for its action time; then it goes home to its base point and rests for its cooldown, which also runs
/// while the game is closed.
class RizidCompanion final : public Companion<RizidLocalData> {
public:
    static constexpr std::string_view kQuest = "MainQuest_Rizid";

    void Construct(RDataRizid& rizidData, RDataMainQuest& mainQuestData);
    void OnUpdate() override;
    void OnPause(bool paused) override {
        if (paused) SaveData();
    }
    void OnFocus(bool focused) override {
        if (!focused) SaveData();
    }
    void OnQuit() override { SaveData(); }
    void OnDestroy() override;

    void SaveData();
    std::string_view ActionStateName() const {
        return _actionStateHandler ? _actionStateHandler->ActiveStateName() : "";
    }

private:
    void OnRizidSummoned();
    void OnRizidCompleted() { localData.graphic.Enable(); }

    std::unique_ptr<RizidDataHandler> _dataHandler;
    std::unique_ptr<RizidStateHandler> _stateHandler;
    std::unique_ptr<RizidActionStateHandler> _actionStateHandler;
    Ref<RDataRizid> _rizidData;
    Ref<RDataMainQuest> _mainQuestData;
};

}  // namespace zarv::CompanionSystem
