// Routines: timed sequences written as C++20 coroutines and resumed by the host once per frame.
//
//   Routine Blink(Image& image) {
//     while (true) { image.SetEnabled(!image.enabled()); co_await WaitForSeconds{0.5f}; }
//   }
//   handle = StartCoroutine(Blink(image));
//
// A routine started with Component::StartCoroutine runs at once, inside that call, up to its first
// wait. After that the host resumes it in the routine step of the frame, which comes after every
// Update of that frame. Within the step, routines are checked once each, in the order they were
// started (a routine keeps its place across waits); a routine started during the step is not checked
// before the next frame. Every wait lasts at least until the next frame:
//   - NextFrame: resumes in the next frame.
//   - WaitForSeconds{s}: resumes in the first later frame at which the scaled game time that passed
//     since the wait began (the sum of the frames' deltaTime, in double precision) is at least s,
//     less 10 microseconds. The allowance absorbs the float rounding of decimal deltas (fifty frames
//     of 0.02f add up to 0.99999998) and is far shorter than any frame. Time past s is not carried
//     into the next wait: a wait of 1 s at 0.25 s frames resumes after exactly four frames, one of
//     0.3 s after two.
//   - WaitUntil{condition}: resumes in the first later frame at which the condition holds; it is
//     evaluated once per frame, during the routine step.
//   - MoveTo{position, target, speed}: the walk
//       while (!(position == target)) { position = MoveTowards(position, target, Time::deltaTime() * speed);
//                                       co_await NextFrame{}; }
//     worked out when it starts: it resumes in the frame that loop ends in and leaves `position` on
//     the same bits, as long as every frame has the delta of its first; then it sleeps like a seconds
//     wait, so it costs nothing a frame. With other deltas it resumes once the game time has covered
//     those frames at the first delta, less half a frame. Until it ends, `position` stays where the
//     walk began: PlaceWalkers writes where each walk stands now, for whatever looks at the scene.
//   - co_await OtherRoutine(): runs the other routine at once inside this one; this one resumes the
//     moment the other ends, in the same frame. Ending the outer routine destroys the inner one.
// An exception escaping a routine passes to the routine that awaits it; one that escapes the
// outermost routine is logged as an error and ends that routine. Nothing escapes into the frame loop.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/RoutineWalk.h"
#include "engine/Vector.h"

class Component;
struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ResumeAwaiting {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          const std::coroutine_handle<> next = self.promise().awaiting;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ResumeAwaiting{};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    RoutineTask* task = nullptr;            // the started routine this one runs in
    std::coroutine_handle<> awaiting;       // the routine awaiting this one, if any
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  // An empty routine, already done.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // True once the body has run to its end (or thrown).
  bool done() const { return !handle || handle.done(); }

  // Awaiting a routine runs it inside the awaiting one (see above).
  auto operator co_await() && noexcept {
    struct RunInside {
      Routine inner;
      bool await_ready() const noexcept { return inner.done(); }
      std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        inner.handle.promise().awaiting = outer;
        inner.handle.promise().task = outer.promise().task;
        return inner.handle;
      }
      void await_resume() {
        if (inner.handle && inner.handle.promise().failure) std::rethrow_exception(inner.handle.promise().failure);
      }
    };
    return RunInside{std::move(*this)};
  }

 private:
  friend class RoutineRunner;
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes once `seconds` of scaled game time have passed (see the rule above).
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes in the first later frame at which `condition` returns true.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Walks `position` to `target` at `speed` units per second of game time (see the rule above).
// `position` must outlive the wait (the routine's owner's object does).
struct MoveTo {
  Vector3& position;
  Vector3 target;
  float speed = 0.0f;
  bool await_ready() const noexcept { return position == target; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Names a started routine; empty when the routine could not start.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// The started routines of one scene, in start order. Components reach it through their scene.
// A routine waiting for seconds sleeps out of the step's way until shortly before its wait can end, so
// that a frame costs nothing for it until then; the rule above decides its frame as for any wait. The
// sleepers wait on a wheel of slots, one per 1/64 s of game time ahead: a sleep or an end of a sleeper
// costs a few steps, and a frame looks only at the slots its time has reached, however many sleep.
// Ended routines are freed in batches of a quarter of all the routines, so that freeing costs a few
// visits per routine however many run.
// A walk's end is planned once per distinct walk the runner has seen lately (see WalkPlanner).
class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();  // destroys every routine still running
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs `routine` up to its first wait; keeps it when it did not end there.
  RoutineHandle Start(Routine routine, const Component* owner);
  // Ends the routine if it is still running and belongs to `owner`. A routine that ends itself runs on
  // to its next wait and is destroyed there.
  void Stop(RoutineHandle handle, const Component* owner);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  // The routine step of a frame (see the order above).
  void ResumeDue();
  // Writes where every walk under way stands now, on the straight line from its start at its speed:
  // for a front end before it draws the scene, and for a test that reads positions.
  void PlaceWalkers() const;
  // Moves the routines whose owner `belongs` from `other` into this runner, keeping their order.
  void TakeFrom(RoutineRunner& other, const std::function<bool(const Component*)>& belongs);

 private:
  friend struct WaitForSeconds;
  friend struct MoveTo;
  friend struct RoutineTask;
  // A sleeping routine, with its wake moment at hand for the frames that look at its slot.
  struct Sleeper {
    double wakeAt;
    RoutineTask* task;
  };
  void Resume(RoutineTask& task);
  void End(RoutineTask& task);
  // Marks a routine ended, for the sweep and for its owner's count.
  void MarkEnded(RoutineTask& task);
  // Takes a routine that has begun a seconds wait off the checked list until its wake moment.
  void Sleep(RoutineTask& task);
  // Puts the sleepers whose wake moment has come back on the checked list, in start order.
  void Wake(double time);
  // Puts a sleeper in the slot of its wake moment (the current slot when that has passed), or among
  // the later ones when the wheel does not reach it; takes one out of wherever it is.
  void PushSleeper(RoutineTask& task);
  void RemoveSleeper(RoutineTask& task);
  // Wakes the sleepers of `slot` whose moment is at or before `time`.
  void WakeDue(std::vector<Sleeper>& slot, double time);
  // Moves the later sleepers that the wheel now reaches onto it.
  void BringLaterIn();
  // Lists a routine for the step's checks (at its place in start order).
  void List(RoutineTask& task);
  // Frees the ended routines that nothing points to any more, once they are a quarter of all.
  void Sweep();
  std::vector<std::unique_ptr<RoutineTask>> tasks;  // every started routine, in start order
  std::vector<RoutineTask*> checked;                // those the step looks at, in start order
  // Slot n % wheel.size() holds the sleepers whose wake moment times 64 floors to n, for n from
  // `wheelNow` (the slot the game time was last seen in) up to the wheel's size ahead.
  std::vector<std::vector<Sleeper>> wheel;
  int64_t wheelNow = 0;
  std::vector<Sleeper> later;   // those due past the wheel's reach, or never
  double laterSoonest;          // the earliest wake moment among them
  uint64_t nextId = 1;
  uint64_t nextOrder = 1;
  size_t endedCount = 0;                            // ended routines in `tasks`, not yet freed
  WalkPlanner walkPlanner;                          // plans every walk (see MoveTo)
};
