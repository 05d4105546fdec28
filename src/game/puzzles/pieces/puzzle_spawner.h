#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/persistence/repositories/r_data_puzzle_spawner.h"
#include "game/puzzles/pieces/puzzle_piece.h"
#include "game/puzzles/pieces/puzzle_spawner_config.h"

namespace zarv {

class IBreakableQuestItem;

/// Puts one puzzle's pieces into the world one at a time, in list order, each at its own place. After a piece is
/// seated it waits the remote interval before the next, and keeps how far it got so that a restart resumes the wait.
class PuzzleSpawnerBase : public RBehaviour {
public:
    /// The wait is served in steps of this many seconds, each saved.
    static constexpr double kWaitStepSeconds = 10;

    void Describe(Fields& fields) override;
    void OnDisable() override;

    float CalculateRemainingTimer() const { return spawnInterval - elapsedTime; }
    PuzzleSpawnerState CurrentState() const { return currentSpawnerState; }
    int CurrentSpawnIndex() const { return currentSpawnIndex; }
    IPuzzlePiece* LastSpawnedPiece() const { return lastSpawnedPiece.Get(); }

protected:
    virtual void Init() { cancellationTokenSource.Renew(); }
    virtual void OnPuzzleStateChanged(Puzzles kind, PuzzleState state);
    virtual void PuzzlePieceDropped(Puzzles kind, PuzzleState state, int slotOrder);
    virtual void OnAllPiecesCollected();
    Task<> SpawnNextPieceAsync(bool delay, CancellationToken token);
    /// Nothing for an index outside the piece list.
    virtual void SpawnPiece();
    virtual void SaveData() {}
    virtual void GetData() {}

    Asset<PuzzleSpawnerConfigSO> config;
    std::vector<Ref<Transform>> spawnPositions;
    PuzzleSpawnerState currentSpawnerState{};
    int currentSpawnIndex = 0;
    float elapsedTime = 0;
    float spawnInterval = 0;
    Ref<Text> _spawnTimerText;
    Ref<IPuzzlePiece> lastSpawnedPiece;
    CancellationSource cancellationTokenSource;

private:
    Task<> ShowCountdown(double seconds, CancellationToken token);
    int PieceCount() const { return config ? config->Count() : 0; }
};

/// A spawner that keeps its progress under its puzzle's name. The storage is written more often than the key-value
/// store, so after a crash the puzzle may hold more seated pieces than the spawner knows of: it then goes on from the
/// first piece not seated, which it lays out at once, and never lays out a seated one again.
class DefaultPuzzleSpawner : public PuzzleSpawnerBase {
public:
    void Construct(RDataPuzzleSpawner& repository, RDataPuzzle& puzzles);
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Init() override;
    void SaveData() override;
    void GetData() override;
    /// Seconds between pieces, from the kind's remote record.
    virtual int ReadSpawnInterval() const = 0;
    /// The pieces that the kind's saved puzzle record holds as seated.
    virtual int ReadSeatedPieces(RDataPuzzle& puzzles) const = 0;

    Ref<RDataPuzzleSpawner> dataPuzzleSpawner;
    int seatedPieces = 0;

private:
    Task<> ReadIntervalWhenUp();
};

/// A spawner that answers cracked quest items instead of seated pieces: each crack asks for a replacement after the
/// interval, until the quest no longer needs one.
class QuestPuzzleSpawner : public PuzzleSpawnerBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool /*focused*/) override { SaveData(); }
    void OnQuit() override { SaveData(); }

protected:
    virtual void PuzzlePieceCracked(IBreakableQuestItem* item);
    /// True for a spawner of another kind than the chest's, and once it is complete.
    virtual bool IsSpawnBlocked() const;
    virtual bool IsSpawnIndexOutOfBounds() const { return false; }
    void SaveData() override;
    void GetData() override;

    Ref<RDataPuzzleSpawner> dataPuzzleSpawner;
};

class PuzzleSpawnerBottle final : public DefaultPuzzleSpawner {
    int ReadSpawnInterval() const override;
    int ReadSeatedPieces(RDataPuzzle& puzzles) const override {
        return puzzles.GetBottlePuzzleRData().droppedPieceCount;
    }
};
class PuzzleSpawnerEnergy final : public DefaultPuzzleSpawner {
    int ReadSpawnInterval() const override;
    int ReadSeatedPieces(RDataPuzzle& puzzles) const override {
        return puzzles.GetEnergyPuzzleRData().droppedPieceCount;
    }
};
class PuzzleSpawnerShell final : public DefaultPuzzleSpawner {
    int ReadSpawnInterval() const override;
    int ReadSeatedPieces(RDataPuzzle& puzzles) const override {
        return puzzles.GetShellPuzzleRData().droppedPieceCount;
    }
};
class PuzzleSpawnerTravel final : public DefaultPuzzleSpawner {
    int ReadSpawnInterval() const override;
    int ReadSeatedPieces(RDataPuzzle& puzzles) const override {
        return puzzles.GetTravelPuzzleRData().droppedPieceCount;
    }
};
class PuzzleSpawnerPhysical final : public DefaultPuzzleSpawner {
    int ReadSpawnInterval() const override;
    int ReadSeatedPieces(RDataPuzzle& puzzles) const override {
        return puzzles.GetPhysicalPuzzleRData().droppedPieceCount;
    }
};

}  // namespace zarv
