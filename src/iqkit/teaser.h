#pragma once

// What a brain teaser's script is usually made of (docs/teasers.md).

#include "engine/gameplay.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/host/game_manager.h"
#include "iqkit/host/level_host.h"
#include "iqkit/input/drag_item.h"
#include "iqkit/input/tap_item.h"
#include "iqkit/input/touch_rect.h"
#include "iqkit/motion/move.h"
