#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_camera.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/quests/quest_settings.h"

// What the seismograph and the Chutulu statue share: both open when a giver's quest is done, and then count the side
// quests of their list that are completed. Nothing of the count is saved; it is read from the quests' records.
namespace zarv {

/// The giver whose quest opens a site.
struct PreQuestSettings {
    Ref<QuestManBasic> questMan;

    void Describe(Fields& fields) { fields("questMan", questMan); }
    /// The name of the giver's quest; `Null` without a giver.
    QuestNameLibrary Name() const;
};

/// The texts of a side-quest site and the quests that it counts, in the order of its cells and ropes.
struct SideQuestConfigs {
    Sprite icon;
    std::string worldTitle;
    std::string worldDescription;
    std::string spaceHeader;
    std::string spaceTitle;
    std::string spaceDescription;
    /// The sign's and the panel's words once some, all, or all and the main quest are done; each falls back to the
    /// words before it. "{0}" stands for the side quests done, "{1}" for all of them and "{2}" for those left.
    std::string worldDescriptionUnderWay;
    std::string worldDescriptionDone;
    std::string worldDescriptionAnswered;
    std::string spaceDescriptionDone;
    std::string spaceDescriptionAnswered;
    /// The line that answers the complete button.
    std::string completedLine;
    /// The complete button's words once the main quest is done, when it only closes the panel; empty keeps its words.
    std::string answeredButton;
    std::vector<Asset<QuestSettings>> sideQuestsList;

    void Describe(Fields& fields);
};

/// The saved record of that quest says it is completed.
bool IsQuestCompleted(QuestNameLibrary name);

class SideQuestHUD;

/// The live state that the parts of a side-quest site share.
class SideQuestLocalData {
public:
    virtual ~SideQuestLocalData() = default;

    virtual const SideQuestConfigs& Configs() const = 0;
    /// The panel's complete button has been pressed.
    virtual void RaiseCompleted() = 0;
    /// The info text for the latest arrival; none for a site whose info panel keeps its own.
    virtual std::optional<std::string> CurrentInfo() const { return std::nullopt; }

    int SideQuestCount() const { return static_cast<int>(Configs().sideQuestsList.size()); }
    bool DidCompleted() const { return currentQuestIndex >= SideQuestCount(); }
    /// The main quest that the complete button records is done.
    virtual bool IsAnswered() const { return false; }
    /// The sign's words and the panel's, for how far the site has come.
    std::string WorldDescription() const;
    std::string SpaceDescription() const;
    /// Counts the completed side quests over the whole list, in whatever order they were done.
    void Recount();

    int currentQuestIndex = 0;
    Ref<SideQuestHUD> hud;
    Ref<BaseCamera> camera;
    Ref<BaseInteraction> interaction;

protected:
    void DescribeParts(Fields& fields);
};

/// One side quest's cell in the panel.
struct SideQuestUIElement {
    Ref<Image> image;
    Ref<Text> text;

    void Describe(Fields& fields) { fields("image", image)("text", text); }
};

/// The canvases of a side-quest site hold the data that they show; it must outlive them.
class SideQuestCanvas : public BaseCanvas {
public:
    void Initialise(SideQuestLocalData& data) { _localData = &data; }

protected:
    /// The share of side quests done, and "done/all".
    void ShowProgress(Image& fill, Text& label) const;

    SideQuestLocalData* _localData = nullptr;
};

/// The button over the site, with its progress.
class SideQuestCanvasWorld : public SideQuestCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitialiseCanvas() override;
    void UpdateCanvas() override;

private:
    void OnClick();

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Image> fillBar;
    Ref<Text> fillText;
    Ref<Text> description;
    Ref<Button> button;
};

/// The panel: a cell for each side quest, and the button that completes the main quest once all are done.
class SideQuestCanvasSpace : public SideQuestCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitialiseCanvas() override;
    void UpdateCanvas() override;

private:
    void OnExitClick();
    void OnCompleteClick();

    Ref<Text> header;
    Ref<Image> fillBar;
    Ref<Text> fillText;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Button> exitButton;
    Ref<Button> completeButton;
    /// The complete button's words, which it keeps until the main quest is done.
    Ref<Text> completeText;
    std::string completeWords;
    std::vector<SideQuestUIElement> uiElements;
};

/// What an arrival has brought. Its continue button gives the view back to the creature, and only it does, so the
/// panel stays up when the creature swims off.
class SideQuestCanvasSpaceInfo : public SideQuestCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override;

    /// Run by the continue button, once.
    void SetOnComplete(Action onComplete) { _onComplete = std::move(onComplete); }

private:
    void OnContinueClick();

    Ref<Text> info;
    Ref<Button> continueButton;
    Action _onComplete;
};

class SideQuestHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space)("spaceInfo", spaceInfo); }

    void Initialise(SideQuestLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    /// All three, without saving.
    void HideAll();

    Ref<SideQuestCanvasWorld> world;
    Ref<SideQuestCanvasSpace> space;
    Ref<SideQuestCanvasSpaceInfo> spaceInfo;
};

}  // namespace zarv
