#pragma once

#include "core/Scene.h"
#include "game/enemies/Odds.h"
#include "game/level/LevelElement.h"

#include <array>

/// What an enemy is to the eye and to the player's shots. Places are relative to its feet.
struct Body {
    static constexpr double noHealthBar = 0;

    static constexpr ColliderShape box(double x, double y, double width, double height)
    {
        return {.colliderType = ColliderShape::RECT, .radius = width / 2, .rect = {x, y, width, height}};
    }

    static constexpr ColliderShape circle(double radius, Point centre = {})
    {
        return {.radius = radius, .circleX = centre.x, .circleY = centre.y};
    }

    std::string_view atlas;
    /// The top left corner of the frames.
    Point offset;
    ColliderShape shape;
    std::array<plName, 3> tags;
    double healthBarScale = 1;
    Between speed;
    Between depth{5, 10};
    double spawnOffset = 0;
    plName layerName = layer::gpuLevel;

    /// Gives the element all of this but the picture.
    void fit(LevelElement& element) const;
};

void reshape(LevelElement& element, const ColliderShape& shape);

/// Each animation is made of the atlas's frames whose names begin with its own.
void addAnimations(lmGpuAnimatedSpriteNode& node, std::string_view atlas, double fps,
                   std::initializer_list<plName> names);

/// Leaves an animation playing just where the element's picture is, and its last frame lying on the field.
void leaveRemains(LevelElement& dying, std::string_view atlas, plName animation, double fps, plName layerName = {});

/// Whether the element has lost half of its health, which is when buildings and wagons show it.
bool isBattered(LevelElement& element);
