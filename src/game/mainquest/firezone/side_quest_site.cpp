/*
 * Holds what a site fed by side quests shares: the count of finished quests, the words for each
 * stage, and the three canvases that show them. Recount sets currentQuestIndex from the quest
 * records, and the canvases read it through the local data that SideQuestHUD::Initialise gives
 * them. The world canvas opens the panel, and the panel's button calls RaiseCompleted, which each
 * kind of site answers in its own way. The news canvas gives the camera back and runs the waiting
 * callback when the player continues.
 */
#include "game/mainquest/firezone/side_quest_site.h"

#include <algorithm>

#include "game/app/widgets/info_text.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {
namespace {

// The look of a cell whose quest is still to be done; a finished one goes back to white and full
// alpha.
constexpr Color kMissingTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kMissingAlpha = 0.75f;

}  // namespace

// Gives Null when no giver is set or the giver has no details, so callers can compare names
// without testing the reference.
QuestNameLibrary PreQuestSettings::Name() const {
    return questMan && questMan->Details() ? questMan->Details()->name : QuestNameLibrary::Null;
}

void SideQuestConfigs::Describe(Fields& fields) {
    fields("icon", icon)("worldTitle", worldTitle)("worldDescription", worldDescription);
    fields("spaceHeader", spaceHeader)("spaceTitle", spaceTitle)("spaceDescription", spaceDescription);
    fields("worldDescriptionUnderWay", worldDescriptionUnderWay)("worldDescriptionDone", worldDescriptionDone);
    fields("worldDescriptionAnswered", worldDescriptionAnswered)("spaceDescriptionDone", spaceDescriptionDone);
    fields("spaceDescriptionAnswered", spaceDescriptionAnswered)("completedLine", completedLine);
    fields("answeredButton", answeredButton)("sideQuestsList", sideQuestsList);
}

namespace {

/// The first words that the content gives, from the latest stage back, with the counts put in.
std::string Stage(std::initializer_list<const std::string*> latestFirst, int done, int all) {
    for (const std::string* words : latestFirst) {
        if (words->empty()) continue;
        try {
            // The words can place {0} for done, {1} for all and {2} for what is left: with 2 of 5,
            // "{0}/{1}, {2} left" becomes "2/5, 3 left". They are known only at run time, so a bad
            // pattern shows up as an exception here.
            return fmt::format(fmt::runtime(*words), done, all, all - done);
        } catch (const fmt::format_error&) {
            // Words with a broken pattern, such as a lone brace, are shown as written.
            return *words;
        }
    }
    return {};
}

}  // namespace

// The latest stage is tested first, and each stage falls back to the plain description if its own
// words are empty. With 2 of 5 done, worldDescriptionUnderWay is tried, then worldDescription.
std::string SideQuestLocalData::WorldDescription() const {
    const SideQuestConfigs& configs = Configs();
    const int done = currentQuestIndex;
    const int all = SideQuestCount();
    if (IsAnswered())
        return Stage({&configs.worldDescriptionAnswered, &configs.worldDescriptionDone, &configs.worldDescription},
                     done, all);
    if (DidCompleted()) return Stage({&configs.worldDescriptionDone, &configs.worldDescription}, done, all);
    if (done > 0) return Stage({&configs.worldDescriptionUnderWay, &configs.worldDescription}, done, all);
    return Stage({&configs.worldDescription}, done, all);
}

// Has no stage for work under way: 2 of 5 takes the same words as 0 of 5, with other counts put
// in.
std::string SideQuestLocalData::SpaceDescription() const {
    const SideQuestConfigs& configs = Configs();
    const int done = currentQuestIndex;
    const int all = SideQuestCount();
    if (IsAnswered())
        return Stage({&configs.spaceDescriptionAnswered, &configs.spaceDescriptionDone, &configs.spaceDescription},
                     done, all);
    if (DidCompleted()) return Stage({&configs.spaceDescriptionDone, &configs.spaceDescription}, done, all);
    return Stage({&configs.spaceDescription}, done, all);
}

bool IsQuestCompleted(QuestNameLibrary name) {
    return QuestManager::GetQuestDetails(EnumName(name))->questDetailData->state == QuestState::Completed;
}

// Counts the finished quests wherever they stand in the list: with the first and third of four
// done, the result is 2. So despite its name the value tells how many are done, not which.
void SideQuestLocalData::Recount() {
    const auto& quests = Configs().sideQuestsList;
    currentQuestIndex = static_cast<int>(std::ranges::count_if(
        quests, [](const Asset<QuestSettings>& quest) { return IsQuestCompleted(quest->questName); }));
}

void SideQuestLocalData::DescribeParts(Fields& fields) {
    fields("hud", hud)("camera", camera)("interaction", interaction);
}

void SideQuestCanvas::ShowProgress(Image& fill, Text& label) const {
    const int all = _localData->SideQuestCount();
    // An empty list fills the bar and avoids a division by zero. Otherwise 2 of 5 gives 0.4;
    // without the casts, whole-number division would give 0.
    fill.SetFillAmount(all == 0 ? 1 : static_cast<float>(_localData->currentQuestIndex) / static_cast<float>(all));
    label.SetText(fmt::format("{0}/{1}", _localData->currentQuestIndex, all));
}

void SideQuestCanvasWorld::Describe(Fields& fields) {
    SideQuestCanvas::Describe(fields);
    fields("icon", icon)("title", title)("fillBar", fillBar)("fillText", fillText)("description", description);
    fields("button", button);
}

void SideQuestCanvasWorld::OnEnable() {
    // Paired with the removal in OnDisable, so that enabling the canvas again does not make one
    // press count twice.
    button->OnClick.Add(this, &SideQuestCanvasWorld::OnClick);
}

