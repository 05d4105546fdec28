#pragma once

#include <string>

#include "engine/core/event.h"

namespace zarv {

/// The ad wrapper's word on a rewarded video as it plays, for features below it that watch more than the result.
namespace RewardedVideoEvents {

/// The network granted the reward; it names the network.
inline Event<std::string> OnReceivedReward;
/// The video has closed, whether or not it paid.
inline Event<> OnClosed;

}  // namespace RewardedVideoEvents

}  // namespace zarv
