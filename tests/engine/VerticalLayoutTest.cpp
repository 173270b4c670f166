// Tests of the list layout: rows stacked downwards, hidden rows skipped, gaps closed on the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/support/TestHost.h"

namespace {

TEST(VerticalLayoutTest, ActiveRowsStackDownwardsAndARemovedRowLeavesNoGapFromTheNextFrame) {
  TestHost test;
  std::vector<GameObject*> rows;
  test.Load([&rows](Scene& scene) {
    GameObject& list = scene.CreateObject("List");
    list.AddComponent<VerticalLayout>().spacing = 0.5f;
    for (int i = 0; i < 4; ++i) {
      GameObject& row = scene.CreateObject("Row", &list);
      row.localPosition = {1.0f, 9.0f, 0.0f};
      rows.push_back(&row);
    }
    rows[1]->SetActive(false);
  });
  test.Step();
  EXPECT_FLOAT_EQ(rows[0]->localPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(rows[2]->localPosition.y, -0.5f) << "the hidden row takes no place";
  EXPECT_FLOAT_EQ(rows[3]->localPosition.y, -1.0f);
  EXPECT_FLOAT_EQ(rows[3]->localPosition.x, 1.0f) << "only the height is laid out";

  test.scene().Destroy(*rows[0]);
  test.Step();  // gone at the end of this frame
  test.Step();
  EXPECT_FLOAT_EQ(rows[2]->localPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(rows[3]->localPosition.y, -0.5f);
}

}  // namespace
