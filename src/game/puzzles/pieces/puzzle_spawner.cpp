/*
 * Lays out one puzzle's pieces in turn. Puzzle bus events for the configured kind move
 * currentSpawnIndex on and run SpawnNextPieceAsync, which serves the wait in saved steps, puts the
 * piece in the world and saves again. The index, the spawner state and elapsedTime together form
 * the saved progress, and a restart picks the wait up from them. A default spawner advances on
 * seated pieces and corrects its record against the puzzle's own, while a quest spawner advances
 * on cracked items.
 */
#include "game/puzzles/pieces/puzzle_spawner.h"

#include "game/app/bridges/puzzle_bus.h"
#include "game/app/remote/remote_manager.h"
#include "game/puzzles/core/puzzle_r_analytics.h"
#include "game/puzzles/core/puzzle_remote.h"

namespace zarv {

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kCountdownStepSeconds = 1;

// A missing remote record counts as an interval of 0, so the next piece comes without a wait.
template <class Remote>
int IntervalOf(const std::optional<Remote>& remote) {
    return remote ? remote->spawnInterval : 0;
}

}  // namespace

void PuzzleSpawnerBase::Describe(Fields& fields) {
    fields("config", config)("spawnPositions", spawnPositions)("spawnTimerText", _spawnTimerText);
}

void PuzzleSpawnerBase::OnDisable() {
    // The countdown listens to this source through its linked token. Init renews the source.
    cancellationTokenSource.Cancel();
}

void PuzzleSpawnerBase::OnPuzzleStateChanged(Puzzles kind, PuzzleState state) {
    if (!config || kind != config->puzzleType) return;
    if (state == PuzzleState::Completed) return OnAllPiecesCollected();
    if (state != PuzzleState::InProgress) return;
    // The wait applies only to a later piece that is still due. State Wait with index 2 resumes
    // the saved wait. State Spawned means the piece had already been laid out, so it is put back
    // at once, and index 0 never waits.
    const bool delay = currentSpawnerState != PuzzleSpawnerState::Spawned && currentSpawnIndex != 0;
    Run(SpawnNextPieceAsync(delay, {}));
}

void PuzzleSpawnerBase::PuzzlePieceDropped(Puzzles kind, PuzzleState /*state*/, int /*slotOrder*/) {
    if (!config || kind != config->puzzleType || currentSpawnerState == PuzzleSpawnerState::Complete) return;
    // The index names the next piece to lay out. With 5 pieces the fifth drop makes it 5, which is
    // past the list, so no further wait starts, and the change to Completed closes the spawner.
    ++currentSpawnIndex;
    if (currentSpawnIndex >= PieceCount()) return;
    // Started before the save: the task sets the state to Wait before it first suspends, so the
    // record holds the new index together with the pending wait.
    Run(SpawnNextPieceAsync(true, {}));
    SaveData();
}

void PuzzleSpawnerBase::OnAllPiecesCollected() {
    currentSpawnerState = PuzzleSpawnerState::Complete;
    SaveData();
}

Task<> PuzzleSpawnerBase::SpawnNextPieceAsync(bool delay, CancellationToken token) {
    if (delay) {
        currentSpawnerState = PuzzleSpawnerState::Wait;
        // The interval is read when the system is up; that read began first, so it has been made after this.
        co_await WaitForSystemUpAndRunning();
        // Only the unserved part is waited: an interval of 300 with 120 already elapsed leaves
        // 180, which is 18 steps. The floor of 0 covers a saved elapsed time above the current
        // interval.
        double remaining = std::max<double>(CalculateRemainingTimer(), 0);
        const CancellationSource linked = CancellationSource::Linked({cancellationTokenSource.Token(), token});
        Run(ShowCountdown(remaining, linked.Token()));
        // The wait is served in whole steps: 25 seconds left runs 15, 5, -5, which is three steps.
        // Saving after each one means a restart repeats no more than the step that was under way.
        while (remaining > 0) {
            co_await Delay(kWaitStepSeconds, Clock::Scaled, token);
            remaining -= kWaitStepSeconds;
            elapsedTime += static_cast<float>(kWaitStepSeconds);
            SaveData();
        }
    }
    // Cleared before the piece is laid out, so that the save below stores a finished wait and the
    // next piece starts its own from zero.
    elapsedTime = 0;
    SpawnPiece();
    SaveData();
}

