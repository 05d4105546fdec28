#pragma once

#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// How far the tutorials have come.
class RDataTutorial : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    bool GetTutorialActive();
    void SetTutorialActive(bool isOn);
    /// Whether the completion has been reported to analytics.
    bool GetTutorialCompleted();
    void SetTutorialCompleted(bool isOn);
    bool IsTemperatureTutorialCompleted();
    void SetTemperatureTutorialCompleted(bool didFinish);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
