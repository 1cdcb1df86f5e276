/*
 * Opens and closes one popup in the gallery scene, and checks that the button beneath it can be
 * tapped only when the popup is away.
 */
#include "support/game_test.h"

namespace zaffrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class KitTest : public GameTest {};

TEST_F(KitTest, PopupCoversTheSceneAndComesAndGoesWhileTimeStandsStill) {
  Launch();
  engine::LoadScene("gallery");
  WaitForScene("gallery");
  // A popup animated by scaled time would never finish opening or closing here.
  engine::SetTimeScale(0);

  Tap("open");
  Wait(0.5);
  EXPECT_THAT(Popups(), ElementsAre("sample"));
  EXPECT_THAT(Texts(), Contains("7/10"));
  EXPECT_FALSE(driver.CanTap("open"));

  Tap("sample/panel/close");
  Wait(0.7);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(IsShown("sample"));
  EXPECT_TRUE(driver.CanTap("open"));
}

}  // namespace
}  // namespace zaffrin
