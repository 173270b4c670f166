// Marks an object as drawn over its neighbours on purpose (a floating cash label, a badge on a button,
// a countdown on a card): the layout check lets it and everything under it overlap other labels and
// buttons of its layer. Nothing else reads it.
#pragma once

#include "engine/Component.h"

class Overlay : public Component {};
