#include "engine/ui/world_label.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/prefetch.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui_view.h"
#include "engine/ui/viewport_projection.h"

namespace zarv {
namespace {

/// In reference units: how far labels keep from the edges of the screen and from each other.
constexpr float kEdgeRoom = 12;
constexpr float kGap = 6;
/// How far, in lengths of the screen's longer side, a label may be sent from where it stands before it rather gives
/// way: a window wider than it is tall shows more sea beside the creature, and a label may go further to it.
constexpr float kFurthestMove = 0.22f;
constexpr int kSearchRounds = 3;
constexpr int kRingRounds = 8;
constexpr int kBisections = 20;
/// How far, as a share of the size of the numbers, and at the least in points, measuring whether a rectangle touches a
/// circle may round: four times what single floats can lose in the few steps that it takes.
constexpr double kTouchRounding = 1e-6;
constexpr double kTouchRoundingFloor = 1e-4;
/// The ranks by which labels choose their places: every importance, those that cannot move first.
constexpr int kRanks = 8;
/// How many labels, or blocks of the HUD, ahead of the one being looked at are asked for from memory: the furthest
/// for the thing itself, the nearer for what hangs from it, once it has come.
constexpr std::size_t kFetchAhead = 4;
constexpr std::size_t kFetchBelowAhead = 2;

/// What every frame reads of an enabled label before it knows whether the label is seen, all in a row, so that one
/// off the screen is passed over with a look at its canvas and not at the label itself.
struct LabelSlot {
    WorldLabel* label = nullptr;
    Ref<WorldCanvas> canvas;
    /// Where it comes among the ranks by which labels choose their places; kept as its importance changes.
    int rank = 0;
    /// Unplaced, not nudged and not giving way, as the last frame left it: what a label that is not on the screen
    /// would be set to again.
    bool rested = false;
    /// The side of the view beyond which it last lay, looked at first.
    std::uint8_t outside = 0;
    /// It has room at its pivot that stays drawn, which the labels of the sites keep off.
    bool pivoted = false;
};

/// In the order in which they were enabled.
Static<std::vector<LabelSlot>> enabledLabels;
/// A label and where its slot was in the enabled ones when this frame's arranging began.
struct Arranged {
    std::size_t at = 0;
    WorldLabel* label = nullptr;
};
/// The labels in the order of their arranging, kept from frame to frame: it is counted again only once a label has
/// come, gone or changed its rank.
struct ArrangingOrder {
    std::vector<Arranged> labels;
    bool stale = true;
};
Static<ArrangingOrder> arrangingOrder;
Static<std::vector<KeepClear*>> enabledClearings;
Static<std::vector<LabelKeepOut*>> enabledKeepOuts;

struct Circle {
    Vec2 center;
    float radius = 0;
};

/// A ring on the screen, and the most important labels that keep out of it.
struct Ring : Circle {
    LabelImportance keptOffBy = LabelImportance::Caught;
};

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

Rect Union(const std::optional<Rect>& first, const Rect& second) {
    return first ? Rect{glm::min(first->min, second.min), glm::max(first->max, second.max)} : second;
}

bool Touches(const Rect& rect, const Circle& circle) {
    const Vec2 nearest = glm::clamp(circle.center, rect.min, rect.max);
    return glm::distance(nearest, circle.center) < circle.radius;
}

/// The canvas's shown images and texts, in its own space; empty when nothing shows.
std::optional<Rect> ShownExtent(const Canvas& canvas) {
    std::optional<Rect> extent;
    WalkCanvas(canvas, [&](const CanvasNode& node, const Presentation& presentation) {
        const Image* image = node.image;
        const Text* text = node.text;
        const bool shows = (image && image->Enabled() && image->Alpha() > 0) ||
                           (text && text->Enabled() && text->Alpha() > 0 && !text->GetText().empty());
        if (!shows) return;
        Rect bounds = BoundsAfter(presentation.toCanvasAtRest, RectOf(node).LocalRect());
        if (presentation.clip) bounds = bounds.Intersection(*presentation.clip);
        if (!bounds.Empty()) extent = Union(extent, bounds);
    });
    return extent;
}

/// In screen points, as if it were not nudged; empty when any corner is behind the camera.
std::optional<Rect> Project(const Rect& extent, const Mat4& placement, const ViewportProjection& projection) {
    std::optional<Rect> bounds;
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 seen = projection.ToViewport(placement * Vec4(extent.At(share), 0, 1));
        if (seen.z <= 0) return std::nullopt;
        const Vec2 point = Vec2(seen) * Vec2(Screen::Size());
        bounds = Union(bounds, Rect{point, point});
    }
    return bounds;
}

/// Places told apart by their bits, for two with the same bits lead the search alike. It keeps its room, and empties
/// at once: a search asks it of some dozens of places, in every frame.
class PlaceSet {
public:
    void Clear() {
        count = 0;
        if (++generation != 0) return;
        // Once in four thousand million searches the marks come round again.
        for (Slot& slot : slots) slot.generation = 0;
        generation = 1;
    }

