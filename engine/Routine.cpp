// The coroutine frame owner, the waits, and the per-scene runner that resumes started routines.
#include "engine/Routine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/RoutineWalk.h"
#include "engine/Time.h"

namespace {
// Absorbs the float rounding of decimal frame deltas; far below any frame's length.
constexpr double kWaitAllowanceSeconds = 10e-6;
// A sleeper wakes this much before its wait could end: far more than the rounding of the double sums
// in the wait's rule (so it never wakes late), far less than a frame (so it is checked for a frame or
// two at most before it resumes).
constexpr double kWakeEarlySeconds = 1e-3;
// The sleepers' wheel: slots of 1/64 s (a power of two, so that a slot's bounds are exact in double),
// 16 s of them, past every usual wait.
constexpr double kSlotsPerSecond = 64.0;
constexpr size_t kWheelSlots = 1024;
}  // namespace

// One started routine: its outermost frame, what it waits for, and where to resume it.
struct RoutineTask {
  enum class Wait { Nothing, Frame, Seconds, Condition, Move };

  // What the routine step reads of every task each frame comes first, within 32 bytes.
  bool ended = false;
  bool running = false;  // being resumed right now (possibly with other routines nested inside)
  bool asleep = false;   // in a seconds wait, off the checked list until `wakeAt`
  bool listed = false;   // on the runner's checked list
  Wait wait = Wait::Nothing;
  int64_t sinceFrame = 0;
  double sinceTime = 0.0;
  double seconds = 0.0;

  Routine routine;
  const Component* owner = nullptr;
  RoutineRunner* runner = nullptr;
  uint64_t id = 0;
  uint64_t order = 0;  // start order within its runner
  double wakeAt = 0.0;
  // Its place among the runner's sleepers while asleep: the slot (or the later ones) and the index there.
  std::vector<RoutineRunner::Sleeper>* sleepList = nullptr;
  size_t sleepIndex = 0;
  std::coroutine_handle<> waiting;  // the innermost routine, suspended at the wait
  std::function<bool()> condition;
  // A walk (Wait::Move): where it moves, from where, to where and at what speed since the start of the
  // frame it began in (`sinceTime` less `firstDelta`), and where it stands once it ends.
  Vector3* position = nullptr;
  Vector3 from;
  Vector3 target;
  Vector3 end;
  float speed = 0.0f;
  float firstDelta = 0.0f;
  double way = 0.0;  // the distance from `from` to `target`

  void Await(Wait kind, std::coroutine_handle<> where) {
    wait = kind;
    waiting = where;
    sinceFrame = Time::frameCount();
    sinceTime = Time::time();
  }

  // Where a walk stands at game time `time`: the share of its way that its speed has covered.
  Vector3 WalkedTo(double time) const {
    const double covered = (time - sinceTime + firstDelta) * speed;
    if (!(covered < way)) return target;
    return from + (target - from) * static_cast<float>(std::max(0.0, covered) / way);
  }

  // `frame`, `time` and `delta` are the frame's Time::frameCount(), Time::time() and Time::deltaTime().
  bool Due(int64_t frame, double time) {
    if (frame <= sinceFrame) return false;
    switch (wait) {
      case Wait::Frame: return true;
      case Wait::Seconds:
      case Wait::Move: return time - sinceTime >= seconds - kWaitAllowanceSeconds;
      case Wait::Condition: return condition();
      case Wait::Nothing: break;
    }
    return false;
  }
};

