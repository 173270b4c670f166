// A component that writes each lifecycle call it receives into a shared journal, and a scene of three
// of them, for order tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/support/TestHost.h"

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

// A test host whose scene has Parent (with Child under it) and Sibling, each with a Recorder.
struct ThreeRecorderScene : ::testing::Test {
  void SetUp() override {
    test.Load([this](Scene& scene) {
      GameObject& parentObject = scene.CreateObject("Parent");
      parent = &parentObject.AddComponent<Recorder>(journal, "parent");
      child = &scene.CreateObject("Child", &parentObject).AddComponent<Recorder>(journal, "child");
      sibling = &scene.CreateObject("Sibling").AddComponent<Recorder>(journal, "sibling");
    });
  }
  Journal journal;  // outlives the test host, which writes to it as it goes
  TestHost test;
  Recorder* parent = nullptr;
  Recorder* child = nullptr;
  Recorder* sibling = nullptr;
};
