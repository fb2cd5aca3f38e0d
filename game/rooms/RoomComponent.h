#pragma once
// What a room component's header needs: the component base, the pointer handlers, and forward declarations of
// the engine and game types rooms keep references to. Include the full headers in the room's .cpp files only.
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Picture;
class Animator;
class SpriteRenderer;
class Collider2D;
class BoxCollider2D;
class Rigidbody2D;
class TextMesh;
} // namespace eng

namespace vr {
class GameManager;
class AudioManager;
class LevelController;
class LevelKeyboardController;
class Entity;
class ExtendedEntity;
class Cell;
class InventoryController;
} // namespace vr
