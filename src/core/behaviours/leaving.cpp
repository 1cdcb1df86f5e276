// Components that scene files put on things that are to go away.

#include "core/tables/base_data_all.h"
#include "engine/engine.h"
#include "platform/store.h"

namespace zaffrin {

/// Destroys its node some time after it has started.
class SelfDestroy : public engine::Component {
  ENGINE_COMPONENT(SelfDestroy);

 private:
  void OnStart() override {
    CallAfter(time, [this] { node().Destroy(); });
  }

  float time = 0;
};
ENGINE_DESCRIBE(SelfDestroy) { FIELD(time); }

/// Returns a pooled effect to the pool some time after it was taken out. With no delay it stays out.
class DepoolObj : public engine::Component {
  ENGINE_COMPONENT(DepoolObj);

  void des() { BaseDataAll::instance->DePool(node()); }

 private:
  void OnEnable() override {
    if (delaytime != 0) CallAfter(delaytime, [this] { des(); });
  }
  void OnDisable() override { CancelAllCalls(); }

  float delaytime = 0;
};
ENGINE_DESCRIBE(DepoolObj) {
  OPTIONAL(delaytime);
  HANDLER(des);
}

/// Lets a clip or a button hide this node.
class deactiveObj : public engine::Component {
  ENGINE_COMPONENT(deactiveObj);

  void Deac() { SetActive(false); }
};
ENGINE_DESCRIBE(deactiveObj) { HANDLER(Deac); }

/// Lets a clip or a button hide another node, and can start that clip itself.
class hideObject : public engine::Component {
  ENGINE_COMPONENT(hideObject);

  void hide() { kkk->SetActive(false); }

 private:
  void OnStart() override {
    if (anim) anim->Play(nameAnim);
  }

  engine::Ref<engine::Node> kkk;
  engine::Ref<engine::Animator> anim;
  std::string nameAnim;
};
ENGINE_DESCRIBE(hideObject) {
  FIELD(kkk);
  OPTIONAL(anim);
  OPTIONAL(nameAnim);
  HANDLER(hide);
}

/// Keeps its node at the very first launch only.
class FirstTime20p : public engine::Component {
  ENGINE_COMPONENT(FirstTime20p);

 private:
  static constexpr char kLaunchedBefore[] = "firsttimelogin";

  void OnStart() override {
    if (platform::Store().GetInt(kLaunchedBefore) != 0) return node().Destroy();
    platform::Store().SetInt(kLaunchedBefore, 1);
  }
};
ENGINE_DESCRIBE(FirstTime20p) {}

}  // namespace zaffrin
