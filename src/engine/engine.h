#pragma once

// Everything a game component needs of the engine. docs/screens.md is the guide.

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/per_run.h"
#include "engine/scene.h"
#include "engine/schema.h"
#include "engine/sound.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
