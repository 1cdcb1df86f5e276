/*
 * Fills the notice of a running tournament with its picture, task and time left each time it is
 * enabled, and leads on to the next level from its play button.
 */
#include "events/calendar/countdown.h"
#include "map/hub/select_level_control.h"
#include "offers/boards/tournament.h"

namespace zaffrin {

/// Tells the player once that a tournament is running, and offers the next level.
class NotiTournament : public engine::Component {
  ENGINE_COMPONENT(NotiTournament);

  void ClickPlay() {
    Hub().ClosePopup();
    Hub().OpenNextLevel(User().levelSave.levelUnlock);
  }

 private:
  void OnEnable() override {
    // Without a running kind, the picture and task keep what they had.
    if (const Tournament::Kind* kind = Tournament::instance->RunningKind()) {
      imgKhung->SetSprite(kind->picture);
      txtTask_->SetKey(kind->key);
    }
    const std::string& end = User().eventData.dataTournament.timeEnd;
    txtTime->SetText("");
    // An unreadable end time leaves the text empty.
    if (ConvertTime(end)) StartRoutine(RunTimeEvent(txtTime, end));
  }

  engine::Ref<engine::Image> imgKhung;
  engine::Ref<engine::Text> txtTask_;
  engine::Ref<engine::Text> txtTime;
};

ENGINE_DESCRIBE(NotiTournament) {
  FIELD(imgKhung);
  FIELD(txtTask_);
  FIELD(txtTime);
  HANDLER(ClickPlay);
}

}  // namespace zaffrin
