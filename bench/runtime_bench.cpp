// What a frame of the bare engine costs. Each iteration is one frame.
#include <benchmark/benchmark.h>

#include "engine/async/wait.h"
#include "engine/components.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace zarv {
namespace {

struct Updating : Component {
    // DoNotOptimize keeps the addition alive, though nothing reads the age.
    void OnUpdate() override { benchmark::DoNotOptimize(age += Time::Delta()); }

    float age = 0;
};

struct Waiting : Component {
    void OnStart() override { Run(WaitForever()); }

    // Never finishes, so each waiting object still has a coroutine to resume in every measured
    // frame.
    Task<> WaitForever() {
        while (true) co_await NextFrame();
    }
};

struct Tweening : Component {
    // Loops forever, so that no tween runs out while frames are being timed.
    void OnStart() override { tween::Move(GetTransform(), kUp, 1).Loops(Tween::kForever, LoopType::Yoyo); }
};

// Overrides nothing, which leaves only the cost of the object's existence.
struct Resting : Component {};

template <class T>
void Populate(std::int64_t count) {
    while (count-- > 0) Object::Create("Thing").Add<T>();
}

void Frame(benchmark::State& state) {
    constexpr double kFrameSeconds = 1.0 / 60;
    Registry registry;
    RegisterEngine(registry);
    Application application({registry, {Application::ShippedContentFolder()}, std::filesystem::temp_directory_path()});
    Populate<Updating>(state.range(0));
    Populate<Waiting>(state.range(1));
    Populate<Tweening>(state.range(2));
    Populate<Resting>(state.range(3));
    // One frame is stepped before the timed loop, which keeps the one-off work of a first frame
    // out of the result.
    application.Step(kFrameSeconds);

    for ([[maybe_unused]] auto iteration : state) application.Step(kFrameSeconds);
    // The targets: everything together within 2 ms, and objects with no update as cheap as none.
    const bool together = state.range(0) > 0 && state.range(1) > 0 && state.range(2) > 0;
    // Labels are only printed beside the result; a slower frame fails nothing.
    if (together) state.SetLabel("target < 2000 us");
    if (state.range(3) > 0) state.SetLabel("target: as with nothing");
}

// Arguments follow the order of state.range(0) to state.range(3). The row of zeros is the baseline
// for the one with 50,000 resting objects.
BENCHMARK(Frame)
    ->ArgNames({"updating", "waiting", "tweens", "resting"})
    ->Args({0, 0, 0, 0})
    ->Args({0, 0, 0, 50'000})
    ->Args({10'000, 0, 0, 0})
    ->Args({0, 10'000, 0, 0})
    ->Args({0, 0, 1'000, 0})
    ->Args({10'000, 10'000, 1'000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarv

BENCHMARK_MAIN();
