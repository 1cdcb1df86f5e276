// Components that scene files use to start clips, and to pass a clip's events on.

#include "core/save/user_data.h"
#include "engine/engine.h"
#include "platform/random.h"

namespace zaffrin {

/// Runs a handler of another node, for a clip whose own node and ancestors do not have it.
class SendMessageToParent : public engine::Component {
  ENGINE_COMPONENT(SendMessageToParent);

  void SendMessageParent(std::string nameClass) { parr->Send(nameClass); }

 private:
  engine::Ref<engine::Node> parr;
};
ENGINE_DESCRIBE(SendMessageToParent) {
  FIELD(parr);
  HANDLER(SendMessageParent);
}

/// Starts a decoration's clip when an intro ends.
class AnimControlDeco : public engine::Component {
  ENGINE_COMPONENT(AnimControlDeco);

  void EndIntro() { anim->Play(nameanim); }

 private:
  engine::Ref<engine::Animator> anim;
  std::string nameanim;
};
ENGINE_DESCRIBE(AnimControlDeco) {
  FIELD(anim);
  FIELD(nameanim);
  HANDLER(EndIntro);
}

/// Starts the idle clip of the button that doubles a level's coins.
class Calltutx2coin : public engine::Component {
  ENGINE_COMPONENT(Calltutx2coin);

  void run() { anim->Play("RemoveAds-idle"); }

 private:
  engine::Ref<engine::Animator> anim;
};
ENGINE_DESCRIBE(Calltutx2coin) {
  FIELD(anim);
  HANDLER(run);
}

/// Sets a figure looping one clip for good, once the clip that it began with has ended.
class ChangeAnime : public engine::Component {
  ENGINE_COMPONENT(ChangeAnime);

 private:
  void OnStart() override {
    if (!graphic) return;
    graphic->WhenClipEnds(Guard([this] {
      if (!std::exchange(isCall, true)) graphic->Play(nameAnim, true);
    }));
  }

  engine::Ref<engine::Animator> graphic;
  std::string nameAnim;
  bool isCall = false;
};
ENGINE_DESCRIBE(ChangeAnime) {
  OPTIONAL(graphic);
  FIELD(nameAnim);
}

/// Plays a clip of its node once, in real time, so that it also runs while the game clock is stopped.
class animUnscalse : public engine::Component {
  ENGINE_COMPONENT(animUnscalse);

  void PlayAnimation() {
    auto* animator = node().Get<engine::Animator>();
    if (!animator || introAnimation.empty()) return;
    animator->SetClock(engine::Clock::kReal);
    animator->Play(introAnimation, false);
  }

 private:
  void OnEnable() override {
    if (playOnEnabled) PlayAnimation();
  }

  std::string introAnimation;
  bool playOnEnabled = true;
};
ENGINE_DESCRIBE(animUnscalse) {
  OPTIONAL(introAnimation);
  OPTIONAL(playOnEnabled);
  HANDLER(PlayAnimation);
}

/// Keeps a figure busy with clips picked at random: its own figure or, with none, the selected world's.
class RandomAnimCustomer : public engine::Component {
  ENGINE_COMPONENT(RandomAnimCustomer);

 private:
  static constexpr double kPauseSeconds = 0.01;

  void OnEnable() override {
    engine::Ref<engine::Animator> figure = skeletonGraphic;
    for (int i = 0; !skeletonGraphic && i < std::ssize(new_world_character); ++i) {
      const bool chosen = i == Player().selectworld - 1;
      if (chosen) figure = new_world_character[i];
      new_world_character[i]->SetActive(chosen);
    }
    if (!figure) return;
    figure->SetActive(true);
    StartRoutine(Idle(figure));
  }

  engine::Routine Idle(engine::Ref<engine::Animator> figure) {
    // A figure that appears with this node is about to start its default clip.
    co_await engine::NextFrame();
    while (figure) {
      const std::string& clip = nameAnim[platform::RandomInt(0, static_cast<int>(nameAnim.size()))];
      figure->Play(clip, false);
      co_await engine::Seconds(figure->Length(clip) + kPauseSeconds);
    }
  }

  engine::Ref<engine::Animator> skeletonGraphic;
  std::vector<engine::Ref<engine::Animator>> new_world_character;  // from the second world on
  std::vector<std::string> nameAnim;
};
ENGINE_DESCRIBE(RandomAnimCustomer) {
  OPTIONAL(skeletonGraphic);
  OPTIONAL(new_world_character);
  FIELD(nameAnim);
}

}  // namespace zaffrin
