// A component that writes each lifecycle call it receives into a shared journal, for order tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}

  std::function<void()> onStart;   // runs after the Start line is written
  std::function<void()> onUpdate;  // runs after the Update line is written

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart();
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal.push_back(tag + ":" + call); }
  Journal& journal;
  std::string tag;
};