Routine Routine::promise_type::get_return_object() noexcept { return Routine{Handle::from_promise(*this)}; }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = std::exchange(other.handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

namespace {
RoutineTask& TaskOf(Routine::Handle routine) {
  assert(routine.promise().task && "waits work only inside a routine started with StartCoroutine");
  return *routine.promise().task;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle routine) const {
  TaskOf(routine).Await(RoutineTask::Wait::Frame, routine);
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
  RoutineTask& task = TaskOf(routine);
  task.Await(RoutineTask::Wait::Seconds, routine);
  task.seconds = seconds;
  task.runner->Sleep(task);
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
  RoutineTask& task = TaskOf(routine);
  task.Await(RoutineTask::Wait::Condition, routine);
  task.condition = condition;
}

void MoveTo::await_suspend(Routine::Handle routine) const {
  RoutineTask& task = TaskOf(routine);
  task.Await(RoutineTask::Wait::Move, routine);
  task.position = &position;
  task.from = position;
  task.target = target;
  task.way = Distance(position, target);
  task.speed = speed;
  // Before the first frame, or while game time stands still, the walk is planned at the target rate.
  task.firstDelta = Time::deltaTime() > 0.0f ? Time::deltaTime() : 1.0f / static_cast<float>(Application::targetFrameRate);
  // The walk ends in its `frames`-th frame after this one: half a frame short of that many frames of
  // this delta decides it, in the seconds wait's rule. A walk that never ends sleeps for ever.
  const std::optional<WalkEnd> end = task.runner->walkPlanner.Plan(position, target, task.firstDelta * speed);
  task.end = end ? end->position : position;
  task.seconds = end ? (static_cast<double>(end->frames) - 0.5) * task.firstDelta + kWaitAllowanceSeconds
                     : std::numeric_limits<double>::infinity();
  task.runner->Sleep(task);
}

RoutineRunner::RoutineRunner() : wheel(kWheelSlots), laterSoonest(std::numeric_limits<double>::infinity()) {}
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner) {
  assert(routine.handle && !routine.done());
  auto task = std::make_unique<RoutineTask>();
  task->routine = std::move(routine);
  task->owner = owner;
  task->runner = this;
  task->id = nextId++;
  task->order = nextOrder++;
  task->routine.handle.promise().task = task.get();
  RoutineTask& started = *task;
  tasks.push_back(std::move(task));
  if (owner) ++owner->runningRoutines;
  List(started);
  started.waiting = started.routine.handle;
  Resume(started);
  return RoutineHandle{started.id};
}

void RoutineRunner::Resume(RoutineTask& task) {
  std::coroutine_handle<> where = std::exchange(task.waiting, {});
  if (task.wait == RoutineTask::Wait::Condition) task.condition = nullptr;
  if (task.wait == RoutineTask::Wait::Move) *task.position = task.end;
  task.wait = RoutineTask::Wait::Nothing;
  task.running = true;
  where.resume();
  task.running = false;
  if (task.ended) {
    // Stopped from inside itself: the frame could not go while it was running.
    task.routine = Routine{};
    return;
  }
  if (!task.routine.done()) return;
  MarkEnded(task);
  if (const std::exception_ptr failure = task.routine.handle.promise().failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      Log::Error(std::string("A routine ended with an exception: ") + error.what());
    } catch (...) {
      Log::Error("A routine ended with an exception");
    }
  }
  task.routine = Routine{};
}

void RoutineRunner::MarkEnded(RoutineTask& task) {
  task.ended = true;
  ++endedCount;
  if (task.owner) --task.owner->runningRoutines;
}

void RoutineRunner::End(RoutineTask& task) {
  if (task.ended) return;
  MarkEnded(task);
  // A walk stopped half way leaves its walker where it stands.
  if (task.wait == RoutineTask::Wait::Move) *task.position = task.WalkedTo(Time::time());
  if (task.asleep) {
    RemoveSleeper(task);
    task.asleep = false;
  }
  // A running routine is destroyed once it suspends (see Resume).
  if (!task.running) task.routine = Routine{};
}

void RoutineRunner::Stop(RoutineHandle handle, const Component* owner) {
  if (owner && owner->runningRoutines == 0) return;
  for (auto& task : tasks)
    if (task->id == handle.id && task->owner == owner) End(*task);
}

void RoutineRunner::StopAll(const Component* owner) {
  if (owner && owner->runningRoutines == 0) return;
  for (auto& task : tasks)
    if (task->owner == owner) End(*task);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) { return task->id == handle.id && !task->ended; });
}

size_t RoutineRunner::runningCount() const {
  return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return !task->ended; }));
}

void RoutineRunner::PushSleeper(RoutineTask& task) {
  const double slot = std::floor(task.wakeAt * kSlotsPerSecond);
  std::vector<Sleeper>* list = &later;
  if (slot < static_cast<double>(wheelNow + static_cast<int64_t>(kWheelSlots))) {
    const int64_t at = slot > static_cast<double>(wheelNow) ? static_cast<int64_t>(slot) : wheelNow;
    list = &wheel[static_cast<size_t>(at) % kWheelSlots];
  } else
    laterSoonest = std::min(laterSoonest, task.wakeAt);
  task.sleepList = list;
  task.sleepIndex = list->size();
  list->push_back({task.wakeAt, &task});
}

void RoutineRunner::RemoveSleeper(RoutineTask& task) {
  std::vector<Sleeper>& list = *task.sleepList;
  const Sleeper last = list.back();
  list.pop_back();
  if (last.task == &task) return;
  list[task.sleepIndex] = last;
  last.task->sleepIndex = task.sleepIndex;
}

void RoutineRunner::Sleep(RoutineTask& task) {
  if (task.ended) return;  // stopped from inside itself: it is destroyed at this wait
  const double wakeAt = task.sinceTime + (task.seconds - kWaitAllowanceSeconds) - kWakeEarlySeconds;
  if (std::isnan(wakeAt)) return;  // never due: it stays checked, as the rule has it
  task.asleep = true;
  task.wakeAt = wakeAt;
  PushSleeper(task);
}