    /// False where the place was in it already.
    bool Insert(const Rect& rect) {
        if ((count + 1) * 2 > slots.size()) Grow();
        const Bits bits = BitsOf(rect);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = Hash(bits) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.generation != generation) {
                slot = {bits, generation};
                ++count;
                return true;
            }
            if (slot.bits == bits) return false;
        }
    }

private:
    using Bits = std::array<std::uint32_t, 4>;
    struct Slot {
        Bits bits{};
        std::uint32_t generation = 0;
    };

    static Bits BitsOf(const Rect& rect) {
        return {std::bit_cast<std::uint32_t>(rect.min.x), std::bit_cast<std::uint32_t>(rect.min.y),
                std::bit_cast<std::uint32_t>(rect.max.x), std::bit_cast<std::uint32_t>(rect.max.y)};
    }
    static std::size_t Hash(const Bits& bits) {
        constexpr std::size_t kMix = 0x9E3779B97F4A7C15ULL;
        std::size_t hash = 0;
        for (const std::uint32_t word : bits) hash = (hash ^ word) * kMix;
        return hash ^ (hash >> 29);
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max<std::size_t>(64, slots.size() * 2)));
        const std::uint32_t live = generation;
        count = 0;
        for (const Slot& slot : old) {
            if (slot.generation != live) continue;
            const std::size_t mask = slots.size() - 1;
            std::size_t at = Hash(slot.bits) & mask;
            while (slots[at].generation == live) at = (at + 1) & mask;
            slots[at] = slot;
            ++count;
        }
    }

    std::vector<Slot> slots;
    std::uint32_t generation = 1;
    std::size_t count = 0;
};

/// What the labels must keep off in this frame. Its room is kept from frame to frame.
struct Crowd {
    /// The HUD's blocks, the rooms at the pivots of the arrows on the ring, then the labels placed so far.
    std::vector<Rect> taken;
    std::size_t hudBlocks = 0;
    std::size_t pivotRooms = 0;
    std::vector<Ring> rings;
    Rect free;
    float gap = 0;
    float furthest = 0;

    /// Whether the label being placed keeps out of the rings, and how much it matters.
    bool ringed = true;
    bool keepsPivots = true;
    LabelImportance importance = LabelImportance::Rest;
    /// The places that the last search tried, round by round, kept for a search again from the same anchor: what a
    /// round settles does not hang on what is clear, only on where the last round's places overlap what is taken.
    mutable std::array<std::vector<Rect>, kSearchRounds> rounds;
    mutable int roundsKept = 0;
    /// Every place that the search has come to so far, before and after settling: the sides of the labels in the way
    /// lead many ways to one place, and a place tried once cannot be the answer of a later round, nor lead anywhere
    /// new.
    mutable PlaceSet reached;
    mutable PlaceSet settled;

    /// Empties it for a new frame, keeping its room.
    void Clear() {
        taken.clear();
        hudBlocks = 0;
        pivotRooms = 0;
        rings.clear();
    }

    bool KeepsOutOf(const Ring& ring) const { return ringed && importance <= ring.keptOffBy; }

