#pragma once

namespace zarv {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace zarv
