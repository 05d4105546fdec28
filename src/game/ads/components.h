#pragma once

namespace zarv {

class Registry;

void RegisterAds(Registry& registry);

}  // namespace zarv
