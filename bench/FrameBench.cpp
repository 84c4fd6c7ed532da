// What a frame of the play screen costs, on a full board with everything that can move moving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <new>

#include "engine/Director.h"
#include "engine/Services.h"
#include "support/Playing.h"

namespace {

using namespace support;

constexpr int Frames = 600;

thread_local long allocations = 0;
bool allocatesAtRest = false;

/// Processor time, so that a busy machine doesn't change the figures.
template <class Work>
double secondsOf(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

void openFullBoard(Player& player) {
    openBoard(player.start(), Sketch{.rows = Picture(board::Side, "r r~ r r r* r r r~"),
                                     .fires = "66666666",
                                     .moves = 99,
                                     .colours = 1,
                                     .perks = {.oilGauge = 2, .waterGauge = 5}});
    awaitTurn(player);
    player.wait(5s);
}

void frameInMidMove(benchmark::State& state) {
    Player player;
    openFullBoard(player);
    std::vector<engine::Quad> quads;
    double own = 0;
    double drawing = 0;
    for (auto _ : state) {
        if (playScreen().waitsForMove()) {
            drawChain(player, {{0, 2}, {7, 2}, {7, 1}, {0, 1}, {0, 0}, {3, 0}});
            player.release();
        }
        const double work = secondsOf([&] {
            player.engine().update(Player::Frame);
            quads.clear();
            engine::director().render(quads);
        });
        state.SetIterationTime(work);
        own += work;
        drawing += secondsOf([&] { player.machine.painter.present(player.engine().screenSize(), quads); });
    }
    state.counters["drawing_us"] = drawing / Frames * 1e6;
    state.counters["own_percent"] = own / drawing * 100;
}

void frameAtRest(benchmark::State& state) {
    Player player;
    openFullBoard(player);
    engine::Engine& engine = player.engine();
    engine.draw();
    const long before = allocations;
    for (auto _ : state) {
        engine.update(Player::Frame);
        engine.draw();
    }
    const long allocated = allocations - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    allocatesAtRest = allocated > 0;
    if (allocatesAtRest) state.SkipWithError("a frame at rest allocates");
}

BENCHMARK(frameInMidMove)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAtRest)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

}  // namespace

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
    return allocatesAtRest ? EXIT_FAILURE : EXIT_SUCCESS;
}