void PuzzleSpawnerBase::SpawnPiece() {
    // Each early return in this method leaves the state untouched, so it turns to Spawned only
    // after a copy has been made.
    if (!config || currentSpawnIndex < 0 || currentSpawnIndex >= PieceCount()) return;
    const auto index = static_cast<std::size_t>(currentSpawnIndex);
    const Template piece = config->GetTemplate(currentSpawnIndex);
    // Positions match the config's piece list by index. A shorter list or an unset place skips the
    // piece.
    if (!piece || index >= spawnPositions.size() || !spawnPositions[index]) return;
    const Transform& place = *spawnPositions[index];
    Object& copy = Instantiate(piece, place.Position(), place.Rotation());
    // Inactive children are searched too, so a piece whose component sits on a hidden child is
    // still found.
    lastSpawnedPiece = copy.FindInChildren<IPuzzlePiece>(Search::IncludeInactive);
    if (lastSpawnedPiece) {
        lastSpawnedPiece->SetPuzzlePieceState(PuzzlePieceState::Wait);
        PuzzleRAnalytics::PuzzlePieceSpawned(lastSpawnedPiece->GetPuzzlePieceType(), currentSpawnIndex);
    }
    currentSpawnerState = PuzzleSpawnerState::Spawned;
}

Task<> PuzzleSpawnerBase::ShowCountdown(double seconds, CancellationToken token) {
    // A fixed end time keeps late wake-ups from adding up, as they would in a counter lowered by
    // one each second. It uses the same clock as the wait in SpawnNextPieceAsync.
    const double end = Time::Now(Clock::Scaled) + seconds;
    while (Time::Now(Clock::Scaled) < end) {
        if (_spawnTimerText) {
            const double left = std::max(end - Time::Now(Clock::Scaled), 0.0);
            // For 125.7 seconds left this gives 2 and 5, shown as 02M.05S. Minutes do not roll
            // over into hours: 3700 seconds shows as 61M.40S.
            const auto minutes = static_cast<int>(std::floor(left / kSecondsPerMinute));
            const auto secondsLeft = static_cast<int>(std::floor(std::fmod(left, kSecondsPerMinute)));
            _spawnTimerText->SetText(fmt::format("NEXT PART:\n{:02}M.{:02}S.", minutes, secondsLeft));
        }
        co_await Delay(kCountdownStepSeconds, Clock::Scaled, token);
    }
    if (_spawnTimerText) _spawnTimerText->SetText("");
}

// The order matters: GetData compares the saved index with seatedPieces, so that count has to be
// read first.
void DefaultPuzzleSpawner::Construct(RDataPuzzleSpawner& repository, RDataPuzzle& puzzles) {
    dataPuzzleSpawner = repository;
    seatedPieces = ReadSeatedPieces(puzzles);
    GetData();
    Init();
}

void DefaultPuzzleSpawner::OnEnable() {
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &DefaultPuzzleSpawner::OnPuzzleStateChanged);
    PuzzleBusSystem::OnPuzzlePieceDropped.Add(this, &DefaultPuzzleSpawner::PuzzlePieceDropped);
}

void DefaultPuzzleSpawner::OnDisable() {
    SaveData();
    PuzzleSpawnerBase::OnDisable();
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &DefaultPuzzleSpawner::OnPuzzleStateChanged);
    PuzzleBusSystem::OnPuzzlePieceDropped.Remove(this, &DefaultPuzzleSpawner::PuzzlePieceDropped);
}

void DefaultPuzzleSpawner::Init() {
    PuzzleSpawnerBase::Init();
    Run(ReadIntervalWhenUp());
}

// Until this has run, spawnInterval keeps its initial 0.
Task<> DefaultPuzzleSpawner::ReadIntervalWhenUp() {
    co_await WaitForSystemUpAndRunning();
    spawnInterval = static_cast<float>(ReadSpawnInterval());
}

void DefaultPuzzleSpawner::SaveData() {
    if (!dataPuzzleSpawner || !config) return;
    // The puzzle kind's name is the key, so two spawners of one kind would share a record.
    dataPuzzleSpawner->SetData(std::string(EnumName(config->puzzleType)),
                               {elapsedTime, currentSpawnIndex, currentSpawnerState});
}

