#pragma once

#include <string>

#include "platform/audio/audio_system.h"
#include "platform/scene/engine.h"

namespace fm {

/// Adds the systems that make the world run, in the order in which they run. An empty `profileFolder` keeps the
/// stored settings in memory.
void AddSimulation(Engine& engine, const std::string& profileFolder, AudioSystem::Device audioDevice);

}  // namespace fm