void SideQuestCanvasWorld::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void SideQuestCanvasWorld::InitialiseCanvas() {
    const SideQuestConfigs& configs = _localData->Configs();
    icon->SetSprite(configs.icon);
    title->SetText(configs.worldTitle);
    // The icon and title are set only here; UpdateCanvas redraws just what changes with progress.
    UpdateCanvas();
}

void SideQuestCanvasWorld::UpdateCanvas() {
    description->SetText(_localData->WorldDescription());
    ShowProgress(*fillBar, *fillText);
}

void SideQuestCanvasWorld::OnClick() {
    _localData->hud->space->SetView(true, /*isSave=*/true);
}

void SideQuestCanvasSpace::Describe(Fields& fields) {
    SideQuestCanvas::Describe(fields);
    fields("header", header)("fillBar", fillBar)("fillText", fillText)("title", title)("description", description);
    fields("exitButton", exitButton)("completeButton", completeButton)("completeText", completeText);
    fields("uiElements", uiElements);
}

void SideQuestCanvasSpace::OnEnable() {
    exitButton->OnClick.Add(this, &SideQuestCanvasSpace::OnExitClick);
    completeButton->OnClick.Add(this, &SideQuestCanvasSpace::OnCompleteClick);
}

void SideQuestCanvasSpace::OnDisable() {
    for (const Ref<Button>& each : {exitButton, completeButton}) {
        if (each) each->OnClick.RemoveAll(this);
    }
}

void SideQuestCanvasSpace::InitialiseCanvas() {
    const SideQuestConfigs& configs = _localData->Configs();
    header->SetText(configs.spaceHeader);
    title->SetText(configs.spaceTitle);
    // Keeps the button's first words, once. UpdateCanvas writes over the label, so a later
    // InitialiseCanvas could otherwise take the answered words for the original ones.
    if (completeText && completeWords.empty()) completeWords = completeText->GetText();
    UpdateCanvas();
}

void SideQuestCanvasSpace::UpdateCanvas() {
    const auto& quests = _localData->Configs().sideQuestsList;
    // Stops at the shorter list: four quests and three cells fill three cells, and cells beyond
    // the quests are left untouched.
    for (std::size_t index = 0; index < quests.size() && index < uiElements.size(); ++index) {
        const SideQuestUIElement& cell = uiElements[index];
        // Each cell asks the quest's own record, while the bar below shows the count from the last
        // Recount.
        const bool isDone = IsQuestCompleted(quests[index]->questName);
        cell.image->SetSprite(quests[index]->infoIcon);
        cell.image->SetColor(isDone ? kWhite : kMissingTint);
        cell.image->SetAlpha(isDone ? 1 : kMissingAlpha);
        cell.text->SetText(isDone ? "" : "0/1");
        cell.text->SetAlpha(isDone ? 1 : kMissingAlpha);
    }
    description->SetText(_localData->SpaceDescription());
    ShowProgress(*fillBar, *fillText);
    // Once the main quest is done, the button no longer offers it: it says so, and a press closes the panel.
    const std::string& answered = _localData->Configs().answeredButton;
    const bool answeredWords = _localData->IsAnswered() && !answered.empty();
    // Also puts the first words back when the answered ones do not apply.
    if (completeText && !completeWords.empty()) completeText->SetText(answeredWords ? answered : completeWords);
    completeButton->SetInteractable(_localData->DidCompleted());
}

void SideQuestCanvasSpace::OnExitClick() {
    SetView(false, /*isSave=*/true);
}

void SideQuestCanvasSpace::OnCompleteClick() {
    SetView(false, /*isSave=*/true);
    // A site already answered only closes its panel and raises nothing again.
    if (_localData->IsAnswered()) return;
    _localData->RaiseCompleted();
    // Whatever the main quest's record brings comes later, or in another place: the press itself says what it did.
    if (const std::string& line = _localData->Configs().completedLine; !line.empty()) InfoText::ShowInfo(line, false);
    // Drawn after RaiseCompleted, so that the words and the button can take in what its handlers
    // changed.
    _localData->hud->UpdateCanvas();
}

void SideQuestCanvasSpaceInfo::Describe(Fields& fields) {
    SideQuestCanvas::Describe(fields);
    fields("info", info)("continueButton", continueButton);
}

void SideQuestCanvasSpaceInfo::OnEnable() {
    continueButton->OnClick.Add(this, &SideQuestCanvasSpaceInfo::OnContinueClick);
}

void SideQuestCanvasSpaceInfo::OnDisable() {
    if (continueButton) continueButton->OnClick.RemoveAll(this);
}

void SideQuestCanvasSpaceInfo::UpdateCanvas() {
    // With nullopt the label keeps the words it has.
    if (const std::optional<std::string> text = _localData->CurrentInfo()) info->SetText(*text);
}

void SideQuestCanvasSpaceInfo::OnContinueClick() {
    SetView(false, /*isSave=*/true);
    _localData->camera->Inactivate();
    // The callback is taken out of the member before it runs, so it runs once, and one that it
    // sets for a further arrival is not wiped. It may be empty.
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
}

// Has to come before InitialiseCanvas and UpdateCanvas, as the canvases read the data through the
// pointer given here.
void SideQuestHUD::Initialise(SideQuestLocalData& data) {
    world->Initialise(data);
    space->Initialise(data);
    spaceInfo->Initialise(data);
}

void SideQuestHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
    spaceInfo->InitialiseCanvas();
}

void SideQuestHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
    spaceInfo->UpdateCanvas();
}

void SideQuestHUD::HideAll() {
    world->SetView(false, /*isSave=*/false);
    space->SetView(false, /*isSave=*/false);
    spaceInfo->SetView(false, /*isSave=*/false);
}

}  // namespace zarv
