// The coroutine frame owner, the waits, and the per-scene runner that resumes started routines.
#include "engine/Routine.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace {
// Absorbs the float rounding of decimal frame deltas; far below any frame's length.
constexpr double kWaitAllowanceSeconds = 10e-6;
}  // namespace

// One started routine: its outermost frame, what it waits for, and where to resume it.
struct RoutineTask {
  enum class Wait { Nothing, Frame, Seconds, Condition, Move };

  // What the routine step reads of every task each frame comes first, within one cache line.
  bool ended = false;
  bool running = false;  // being resumed right now (possibly with other routines nested inside)
  Wait wait = Wait::Nothing;
  int64_t sinceFrame = 0;
  double sinceTime = 0.0;
  double seconds = 0.0;
  Vector3* position = nullptr;  // of a move
  Vector3 target;
  float speed = 0.0f;

  Routine routine;
  const Component* owner = nullptr;
  uint64_t id = 0;
  std::coroutine_handle<> waiting;  // the innermost routine, suspended at the wait
  std::function<bool()> condition;

  void Await(Wait kind, std::coroutine_handle<> where) {
    wait = kind;
    waiting = where;
    sinceFrame = Time::frameCount();
    sinceTime = Time::time();
  }

  // A move's look in the frame of `frame`: true when it stands at the target (position == target),
  // else it makes the frame's step. The offset serves both: a - b is exactly -(b - a), so its
  // squared length is the one operator== computes.
  bool Arrived(int64_t frame, float delta) {
    const Vector3 offset = target - *position;
    const float sqrDistance = SqrMagnitude(offset);
    if (sqrDistance < kSamePointSqrDistance) return true;
    *position = MoveTowardsBy(*position, target, offset, sqrDistance, delta * speed);
    sinceFrame = frame;
    return false;
  }

  // `frame`, `time` and `delta` are the frame's Time::frameCount(), Time::time() and Time::deltaTime().
  // A move that is not there yet makes its step and is not due.
  bool Due(int64_t frame, double time, float delta) {
    if (frame <= sinceFrame) return false;
    switch (wait) {
      case Wait::Frame: return true;
      case Wait::Seconds: return time - sinceTime >= seconds - kWaitAllowanceSeconds;
      case Wait::Condition: return condition();
      case Wait::Move: return Arrived(frame, delta);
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
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
  RoutineTask& task = TaskOf(routine);
  task.Await(RoutineTask::Wait::Condition, routine);
  task.condition = condition;
}

void MoveEachFrame::await_suspend(Routine::Handle routine) const {
  RoutineTask& task = TaskOf(routine);
  task.Await(RoutineTask::Wait::Move, routine);
  task.position = &position;
  task.target = target;
  task.speed = speed;
  task.Arrived(task.sinceFrame, Time::deltaTime());  // not there: await_ready said so
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner) {
  assert(routine.handle && !routine.done());
  auto task = std::make_unique<RoutineTask>();
  task->routine = std::move(routine);
  task->owner = owner;
  task->id = nextId++;
  task->routine.handle.promise().task = task.get();
  RoutineTask& started = *task;
  tasks.push_back(std::move(task));
  started.waiting = started.routine.handle;
  Resume(started);
  return RoutineHandle{started.id};
}

void RoutineRunner::Resume(RoutineTask& task) {
  const std::coroutine_handle<> where = std::exchange(task.waiting, {});
  if (task.wait == RoutineTask::Wait::Condition) task.condition = nullptr;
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
  task.ended = true;
  sweepDue = true;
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

void RoutineRunner::End(RoutineTask& task) {
  if (task.ended) return;
  task.ended = true;
  sweepDue = true;
  // A running routine is destroyed once it suspends (see Resume).
  if (!task.running) task.routine = Routine{};
}

void RoutineRunner::Stop(RoutineHandle handle, const Component* owner) {
  for (auto& task : tasks)
    if (task->id == handle.id && task->owner == owner) End(*task);
}

void RoutineRunner::StopAll(const Component* owner) {
  for (auto& task : tasks)
    if (task->owner == owner) End(*task);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) { return task->id == handle.id && !task->ended; });
}

size_t RoutineRunner::runningCount() const {
  return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return !task->ended; }));
}

void RoutineRunner::ResumeDue() {
  // Routines started during this step land past `count` and wait for the next frame anyway.
  const size_t count = tasks.size();
  const int64_t frame = Time::frameCount();
  const double time = Time::time();
  const float delta = Time::deltaTime();
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (task.ended || task.running) continue;
    bool due = false;
    try {
      due = task.Due(frame, time, delta);
    } catch (const std::exception& error) {
      Log::Error(std::string("A routine's wait condition threw: ") + error.what());
      End(task);
    } catch (...) {
      Log::Error("A routine's wait condition threw");
      End(task);
    }
    if (due) Resume(task);
  }
  Sweep();
}

void RoutineRunner::Sweep() {
  if (!sweepDue) return;
  sweepDue = false;
  std::erase_if(tasks, [this](const auto& task) {
    if (!task->ended) return false;
    sweepDue = sweepDue || task->running;  // goes at a later sweep, once it has suspended
    return !task->running;
  });
}

void RoutineRunner::TakeFrom(RoutineRunner& other, const std::function<bool(const Component*)>& belongs) {
  for (auto& task : other.tasks)
    if (task && !task->ended && belongs(task->owner)) tasks.push_back(std::move(task));
  std::erase(other.tasks, nullptr);
}
