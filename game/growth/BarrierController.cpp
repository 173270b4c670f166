// The barrier's start and refresh, which show nothing yet.
#include "game/growth/BarrierController.h"

void BarrierController::Initialize() { Refresh(); }

void BarrierController::Refresh() {}
