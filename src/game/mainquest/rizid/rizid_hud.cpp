#include "game/mainquest/rizid/rizid_hud.h"

#include "game/app/events/base_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/statuegate/key_lookup.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {
namespace {

constexpr Color kMissingTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kMissingAlpha = 0.75f;
constexpr Color kHeldLabel{0, 1, 0, 1};
constexpr const char* kSource = "Rizid_Quest";

}  // namespace

void RizidStatueUI::ShowHeld(const std::string& label, std::optional<Color> labelColor) {
    if (labelColor) text->SetColor(*labelColor);
    Draw(label, kWhite, 1);
}

void RizidStatueUI::ShowMissing() {
    Draw("0/1", kMissingTint, kMissingAlpha);
}

void RizidStatueUI::Draw(const std::string& label, Color tint, float alpha) {
    image->SetSprite(CurrencyManager::GetIconByType(type));
    image->SetColor(tint);
    image->SetAlpha(alpha);
    text->SetText(label);
    text->SetAlpha(alpha);
}

void RizidCanvas::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("stateUI", stateUI);
}

void RizidCanvas::UpdateStatues() {
    for (const RizidStatues& statue : _localData->statues) {
        RizidStatueUI& row = DisplayOfKey(stateUI, statue.type);
        statue.hasStatue ? ShowHeld(row) : row.ShowMissing();
    }
}

void RizidCanvasWorld::Describe(Fields& fields) {
    RizidCanvas::Describe(fields);
    fields("button", button);
}

void RizidCanvasWorld::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void RizidCanvasWorld::ShowHeld(RizidStatueUI& row) {
    row.ShowHeld("1", kHeldLabel);
}

void RizidCanvasWorld::OnClick() {
    _localData->hud->space->SetView(true, /*isSave=*/true);
}

void RizidCanvasSpace::Describe(Fields& fields) {
    RizidCanvas::Describe(fields);
    fields("title", title)("description", description)("fillImage", fillImage)("fillText", fillText);
    fields("exit", exit)("complete", complete);
}

void RizidCanvasSpace::OnEnable() {
    exit->OnClick.Add(this, &RizidCanvasSpace::OnExitClick);
    complete->OnClick.Add(this, &RizidCanvasSpace::OnCompleteClick);
}

void RizidCanvasSpace::OnDisable() {
    for (const Ref<Button>& button : {exit, complete}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void RizidCanvasSpace::UpdateCanvas() {
    RizidCanvas::UpdateCanvas();
    title->SetText(_localData->configs->title);
    description->SetText(_localData->configs->description);
    const std::size_t needed = _localData->statues.size();
    fillImage->SetFillAmount(static_cast<float>(_localData->hasStatuesCount) / static_cast<float>(needed));
    fillText->SetText(fmt::format("{0}/{1}", _localData->hasStatuesCount, needed));
    complete->GetObject().SetActive(_localData->HasAll());
}

void RizidCanvasSpace::OnCompleteClick() {
    SetView(false, /*isSave=*/true);
    EconomyManager::IncreaseCurrency(CurrencyType::mq_rizid_portrait, 1, kSource);
    _dataMainQuest->SetQuest(EnumName(QuestNameLibrary::MainQuest_Rizid), true);
    EventManager::Base::OnRizidCompleted.Invoke();
    _localData->interaction->Inactivate();
    _localData->hud->world->GetObject().SetActive(false);
}

void RizidHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
}

void RizidHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
}

}  // namespace zarv
