/*
 * Photographs content inside a running application. Apart from whole scenes, a subject gets an
 * emptied stage, is put on it and drawn with the one camera that all pictures share. Models and
 * world objects are first measured by their vertices, then framed closely from the game's
 * direction and from a three-quarter view; screens and scenes are seen from the game camera's
 * place. The stage, the screen's size, the atmosphere and the last statistics are shared state, so
 * the order of steps within each method matters, and a new picture ends the one before.
 */
#include "studio.h"

#include <chrono>

#include "engine/input/screen.h"
#include "engine/model/model.h"
#include "engine/render/gather.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"

namespace zarv {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kThreeQuarterPitch = 25;
constexpr float kCloseFieldOfView = 30;
/// Framed for a subject that has no mesh.
constexpr float kDefaultReach = 3;
constexpr float kFarthest = 2000;
constexpr Color kSand = Color::Hex(0xF2D9A0);
constexpr Color kIconBackground = Color::Hex(0x12355B);

// Lays a flat grid of 24 by 24 cells, from -60 to 60 both ways. The floor's height is read here
// once, so it must be set before the call.
void AddFloor(Transform& stage) {
    constexpr int kCells = 24;
    constexpr float kCellSize = 5;
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x) {
            mesh->vertices.push_back({.position = Vec3(x - kCells / 2, 0, z - kCells / 2) * kCellSize, .color = kSand});
            // The last row and column only close the cells before them; a cell begun there would
            // index past the grid.
            if (x == kCells || z == kCells) continue;
            // With 25 vertices to a row, the cell at x = 2, z = 1 has `near` = 27 and `far` = 52,
            // its neighbour in the next row.
            const std::uint32_t near = z * (kCells + 1) + x;
            const std::uint32_t far = near + kCells + 1;
            mesh->indices.insert(mesh->indices.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    }
    mesh->ComputeBounds();
    Object& floor = Object::Create("Floor", &stage);
    floor.GetTransform().SetPosition({0, Atmosphere::Current().floorHeight, 0});
    MeshRenderer& renderer = floor.Add<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.GetMaterial().ripples = 0.6f;
}

/// Fills the screen with the theme's blue, and a sprite if there is one.
class IconCard : public Drawable {
public:
    void Submit(RenderQueue& queue) override {
        constexpr float kShare = 0.45f;
        const Vec2 screen(queue.ScreenSize());
        QuadList& quads = queue.ScreenQuads();
        quads.AddRect({{0, 0}, screen}, {}, {.color = kIconBackground});
        // Captions use the card without a sprite, for its background.
        if (!sprite) return;
        // Dividing by the longer side keeps the proportions on a square screen: a sprite of 200 by
        // 100 on 256 pixels gets a half size of 115.2 by 57.6.
        const Vec2 half = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) * screen * kShare;
        quads.AddRect({screen / 2.0f - half, screen / 2.0f + half}, sprite.Region(), {});
    }

    Sprite sprite;
};

/// Whether the root is a piece of interface that needs a canvas to be put on.
bool NeedsCanvas(const Object& root) {
    return root.Find<RectTransform>() && !root.Find<Canvas>();
}

}  // namespace

Studio::Studio(Application& application, StudioOptions options)
    : application(application), options(std::move(options)), camera(Object::Create("Sheet camera").Add<Camera>()) {
    KeepAcrossScenes(camera->GetObject());
}

std::vector<Bitmap> Studio::Model(const std::string& address) {
    // Qualified, for in here `Model` is this method.
    zarv::Model::AddTo(Object::Create("Model", &EmptyStage()), address);
    return FromBothSides();
}

std::vector<Bitmap> Studio::WorldObject(const std::string& address) {
    Place(address, EmptyStage());
    return FromBothSides();
}

Bitmap Studio::Icon(const std::string& address) {
    Screen::SetSize(glm::ivec2(options.cell));
    EmptyStage().GetObject().Add<IconCard>().sprite = Sprite::Parse(address);
    return Shoot();
}

