#pragma once

#include "engine/core/static.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/mainquest/site_roles.h"
#include "game/mainquest/statuegate/key_site_hud.h"
#include "game/persistence/repositories/r_data_main_quest.h"

namespace zarv {

/// The controller of a statue that a set of keys opens: the keeper's gate and Rizid's chains. A scene has one of
/// each, `Self`, which the key statues fly to. It reads the keys from the wallet whenever one lands, and shuts the
/// site once its quest is saved as done. Each site adds what happens on its arrival and its completion.
template <class Site, class Self, QuestNameLibrary kQuestName>
class KeySiteController : public InteractableBase, public IMainQuestSite {
public:
    static constexpr QuestNameLibrary kQuest = kQuestName;

    /// Null while the scenes have none.
    static Self* Instance() { return instance->Get(); }

    /// A second site of the kind gives way to the first.
    void OnCreate() override {
        if (*instance && instance->Get() != this) {
            Destroy(GetObject());
        } else {
            *instance = static_cast<Self*>(this);
        }
    }

    void Show() override {
        InteractableBase::Show();
        localData.hud->world->SetView(true, /*isSave=*/false);
    }
    void Hide() override {
        InteractableBase::Hide();
        localData.hud->world->SetView(false, /*isSave=*/false);
        localData.hud->space->SetView(false, /*isSave=*/false);
    }

    const KeySiteData<Site>& GetLocalData() const { return localData; }
    bool IsCompleted() const { return _dataMainQuest->GetQuestCompleted(EnumName(kQuest)); }

    QuestNameLibrary MainQuestName() const override { return kQuest; }
    bool IsGoalReached() const override { return localData.HasAll(); }
    Transform& SiteTransform() const override { return GetTransform(); }

protected:
    /// Reads the keys from the wallet and shows them on every part of the site; a completed site shuts.
    void InitialiseComponents() {
        localData.ReadKeysFromWallet();
        localData.hud->world->Initialise(localData);
        localData.hud->space->Initialise(localData);
        localData.hud->InitialiseCanvas();
        localData.graphic->Initialise(localData);
        localData.graphic->SetMark(MarkType::WhiteQuestion);
        localData.graphic->UpdateStatues();
        localData.interaction->Activate();
        if (IsCompleted()) Close();
    }
    /// The burst of bubbles where a key lands.
    void PlayArrival() const { VFXManager::PlayEffectWithName("Bubble", particleT->Position(), particleT->Rotation()); }
    void Close() {
        localData.interaction->Inactivate();
        localData.graphic->CloseAll();
    }

    /// Where the effect of an arrival plays.
    Ref<Transform> particleT;
    KeySiteData<Site> localData;
    Ref<RDataMainQuest> _dataMainQuest;

private:
    static inline Static<Ref<Self>> instance;
};

}  // namespace zarv
