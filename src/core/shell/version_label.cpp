#include "engine/engine.h"

namespace zaffrin {

/// Shows the game's version.
class ChangeTextVersion : public engine::Component {
  ENGINE_COMPONENT(ChangeTextVersion);

 private:
  void OnStart() override { txtVersion->SetText(VERSION); }

  engine::Ref<engine::Text> txtVersion;
};

ENGINE_DESCRIBE(ChangeTextVersion) { FIELD(txtVersion); }

}  // namespace zaffrin
