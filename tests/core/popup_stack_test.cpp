/*
 * Drives the popup stack with taps, the back key and direct calls, and compares the order of its
 * entries with what is shown and what can be tapped. An entry leaves the list when its popup
 * starts to close, while the node is hidden only later, which is why several checks follow a wait.
 * The tests also cover what may hold the back key up, such as a tutorial or the loading curtain.
 */
#include "core/shell/notices.h"
#include "core/tutorial/tutorial_control.h"
#include "core/widget_test.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace zaffrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PopupStackTest = WidgetTest;

TEST_F(PopupStackTest, TheBackKeyClosesFromTheTopAndThenAsksTheScene) {
  int asked = 0;
  PopupStack::instance->WhenEmpty([&] { ++asked; });
  Tap("open_first");
  Tap("open_second");
  // This entry comes with a closing function instead of a node, and the function itself takes the
  // entry off by name.
  PopupStack::instance->Push("drawer", [] { PopupStack::instance->Drop("drawer"); });
  EXPECT_THAT(Popups(), ElementsAre("first", "second", "drawer"));

  driver.Back();
  driver.Back();
  EXPECT_THAT(Popups(), ElementsAre("first"));
  // There is still "first" to close, so the scene is asked only by the next press, which finds the
  // stack empty.
  driver.Back();
  EXPECT_EQ(asked, 0);
  driver.Back();
  EXPECT_EQ(asked, 1);
  Wait(0.7);
  EXPECT_FALSE(IsShown("first") || IsShown("second"));
}

TEST_F(PopupStackTest, AClosingPopupTakesNoInputAndClosesOnlyItself) {
  Tap("open_first");
  Tap("open_second");
  // Opening a popup twice must not add a second entry, or one would be left over after it closes.
  PopupStack::instance->Open(NodeAt("second"));
  Wait(0.5);
  Tap("second/panel/close");
  EXPECT_FALSE(driver.CanTap("second/panel/close"));
  // The popup is already closing, so this call must not take "first" off in its place.
  PopupStack::instance->Close(NodeAt("second"));
  EXPECT_THAT(Popups(), ElementsAre("first"));
}

TEST_F(PopupStackTest, ThePopupOnTopIsDrawnAndTappedOverOnesDeclaredAfterIt) {
  PopupStack::instance->Open(NodeAt("second"));
  PopupStack::instance->Open(NodeAt("first"));
  Wait(0.5);
  EXPECT_THAT(Popups(), ElementsAre("second", "first"));
  EXPECT_TRUE(driver.CanTap("first/panel/close"));
  EXPECT_FALSE(driver.CanTap("second/panel/close"));
  Tap("first/panel/close");
  Wait(0.5);
  EXPECT_THAT(Popups(), ElementsAre("second"));
}

TEST_F(PopupStackTest, ReopeningCancelsThePendingHide) {
  Tap("open_first");
  driver.Back();
  // Short enough that the hide is still pending when the popup is opened again.
  Wait(0.3);
  PopupStack::instance->Open(NodeAt("first"));
  Wait(1);
  EXPECT_THAT(Popups(), ElementsAre("first"));
  EXPECT_TRUE(driver.CanTap("open_second"));
}

TEST_F(PopupStackTest, HidingAPopupDropsItsEntry) {
  Tap("open_first");
  Tap("open_second");
  // This bypasses the stack, which must still drop the entry; otherwise the next CloseTop would be
  // spent on a hidden popup and leave "first" open. The last CloseTop meets an empty stack.
  NodeAt("second").SetActive(false);
  PopupStack::instance->CloseTop();
  EXPECT_THAT(Popups(), IsEmpty());
  PopupStack::instance->CloseTop();
}

TEST_F(PopupStackTest, TheBackKeyPressesTheCloseButton) {
  // This one's button hides it at once, where the stack would let it play its clip.
  Tap("open_update_notice");
  driver.Back();
  EXPECT_FALSE(IsShown("update_notice"));
}

TEST_F(PopupStackTest, TheBackKeyWaitsForTheTutorialAndTheCurtain) {
  Tap("open_first");
  TutorialControl::instance->Init({.timeScale = 1});
  driver.Back();
  // Closing the tutorial first means that the second press is held back by the curtain alone.
  TutorialControl::instance->Close();
  LoadingControl::instance->Loading("widgets");
  driver.Back();
  EXPECT_THAT(Popups(), ElementsAre("first"));
  EXPECT_FALSE(driver.CanTap("open_second"));
}

TEST_F(PopupStackTest, NoticesCloseAndOpenTheirLinks) {
  ASSERT_FALSE(platform::Settings().Set("links.store", "https://example.org/store"));
  ASSERT_FALSE(platform::Settings().Set("links.fan_page", "https://example.org/fans"));
  Tap("open_update_notice");
  Tap("UpdateControl::UpdateButton");
  Tap("open_account_linked");
  Tap("PopupLoginSuccess::ContactUs");
  EXPECT_THAT(platform::Device().OpenedLinks(), ElementsAre("https://example.org/store", "https://example.org/fans"));

  NoAdsControl::instance->Init();
  Wait(0.5);
  driver.Back();
  Wait(0.5);
  EXPECT_FALSE(IsShown("no_ads"));
  EXPECT_THAT(Popups(), ElementsAre("account_linked"));
}

}  // namespace
}  // namespace zaffrin
