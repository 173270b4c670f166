// Showing and hiding a panel the way every popup of the game does.
#pragma once

class GameObject;

// Shows `panel` with the popup sound, or hides it; false, doing nothing, when the panel was not built.
bool ShowPanel(GameObject* panel, bool shown);
