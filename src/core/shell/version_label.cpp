/*
 * Writes `ZAFFRIN_VERSION` once, when the component starts, into the text bound to `txtVersion`.
 */
#include "engine/engine.h"
#include "version.h"

namespace zaffrin {

/// Shows the game's version.
class ChangeTextVersion : public engine::Component {
  ENGINE_COMPONENT(ChangeTextVersion);

 private:
  void OnStart() override { txtVersion->SetText(ZAFFRIN_VERSION); }

  engine::Ref<engine::Text> txtVersion;
};

ENGINE_DESCRIBE(ChangeTextVersion) { FIELD(txtVersion); }

}  // namespace zaffrin
