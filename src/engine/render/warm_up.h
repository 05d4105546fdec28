#pragma once

namespace zarv {

class Sprite;

/// Meshes and pictures are made when they are first drawn, which can make that frame late. This makes them earlier,
/// behind a loading screen. Only drawn frames do the work, so a run that draws nothing pays nothing.
class WarmUp {
public:
    /// Notes a picture that the content names.
    static void Expect(const Sprite& sprite);

    /// From now on each drawn frame makes some of the glyphs, models and pictures of the content.
    static void Begin();
    /// What has not been made by now waits for its first use, as ever.
    static void End();

    /// Does a frame's share of the work. The graphics device calls it.
    static void Continue();
};

}  // namespace zarv
