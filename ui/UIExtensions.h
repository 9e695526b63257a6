#pragma once
#include "platform/core/Math.h"

#include <optional>

namespace platform {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

// Conversions between world, screen and canvas coordinates, and sprite fitting, shared by the widgets.
class UIExtensions {
public:
    // The main camera's screen point of a world position, in the rectangle's local space (overlay canvas).
    static platform::Vector2 WorldToLocalPointInRectangle(platform::RectTransform* root,
                                                          const platform::Vector3& worldPosition);
    // The main camera's screen point of a world position divided by the canvas's scale factor.
    static platform::Vector2 WorldToAnchored(const platform::Canvas* canvas, const platform::Vector3& worldPosition);
    // Sizes the image to the sprite's aspect inside the given size (or its own), then sets the sprite.
    static void SetSpriteWithFit(platform::Image* image, platform::Sprite* sprite,
                                 std::optional<platform::Vector2> size = std::nullopt);
    // Where the main camera's ray through a screen point meets the horizontal plane through planeOffset.
    static std::optional<platform::Vector3> ScreenPointToWorldPlane(const platform::Vector2& position,
                                                                    const platform::Vector3& planeOffset);
    // Every graphic in the object and its children, inactive ones included, stops catching the pointer.
    static void DisableRayCastTarget(platform::GameObject* go);
};
