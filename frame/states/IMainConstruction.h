#pragma once

class ThingsPatternConfig;
namespace platform {
class GameObject;
class TargetGroup;
}  // namespace platform

// The level's main construction: it takes the level's layout, and the level is won once it is full.
class IMainConstruction {
public:
    virtual ~IMainConstruction() = default;
    virtual void SetPattern(ThingsPatternConfig* newConfig) = 0;
    virtual void MarkPatternAsMainConstruction() = 0;
    // Whether every node of its pattern is filled; false without a pattern.
    virtual bool IsPatternFilled() const = 0;
    virtual platform::TargetGroup* CameraTargetGroup() const = 0;
    // The object that carries its pattern; none without one.
    virtual platform::GameObject* PatternObject() const = 0;
};
