// A path of objects from a root of the scene ("Canvas/Shop/Close"), as Scene::Find takes it. A
// builder names the objects it makes from the path, a test or a hotkey reaches them by it: a path
// written once, so a renamed object fails to compile rather than to tap.
#pragma once

#include <string>
#include <string_view>

struct ScenePath {
  std::string_view text;

  // Taken wherever a path is: Scene::Find, the test host, a hotkey row.
  constexpr operator std::string_view() const { return text; }
  operator std::string() const { return std::string(text); }
  // The last object's name, as the builder names it.
  constexpr std::string_view name() const { return text.substr(text.rfind('/') + 1); }
  // The path of the object's parent; empty for a root.
  constexpr std::string_view parent() const {
    const size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : text.substr(0, slash);
  }
  // The parent's path as a path: a panel's object above its dimmed root (Paths::shop.up()).
  constexpr ScenePath up() const { return {parent()}; }
  constexpr bool operator==(const ScenePath&) const = default;
  // The same path, as Scene::Find or GameObject::Path writes it.
  constexpr bool operator==(std::string_view other) const { return text == other; }
  // The path of the descendant `relative` (one name, or names joined by '/').
  std::string operator/(std::string_view relative) const { return std::string(text) + "/" + std::string(relative); }
};
