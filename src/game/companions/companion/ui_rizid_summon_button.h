#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/companions/companion/rizid_local_data.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_rizid.h"

namespace zarv::CompanionSystem {

/// One skill's icon on the summon button; it fills as the skill cools down.
class UIRizidSkillElement : public RBehaviour {
public:
    static constexpr float kReadyAlpha = 1;
    static constexpr float kCoolingAlpha = 0.5f;

    void Describe(Fields& fields) override {
        fields("skillFillImage", skillFillImage)("skillIconImage", skillIconImage);
    }
    void OnDestroy() override { RizidEvents::OnSkillStateUpdated.RemoveAll(this); }

    void Initialize(RizidSkill* skill);
    void HandleSkillStateUpdated(RizidSkill& skill);

    RizidSkill* SkillInfo() const { return skillInfo.Get(); }

private:
    void UpdateSkillIconAlpha(float alpha);

    Ref<RizidSkill> skillInfo;
    Ref<Image> skillFillImage;
    Ref<Image> skillIconImage;
};

/// The button on the HUD that summons Rizid. It shows the cooldown while Rizid rests, and the action time with an
/// icon per skill while Rizid is out.
class UIRizidSummonButton : public RBehaviour {
public:
    static constexpr float kDimmedAlpha = 0.5f;
    static constexpr float kFullAlpha = 1;

    void Describe(Fields& fields) override;
    /// Before Rizid is wired, so that the skill icons are made.
    void OnCreate() override { Initialize(); }
    void OnDestroy() override;

    void Initialize();
    /// While he rests the press says when he is back; only an available Rizid is summoned.
    void HandleSummonButtonClicked();
    void HandleSkillsInitializeUpdated(const std::vector<Ref<RizidSkill>>& skills);
    void HandleRizidStateUpdated(RizidStates state, const std::string& stateInfo);

    const std::vector<Ref<UIRizidSkillElement>>& SkillElements() const { return _skillInfoElements; }

private:
    void UpdateButtonState(const Ref<Image>& shown, const Ref<Image>& hidden, bool active, float alpha);
    void UpdateImageAlpha(const Ref<Image>& image, float alpha);
    void SetSummonCooldownTextVisibility(bool visible, const std::string& text);
    void UpdateActionCooldownText(const std::string& text);
    void ToggleSkillVisibility(bool visible);
    void SetSummonButtonInteractable(bool interactable) { summonButton->SetInteractable(interactable); }

    Ref<Button> summonButton;
    /// The last state announced, and its words: the rest's time left.
    std::optional<RizidStates> shownState;
    std::string shownStateInfo;
    Ref<Image> summonButtonImage;
    Ref<Image> pressedButtonImage;
    Ref<Image> summonButtonIcon;
    Ref<Text> summonCooldownText;
    Ref<Text> actionCooldownText;
    Ref<Transform> skillContainer;
    Ref<UIRizidSkillElement> skillElementTemplate;
    std::vector<Ref<UIRizidSkillElement>> _skillInfoElements;
};

/// The hint beside the summon button, shown until Rizid has been summoned once.
class UIRizidHintHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("hintObject", hintObject); }
    void Construct(RDataRizid& dataRizid);
    void OnDestroy() override;

private:
    void Init();
    void OnRizidUseCountChanged(int count);

    Ref<Object> hintObject;
    Ref<RDataRizid> _dataRizid;
};

}  // namespace zarv::CompanionSystem
