// Making a label object.
#include "engine/ui/Text.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"

// The child is created through the parent's scene, so `parent` must already belong to one;
// `position` is local to the parent.
Text& Text::AddLabel(GameObject& parent, std::string name, std::string_view content, Vector3 position, float fontSize) {
  GameObject& object = parent.scene().CreateObject(std::move(name), &parent);
  object.localPosition = position;
  return object.AddComponent<Text>(content, fontSize);
}
