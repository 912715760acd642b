#pragma once

// What nearly every component's source file uses. Headers include "platform/scene/component.h" only.
#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/scene/scene_manager.h"
#include "platform/timing/game_clock.h"
#include "platform/timing/random_source.h"
