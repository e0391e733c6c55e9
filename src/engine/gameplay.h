#pragma once

// What every component needs. Physics, drawing, input and the interface have headers of their own.

#include "engine/core/enum.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/schema.h"
#include "engine/scene/world_local.h"
