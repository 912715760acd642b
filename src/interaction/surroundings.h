#pragma once

#include "platform/scene/component.h"

namespace fm {

class HUD;
class InventoryManager;
class ItemsHolder;
class LevelData;
class MultiplayerUIController;
class PlayerController;

/// What items, placers and doors need of the scene around them.
namespace Surroundings {

HUD& Hud();
InventoryManager& Inventory();
PlayerController& Player();
ItemsHolder& Hands();
SceneObject& PlayerCamera();
/// Null in a match, which has no level.
LevelData* Level();
/// Null unless a match is being played.
MultiplayerUIController* MatchScreen();

/// Plays a clip on the game's shared effects source. An empty one plays nothing.
void PlayClip(const Sound& clip);

/// Whether that collider is a teacher whom the computer walks through the house.
bool IsAutomaticTeacher(const Collider& other);

}  // namespace Surroundings

}  // namespace fm
