// What text drawing, full-screen fills and blits, alpha fills and the save-under cost against the
// 10 ms main-loop pass. "pass_%" is the share of one 10 ms pass a single call takes.
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

constexpr double kPassSeconds = 0.010;

// Made on the first call and then shared by all the benchmarks here. It is held by pointer and
// never deleted, so its destructor does not run at exit.
TestScreen& Screen() {
  static TestScreen* screen = new TestScreen(true);
  return *screen;
}

using Clock = std::chrono::steady_clock;

// The share of one pass a call takes, from the wall time of the measured loop.
void ReportShareOfPass(benchmark::State& state, Clock::time_point start) {
  // The clock is read before anything else, so the arithmetic below stays out of the figure.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // No iterations would mean a division by zero. Example: 1000 calls in 0.5 s are 0.5 ms each,
  // which is 5 % of a pass.
  if (state.iterations() > 0)
    state.counters["pass_%"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kPassSeconds;
}

// To be called before the clock is read: the first call builds the screen, which must not count as
// drawing. On false the benchmark is already marked as failed and the caller has to return without
// entering its loop.
bool Ready(benchmark::State& state) {
  if (Screen().KitResult() == 0) return true;
  state.SkipWithError("the drawing kit did not start (are the generated assets there?)");
  return false;
}

void BM_DrawText_Font3Label(benchmark::State& state) {
  if (!Ready(state)) return;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) Draw_Text(120, 460, "Transition\nRate", 3, 0xFFFFFF);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_DrawText_Font3Label);

void BM_DrawText_Font9Title(benchmark::State& state) {
  if (!Ready(state)) return;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) Draw_Text(100, 20, "Engineering Setup", 9, 0xFFFFFF);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_DrawText_Font9Title);

void BM_DrawTextWrap_300CharsIn400x300(benchmark::State& state) {
  if (!Ready(state)) return;
  std::string text;
  while (text.size() < 300) text += "The menu is going down for system halt now. ";
  // The sentence has 44 characters, so the loop stops at seven copies (308) and this cuts them to
  // exactly 300.
  text.resize(300);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) Draw_TextWrap(200, 150, 400, 300, text.c_str(), 3, 0xFFFFFF, 0);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_DrawTextWrap_300CharsIn400x300);

void BM_FillRect_FullScreen(benchmark::State& state) {
  if (!Ready(state)) return;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) Fill_Rect(0, 0, 799, 599, 0x100E18);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_FillRect_FullScreen);

void BM_BlitSurface_FullScreenImage(benchmark::State& state) {
  if (!Ready(state)) return;
  // A separate copy of the screen in the screen's own pixel format, so the blit has no format to
  // convert. It belongs to this function, which frees it after the loop.
  SDL_Surface* image = SDL_ConvertSurface(ScreenSurface, ScreenSurface->format, SDL_SWSURFACE);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) Blit_Surface(0, 0, image);
  SDL_FreeSurface(image);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_BlitSurface_FullScreenImage);

void BM_BlitSurface_ButtonImage(benchmark::State& state) {
  if (!Ready(state)) return;
  // Loaded once ahead of the clock, so that reading the file is not timed.
  SDL_Surface* image = Image_LoadBMP((AssetDir() + "/graphics/TGL_p0o0.bmp").c_str());
  if (!image) {
    state.SkipWithError("graphics/TGL_p0o0.bmp missing");
    return;
  }
  const Clock::time_point start = Clock::now();
  for (auto _ : state) Blit_Surface(112, 448, image);
  SDL_FreeSurface(image);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_BlitSurface_ButtonImage);

void BM_FillRectAlpha_400x300(benchmark::State& state) {
  if (!Ready(state)) return;
  const Clock::time_point start = Clock::now();
  // The far corner counts as part of the area: 200 to 599 is 400 pixels across, 150 to 449 is 300
  // down.
  for (auto _ : state) Fill_RectAlpha(200, 150, 599, 449, 0x000000, 140);
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_FillRectAlpha_400x300);

void BM_SaveAndRestore_400x300(benchmark::State& state) {
  if (!Ready(state)) return;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    // One iteration is the pair, so the reported share covers a save and its restore together. The
    // save comes first because the restore puts back what it kept.
    Screen_SaveRect(200, 150, 400, 300);
    Screen_RestoreRect();
  }
  ReportShareOfPass(state, start);
}
BENCHMARK(BM_SaveAndRestore_400x300);

}  // namespace

BENCHMARK_MAIN();
