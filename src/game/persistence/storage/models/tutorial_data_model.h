#pragma once

#include "engine/core/fields.h"

namespace zarv::inline GAME::inline DAL {

struct TutorialDataModel {
    bool IsTutorialFinished = false;
    bool IsTemperatureTutorialFinished = false;
    bool IsTutorialEventSent = false;
    bool IsFirstOk = false;  ///< Never set by the game. A save that carries it counts as finished.

    void Describe(Fields& fields) {
        fields("IsFinished", IsTutorialFinished)("IsTempOk", IsTemperatureTutorialFinished);
        fields("IsEventSent", IsTutorialEventSent)("IsFirstOk", IsFirstOk);
    }
};

}  // namespace zarv::inline GAME::inline DAL