Bitmap Studio::ScreenOf(const std::string& address) {
    Screen::SetSize(options.screen);
    Transform& root = EmptyStage();
    // Aimed before the subject exists, so that it runs under the game's view. It is aimed again
    // below, because the subject may bring a camera and `PointsOnStage` looks from above.
    Aim(GameView());
    Transform* parent = &root;
    if (NeedsCanvas(Template::Parse(address).Prototype())) {
        Object& canvas = Object::Create("Canvas", &root);
        canvas.Add<ScreenCanvas>();
        parent = &canvas.GetTransform();
    }
    Place(address, *parent);
    RunFor(options.seconds);
    // Only a subject without a mesh in view gets the sand.
    if (PointsOnStage().empty()) AddFloor(root);
    Aim(GameView());
    return Shoot();
}

Bitmap Studio::Scenes(const std::vector<std::string>& names) {
    Screen::SetSize(options.screen);
    Aim(GameView());
    for (const std::string& name : names) {
        const SceneLoad load = zarv::Scenes::Load(name, LoadMode::Additive);
        while (!load.IsDone()) application.Step(kFrame);
        // A load that is done may still have failed, so the scene itself is looked for.
        if (!zarv::Scenes::Find(name)) throw ContentError(fmt::format("the scene \"{}\" did not load", name));
    }
    RunFor(options.seconds);
    Aim(GameView());
    application.Step(0);
    return Shoot();
}

Bitmap Studio::Caption(const std::string& words, glm::ivec2 size) {
    constexpr float kLetterShare = 0.65f;
    // `Shoot` overwrites the statistics; they are put back below, so that they still tell of the
    // subject.
    const FrameStats subject = stats;
    Screen::SetSize(size);
    Transform& root = EmptyStage();
    root.GetObject().Add<IconCard>();
    Object& canvas = Object::Create("Caption", &root);
    canvas.Add<ScreenCanvas>();
    Text& text = Object::Create("Text", &canvas.GetTransform()).Add<Text>();
    text.SetText(words);
    // In pixels, a caption 24 high gets letters of 24 * 0.65 = 15.6, which is then divided by the
    // screen's scale.
    text.SetFontSize(static_cast<float>(size.y) * kLetterShare / Screen::Scale());
    application.Step(0);
    const Bitmap picture = Shoot();
    stats = subject;
    return picture;
}

double Studio::MillisecondsPerFrame(int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // The middle time, which a few slow frames hardly move: of 10, the sixth shortest. With no
    // frames `at` throws.
    return times.at(times.size() / 2);
}

Transform& Studio::EmptyStage() {
    if (stage) Destroy(*stage);
    application.Step(0);
    // Reset after the step, so that nothing the old subject or that step wrote here is left, nor
    // the floor and fog of the last picture.
    Atmosphere::Current() = {};
    stage = Object::Create("Stage");
    return stage->GetTransform();
}

void Studio::Place(const std::string& address, Transform& parent) {
    Object& object = Template::Parse(address).Instantiate(&parent);
    object.SetActive(true);
    if (UiView* view = object.Find<UiView>()) view->ShowInstantly();
    // Hiding comes second, so a path in both lists ends up switched off.
    for (const auto& [paths, active] : {std::pair(&options.show, true), std::pair(&options.hide, false)}) {
        for (const std::string& path : *paths) {
            // An exact path goes before a search of all descendants. One that fits nothing is
            // passed over, for the same lists serve each subject.
            Transform* child = object.GetTransform().FindChild(path);
            if (!child) child = object.GetTransform().FindDescendant(path);
            if (!child) continue;
            child->GetObject().SetActive(active);
            if (UiView* view = child->Find<UiView>()) view->SetShown(active);
        }
    }
}

void Studio::RunFor(double seconds) {
    // Whole frames only, rounded up: 0.02 seconds take two steps, and zero takes none.
    for (double run = 0; run < seconds; run += kFrame) application.Step(kFrame);
}

