// Tests of the bot's caches of resolved paths: they answer as Scene::Find does after every change.
#include <gtest/gtest.h>

#include "app/ScenePaths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

TEST(ScenePathsTest, ACachedPathFollowsTheTreeAsItChanges) {
  Scene scene;
  GameObject& content = scene.CreateObject("Content");
  GameObject& first = scene.CreateObject("Floor", &content);
  EXPECT_EQ(FindCached(scene, "Content/Floor"), &first);
  EXPECT_EQ(FindCached(scene, "Content/Floor[1]"), nullptr);

  GameObject& second = scene.CreateObject("Floor", &content);
  EXPECT_EQ(FindCached(scene, "Content/Floor[1]"), &second);

  second.SetAsFirstSibling();
  EXPECT_EQ(FindCached(scene, "Content/Floor"), &second);
  EXPECT_EQ(FindCached(scene, "Content/Floor[1]"), &first);

  GameObject& other = scene.CreateObject("Other");
  second.SetParent(&other);
  EXPECT_EQ(FindCached(scene, "Content/Floor[1]"), nullptr);
  EXPECT_EQ(FindCached(scene, "Other/Floor"), &second);
}

TEST(ScenePathsTest, TwoScenesAskedInTurnEachAnswerForThemselves) {
  Scene a;
  Scene b;
  GameObject& inA = a.CreateObject("Root");
  GameObject& inB = b.CreateObject("Root");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(FindCached(a, "Root"), &inA);
    EXPECT_EQ(FindCached(b, "Root"), &inB);
  }
}

// A fixed path keeps its answer only while the structure it was found in stands: a floor added
// before it, a move and a scene asked about in turn each give the present answer.
TEST(ScenePathsTest, AFixedPathFollowsTheTreeAndTheSceneAskedAbout) {
  Scene scene;
  GameObject& content = scene.CreateObject("Content");
  CachedPath second("Content/Floor[1]");
  EXPECT_EQ(second.In(scene), nullptr);
  GameObject& first = scene.CreateObject("Floor", &content);
  GameObject& added = scene.CreateObject("Floor", &content);
  EXPECT_EQ(second.In(scene), &added);
  added.SetAsFirstSibling();
  EXPECT_EQ(second.In(scene), &first);
  first.SetParent(nullptr);
  EXPECT_EQ(second.In(scene), nullptr);

  Scene other;
  GameObject& otherContent = other.CreateObject("Content");
  other.CreateObject("Floor", &otherContent);
  GameObject& otherSecond = other.CreateObject("Floor", &otherContent);
  EXPECT_EQ(second.In(other), &otherSecond);
  EXPECT_EQ(second.In(scene), nullptr);
}

}  // namespace
