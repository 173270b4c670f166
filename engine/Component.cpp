// Component activity, guarded lifecycle calls and the routine calls that go to the scene's runner.
#include "engine/Component.h"

#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// Turns changes of the enabled flag and of the object's activity into paired OnEnable and
// OnDisable calls, and hands routines to the scene's runner with this component as their owner.
// Lifecycle calls pass through Guarded, so what they throw ends in the log. Routine calls need the
// owner set; SetEnabled and isActiveAndEnabled also work before that.
Scene& Component::scene() const { return owner->scene(); }

void Component::SetEnabled(bool enable) {
  enabledFlag = enable;
  if (owner) SyncEnabled();
}

void Component::Update() { updateInherited = true; }

bool Component::isActiveAndEnabled() const { return enabledFlag && owner && owner->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Tests the object's activity only, so a disabled component on an active object can still start
  // routines.
  if (!owner->activeInHierarchy()) {
    Log::Error("Cannot start a routine on '" + owner->name + "': the object is inactive");
    return {};
  }
  return scene().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) { scene().routines().Stop(handle, this); }

void Component::StopAllCoroutines() { scene().routines().StopAll(this); }

// Out of line, so that the guarded calls themselves keep a small frame.
void Component::ReportThrow(std::string_view call) const {
  const std::string thrown = "'" + owner->name + "' " + std::string(call) + " threw";
  try {
    // Rethrows the exception being handled to learn its type; with none in flight this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    Log::Error(thrown + ": " + error.what());
  } catch (...) {
    Log::Error(thrown);
  }
}

template <class F>
void Component::Guarded(std::string_view call, F&& body) {
  try {
    body();
  } catch (...) {
    ReportThrow(call);
  }
}

void Component::Send(void (Component::*call)(), std::string_view name) {
  Guarded(name, [&] { (this->*call)(); });
}

void Component::SendApplicationPause(bool paused) {
  Guarded("OnApplicationPause", [&] { OnApplicationPause(paused); });
}

void Component::SyncEnabled() {
  const bool live = isActiveAndEnabled();
  if (live == enableSent) return;
  // Recorded before the call, so a nested change compares against the new state: SetEnabled(false)
  // inside OnEnable finds true here and sends OnDisable.
  enableSent = live;
  if (live)
    Send(&Component::OnEnable, "OnEnable");
  else
    Send(&Component::OnDisable, "OnDisable");
}
