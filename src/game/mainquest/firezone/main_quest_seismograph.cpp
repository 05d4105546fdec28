/*
 * Runs the fire zone's seismograph from its saved state to the opening of the portal. Construct
 * restores and corrects the state, then UpdateComponentsForState passes it to the interaction, the
 * canvases and the ropes. The number of finished side quests is read afresh there while the site
 * is Idle, so a drone's arrival or the end of the pre-quest goes through the same method. The
 * panel's button raises the event in localData, and OnCompleted answers it by saving the portal's
 * flag, colouring its rope and telling the listeners.
 */
#include "game/mainquest/firezone/main_quest_seismograph.h"

#include <algorithm>

#include "game/app/bridges/feedback.h"
#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/framework/extensions/tween_extensions.h"
#include "game/mainquest/firezone/fire_zone_quest_manager.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

void SeismographConfigs::Describe(Fields& fields) {
    SideQuestConfigs::Describe(fields);
    fields("areaLevel", areaLevel)("infosList", infosList);
}

void SeismographLocalData::Describe(Fields& fields) {
    DescribeParts(fields);
    fields("configs", configs)("graphic", graphic);
}

void SeismographLocalData::Initialise() {
    hud->Initialise(*this);
    graphic->Initialise(*this);
}

// The count less one picks the entry, held within the list. With three entries, counts 0 and 1
// give the first, 3 gives the third and 5 still gives the third. An empty list gives an empty
// text, not nullopt, so the panel's label is cleared instead of keeping its old words.
std::optional<std::string> SeismographLocalData::CurrentInfo() const {
    const std::vector<SeismographCompletionInfo>& infos = configs->infosList;
    if (infos.empty()) return std::string();
    const int last = static_cast<int>(infos.size()) - 1;
    return infos[static_cast<std::size_t>(std::clamp(currentQuestIndex - 1, 0, last))].info;
}

void RopeConnectionSettings::SetMaterial(const Material& material) const {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(material);
}

void SeismographGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("graphic", graphic)("detector", detector)("grayMaterial", grayMaterial)("greenMaterial", greenMaterial);
    fields("portalRope", portalRope)("questsRopes", questsRopes);
}

void SeismographGraphic::Initialise(const SeismographLocalData& data) {
    _localData = &data;
    const auto refill = [](RopeConnectionSettings& rope) {
        // Cleared first, so a second Initialise does not list the same renderers twice.
        rope.renderers.clear();
        for (MeshRenderer* renderer : rope.parent->GetTransform().FindAllInChildren<MeshRenderer>()) {
            rope.renderers.emplace_back(renderer);
        }
    };
    refill(portalRope);
    std::ranges::for_each(questsRopes, refill);
}

// Reads the count as well as the state, so in Idle a Recount has to come first. PreQuest leaves
// the mark, the ring and the ropes as they stand.
void SeismographGraphic::UpdateRopeForState() {
    switch (_localData->state) {
        case SeismographState::Idle:
            SetMark(_localData->DidCompleted() ? MarkType::YellowQuestion : MarkType::WhiteQuestion);
            detector->SetActive(true);
            IdleRopes();
            break;
        case SeismographState::Inactivated:
            SetMark(MarkType::Null);
            detector->SetActive(false);
            HideQuestRopes();
            break;
        case SeismographState::PreQuest: break;
    }
}

void SeismographGraphic::IdleRopes() {
    HideQuestRopes();
    SetPortalRope(false);
    const int count = static_cast<int>(questsRopes.size());
    // The count may exceed the number of ropes, hence the min. With four ropes and a count of 2,
    // ropes 1 and 0 turn grey, rope 2 turns green below and rope 3 stays hidden.
    for (int index = std::min(_localData->currentQuestIndex, count) - 1; index >= 0; --index) {
        questsRopes[static_cast<std::size_t>(index)].parent->SetActive(true);
        questsRopes[static_cast<std::size_t>(index)].SetMaterial(grayMaterial);
    }
    if (!_localData->DidCompleted() && _localData->currentQuestIndex < count) {
        const RopeConnectionSettings& next = questsRopes[static_cast<std::size_t>(_localData->currentQuestIndex)];
        next.parent->SetActive(true);
        next.SetMaterial(greenMaterial);
    }
}

void SeismographGraphic::HideQuestRopes() {
    for (const RopeConnectionSettings& rope : questsRopes) rope.parent->SetActive(false);
}

// The value picks only the colour: the rope is shown either way.
void SeismographGraphic::SetPortalRope(bool value) {
    portalRope.parent->SetActive(true);
    portalRope.SetMaterial(value ? greenMaterial : grayMaterial);
}

void SeismographGraphic::RopesForPreQuest() {
    HideQuestRopes();
    SetPortalRope(false);
}

void MainQuestSeismograph::Describe(Fields& fields) {
    fields("preQuest", preQuest)("localData", localData);
}

void MainQuestSeismograph::OnCreate() {
    // The first site to be created keeps the place. A later one destroys its own object and leaves
    // the pointer alone.
    if (*instance && instance->Get() != this) {
        Destroy(GetObject());
    } else {
        *instance = this;
    }
}