void RoutineRunner::List(RoutineTask& task) {
  if (task.listed) return;  // went to sleep and woke again before the step dropped it
  task.listed = true;
  const auto later = [](uint64_t order, const RoutineTask* other) { return order < other->order; };
  checked.insert(std::upper_bound(checked.begin(), checked.end(), task.order, later), &task);
}

void RoutineRunner::WakeDue(std::vector<Sleeper>& slot, double time) {
  for (size_t i = 0; i < slot.size();) {
    if (!(slot[i].wakeAt <= time)) {
      ++i;
      continue;
    }
    RoutineTask& task = *slot[i].task;  // never ended: an ended sleeper leaves at once
    RemoveSleeper(task);
    task.asleep = false;
    List(task);
  }
}

void RoutineRunner::Wake(double time) {
  // Every sleeper of a slot before the one `time` falls in is due; those of that slot may be.
  const double reached = std::floor(time * kSlotsPerSecond);
  for (size_t passed = 0; passed < kWheelSlots && static_cast<double>(wheelNow) < reached; ++passed, ++wheelNow) {
    std::vector<Sleeper>& slot = wheel[static_cast<size_t>(wheelNow) % kWheelSlots];
    for (const Sleeper& sleeper : slot) {
      sleeper.task->asleep = false;
      List(*sleeper.task);
    }
    slot.clear();
  }
  // A leap past the whole wheel has emptied it.
  if (static_cast<double>(wheelNow) < reached) wheelNow = static_cast<int64_t>(reached);
  if (std::floor(laterSoonest * kSlotsPerSecond) < static_cast<double>(wheelNow + static_cast<int64_t>(kWheelSlots))) BringLaterIn();
  WakeDue(wheel[static_cast<size_t>(wheelNow) % kWheelSlots], time);
}

void RoutineRunner::BringLaterIn() {
  const std::vector<Sleeper> waiting = std::exchange(later, {});
  laterSoonest = std::numeric_limits<double>::infinity();
  for (const Sleeper& sleeper : waiting) PushSleeper(*sleeper.task);
}

void RoutineRunner::ResumeDue() {
  const int64_t frame = Time::frameCount();
  const double time = Time::time();
  Wake(time);
  // Routines started during this step land past `count` and wait for the next frame anyway. The walk
  // also drops the routines that went to sleep or ended, keeping the others in order.
  const size_t count = checked.size();
  size_t kept = 0;
  const auto keepOrDrop = [&](RoutineTask& task) {
    if (task.asleep || task.ended)
      task.listed = false;
    else
      checked[kept++] = &task;
  };
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *checked[i];
    if (!task.ended && !task.running && !task.asleep) {
      bool due = false;
      try {
        due = task.Due(frame, time);
      } catch (const std::exception& error) {
        Log::Error(std::string("A routine's wait condition threw: ") + error.what());
        End(task);
      } catch (...) {
        Log::Error("A routine's wait condition threw");
        End(task);
      }
      // A condition may have ended its own routine (and destroyed the frame it waits in).
      if (due && !task.ended) Resume(task);
    }
    keepOrDrop(task);
  }
  for (size_t i = count; i < checked.size(); ++i) keepOrDrop(*checked[i]);
  checked.resize(kept);
  Sweep();
}

void RoutineRunner::PlaceWalkers() const {
  const double time = Time::time();
  for (const auto& task : tasks)
    if (task->wait == RoutineTask::Wait::Move && !task->ended) *task->position = task->WalkedTo(time);
}

void RoutineRunner::Sweep() {
  if (endedCount == 0 || endedCount * 4 < tasks.size()) return;
  std::erase_if(tasks, [this](const auto& task) {
    // One still running goes once it has suspended, one still listed once the step has dropped it.
    if (!task->ended || task->running || task->listed) return false;
    --endedCount;
    return true;
  });
}

void RoutineRunner::TakeFrom(RoutineRunner& other, const std::function<bool(const Component*)>& belongs) {
  for (auto& task : other.tasks) {
    if (!task || task->ended || !belongs(task->owner)) continue;
    task->runner = this;
    task->order = nextOrder++;
    task->listed = false;
    if (task->asleep) {
      other.RemoveSleeper(*task);
      PushSleeper(*task);
    } else
      List(*task);
    tasks.push_back(std::move(task));
  }
  std::erase(other.tasks, nullptr);
  const auto moved = [&other](const RoutineTask* task) { return task->runner != &other; };
  std::erase_if(other.checked, moved);
}
