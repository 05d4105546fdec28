/*
 * Refills a spawner from one saved due time and one saved count. CalculateNextUnitTimer turns the
 * clock time gone since the due moment into gained members; it runs at injection, at each start,
 * after each loss and when the countdown reaches zero. StartActivity then launches one
 * SpawnRoutine for each member allowed, and each routine checks again whether one is still
 * lacking. Construct has to come before a start or a loss, since both read the saved data.
 */
#include "game/enemies/spawning/statics/spawner_timer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "game/app/services/time_formatter.h"

namespace zarv {

namespace {

constexpr int kFramesPerRefresh = 5;
/// Each tag keeps one clock.
constexpr int kClockIndex = 0;

/// Seconds to the next due moment, `elapsed` seconds after the saved one.
float Remaining(double elapsed, int delay) {
    if (delay <= 0) return 0;
    const auto remainder = static_cast<float>(std::abs(std::fmod(elapsed, static_cast<double>(delay))));
    // With a delay of 60, 130 seconds past the due moment leave a remainder of 10 and so 50 to
    // wait; 20 seconds before it, the remainder is itself the wait.
    return elapsed > 0 ? static_cast<float>(delay) - remainder : remainder;
}

}  // namespace

void SpawnerTimer::Describe(Fields& fields) {
    SpawnerStaticBase::Describe(fields);
    fields("SPAWNER_TAG", SPAWNER_TAG)("respawnDelayInSeconds", respawnDelayInSeconds)("timeText", timeText);
}

void SpawnerTimer::Construct(RDataSpawnerTimer& data) {
    FindSpawnerActivity();
    rDataSpawnerTimer = data;
    CalculateNextUnitTimer();
    injected = true;
}

void SpawnerTimer::OnCreate() {
    SpawnerStaticBase::OnCreate();
    ShowSign(timeText.Get(), false);
    OrderCopies(maxCount);
    addressableSceneObject->Register();
}

std::optional<double> SpawnerTimer::SecondsSinceDue() const {
    const std::optional<DateTime> due = DateTime::TryParse(rDataSpawnerTimer->GetSpawnerTime(kClockIndex, SPAWNER_TAG));
    if (!due) return std::nullopt;
    return (DateTime::Now() - *due).TotalSeconds();
}

void SpawnerTimer::SaveDueTime(const std::string& text) const {
    rDataSpawnerTimer->SetSpawnerTime(kClockIndex, text, SPAWNER_TAG);
}

void SpawnerTimer::CalculateNextUnitTimer() {
    const std::string text = rDataSpawnerTimer->GetSpawnerTime(kClockIndex, SPAWNER_TAG);
    spawnableCount = rDataSpawnerTimer->GetSpawnerAliveCount(SPAWNER_TAG);
    const std::optional<double> elapsed = SecondsSinceDue();
    if (!elapsed) {
        // Never short, or a time that no longer reads: the spawner is full again.
        spawnableCount = maxCount;
        if (!text.empty()) SaveDueTime("");
        rDataSpawnerTimer->SetSpawnerAliveCount(maxCount, SPAWNER_TAG);
        return;
    }
    int gained = 0;
    if (*elapsed > 0) {
        // Rounded up because the due moment itself brings a member, and each full delay after it
        // another: 130 seconds late at a delay of 60 gives 2.17, so 3, for the moments at 0, 60
        // and 120.
        const auto quotient = static_cast<float>(*elapsed / respawnDelayInSeconds);
        gained = std::isfinite(quotient) ? static_cast<int>(std::min<double>(std::ceil(quotient), INT_MAX)) : INT_MIN;
    }
    spawnableCount =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{spawnableCount} + gained, 0, std::max(maxCount, 0)));
    if (spawnableCount < maxCount) {
        nextUnitRemainingTimer = Remaining(*elapsed, respawnDelayInSeconds);
        // Moving the due time ahead spends the gained periods: a second call right after this one
        // finds it in the future and gains nothing.
        SaveDueTime(DateTime::Now().AddSeconds(nextUnitRemainingTimer).ToString());
    } else {
        SaveDueTime("");
    }
    rDataSpawnerTimer->SetSpawnerAliveCount(spawnableCount, SPAWNER_TAG);
}

