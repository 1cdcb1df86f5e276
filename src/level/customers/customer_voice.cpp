/*
 * Lets the animation clips time a customer's voice and departure. Four handlers play their sounds
 * through one shared source, while SendMessageObj passes its event on to the customer, whose
 * EndHappy decides whether it really goes.
 */
#include "level/customers/customer.h"

namespace zaffrin {

/// Sits on a customer's body, and answers the events of its clips.
class CharacterOderChil : public engine::Component {
  ENGINE_COMPONENT(CharacterOderChil);

  void SoundIdle() { Say(audioIdle); }
  void SoundHappy1() { Say(audioHappy1); }
  void SoundHappy2() { Say(audioHappy2); }
  void SoundAngry() { Say(audioAngry); }
  void SendMessageObj() { obj->EndHappy(); }

 private:
  void Say(const engine::SoundClip& clip) {
    if (clip) audioCustomer->Play(clip);
  }

  engine::Ref<CharcterOder> obj;
  engine::Ref<engine::Sound> audioCustomer;
  engine::SoundClip audioIdle;
  engine::SoundClip audioHappy1;
  engine::SoundClip audioHappy2;
  engine::SoundClip audioAngry;
};

ENGINE_DESCRIBE(CharacterOderChil) {
  FIELD(obj);
  FIELD(audioCustomer);
  // The four sounds may be left unset, which is why Say tests a clip before playing it.
  OPTIONAL(audioIdle);
  OPTIONAL(audioHappy1);
  OPTIONAL(audioHappy2);
  OPTIONAL(audioAngry);
  HANDLER(SoundIdle);
  HANDLER(SoundHappy1);
  HANDLER(SoundHappy2);
  HANDLER(SoundAngry);
  HANDLER(SendMessageObj);
}

}  // namespace zaffrin
