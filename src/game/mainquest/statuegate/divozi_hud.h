#pragma once

#include "game/mainquest/statuegate/divozi_local_data.h"
#include "game/mainquest/statuegate/key_site_hud.h"

namespace zarv {

/// One key in a list of the gate's keys.
class DivoziStatueUI final : public KeySiteStatueUI {};

class DivoziCanvasWorld final : public KeySiteCanvasWorld<DivoziSite> {};

/// The keeper's panel, whose complete button finishes the main quest.
class DivoziCanvasSpace final : public KeySiteCanvasSpace<DivoziSite> {
public:
    /// The player has left the panel by its exit button.
    static inline Event<> OnDivoziPanelClosed;

private:
    void OnExited() override { OnDivoziPanelClosed.Invoke(); }
    void OnCompleted() override;
};

class DivoziHUD final : public KeySiteHUD<DivoziSite> {};

}  // namespace zarv
