#include "driver/autoplayer/puzzler.h"

#include "engine/navigation/navigation.h"
#include "game/player/controller/player_controller.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/core/puzzle.h"
#include "game/puzzles/pieces/puzzle_carrying.h"
#include "game/puzzles/pieces/puzzle_piece_base.h"

namespace zarv {
namespace {

/// Farther than this is another area's business.
constexpr float kNearby = 70;
/// A piece is fetched only when it lies in sight.
constexpr float kInSight = 30;
constexpr double kPatienceSeconds = 40;
/// A carried piece meets the board's trigger well before the creature reaches it.
constexpr float kAtTheBoard = 2;
constexpr float kAtThePiece = 1.5F;

bool IsNearby(Vec3 place) {
    return FlatDistance(PlayerController::GetAgentPosition(), place) < kNearby;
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
    for (PuzzlePieceWithArm* piece : pieces) {
        if (piece->GetPuzzlePieceState() != PuzzlePieceState::Wait) continue;
        const Ref<Component> handle = *piece;
        if (std::ranges::find(givenUp, handle) != givenUp.end()) continue;
        const Vec3 place = piece->GetTransform().Position();
        if (FlatDistance(PlayerController::GetAgentPosition(), place) > kInSight || !IsWithinReach(place)) continue;
        const double now = Time::Now(Clock::Scaled);
        if (fetching != handle) {
            fetching = handle;
            fetchingSince = now;
        } else if (now - fetchingSince > kPatienceSeconds) {
            givenUp.push_back(handle);
            continue;
        }
        hands.SwimToward(place, kAtThePiece);
        return "fetching a puzzle piece";
    }
    return {};
}

Deed Puzzler::Claim() {
    for (const PuzzleCore* puzzle : FindAllInScenes<PuzzleCore>()) {
        // The chest is claimed on its own gauge.
        if (puzzle->State() != PuzzleState::Completed || puzzle->PuzzleType() == Puzzles::BreakablePuzzle) continue;
        const Transform& site = SiteOf(*puzzle);
        if (!IsNearby(site.Position()) || !IsWithinReach(site.Position())) continue;
        const std::string button = fmt::format("{}/WorldButton/Button", site.GetObject().Name());
        if (hands.Button(button)) return Press(button);
        hands.SwimToward(site.Position(), kAtThePiece);
        return "claiming a finished puzzle";
    }
    return {};
}

}  // namespace zarv