    bool IsClearOfHud(const Rect& rect) const {
        return std::none_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(hudBlocks),
                            [&](const Rect& block) { return Overlaps(rect, block); });
    }

    /// The rooms at the pivots are kept only by the labels that keep out of the ring and may move: those on it lay
    /// themselves out, and one that stays where it stands is drawn beside a medal rather than not at all.
    bool IsClear(const Rect& rect) const {
        const auto pivots = taken.begin() + static_cast<std::ptrdiff_t>(hudBlocks);
        const auto placed = pivots + static_cast<std::ptrdiff_t>(pivotRooms);
        const auto overlaps = [&](const Rect& other) { return Overlaps(rect, other); };
        return std::none_of(taken.begin(), pivots, overlaps) &&
               (!keepsPivots || std::none_of(pivots, placed, overlaps)) &&
               std::none_of(placed, taken.end(), overlaps) &&
               std::ranges::none_of(rings, [&](const Ring& ring) { return KeepsOutOf(ring) && Touches(rect, ring); });
    }

    /// Out of the rings and within the free part of the screen. Rings that overlap, such as the body's and a claw's,
    /// push it by turns: out of one may be back into the one before, so it is pushed round after round till none
    /// holds it.
    Rect Settled(Rect rect) const {
        for (int round = 0; round < kRingRounds; ++round) {
            bool pushed = false;
            for (const Ring& ring : rings) {
                if (!KeepsOutOf(ring) || !Touches(rect, ring)) continue;
                rect = PushOutOfCircle(rect, ring.center, ring.radius);
                pushed = true;
            }
            if (!pushed) break;
        }
        return KeepWithin(rect, free);
    }

    /// The nearest place to the anchor that is clear, trying the sides of whatever is in the way.
    std::optional<Rect> FindPlace(const Rect& anchor) const {
        std::vector<Rect>& first = rounds.front();
        first.assign(1, Settled(anchor));
        roundsKept = 1;
        reached.Clear();
        settled.Clear();
        settled.Insert(first.front());
        // Out of the rings that hold it, the rings push it along the line from their centres, which is down or up
        // under a creature seen from above; beside them, to the left and to the right, there may be room instead.
        std::optional<Rect> holding;
        for (const Ring& ring : rings) {
            if (KeepsOutOf(ring) && Touches(anchor, ring)) {
                holding = Union(holding, Grown(Rect{ring.center, ring.center}, ring.radius));
            }
        }
        if (holding) {
            for (const float by : {holding->min.x - gap - anchor.max.x, holding->max.x + gap - anchor.min.x}) {
                first.push_back(Settled(Moved(anchor, Vec2(by, 0))));
            }
        }
        for (int round = 0;; ++round) {
            const std::vector<Rect>& tried = rounds[static_cast<std::size_t>(round)];
            // The places of a round after the last would never be looked at.
            if (const std::optional<Rect> best = NearestClear(tried, anchor); best || round + 1 == kSearchRounds) {
                return best;
            }
            std::vector<Rect>& next = rounds[static_cast<std::size_t>(round) + 1];
            next.clear();
            for (const Rect& rect : tried) {
                for (const Rect& other : taken) {
                    if (!Overlaps(rect, other)) continue;
                    // Settling only moves a rectangle; its size is not compared after the move, for the corners
                    // round apart by a hair, which would lose ways in some frames and blink the label out.
                    for (const Vec2& by :
                         {Vec2(0, other.max.y + gap - rect.min.y), Vec2(0, other.min.y - gap - rect.max.y),
                          Vec2(other.max.x + gap - rect.min.x, 0), Vec2(other.min.x - gap - rect.max.x, 0)}) {
                        const Rect moved = Moved(rect, by);
                        if (!reached.Insert(moved)) continue;
                        const Rect place = Settled(moved);
                        if (settled.Insert(place)) next.push_back(place);
                    }
                }
            }
            if (next.empty()) return std::nullopt;
            roundsKept = round + 2;
        }
    }

    /// The last search again, from the same anchor among the same taken places and rings, once what counts as clear
    /// has changed: it comes round by round to the same places, so those are looked at again without settling any.
    std::optional<Rect> FindPlaceAgain(const Rect& anchor) const {
        for (int round = 0; round < roundsKept; ++round) {
            if (std::optional<Rect> best = NearestClear(rounds[static_cast<std::size_t>(round)], anchor)) return best;
        }
        return std::nullopt;
    }

    /// Of one round's places, the nearest to the anchor that is clear and not too far; the first of equals.
    std::optional<Rect> NearestClear(const std::vector<Rect>& places, const Rect& anchor) const {
        std::optional<Rect> best;
        float bestDistance = 0;
        // Only a place nearer than the best so far is looked at for whether it is clear, the dearest question.
        for (const Rect& rect : places) {
            const float distance = glm::distance(rect.Center(), anchor.Center());
            if (distance <= furthest && (!best || distance < bestDistance) && IsClear(rect)) {
                best = rect;
                bestDistance = distance;
            }
        }
        return best;
    }
};

