// What a meta panel's builder is handed: the scene, the canvas it builds under, and the services and
// data its panel shows or works.
#pragma once

class BoostManager;
class GameManager;
class GameObject;
class HeroCardManager;
class Inventory;
class KeyValueStore;
class Scene;
class StaminaSystem;
struct Configuration;

struct PanelContext {
  Scene& scene;
  GameObject& canvas;
  KeyValueStore& store;
  const Configuration& configuration;
  GameManager& hub;
  BoostManager& boosts;
  Inventory& inventory;
  HeroCardManager& heroes;
};
