#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "bench/HeavyBattle.h"
#include "bench/Measures.h"
#include "bench/Samples.h"
#include "bench/TimedFrames.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "pilot/fight/Fighter.h"

namespace dusk::bench {
namespace {

constexpr int kLevel = 10;
constexpr int kTimedSteps = 1200;
constexpr int kTimedFrames = 600;
constexpr int kFramesPerFloor = 10;
constexpr int kWarmUpFrames = 10;

// The triangles of one frame, all in the texture that most of them had, and so in one draw call.
class OneCall : public Node {
 public:
  explicit OneCall(Run& run) {
    std::map<Texture*, int> uses;
    Renderer& renderer = run.pilot().renderer();
    renderer.witness = [&](const Paint& paint, std::span<const Vertex> vertices) {
      if (paint.texture) ++uses[paint.texture];
      m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    };
    run.draw();
    renderer.witness = nullptr;
    m_texture = std::ranges::max_element(uses, {}, [](const auto& use) { return use.second; })->first;
  }

 private:
  void draw(Renderer& renderer, const DrawState& state) override {
    renderer.drawTriangles({.texture = m_texture}, state, m_vertices);
  }

  std::vector<Vertex> m_vertices;
  Texture* m_texture;
};

// Out of line, so that a profiler can tell the frames that count from those that warm up.
[[gnu::noinline]] void drawCountedFrame(TimedFrames& timed, HeavyBattle& battle) {
  timed.take([&] { battle.step(); });
}
[[gnu::noinline]] void takeCountedStep(HeavyBattle& battle) { battle.step(); }

double floorOfFrame(Run& run) {
  const Owned<OneCall> floor = make<OneCall>(run);
  const Size size = run.pilot().director().visibleSize();
  Renderer& renderer = run.pilot().renderer();
  return millisecondsOf([&] {
    renderer.render(floor.get(), size, {static_cast<int>(size.width), static_cast<int>(size.height)});
    renderer.finish();
  });
}

// The medians of many steps, and the share of all their time that went to physics.
struct StepFigures {
  double median = 0;
  double p99 = 0;
  double cpuMedian = 0;
  double physicsShare = 0;
  double broadPhaseShare = 0;
  double rejectedPairs = 0;
  double rejectedKinPairs = 0;
};

StepFigures timeSteps(HeavyBattle& battle) {
  Samples steps;
  Samples cpu;
  Samples pairs;
  Samples kinPairs;
  double total = 0;
  double inPhysics = 0;
  double inBroadPhase = 0;
  for (int i = 0; i < kTimedSteps; ++i) {
    const HeavyBattle::StepCost cost = battle.step();
    steps.add(cost.milliseconds);
    cpu.add(cost.cpuMilliseconds);
    pairs.add(cost.rejectedPairs);
    kinPairs.add(cost.rejectedKinPairs);
    total += cost.milliseconds;
    inPhysics += cost.inPhysics;
    inBroadPhase += cost.inBroadPhase;
  }
  return {steps.median(),       steps.percentile(99), cpu.median(),     inPhysics / total,
          inBroadPhase / total, pairs.median(),       kinPairs.median()};
}

// A step of the heavy battle in a timed frame, which takes in only what the step's own cost does.
void step(HeavyBattle& battle, TimedFrames& timed) {
  double stepping = 0;
  const double all = millisecondsOf([&] { stepping = battle.step().milliseconds; });
  timed.leaveOut(all - stepping);
}

StepFigures stepsUnderLoad(int factor) {
  Run run;
  run.enterHub(kLevel);
  HeavyBattle battle(run, HeavyBattle::times(factor));
  return timeSteps(battle);
}

}  // namespace

Figures measureHeavyBattle() {
  const StepFigures twice = stepsUnderLoad(2);
  const StepFigures fourTimes = stepsUnderLoad(4);
  const StepFigures eightTimes = stepsUnderLoad(8);

  Run run;
  run.enterHub(kLevel);
  HeavyBattle battle(run, {});
  const StepFigures usual = timeSteps(battle);

  Samples frames;
  Samples floors;
  run.draw();
  TimedFrames timed(run);
  for (int i = 0, counted = 0; counted < kTimedFrames; ++i) {
    if (const auto frame = timed.take([&] { step(battle, timed); })) {
      frames.add(frame->interval);
      ++counted;
    }
    if (i % kFramesPerFloor == 0) {
      timed.showWaiting();
      floors.add(floorOfFrame(run));
    }
  }
  return {{"logic_ms_median", usual.median, 1.5},
          {"logic_ms_p99", usual.p99, 4},
          {"growth_2x", twice.median / usual.median, 2.1},
          {"growth_4x", fourTimes.median / usual.median, 4.4},
          {"growth_8x", eightTimes.median / usual.median, 9},
          // The same in the thread's own time, which holds on a machine that others keep busy.
          {"cpu_growth_2x", twice.cpuMedian / usual.cpuMedian, 2.1},
          {"cpu_growth_4x", fourTimes.cpuMedian / usual.cpuMedian, 4.4},
          {"cpu_growth_8x", eightTimes.cpuMedian / usual.cpuMedian, 9},
          {"physics_share", usual.physicsShare, {}},
          {"physics_share_8x", eightTimes.physicsShare, {}},
          // Box2D's broad phase, in which the crowd's boxes find each other.
          {"pairing_share", usual.broadPhaseShare, {}},
          {"pairing_share_8x", eightTimes.broadPhaseShare, {}},
          {"rejected_pairs", usual.rejectedPairs, {}},
          {"rejected_pairs_8x", eightTimes.rejectedPairs, {}},
          {"rejected_kin_8x", eightTimes.rejectedKinPairs, {}},
          {"frame_ms_p99", frames.percentile(99), 16.7},
          {"frame_over_floor", frames.median() / floors.median(), 1.4}};
}

void drawHeavyFrames(int frames, int load, bool drawn) {
  Run run;
  run.enterHub(kLevel);
  HeavyBattle battle(run, HeavyBattle::times(load));
  if (!drawn) {
    for (int i = 0; i < kWarmUpFrames; ++i) battle.step();
    for (int i = 0; i < frames; ++i) takeCountedStep(battle);
    return;
  }
  TimedFrames timed(run);
  for (int i = 0; i < kWarmUpFrames; ++i) timed.take([&] { battle.step(); });
  for (int i = 0; i < frames; ++i) drawCountedFrame(timed, battle);
  timed.showWaiting();
}

void logHeavyFrames(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "w"), std::fclose);
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", path));
  Run run;
  run.enterHub(kLevel);
  HeavyBattle battle(run, {});
  timeSteps(battle);  // as before the frames that count
  run.draw();
  fmt::print(
      out.get(),
      "# ms from the frame before being shown to this one; of it: the main thread's drawing (this frame "
      "handed over, the next one gathered), the next frame's step, waiting for the pixels; cpu ms of "
      "this thread in the step and in drawing, of the whole process in the interval; draw calls, "
      "triangles\n");
  TimedFrames timed(run);
  for (int i = 0, counted = 0; counted < kTimedFrames; ++i) {
    if (const std::optional<FrameTimes> frame = timed.take([&] { step(battle, timed); })) {
      fmt::print(out.get(), "{} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {} {}\n", counted++,
                 frame->interval, frame->handing, frame->stepping, frame->waiting, frame->steppingCpu,
                 frame->handingCpu, frame->processCpu, frame->stats.drawCalls, frame->stats.triangles);
    }
    if (i % kFramesPerFloor == 0) {
      timed.showWaiting();
      floorOfFrame(run);
    }
  }
}

// The median over the first half minute of a stage of the player's level, and then what each frame of it
// costs the process when every frame is drawn, as in the window.
Figures measureDrawCalls() {
  Run run;
  run.enterHub(kLevel);
  run.play("battle 145");
  Samples calls;
  for (int second = 0; second < 30; ++second) {
    run.play("fight 1");
    calls.add(run.draw().drawCalls);
  }
  // The fight goes on by touch; what the hand that touches costs is not the game's.
  pilot::Fighter fighter;
  double hand = 0;
  TimedFrames timed(run);
  const double start = processMilliseconds();
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    timed.take([&] {
      const double acting = threadMilliseconds();
      fighter.act();
      hand += threadMilliseconds() - acting;
      run.pilot().step();
    });
  }
  timed.showWaiting();
  // The rasteriser draws each frame while the hand acts for the next, so only the hand's own time is left
  // out.
  const double game = processMilliseconds() - start - hand;
  fighter.letGo();
  return {{"draw_calls", calls.median(), 40}, {"battle_cpu_ms", game / kTimedFrames, 15}};
}

}  // namespace dusk::bench
