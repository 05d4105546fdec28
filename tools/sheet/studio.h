#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/scene/application.h"
#include "platform/hosts/offscreen_renderer.h"

namespace zarv {

struct StudioOptions {
    /// The side of a model's or an icon's picture.
    int cell = 300;
    glm::ivec2 screen{540, 960};
    /// How long things run before they are drawn.
    double seconds = 0.6;
    /// The game's camera: the point it looks at, and its offset from there.
    Vec3 target{0};
    Vec3 offset{0, 17, -9};
    float fieldOfView = 65;
    bool fog = true;
    /// Where the three-quarter view looks: 220 at the face of a creature, 30 at the front of a building.
    float yaw = 220;
    /// Paths or names, below a template's root, of objects and views to switch on and off.
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

/// Sets one subject at a time on an empty stage and photographs it.
class Studio {
public:
    Studio(Application& application, StudioOptions options);

    /// As the game's camera sees it, and three-quarters on.
    std::vector<Bitmap> Model(const std::string& address);
    std::vector<Bitmap> WorldObject(const std::string& address);
    Bitmap Icon(const std::string& address);
    /// A template at the screen's size, through the game's camera: a screen, or a piece of the world at its true scale.
    Bitmap ScreenOf(const std::string& address);
    Bitmap Scenes(const std::vector<std::string>& names);
    Bitmap Caption(const std::string& words, glm::ivec2 size);

    /// The triangles and draw calls of the last subject.
    FrameStats Stats() const { return stats; }
    /// Draws the stage as it stands that many times, and gives the median.
    double MillisecondsPerFrame(int frames);

private:
    Transform& EmptyStage();
    void Place(const std::string& address, Transform& parent);
    void RunFor(double seconds);
    void Aim(const View& view);
    View GameView() const;
    std::vector<Vec3> PointsOnStage();
    std::vector<Bitmap> FromBothSides();
    Bitmap Shoot();

    Application& application;
    StudioOptions options;
    OffscreenRenderer renderer;
    Ref<Camera> camera;
    Ref<Object> stage;
    FrameStats stats;
};

}  // namespace zarv
