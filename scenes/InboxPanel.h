// The inbox: its manager, its panel with the row template, and its button on the bottom bar.
#pragma once

class GameObject;
class InboxManager;
class KeyValueStore;
class Scene;
struct Configuration;

inline constexpr const char* inboxRowTemplateName = "InboxRow";

InboxManager& BuildInboxPanel(Scene& scene, GameObject& canvas, GameObject& bottomBar, KeyValueStore& store,
                              const Configuration& configuration);
