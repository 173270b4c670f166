// Where and in which frame a frame-by-frame walk ends, worked out once when it starts.
//
// The walk it reproduces takes, in every frame from its first on, one step
//   position = MoveTowards(position, target, step)
// and ends in the first later frame at which it stands at the target (position == target, before that
// frame's step). A walk along one axis (the two other coordinates equal) is worked out in closed
// form: there the step's offset over its length is exactly ±1 (the root of a float square that is a
// normal float is the float), so each frame adds the step to the moving coordinate in one float
// addition, and inside one binade of that coordinate every such addition adds the same amount. Each
// run of such steps is one jump, which ends at the first step that reaches the target (found by exact
// checks near an estimate); only the steps across a binade's edge, and those of a step exactly half
// way between two spacings, are made one by one, as one addition each. Any other walk counts its
// steps one by one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Vector.h"

struct WalkEnd {
  int64_t frames = 0;  // frames after the first at which the walk ends (at least 1)
  Vector3 position;    // where it stands then, bit for bit
};

// The end of the walk from `from` to `target` with `step` per frame; none when it never gets there
// (no step, a step that goes nowhere, a step too short to change a coordinate). `from` is not at
// the target (a walk that starts there takes no frame).
std::optional<WalkEnd> PlanWalk(Vector3 from, Vector3 target, float step);

// PlanWalk for a runner whose walkers repeat the same few walks (between the same places at the same
// speed): remembers the plans of the walks it was asked for lately, keyed on the exact bits of the
// start, the target and the step, and gives the same plan as PlanWalk.
class WalkPlanner {
 public:
  WalkPlanner();
  std::optional<WalkEnd> Plan(Vector3 from, Vector3 target, float step);

 private:
  struct Known {
    bool filled = false;
    uint32_t key[7] = {};  // the bits of from, target and step
    std::optional<WalkEnd> end;
  };
  std::vector<Known> known;  // one place per hash of the key; a newer walk takes over a place
};