Static<Crowd> keptCrowd;

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The least moves along `away` that take the rectangle `reaches[0]` and `reaches[1]` or further from the point, the
/// nearer first, worked out exactly: the distance to a rectangle slid along a line is convex in the slide, so the moves
/// that stay nearer are one span from nought, and on each stretch between the places where a side passes the point its
/// square is a quadratic. Infinite where no move reaches so far; nought where the rectangle is that far already.
std::array<double, 2> FirstMovesReaching(const Rect& rect, Vec2 away, Vec2 point, std::array<double, 2> reaches) {
    // Where each side of the rectangle stands from the point, per axis, before the move.
    const std::array<double, 2> lows{double(rect.min.x) - point.x, double(rect.min.y) - point.y};
    const std::array<double, 2> highs{double(rect.max.x) - point.x, double(rect.max.y) - point.y};
    const std::array<double, 2> along{away.x, away.y};
    std::array<double, 5> breaks{};
    std::size_t count = 0;
    for (std::size_t axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) continue;
        for (const double side : {lows[axis], highs[axis]}) {
            if (const double at = -side / along[axis]; at > 0) breaks[count++] = at;
        }
    }
    std::sort(breaks.begin(), breaks.begin() + static_cast<std::ptrdiff_t>(count));
    constexpr double kNever = std::numeric_limits<double>::infinity();
    breaks[count++] = kNever;
    std::array<double, 2> moves{kNever, kNever};
    std::size_t found = 0;
    for (; found < 2 && reaches[found] <= 0; ++found) moves[found] = 0;
    double start = 0;
    for (std::size_t piece = 0; piece < count && found < 2; ++piece) {
        const double end = breaks[piece];
        const double inside = std::isinf(end) ? start + 1 : (start + end) / 2;
        // On this stretch the gap on each axis is a side's offset plus the move, or nought where the point lies
        // between the sides.
        double square = 0;
        double cross = 0;
        double constant = 0;
        for (std::size_t axis = 0; axis < 2; ++axis) {
            const double low = lows[axis] + along[axis] * inside;
            const double high = highs[axis] + along[axis] * inside;
            const double offset = low > 0 ? lows[axis] : high < 0 ? highs[axis] : 0;
            const double rate = low > 0 || high < 0 ? along[axis] : 0;
            square += rate * rate;
            cross += offset * rate;
            constant += offset * offset;
        }
        const double atStart = (square * start + 2 * cross) * start + constant;
        for (; found < 2; ++found) {
            const double goal = reaches[found] * reaches[found];
            if (atStart >= goal) {
                moves[found] = start;
                continue;
            }
            if (square <= 0) break;
            const double root =
                (-cross + std::sqrt(std::max(0.0, cross * cross - square * (constant - goal)))) / square;
            if (root > end) break;
            moves[found] = std::max(root, start);
        }
        start = end;
    }
    return moves;
}

}  // namespace

bool Overlaps(const Rect& first, const Rect& second) {
    return first.min.x < second.max.x && second.min.x < first.max.x && first.min.y < second.max.y &&
           second.min.y < first.max.y;
}

