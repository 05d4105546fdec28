#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/vocabulary/converter.h"
#include "game/vocabulary/lava_info_type.h"

namespace zarv {

/// Bases, converters, story sites and the areas of the world.
namespace EventManager::Base {

inline Event<> OnNewBaseUnlocked;
inline Event<> OnFarmUnlocked;
inline Event<> OnBaseInteracted;
inline Event<ConverterType, ConverterState> OnConverterStateChanged;
inline Event<> OnRocketUpgraded;
inline Event<> OnRocketCompleted;
inline Event<> OnDivoziCompleted;
inline Event<> OnSeismographCompleted;
inline Event<> OnChutuluCompleted;
inline Event<> OnRizidCompleted;
inline Event<> OnDivoziGateOpening;
inline Event<> OnDivoziGateOpened;
/// A delivery has reached a main-quest site.
inline Event<> CheckMainQuestForCompletion;
/// The title of the area to show.
inline Event<std::string> OnRunAreaChangeName;
inline Event<> OnAreaChanged;
/// The text of the notice, and its kind.
inline Event<std::string, LavaInfoType> OnRunLavaInfo;

}  // namespace EventManager::Base

}  // namespace zarv