float SpawnerTimer::GetRespawnTime() const {
    if (!rDataSpawnerTimer) return 0;
    const std::optional<double> elapsed = SecondsSinceDue();
    return elapsed ? Remaining(*elapsed, respawnDelayInSeconds) : 0;
}

bool SpawnerTimer::IsTimerActive() const {
    return rDataSpawnerTimer && rDataSpawnerTimer->GetSpawnerAliveCount(SPAWNER_TAG) < maxCount;
}

void SpawnerTimer::OnUpdate() {
    SpawnerStaticBase::OnUpdate();
    if (!injected) return;
    CheckRespawn();
    ShowSign(timeText.Get(), ActiveEnemyCount() < maxCount);
}

void SpawnerTimer::CheckRespawn() {
    if (spawnableCount < maxCount) {
        nextUnitRemainingTimer -= Time::Delta();
        if (nextUnitRemainingTimer <= 0) {
            // The frame countdown only prompts this; the clock decides. If the countdown ran
            // ahead, the due moment is still to come, nothing is gained, and the timer is set to
            // the seconds really left.
            CalculateNextUnitTimer();
            StartActivity();
        }
    }
    if (timeText && Time::FrameCount() % kFramesPerRefresh == 0) {
        timeText->SetText(TimeFormatter::FormatUnitTime(std::max(nextUnitRemainingTimer, 0.f)));
    }
}

void SpawnerTimer::StartActivity() {
    CalculateNextUnitTimer();
    // Members already swimming are not subtracted here: with 3 of 4 present, four routines run,
    // the first places one and the others find nothing lacking.
    for (int routine = 0; routine < spawnableCount; ++routine) Run(SpawnRoutine());
}

Task<> SpawnerTimer::SpawnRoutine() {
    co_await WaitForSystemUpAndRunning();
    co_await NextFrame();
    if (ActiveEnemyCount() < spawnableCount) {
        Object* copy = TakeCopy();
        if (!copy) co_return;
        IEnemy& enemy = copy->Require<IEnemy>();
        copy->GetTransform().SetPosition(GetRandomPosition());
        enemy.Spawned(this);
        enemy.StartActivity();
        Adopt(enemy);
        rDataSpawnerTimer->SetSpawnerAliveCount(ActiveEnemyCount(), SPAWNER_TAG);
    }
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->StartActivity();
}

void SpawnerTimer::RemoveMember(IEnemy& enemy) {
    if (!activeEnemies.RemoveEnemy(enemy)) return;
    // The clock starts with the first loss of a full spawner.
    if (rDataSpawnerTimer->GetSpawnerTime(kClockIndex, SPAWNER_TAG).empty()) {
        // Has to be saved before CalculateNextUnitTimer below, which takes a missing due time to
        // mean a full spawner and would reset the count to `maxCount`.
        SaveDueTime(DateTime::Now().AddSeconds(respawnDelayInSeconds).ToString());
    }
    rDataSpawnerTimer->SetSpawnerAliveCount(ActiveEnemyCount(), SPAWNER_TAG);
    CalculateNextUnitTimer();
    RemoveEnemyOutside(enemy);
}

void SpawnerTimer::StopActivity() {
    for (const Ref<IEnemy>& enemy : GetActiveEnemies()) enemy->StopActivity();
    activeEnemies.RemoveAllEnemies();
    // The list is emptied before this, so RemoveMember ignores a member reported during the return
    // and the saved count stays as it is.
    ReturnAllCopies();
    SpawnerStaticBase::StopActivity();
}

void SpawnerTimer::SetEnemyType(EnemyType newType, int count, bool /*needsRespawning*/) {
    type = newType;
    maxCount = count;
    OrderCopies(count);
}

void SpawnerTimer::ChangeEnemyType(EnemyType newType) {
    type = newType;
    // Before the scene object exists the new kind is only stored, and OnCreate orders it.
    if (addressableSceneObject) OrderCopies(maxCount);
}

}  // namespace zarv