Rect PushOutOfCircle(const Rect& rect, Vec2 center, float radius) {
    if (!Touches(rect, {center, radius})) return rect;
    Vec2 away = rect.Center() - center;
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : Vec2(0, 1);
    float near = 0;
    float far = radius + glm::length(rect.Size()) / 2;
    // The halving is kept step for step, so that the rectangle lands to the bit where it always has; only the steps
    // far enough from the edge of the circle that rounding cannot turn them are answered without measuring.
    const Vec2 largest = glm::max(glm::abs(rect.min), glm::abs(rect.max)) + glm::abs(center);
    const double scale = std::max(largest.x, largest.y);
    const double margin = kTouchRounding * (scale + far + radius) + kTouchRoundingFloor;
    const auto [touchesBelow, clearFrom] = FirstMovesReaching(rect, away, center, {radius - margin, radius + margin});
    // Till a halving first lands near the edge, each is answered by a choice that needs no jump; from there on the
    // interval stays near it, and each halving is measured unless rounding cannot turn it.
    int step = 0;
    for (; step < kBisections; ++step) {
        const float middle = (near + far) / 2;
        if (middle >= touchesBelow && middle < clearFrom) break;
        const bool touches = middle < touchesBelow;
        near = touches ? middle : near;
        far = touches ? far : middle;
    }
    for (; step < kBisections; ++step) {
        const float middle = (near + far) / 2;
        const bool touches =
            middle < touchesBelow || (middle < clearFrom && Touches(Moved(rect, away * middle), {center, radius}));
        (touches ? near : far) = middle;
    }
    return Moved(rect, away * far);
}

Rect KeepWithin(const Rect& rect, const Rect& bounds) {
    Vec2 by{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.Size()[axis] > bounds.Size()[axis]) {
            by[axis] = bounds.Center()[axis] - rect.Center()[axis];
        } else if (rect.min[axis] < bounds.min[axis]) {
            by[axis] = bounds.min[axis] - rect.min[axis];
        } else if (rect.max[axis] > bounds.max[axis]) {
            by[axis] = bounds.max[axis] - rect.max[axis];
        }
    }
    return Moved(rect, by);
}

void WorldLabel::Describe(Fields& fields) {
    fields("importance", importance)("moves", moves)("keepsOutOfRing", keepsOutOfRing)("pivotRoom", pivotRoom);
    fields("glideSpeed", glideSpeed)("companions", companions);
}

void WorldLabel::OnCreate() {
    canvas = &Require<WorldCanvas>();
}

int WorldLabel::Rank() const {
    return kRanks - 1 - (static_cast<int>(importance) * 2 + (moves ? 0 : 1));
}

void WorldLabel::SetImportance(LabelImportance value) {
    if (importance == value) return;
    importance = value;
    for (LabelSlot& slot : *enabledLabels) {
        if (slot.label == this) slot.rank = Rank();
    }
    arrangingOrder->stale = true;
}

void WorldLabel::OnEnable() {
    enabledLabels->push_back({.label = this, .canvas = canvas, .rank = Rank(), .pivoted = pivotRoom != Vec2(0)});
    arrangingOrder->stale = true;
    wasPlaced = false;
}

void WorldLabel::OnDisable() {
    std::erase_if(*enabledLabels, [this](const LabelSlot& slot) { return slot.label == this; });
    arrangingOrder->stale = true;
    if (canvas) canvas->SetNudge(Vec2(0));
    GiveWay(false);
    placed = {};
}

void WorldLabel::GiveWay(bool yielded, bool pivotShown) {
    if (!canvas) return;
    if (canvas->Yielded() != yielded) canvas->SetYielded(yielded);
    const bool shown = !yielded || pivotShown;
    if (companionsShown == shown) return;
    companionsShown = shown;
    for (const Ref<Drawable>& companion : companions) {
        if (companion) companion->SetEnabled(shown);
    }
}

