// The customer shop's lesson, on its first opening: choose customer 2, then give it a place.

#include "core/text/custom_localization.h"
#include "core/tutorial/tutorial_control.h"
#include "progression/customer_shop/customer_card.h"
#include "progression/customer_shop/customer_shop.h"

namespace zaffrin {
namespace {

// Both are zero-based indices, so the place is the third in the line-up.
constexpr int kLessonCustomer = 2;
constexpr int kLessonPlace = 2;

}  // namespace

// First step: the tap on the spotlighted button is passed on to the card, which must already be in
// listThanhCustomer, as `at` throws otherwise.
void ShopCustomer::InitTutShopCustomer() {
  const engine::Ref<ThanhShopCustomer> card = listThanhCustomer.at(kLessonCustomer);
  TutorialControl::instance->Init({.action = Guard([this, card] {
                                     card->ClickSelect();
                                     // The second step waits half a second under the name
                                     // "lesson", by which EndLesson can still cancel it.
                                     CallAfter(
                                         0.5, [this] { InitTutChangeCustomer(); }, "lesson");
                                   }),
                                   .outside = Guard([this] { EndLesson(); }),
                                   .timeScale = 1,
                                   .txt = CustomLocalization::Localize("tut_customer1"),
                                   .spot = Spotlight::On(card->SelectButton(), 1),
                                   .posChar = {0, -1},
                                   .isFull = TapMode::kSpotlight,
                                   .isHand = true});
}

// Second step: the tap puts the customer chosen in the first one on the place, then ends the
// lesson. It has no `outside` action, unlike the first step.
void ShopCustomer::InitTutChangeCustomer() {
  TutorialControl::instance->Init({.action = Guard([this] {
                                     ChangeCustomer(kLessonPlace);
                                     EndLesson();
                                   }),
                                   .timeScale = 1,
                                   .txt = CustomLocalization::Localize("tut_customer2"),
                                   .spot = Spotlight::On(*btnAvaShop.at(kLessonPlace), 1),
                                   .posChar = {0, 1},
                                   .isFull = TapMode::kSpotlight,
                                   .isHand = true});
}

void ShopCustomer::EndLesson() {
  // Clearing the flag as it is read makes a repeated call do nothing, so a tutorial shown later by
  // other code is not closed from here.
  if (!std::exchange(lessonRunning_, false)) return;
  // If the lesson ends within the half second between the steps, the second must not open
  // afterwards.
  CancelCall("lesson");
  if (TutorialControl::instance) TutorialControl::instance->Close();
}

}  // namespace zaffrin
