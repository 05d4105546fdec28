#pragma once

#include "game/composite/scene/runners.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_tutorial.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// One stone's place on the statue. It shows once its stone is owned.
class ChutuluStatueStoneItem : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    bool Spawned() const { return spawned; }
    CurrencyType StoneCurrency() const { return _stoneCurrency; }

    /// At the start, for a stone that came in an earlier run.
    void SpawnInstantly();
    /// For a stone that has just been won.
    void SpawnAnimated();
    void OnSpawned() { spawned = true; }

private:
    static void RunIfSet(const Ref<RunnerManual>& runner);

    CurrencyType _stoneCurrency{};
    Ref<RunnerManual> _stoneSpawnAnimatedRunner;
    Ref<RunnerManual> _stoneSpawnInstantRunner;
    bool spawned = false;
};

/// Puts the owned stones on the statue at the start, and each new one when its quest is handed in.
class ChutuluStatueStoneHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("stoneItems", _stoneItems); }
    void OnStart() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();

private:
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    std::vector<Ref<ChutuluStatueStoneItem>> _stoneItems;
};

/// Raises the statue once the statue gate is open: with its whole show the first time, and at once in a later run.
/// The show's sequence must mark the statue as risen.
class DivoziChutuluStatue : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataCthulhuStatue& cthulhuData, RDataMainQuest& dataMainQuest);
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Check();
    void OnDivoziCompleted();

    Ref<RunnerManual> _riseChutuluStatueRunner;
    Ref<RunnerManual> _instantRiseChutuluStatueRunner;
    bool _isQuestCompleted = false;
    /// As saved when the game started.
    bool _isStatueRised = false;
    Ref<RDataCthulhuStatue> _cthulhuStatueData;
    Ref<RDataMainQuest> _dataMainQuest;
};

/// Keeps the statue out of sight until it has risen.
class ChutuluStatueVisibility : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataCthulhuStatue& cthulhuStatueData);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRised();

    Ref<Object> _container;
    Ref<RunnerManual> _instantRisingRunner;
    Ref<RunnerManual> _risingAnimationRunner;
    Ref<RDataCthulhuStatue> _cthulhuStatueData;
    bool _isChutuluStatueVisible = false;
};

/// Holds its sequence until the creature has met the heat (the statue's rising warms the Deep Sea) and no screen
/// covers the game, so that the rise is never played under an offer.
class ChutuluWaitForHeatLesson : public CompositeObject {
public:
    void Construct(RDataTutorial& tutorial) { _tutorial = tutorial; }

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<RDataTutorial> _tutorial;
};

}  // namespace zarv