void WorldLabel::ArrangeAll() {
    if (enabledLabels->empty()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const View view = camera->GetView();
    const Frustum frustum = view.GetFrustum();
    const ViewportProjection projection(view);
    const float unit = Screen::Scale();

    Crowd& crowd = *keptCrowd;
    crowd.Clear();
    crowd.gap = kGap * unit;
    crowd.furthest = kFurthestMove * static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    crowd.free = Grown(Rect{{}, Screen::Size()}, -kEdgeRoom * unit);
    std::vector<LabelSlot>& slots = *enabledLabels;
    const Rect screen{{}, Screen::Size()};
    // The HUD's blocks and the rings are gathered only once a label on the screen needs them, so that a frame with
    // none on it spends nothing on them.
    bool crowdGathered = false;
    const auto gatherCrowd = [&] {
        if (std::exchange(crowdGathered, true)) return;
        KeepClear::AddAll(crowd.taken);
        for (Rect& rect : crowd.taken) rect = Grown(rect, crowd.gap / 2);
        crowd.hudBlocks = crowd.taken.size();
        // What stands at an arrow's pivot, its medal, is drawn whatever the labels do: a button that came down over
        // it would hide the way, so the medals clear of the HUD are taken before any label chooses its place.
        for (const LabelSlot& slot : slots) {
            if (!slot.pivoted || !slot.canvas->IsActiveAndEnabled()) continue;
            const Vec2 half = slot.label->pivotRoom / 2.f;
            const std::optional<Rect> room = Project({-half, half}, slot.canvas->PlacementAtAnchor(view), projection);
            if (room && Overlaps(*room, screen) && crowd.IsClearOfHud(*room)) crowd.taken.push_back(*room);
        }
        crowd.pivotRooms = crowd.taken.size() - crowd.hudBlocks;
        for (const LabelKeepOut* keepOut : *enabledKeepOuts) {
            const Vec3 center = keepOut->GetTransform().Position();
            const Vec3 seen = projection.ToViewport(center);
            const Vec3 edge = projection.ToViewport(center + view.Right() * keepOut->Radius() *
                                                                 keepOut->GetTransform().WorldScale().x);
            if (seen.z <= 0) continue;
            const Vec2 size = Screen::Size();
            Ring ring;
            ring.center = Vec2(seen) * size;
            ring.radius = glm::distance(Vec2(seen) * size, Vec2(edge) * size);
            ring.keptOffBy = keepOut->KeptOffBy();
            crowd.rings.push_back(ring);
        }
    };

    // Among equals, those that cannot move choose first, and then those enabled first. There are only eight ranks, so
    // the labels are counted into them, which keeps the order of equals. The order is held aside for the frame: a
    // label that comes or goes meanwhile marks it to be counted again.
    ArrangingOrder& order = *arrangingOrder;
    std::vector<Arranged> labels = std::exchange(order.labels, {});
    if (std::exchange(order.stale, false) || labels.size() != slots.size()) {
        std::array<std::size_t, kRanks + 1> starts{};
        for (const LabelSlot& slot : slots) ++starts[slot.rank + 1];
        for (int at = 0; at < kRanks; ++at) starts[at + 1] += starts[at];
        labels.resize(slots.size());
        for (std::size_t at = 0; at < slots.size(); ++at) labels[starts[slots[at].rank]++] = {at, slots[at].label};
    }
    const float seconds = Time::Delta(Clock::Unscaled);
    // Most labels are off the screen, and the look at each waits on its canvas, the canvas's rectangle and its
    // transform, each elsewhere in memory: the canvases a few labels on are asked for, and what hangs from those a
    // little nearer.
    const auto canvasAhead = [&](std::size_t place) -> const WorldCanvas* {
        if (place >= labels.size() || labels[place].at >= slots.size()) return nullptr;
        return slots[labels[place].at].canvas.Get();
    };
    const auto fetchCanvas = [&](std::size_t place) {
        if (const WorldCanvas* ahead = canvasAhead(place)) __builtin_prefetch(ahead);
    };
    const auto fetchBelow = [&](std::size_t place) {
        const WorldCanvas* ahead = canvasAhead(place);
        if (!ahead) return;
        if (const RectTransform* rect = ahead->KeptRect()) FetchWhole(*rect);
        FetchWhole(ahead->GetTransform());
    };
    for (std::size_t place = 0; place < kFetchAhead; ++place) fetchCanvas(place);
    for (std::size_t place = 0; place < kFetchBelowAhead; ++place) fetchBelow(place);
    for (std::size_t place = 0; place < labels.size(); ++place) {
        fetchCanvas(place + kFetchAhead);
        fetchBelow(place + kFetchBelowAhead);
        const Arranged& arranged = labels[place];
        // The slots are read by their place, which stays unless a label comes or goes in the middle of the frame.
        LabelSlot* kept =
            arranged.at < slots.size() && slots[arranged.at].label == arranged.label ? &slots[arranged.at] : nullptr;
        if (!kept) {
            const auto found = std::ranges::find(slots, arranged.label, &LabelSlot::label);
            if (found == slots.end()) continue;
            kept = &*found;
        }
        LabelSlot& slot = *kept;
        WorldCanvas& canvas = *slot.canvas;
        const bool seen = canvas.IsActiveAndEnabled() && [&] {
            const BoundingSphere bounds = canvas.Bounds();
            return frustum.Touches(bounds.center, bounds.radius, slot.outside);
        }();
        // One that the last frame left as this one would leave it, off the screen, is not read at all.
        if (!seen && slot.rested) continue;
        WorldLabel* label = slot.label;
        std::optional<Rect> extent = seen ? ShownExtent(canvas) : std::nullopt;
        if (extent && label->pivotRoom != Vec2(0))
            extent = Union(extent, Rect{-label->pivotRoom / 2.f, label->pivotRoom / 2.f});
        const std::optional<Rect> anchor =
            extent ? Project(*extent, canvas.PlacementAtAnchor(view), projection) : std::nullopt;
        if (!anchor || !Overlaps(*anchor, screen)) {
            if (!std::exchange(slot.rested, true)) {
                label->GiveWay(false);
                canvas.SetNudge(Vec2(0));
                label->placed = {};
                label->wasPlaced = false;
            }
            continue;
        }
        slot.rested = false;

        gatherCrowd();
        crowd.ringed = label->keepsOutOfRing;
        crowd.keepsPivots = label->keepsOutOfRing && label->moves;
        crowd.importance = label->importance;
        std::optional<Rect> target;
        const bool held = label->wasPlaced && TouchRouter::IsHeld(canvas.GetTransform());
        if (held) {
            target = label->placed;
        } else if (!canvas.IsReadable(view)) {
            // Too far away to be read, however much it grows: it gives way.
        } else if (!label->moves) {
            // A sign that stays where it stands shows whole or not at all.
            if (crowd.IsClear(*anchor) && Encloses(screen, *anchor)) target = *anchor;
        } else {
            target = crowd.FindPlace(*anchor);
            // A label too large to find room clear of the medals near it, as a site's sign, lies over them rather
            // than give way.
            if (!target && crowd.keepsPivots && crowd.pivotRooms > 0) {
                crowd.keepsPivots = false;
                target = crowd.FindPlaceAgain(*anchor);
            }
        }
        if (!target) {
            label->placed = {};
            label->wasPlaced = false;
            // What stands at its pivot is still drawn, unless the HUD is there: it would lie under it.
            const Rect room{-label->pivotRoom / 2.f, label->pivotRoom / 2.f};
            std::optional<Rect> kept =
                room.Empty() ? std::nullopt : Project(room, canvas.PlacementAtAnchor(view), projection);
            if (kept && !crowd.IsClearOfHud(*kept)) kept.reset();
            label->GiveWay(true, kept.has_value());
            if (kept) crowd.taken.push_back(*kept);
            continue;
        }
        label->GiveWay(false);

        // It glides to a new place only along a clear way; where the way is blocked, it jumps.
        const Vec2 wanted = target->Center() - anchor->Center();
        const Vec2 glide = std::min(1.f, label->glideSpeed * seconds) * (wanted - canvas.Nudge());
        const bool glides = label->wasPlaced && !held && crowd.IsClear(Moved(*anchor, canvas.Nudge() + glide));
        Vec2 nudge = glides ? canvas.Nudge() + glide : wanted;
        // A glide trails its place while the view pans, by as much as the pan is fast: it never trails out of the
        // free part of the screen, where the edge would cut it.
        if (glides && label->moves) {
            const Rect drawn = Moved(*anchor, nudge);
            nudge += KeepWithin(drawn, crowd.free).Center() - drawn.Center();
        }
        canvas.SetNudge(nudge);
        label->placed = Moved(*anchor, nudge);
        label->wasPlaced = true;
        crowd.taken.push_back(Grown(Union(label->placed, *target), crowd.gap / 2));
    }
    arrangingOrder->labels = std::move(labels);
}

void KeepClear::OnEnable() {
    enabledClearings->push_back(this);
}

void KeepClear::OnDisable() {
    std::erase(*enabledClearings, this);
}

void KeepClear::FindWayUp() const {
    wayUp.clear();
    const Canvas* canvas = nullptr;
    rect = Find<RectTransform>();
    const Transform* at = &GetTransform();
    for (;; at = at->Parent()) {
        const Step step{at->Find<UiView>(), at->Find<CanvasGroup>()};
        if (step.view || step.group) wayUp.push_back(step);
        canvas = at->Find<Canvas>();
        if (canvas || !at->Parent()) break;
    }
    onScreenCanvas = canvas && !canvas->IsInWorld();
    top = *at;
    topShape = at->ShapeRevision();
}

Rect KeepClear::OnScreen() const {
    if (!top || top->ShapeRevision() != topShape) FindWayUp();
    // A block of a canvas in the world, or of none, or one that something hides on the way up to its canvas, leaves
    // nothing to keep clear.
    if (!onScreenCanvas) return {};
    for (const Step& step : wayUp) {
        if ((step.view && !step.view->IsShown()) || (step.group && step.group->Alpha() <= 0)) return {};
    }
    return BoundsAfter(GetTransform().WorldMatrix(), (rect ? *rect : RectTransform::Of(*this)).LocalRect());
}

std::vector<Rect> KeepClear::All() {
    std::vector<Rect> rects;
    AddAll(rects);
    return rects;
}

void KeepClear::AddAll(std::vector<Rect>& rects) {
    // Each block waits on itself, then on its steps, its rectangle and its transform, then on the views and groups of
    // its steps, all elsewhere in memory: each is asked for a little before it is read, as the labels are.
    const std::vector<KeepClear*>& clearings = *enabledClearings;
    const auto fetchBelow = [&](std::size_t place) {
        if (place >= clearings.size()) return;
        const KeepClear& ahead = *clearings[place];
        __builtin_prefetch(ahead.wayUp.data());
        if (ahead.rect) __builtin_prefetch(ahead.rect);
        FetchWhole(ahead.GetTransform());
    };
    const auto fetchSteps = [&](std::size_t place) {
        if (place >= clearings.size()) return;
        for (const Step& step : clearings[place]->wayUp) {
            if (step.view) __builtin_prefetch(step.view);
            if (step.group) __builtin_prefetch(step.group);
        }
    };
    for (std::size_t place = 0; place < kFetchAhead; ++place) FetchAhead(std::span(clearings), place);
    for (std::size_t place = 0; place < kFetchBelowAhead; ++place) fetchBelow(place);
    fetchSteps(0);
    for (std::size_t place = 0; place < clearings.size(); ++place) {
        FetchAhead(std::span(clearings), place + kFetchAhead);
        fetchBelow(place + kFetchBelowAhead);
        fetchSteps(place + 1);
        const KeepClear* clearing = clearings[place];
        const Rect rect = clearing->OnScreen();
        if (!rect.Empty()) rects.push_back(rect);
    }
}

void LabelKeepOut::OnEnable() {
    enabledKeepOuts->push_back(this);
}

void LabelKeepOut::OnDisable() {
    std::erase(*enabledKeepOuts, this);
}

}  // namespace zarv