void Studio::Aim(const View& view) {
    camera->GetTransform().SetPose(view.position, view.rotation);
    camera->GetLens() = view.lens;
    // Enabled last, it is the main camera whatever the subject has brought.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
}

View Studio::GameView() const {
    return {options.target + options.offset,
            LookRotation(-options.offset, kForward),
            {.fieldOfView = options.fieldOfView, .farClipPlane = kFarthest}};
}

// Returns the world positions of the vertices gathered from overhead and leaves their triangles
// and calls in `stats`. The camera stays up there, so callers must aim again.
std::vector<Vec3> Studio::PointsOnStage() {
    constexpr float kOverview = 200;
    Aim({.position = kUp * kOverview,
         .rotation = LookRotation(-kUp, kForward),
         .lens = {.farClipPlane = 2 * kOverview}});
    // Drawn first, so that any portraits exist by the time the frame is gathered without a graphics device.
    renderer.Draw();
    RenderQueue queue;
    GatherFrame(queue);

    std::vector<Vec3> points;
    stats = {};
    for (const RenderQueue::MeshItem& item : queue.Meshes()) {
        const auto& rows = item.instance.localToWorldRows;
        for (const Vertex& vertex : item.deformed.empty() ? item.mesh->vertices : item.deformed) {
            // The three rows go in as GLM's columns, and a vector on the left is dotted with each,
            // which gives the world position without a transpose.
            points.push_back(Vec4(vertex.position, 1) * glm::mat3x4(rows[0], rows[1], rows[2]));
        }
        stats.CountCall(item.mesh->TriangleCount());
    }
    return points;
}

std::vector<Bitmap> Studio::FromBothSides() {
    Screen::SetSize(glm::ivec2(options.cell));
    Aim(GameView());
    RunFor(options.seconds);
    // Measured before the floor is added, so that neither the framing nor the statistics take it
    // in.
    std::vector<Vec3> points = PointsOnStage();
    const FrameStats subject = stats;
    // These points span a box from -3 to 3. Its lowest point is -3, so the floor is not raised
    // below.
    if (points.empty())
        points = {Vec3(-kDefaultReach), Vec3(kDefaultReach), Vec3(1, 0, -1) * kDefaultReach,
                  Vec3(-1, 0, 1) * kDefaultReach};

    // What stands has its foot near its origin; what swims hangs over the floor.
    constexpr float kSunkenFoot = -0.12f;
    const float lowest = std::ranges::min(points, {}, [](Vec3 point) { return point.y; }).y;
    Atmosphere& water = Atmosphere::Current();
    // A foot at -0.05 puts the floor at 0; one at -0.5 leaves it at the atmosphere's own height.
    if (lowest > kSunkenFoot) water.floorHeight = 0;
    AddFloor(stage->GetTransform());

    std::vector<Bitmap> pictures;
    for (const Quat& direction : {GameView().rotation, FromEuler({kThreeQuarterPitch, options.yaw, 0})}) {
        View view = FrameClosely(points, direction, kCloseFieldOfView);
        // As much haze as at the game camera's distance.
        const float nearer = glm::length(options.offset) - glm::length(view.position);
        // Reckoned from a fresh `Atmosphere`, or the second view would shift the first one's fog
        // again. With an offset 20 long and a view 8 from the origin, `nearer` is 12, and the fog
        // starts and ends 12 sooner.
        water.fogStart = Atmosphere{}.fogStart - nearer;
        water.fogEnd = Atmosphere{}.fogEnd - nearer;
        // Moved out by the fog's end, so that the floor behind the subject fades before it is cut
        // off.
        view.lens.farClipPlane += water.fogEnd;
        Aim(view);
        application.Step(0);
        pictures.push_back(Shoot());
    }
    stats = subject;
    return pictures;
}

Bitmap Studio::Shoot() {
    // Done last, since framing sets the fog for each view. Starting at the game view's far plane,
    // it leaves what lies before that clear.
    if (!options.fog) Atmosphere::Current().fogStart = kFarthest;
    stats = renderer.Draw();
    return renderer.Capture();
}

}  // namespace zarv
