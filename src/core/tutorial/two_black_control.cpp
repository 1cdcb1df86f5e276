/*
 * Shows two spotlights with a caption placed clear of both, and keeps the caller's action until
 * EndAnim runs it.
 */
#include "core/tutorial/two_black_control.h"

namespace zaffrin {

ENGINE_DESCRIBE(TwoBlackControl) {
  FIELD(trs);
  FIELD(trs1);
  FIELD(caption_);
  FIELD(t);
  FIELD(img);
  HANDLER(EndAnim);
}

void TwoBlackControl::Init(Spotlight first, Spotlight second, engine::Action action, std::string txt,
                           const engine::Sprite& spr) {
  // Showing it afresh restarts its clip.
  SetActive(false);
  SetActive(true);
  actionEnd = std::move(action);
  first.Ring(*trs);
  second.Ring(*trs1);
  caption_->SetActive(!txt.empty() || spr);
  t->SetActive(!txt.empty());
  t->SetText(std::move(txt));
  img->SetActive(static_cast<bool>(spr));
  img->SetSprite(spr);
  PlaceClearOf(*caption_, first.pos, {trs.get(), trs1.get()});
}

void TwoBlackControl::EndAnim() {
  // The field is emptied before the action runs, so a second call does nothing and an action that
  // calls Init can store a new one.
  if (const engine::Action action = std::exchange(actionEnd, {})) action();
}

}  // namespace zaffrin