void MainQuestSeismograph::Construct(RDataMainQuest& dataMainQuest) {
    _dataMainQuest = dataMainQuest;
    localData.Initialise();
    localData.state = FireZoneQuestManager::GetSeismographData().state;
    // Comes before the components are updated, so that they are set up once, from the corrected
    // state.
    CorrectState();
    UpdateComponentsForState();
    // A portal that is open already is shown so without its presentation.
    if (FireZoneQuestManager::GetSeismographPortalData().didActivate) {
        // Has to follow UpdateComponentsForState, because in Idle that paints the portal's rope
        // grey.
        localData.graphic->SetPortalRope(true);
        EventManager::Quest::OnSeismographCompleted.Invoke(false);
    }
    localData.OnSeismographCompleted.Add(this, &MainQuestSeismograph::OnCompleted);
    EventManager::Quest::OnQuestRemoved.Add(this, &MainQuestSeismograph::OnQuestRemoved);
}

void MainQuestSeismograph::OnDestroy() {
    localData.OnSeismographCompleted.RemoveAll(this);
    // This event does not belong to the site, so a handler left on it could be called after the
    // site is gone.
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
}

/// A save from before the pre-quest was told apart opens the site once a side quest is done.
void MainQuestSeismograph::CorrectState() {
    if (localData.state != SeismographState::Inactivated && localData.state != SeismographState::PreQuest) return;
    const auto& quests = localData.configs->sideQuestsList;
    // One completed side quest is enough; with none, or an empty list, the site stays closed.
    if (std::ranges::any_of(quests,
                            [](const Asset<QuestSettings>& quest) { return IsQuestCompleted(quest->questName); })) {
        SetState(SeismographState::Idle);
    }
}

// Changes the live state and the saved one together, but redraws nothing: UpdateComponentsForState
// has to follow.
void MainQuestSeismograph::SetState(SeismographState state) {
    localData.state = state;
    FireZoneQuestManager::SetSeismographData({.state = state});
}

void MainQuestSeismograph::UpdateComponentsForState() {
    switch (localData.state) {
        case SeismographState::Inactivated:
        case SeismographState::PreQuest: localData.interaction->Inactivate(); break;
        case SeismographState::Idle:
            localData.interaction->Activate();
            // Comes before the canvases and the ropes below, which both draw from this count. The
            // closed states leave the count as it was.
            localData.Recount();
            break;
    }
    localData.hud->InitialiseCanvas();
    localData.graphic->UpdateRopeForState();
}

void MainQuestSeismograph::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
    localData.hud->UpdateCanvas();
}

void MainQuestSeismograph::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, /*isSave=*/false);
    localData.hud->space->SetView(false, /*isSave=*/false);
}

void MainQuestSeismograph::DroneArrived(Action onComplete) {
    Run(DoScalePunchFromZero(localData.graphic->graphic->GetTransform()));
    localData.camera->Activate();
    // Handed over before the panel is shown, and held there until its continue button is pressed.
    localData.hud->spaceInfo->SetOnComplete(std::move(onComplete));
    localData.hud->spaceInfo->SetView(true, /*isSave=*/true);
    VFXManager::PlayEffectWithName("SmokeExplosion", GetTransform().Position(), GetTransform().Rotation());
    Feedback::PlaySFX(SFXType::quest_give);
    UpdateComponentsForState();
    // Asked only after the update above, whose recount in Idle takes in the quest that this drone
    // stands for.
    if (localData.DidCompleted()) EventManager::Base::CheckMainQuestForCompletion.Invoke();
}

QuestState MainQuestSeismograph::PreQuestState() const {
    const QuestNameLibrary name = preQuest.Name();
    // Without a pre-quest there are no details to look up.
    if (name == QuestNameLibrary::Null) return QuestState::Null;
    return QuestManager::GetQuestDetails(EnumName(name))->questDetailData->state;
}

void MainQuestSeismograph::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    // The event tells of other quests too, so the name is matched. The removal itself opens the
    // site; the quest's state is not asked.
    if (!quest || quest->name != preQuest.Name()) return;
    SetState(SeismographState::Idle);
    UpdateComponentsForState();
}

// Three different events share one name here, besides the one in localData that leads to this
// method. The portal's flag is saved first, so the next Construct finds it and shows the portal as
// open. The quest's record is written before OnQuestCompleted is raised, so a listener that reads
// the record finds it up to date.
void MainQuestSeismograph::OnCompleted() {
    FireZoneQuestManager::SetSeismographPortalData({.didActivate = true});
    localData.graphic->SetPortalRope(true);
    EventManager::Quest::OnSeismographCompleted.Invoke(true);
    _dataMainQuest->SetQuest(EnumName(kQuest), localData.DidCompleted());
    EventManager::MainQuest::OnQuestCompleted.Invoke(EnumName(kQuest));
    EventManager::Base::OnSeismographCompleted.Invoke();
    ISeismographSite::OnSeismographCompleted.Invoke();
}

}  // namespace zarv
