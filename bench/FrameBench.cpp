// What a frame of the play screen costs, on a full board with everything that can move moving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "BusyBoard.h"
#include "Timing.h"
#include "engine/Director.h"
#include "engine/Services.h"

namespace {

using namespace bench;
using namespace support;

// One count for each thread, so what other threads allocate doesn't show in the figure of the
// thread that runs the benchmark.
thread_local long allocations = 0;
// Carries the verdict from the benchmark to `main`, which turns it into the exit code.
bool allocatesAtRest = false;

double secondsOf(const auto& work) {
    const double start = cpuMilliseconds();
    work();
    return (cpuMilliseconds() - start) / 1000;
}

// The reported time covers updating the game and collecting its quads. Painting those quads is
// timed apart and appears only in the counters, and starting a new chain isn't timed at all.
void frameInMidMove(benchmark::State& state) {
    Player player;
    openBusyBoard(player.start());
    // Kept outside the loop because clearing a vector keeps its memory, so later frames can reuse
    // it.
    std::vector<engine::Quad> quads;
    double own = 0;
    double drawing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        keepBoardBusy(player);
        const double work = secondsOf([&] {
            player.engine().update(Player::Frame);
            quads.clear();
            engine::director().render(quads);
        });
        state.SetIterationTime(work);
        own += work;
        drawing += secondsOf([&] { player.machine.painter.present(player.engine().screenSize(), quads); });
    }
    // Seconds in total become microseconds a frame: 1.2 seconds over 600 frames give 2000. This
    // holds because the benchmark is registered with exactly `BusyFrames` iterations.
    state.counters["drawing_us"] = drawing / BusyFrames * 1e6;
    // The share is of the drawing time, not of the sum: 0.3 seconds against 1.2 give 25.
    state.counters["own_percent"] = own / drawing * 100;
}

void frameAtRest(benchmark::State& state) {
    Player player;
    openBusyBoard(player.start());
    engine::Engine& engine = player.engine();
    // One draw ahead of the count, so that what is allocated only on the first draw stays out of
    // it.
    engine.draw();
    const long before = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        engine.update(Player::Frame);
        engine.draw();
    }
    // Taken before the counters are touched, as adding one may itself allocate.
    const long allocated = allocations - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    allocatesAtRest = allocated > 0;
    if (allocatesAtRest) state.SkipWithError("a frame at rest allocates");
}

BENCHMARK(frameInMidMove)->Iterations(BusyFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAtRest)->Iterations(BusyFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

// Replaces the operator for the whole program. The standard array and non-throwing forms call it
// too, so they are counted as well.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark skipped with an error doesn't change the exit code by itself.
    return allocatesAtRest ? EXIT_FAILURE : EXIT_SUCCESS;
}
