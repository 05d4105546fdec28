#pragma once

#include <string_view>

#include "game/app/ads/ad_wrapper.h"

namespace zarv {

/// How the publisher's placement events spell the game's placement arguments. `Gatcha` goes out as "gotcha", as the
/// publisher's reports have always read it.
std::string_view WireText(InterstitialAdSource source);
std::string_view WireText(RewardedAdCategory category);
std::string_view WireText(RewardedAdSource source);

}  // namespace zarv
