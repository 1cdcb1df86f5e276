#pragma once

#include "engine/engine.h"

namespace zaffrin {

/// The popup that sells customer pieces: a few for an ad, more for gems, the most with a purchase. Each box of pieces
/// goes to customers drawn at random.
class GetMorePiece : public engine::Component {
  ENGINE_COMPONENT(GetMorePiece);

  void Open1Box();
  void Open3Box();
  void Open5Box();
};

}  // namespace zaffrin