void DefaultPuzzleSpawner::GetData() {
    if (!dataPuzzleSpawner || !config) return;
    const SpawnerDataModel saved = dataPuzzleSpawner->GetData(std::string(EnumName(config->puzzleType)));
    elapsedTime = saved.elapsedTime;
    currentSpawnIndex = saved.currentPuzzleIndex;
    currentSpawnerState = saved.currentSpawnerState;
    // With a saved index of 2 and 4 seated pieces, the index becomes 4 with nothing elapsed, and
    // Spawned makes the next InProgress event skip the wait. An index at or above the seated count
    // is kept along with its state and elapsed time.
    if (currentSpawnerState == PuzzleSpawnerState::Complete || currentSpawnIndex >= seatedPieces) return;
    currentSpawnIndex = seatedPieces;
    currentSpawnerState = PuzzleSpawnerState::Spawned;
    elapsedTime = 0;
}

void QuestPuzzleSpawner::OnEnable() {
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &QuestPuzzleSpawner::OnPuzzleStateChanged);
    PuzzleBusSystem::OnPuzzlePieceCracked.Add(this, &QuestPuzzleSpawner::PuzzlePieceCracked);
}

void QuestPuzzleSpawner::OnDisable() {
    PuzzleSpawnerBase::OnDisable();
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &QuestPuzzleSpawner::OnPuzzleStateChanged);
    PuzzleBusSystem::OnPuzzlePieceCracked.Remove(this, &QuestPuzzleSpawner::PuzzlePieceCracked);
    SaveData();
}

void QuestPuzzleSpawner::PuzzlePieceCracked(IBreakableQuestItem* /*item*/) {
    if (IsSpawnBlocked()) return;
    ++currentSpawnIndex;
    SaveData();
    // The base answer is false, so a quest spawner has no upper limit here unless a subclass sets
    // one.
    if (IsSpawnIndexOutOfBounds()) return;
    Run(SpawnNextPieceAsync(true, {}));
}

// A crack event carries no puzzle kind, so the filter has to rest on the spawner's own config.
bool QuestPuzzleSpawner::IsSpawnBlocked() const {
    return !config || config->puzzleType != Puzzles::BreakablePuzzle ||
           currentSpawnerState == PuzzleSpawnerState::Complete;
}

void QuestPuzzleSpawner::SaveData() {
    if (!dataPuzzleSpawner || !config) return;
    dataPuzzleSpawner->SetData(std::string(EnumName(config->puzzleType)),
                               {elapsedTime, currentSpawnIndex, currentSpawnerState});
}

// Takes the record as it stands, with no seated count to correct it.
void QuestPuzzleSpawner::GetData() {
    if (!dataPuzzleSpawner || !config) return;
    const SpawnerDataModel saved = dataPuzzleSpawner->GetData(std::string(EnumName(config->puzzleType)));
    elapsedTime = saved.elapsedTime;
    currentSpawnIndex = saved.currentPuzzleIndex;
    currentSpawnerState = saved.currentSpawnerState;
}

// This and the overrides below only choose the kind's remote record. ReadIntervalWhenUp calls them
// once the system is up.
int PuzzleSpawnerBottle::ReadSpawnInterval() const {
    return IntervalOf(RemoteManager::GetBottlePuzzleRemote<BottlePuzzleRemote>());
}

int PuzzleSpawnerEnergy::ReadSpawnInterval() const {
    return IntervalOf(RemoteManager::GetEnergyPuzzleRemote<EnergyPuzzleRemote>());
}

int PuzzleSpawnerShell::ReadSpawnInterval() const {
    return IntervalOf(RemoteManager::GetShellPuzzleRemote<ShellPuzzleRemote>());
}

int PuzzleSpawnerTravel::ReadSpawnInterval() const {
    return IntervalOf(RemoteManager::GetTravelPuzzleRemote<TravelPuzzleRemote>());
}

int PuzzleSpawnerPhysical::ReadSpawnInterval() const {
    return IntervalOf(RemoteManager::GetPhysicalPuzzleRemote<PhysicalPuzzleRemote>());
}

}  // namespace zarv
