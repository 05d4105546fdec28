#include "driver/autoplayer/puzzler.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/player/controller/player_controller.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/core/puzzle.h"
#include "game/puzzles/pieces/puzzle_carrying.h"
#include "game/puzzles/pieces/puzzle_piece_base.h"

namespace zarv {
namespace {

/// A carried piece meets the board's trigger well before the creature reaches it.
constexpr float kAtTheBoard = 2;
constexpr float kAtThePiece = 1.5F;
/// Where it lines up to push a ball: that far behind it, on the side away from the basin, and no farther off the line.
constexpr float kBehindTheBall = 3;
constexpr float kOffTheLine = 1;
/// How far it keeps to the side while it goes round a ball, well clear of the ball's touch.
constexpr float kBesideTheBall = 4;
constexpr float kAtTheTurn = 1;

/// With no more than this share of the stomach full, it is between hunts.
constexpr int kPartsOfAStomach = 4;

/// Fresh from the base, a player goes for the piece of an open jigsaw that came out while it was away, before it hunts
/// again: the board's count shows that the next piece is out.
bool IsBetweenHunts() {
    return CapacityManager::CurrentCapacity() * kPartsOfAStomach <= CapacityManager::MaxCapacity();
}

/// Not behind a gate that is still shut, nor off the floor.
bool IsWithinReach(Vec3 place) {
    return Navigation::CalculatePath(PlayerController::GetAgentPosition(), place).status == PathStatus::Complete;
}

/// The site that a puzzle of that kind stands in: the object above the puzzle.
const PuzzleCore* PuzzleOf(Puzzles kind) {
    for (const PuzzleCore* puzzle : FindAllInScenes<PuzzleCore>()) {
        if (puzzle->PuzzleType() == kind) return puzzle;
    }
    return nullptr;
}

Transform& SiteOf(const PuzzleCore& puzzle) {
    Transform* parent = puzzle.GetTransform().Parent();
    return parent ? *parent : puzzle.GetTransform();
}

/// The chest is claimed on its own gauge.
bool IsClaimable(const PuzzleCore& puzzle) {
    return puzzle.State() == PuzzleState::Completed && puzzle.PuzzleType() != Puzzles::BreakablePuzzle;
}

}  // namespace

Deed Puzzler::UsePanel() {
    if (hands.Button("ChestQuest/Close")) {
        if (const Deed deed = Press("ChestQuest/Complete")) return deed;
        return Press("ChestQuest/Close");
    }
    if (!hands.Button("PuzzlePanel/Close")) return {};
    if (const Deed deed = Press("PuzzlePanel/Claim")) return deed;
    return Press("PuzzlePanel/Close");
}

Deed Puzzler::Pursue() {
    if (const Deed deed = Deliver()) return deed;
    if (const Deed deed = Claim()) return deed;
    if (const Deed deed = Push()) return deed;
    return Fetch();
}

Deed Puzzler::Deliver() {
    for (const TentaclePuzzleController* carrier : FindAllInScenes<TentaclePuzzleController>()) {
        const IPuzzlePiece* piece = carrier->CurrentPiece();
        if (!piece || piece->GetPuzzlePieceState() != PuzzlePieceState::Carry) continue;
        const PuzzleCore* puzzle = PuzzleOf(piece->GetPuzzleType());
        if (!puzzle) continue;
        hands.SwimToward(SiteOf(*puzzle).Position(), kAtTheBoard);
        return "carrying a puzzle piece to its board";
    }
    return {};
}

Deed Puzzler::Fetch() {
    std::vector<PuzzlePieceWithArm*> pieces;
    for (PuzzlePieceJigsaw* piece : FindAllInScenes<PuzzlePieceJigsaw>()) pieces.push_back(piece);
    for (BreakablePuzzlePiece* key : FindAllInScenes<BreakablePuzzlePiece>()) pieces.push_back(key);
    std::erase_if(
        pieces, [](const PuzzlePieceWithArm* piece) { return piece->GetPuzzlePieceState() != PuzzlePieceState::Wait; });
    // The one that it has taken on first, then the nearest.
    const Vec3 here = PlayerController::GetAgentPosition();
    std::ranges::sort(pieces, [&](const PuzzlePieceWithArm* a, const PuzzlePieceWithArm* b) {
        const bool aTaken = fetcher.IsFetching(*a);
        if (aTaken != fetcher.IsFetching(*b)) return aTaken;
        return FlatDistance(here, a->GetTransform().Position()) < FlatDistance(here, b->GetTransform().Position());
    });
    const bool betweenHunts = IsBetweenHunts();
    for (PuzzlePieceWithArm* piece : pieces) {
        const Vec3 place = piece->GetTransform().Position();
        const bool isJigsaws = dynamic_cast<const PuzzlePieceJigsaw*>(piece) != nullptr;
        if (!fetcher.Pursues(*piece, place, isJigsaws && betweenHunts ? kAcrossTheSea : kInSight)) continue;
        hands.SwimToward(place, kAtThePiece);
        return "fetching a puzzle piece";
    }
    return {};
}

// A ball rolls away from the creature that swims into it. It goes round to the ball's far side, clear of it, lines
// up with the basin and swims through the ball toward it.
Deed Puzzler::Push() {
    const PuzzleCore* puzzle = PuzzleOf(Puzzles::PhysicalPuzzle);
    if (!puzzle || puzzle->State() != PuzzleState::InProgress) return {};
    const Vec3 basin = SiteOf(*puzzle).Position();
    for (PuzzlePiecePhysical* ball : FindAllInScenes<PuzzlePiecePhysical>()) {
        const RigidBody* body = ball->GetObject().Find<RigidBody>();
        // A seated ball keeps its state, and stops.
        if (ball->GetPuzzlePieceState() != PuzzlePieceState::Wait || !body || body->IsKinematic()) continue;
        const Vec3 at = ball->GetTransform().Position();
        // Like a jigsaw's piece, a ball that is out is gone for between hunts from anywhere in the sea.
        if (!fetcher.Pursues(*ball, at, IsBetweenHunts() ? kAcrossTheSea : kInSight)) continue;
        const Vec3 toBasin = Normalized(Flat(basin - at));
        const Vec3 aside = glm::cross(kUp, toBasin);
        const Vec3 from = Flat(PlayerController::GetAgentPosition() - at);
        const float along = glm::dot(from, toBasin);
        const float across = glm::dot(from, aside);
        const float side = across < 0 ? -1.0F : 1.0F;
        const auto place = [&](float sideways, float ahead) { return at + aside * sideways + toBasin * ahead; };
        Vec3 target = basin;
        if (along > -kBehindTheBall + kAtTheTurn) {
            target = std::abs(across) < kBesideTheBall - kAtTheTurn ? place(side * kBesideTheBall, along)
                                                                    : place(side * kBesideTheBall, -kBehindTheBall);
        } else if (std::abs(across) > kOffTheLine) {
            target = place(0, -kBehindTheBall);
        }
        hands.SwimToward(Vec3(target.x, at.y, target.z), kAtTheTurn);
        return "pushing a ball into its basin";
    }
    return {};
}

bool Puzzler::HasAPrizeWaiting() {
    return std::ranges::any_of(FindAllInScenes<PuzzleCore>(), [](const PuzzleCore* puzzle) {
        return IsClaimable(*puzzle) && IsWithinReach(SiteOf(*puzzle).Position());
    });
}

// Nearby at once; from anywhere in the sea between hunts, as a piece is fetched.
Deed Puzzler::Claim() {
    const float reach = IsBetweenHunts() ? kAcrossTheSea : kNearby;
    for (const PuzzleCore* puzzle : FindAllInScenes<PuzzleCore>()) {
        if (!IsClaimable(*puzzle)) continue;
        const Transform& site = SiteOf(*puzzle);
        if (FlatDistance(PlayerController::GetAgentPosition(), site.Position()) > reach ||
            !IsWithinReach(site.Position()))
            continue;
        const std::string button = fmt::format("{}/WorldButton/Button", site.GetObject().Name());
        if (hands.Button(button)) return Press(button);
        hands.SwimToward(site.Position(), kAtThePiece);
        return "claiming a finished puzzle";
    }
    return {};
}

}  // namespace zarv
