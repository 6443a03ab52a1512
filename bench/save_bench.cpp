// One save and one load of the state of a game after its 100 seasons (the file named by
// RAVOLIIGA_BENCH_SAVE, written by bench/run.sh with --save), and the copy of the state that
// the game makes at every menu.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/atomic_file.h"
#include "save/save_format.h"
#include "save/state_copy.h"

namespace {

std::string saved_text() {
  const char* path = std::getenv("RAVOLIIGA_BENCH_SAVE");
  if (path == nullptr) {
    std::fprintf(stderr, "RAVOLIIGA_BENCH_SAVE names no save file\n");
    std::exit(2);
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

const std::string& text() {
  static const std::string t = saved_text();
  return t;
}

void read_file(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "ravoliiga-bench.json";
  rl::replace_file_atomically(file, text());
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto saved = std::make_unique<rl::SavedGame>(rl::read_save(bytes.str()));
    benchmark::DoNotOptimize(saved->state.season);
  }
  std::filesystem::remove(file);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text().size()));
}
BENCHMARK(read_file)
    ->Name("load: read the file and check every value")
    ->Unit(benchmark::kMicrosecond);

void write_file(benchmark::State& state) {
  const auto saved = std::make_unique<rl::SavedGame>(rl::read_save(text()));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "ravoliiga-bench.json";
  // As the game's writer does it: one writer for one save after another.
  rl::SaveWriter writer;
  for (auto _ : state) {
    rl::replace_file_atomically(file, writer.write(saved->state, saved->info));
  }
  std::filesystem::remove(file);
}
BENCHMARK(write_file)
    ->Name("save: write the JSON, flush it to the disk, rename")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void write_text(benchmark::State& state) {
  const auto saved = std::make_unique<rl::SavedGame>(rl::read_save(text()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rl::write_save(saved->state, saved->info));
  }
}
BENCHMARK(write_text)
    ->Name("save: the JSON text alone, a writer's first")
    ->Unit(benchmark::kMicrosecond);

// A writer's later save, of a state that differs from the one before (as the next menu's
// does): two states in turn, a few values and a text apart.
void write_text_again(benchmark::State& state) {
  const auto saved = std::make_unique<rl::SavedGame>(rl::read_save(text()));
  auto other = std::make_unique<rl::SavedGame>(*saved);
  other->state.money += 12345.5f;
  other->state.league.name[1] += " II";
  other->state.match_day = 3;
  rl::SaveWriter writer;
  bool turn = false;
  for (auto _ : state) {
    const rl::SavedGame& next = turn ? *other : *saved;
    benchmark::DoNotOptimize(writer.write(next.state, next.info));
    turn = !turn;
  }
}
BENCHMARK(write_text_again)
    ->Name("save: the JSON text alone, a writer's next")
    ->Unit(benchmark::kMicrosecond);

void copy_state(benchmark::State& state) {
  const auto saved = std::make_unique<rl::SavedGame>(rl::read_save(text()));
  auto copy = std::make_unique<rl::GameState>();
  for (auto _ : state) {
    *copy = saved->state;
    benchmark::DoNotOptimize(copy->season);
  }
}
BENCHMARK(copy_state)->Name("a copy of the state for the writer")->Unit(benchmark::kMicrosecond);

// What the game does at every menu with --save: the writer's copy brought up to date with a
// state that moved on by a few values since the last menu.
void update_copy(benchmark::State& state) {
  auto game = std::make_unique<rl::SavedGame>(rl::read_save(text()));
  auto copy = std::make_unique<rl::StateCopy>();
  copy->update(game->state);
  int n = 0;
  for (auto _ : state) {
    game->state.money += 1;
    game->state.menu_choice = (++n % 2 == 0) ? "1" : "";
    copy->update(game->state);
    benchmark::DoNotOptimize(copy->state().money);
  }
}
BENCHMARK(update_copy)
    ->Name("the copy at a menu, brought up to date")
    ->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
