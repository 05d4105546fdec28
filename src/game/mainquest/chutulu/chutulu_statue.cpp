/*
 * Builds up the Chutulu statue from saved progress and live events. At the start its parts read
 * what has been saved and run instant sequences for what is already there; later, events run the
 * animated ones. The stones answer to removed quests, the rise to OnDivoziCompleted, and the
 * visibility to the repository's own rise event. ChutuluWaitForHeatLesson is a separate step that
 * holds back the sequence it is placed in.
 */
#include "game/mainquest/chutulu/chutulu_statue.h"

#include <cmath>

#include "game/app/events/base_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/queue/player_holds.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void ChutuluStatueStoneItem::Describe(Fields& fields) {
    fields("stoneCurrency", _stoneCurrency)("stoneSpawnAnimatedRunner", _stoneSpawnAnimatedRunner);
    fields("stoneSpawnInstantRunner", _stoneSpawnInstantRunner);
}

// The sequence is started but not awaited, so a stone counts as spawned at once, even with no
// runner set.
void ChutuluStatueStoneItem::RunIfSet(const Ref<RunnerManual>& runner) {
    if (runner) runner->StartRunning().Forget();
}

void ChutuluStatueStoneItem::SpawnInstantly() {
    RunIfSet(_stoneSpawnInstantRunner);
    OnSpawned();
}

void ChutuluStatueStoneItem::SpawnAnimated() {
    RunIfSet(_stoneSpawnAnimatedRunner);
    OnSpawned();
}

void ChutuluStatueStoneHandler::OnEnable() {
    EventManager::Quest::OnQuestRemoved.Add(this, &ChutuluStatueStoneHandler::OnQuestRemoved);
}

void ChutuluStatueStoneHandler::OnDisable() {
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
}

void ChutuluStatueStoneHandler::Initialize() {
    // An amount of 0.9 truncates to 0 and is skipped, while 1 or 2.5 spawns the stone once.
    for (const Ref<ChutuluStatueStoneItem>& item : _stoneItems) {
        // Half a stone is no stone.
        if (std::trunc(EconomyManager::GetCurrencyAmount(item->StoneCurrency())) >= 1) item->SpawnInstantly();
    }
}

// The reward's currency picks the stone, so a quest that pays something else changes nothing. The
// search ends at the first match.
void ChutuluStatueStoneHandler::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (!quest) return;
    for (const Ref<ChutuluStatueStoneItem>& item : _stoneItems) {
        if (item->StoneCurrency() == quest->reward.type) return item->SpawnAnimated();
    }
}

void DivoziChutuluStatue::Describe(Fields& fields) {
    fields("riseChutuluStatueRunner", _riseChutuluStatueRunner);
    fields("instantRiseChutuluStatueRunner", _instantRiseChutuluStatueRunner);
}

// Both flags are set before Check runs, since it picks the sequence from them.
void DivoziChutuluStatue::Construct(RDataCthulhuStatue& cthulhuData, RDataMainQuest& dataMainQuest) {
    _cthulhuStatueData = cthulhuData;
    _dataMainQuest = dataMainQuest;
    _isStatueRised = cthulhuData.DidChutuluStatueRised();
    _isQuestCompleted = dataMainQuest.GetQuestCompleted(EnumName(QuestNameLibrary::MainQuest_Kustov));
    Run(Check());
}

void DivoziChutuluStatue::OnEnable() {
    EventManager::Base::OnDivoziCompleted.Add(this, &DivoziChutuluStatue::OnDivoziCompleted);
}

void DivoziChutuluStatue::OnDisable() {
    EventManager::Base::OnDivoziCompleted.RemoveAll(this);
}

void DivoziChutuluStatue::OnDivoziCompleted() {
    // Set here directly, so that Check passes without asking the repository again.
    _isQuestCompleted = true;
    Run(Check());
}

// Nothing runs while the quest is incomplete. After that, a statue saved as risen takes the
// instant runner, and one not yet risen takes the full rise.
Task<> DivoziChutuluStatue::Check() {
    if (!_isQuestCompleted) co_return;
    const Ref<RunnerManual>& runner = _isStatueRised ? _instantRiseChutuluStatueRunner : _riseChutuluStatueRunner;
    if (runner) co_await runner->StartRunning();
}

void ChutuluStatueVisibility::Describe(Fields& fields) {
    fields("container", _container)("instantRisingRunner", _instantRisingRunner);
    fields("risingAnimationRunner", _risingAnimationRunner);
}

void ChutuluStatueVisibility::Construct(RDataCthulhuStatue& cthulhuStatueData) {
    _cthulhuStatueData = cthulhuStatueData;
    _isChutuluStatueVisible = cthulhuStatueData.DidChutuluStatueRised();
    if (_isChutuluStatueVisible && _instantRisingRunner) _instantRisingRunner->StartRunning().Forget();
    _container->SetActive(_isChutuluStatueVisible);
}

void ChutuluStatueVisibility::OnEnable() {
    RDataCthulhuStatue::OnCthulhuStatueRised.Add(this, &ChutuluStatueVisibility::OnRised);
}

void ChutuluStatueVisibility::OnDisable() {
    RDataCthulhuStatue::OnCthulhuStatueRised.RemoveAll(this);
}

void ChutuluStatueVisibility::OnRised() {
    _isChutuluStatueVisible = true;
    _container->SetActive(true);
    if (_risingAnimationRunner) _risingAnimationRunner->StartRunning().Forget();
}

Task<CompositeResult> ChutuluWaitForHeatLesson::OnRunning(CancellationToken token) {
    // Both conditions must hold at the same check, and the wait goes on while no repository is
    // set. A cancelled token makes the result Failed.
    co_await Until(
        [this] {
            return _tutorial && _tutorial->IsTemperatureTutorialCompleted() && !PlayerHolds::IsCoveredByAScreen();
        },
        token);
    co_return token.IsCancelled() ? CompositeResult::Failed : CompositeResult::Succeed;
}

}  // namespace zarv
