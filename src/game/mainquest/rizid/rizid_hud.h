#pragma once

#include "game/mainquest/rizid/rizid_local_data.h"
#include "game/mainquest/statuegate/key_site_hud.h"
#include "game/persistence/repositories/r_data_main_quest.h"

namespace zarv {

/// One key in a list of Rizid's keys.
class RizidStatueUI final : public KeySiteStatueUI {};

class RizidCanvasWorld final : public KeySiteCanvasWorld<RizidSite> {};

/// Rizid's panel, whose complete button frees him.
class RizidCanvasSpace final : public KeySiteCanvasSpace<RizidSite> {
public:
    void Construct(RDataMainQuest& dataMainQuest) { _dataMainQuest = dataMainQuest; }

private:
    void OnCompleted() override;

    Ref<RDataMainQuest> _dataMainQuest;
};

class RizidHUD final : public KeySiteHUD<RizidSite> {};

}  // namespace zarv
