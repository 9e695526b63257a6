#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <vector>

class IBuildableConstruction;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// A wall of pieces that melts away as the construction on its object gets built: whole at no progress, gone at
// full progress, part by part for a composite.
class IceWall : public platform::Component {
public:
    static constexpr float MELT_SPEED = 4;  // of the shrink factor per second

    platform::Ref<platform::Transform> wallRoot;
    platform::Ref<platform::GameObject> collisionRoot;

    template <class V>
    void Fields(V& v) {
        v("wallRoot", wallRoot);
        v("collisionRoot", collisionRoot);
    }

    void Awake() override;
    void Start() override;

    // Shows the wall for a build progress from 0 (whole) to 1 (gone); a melt in progress is cut short.
    void SetProgress(float value, bool instant);
    // The number of pieces hidden at a progress: rounded to the nearest, halves to the even neighbour.
    static int HiddenPieces(int pieces, float value);

    const std::vector<platform::Ref<platform::GameObject>>& WallObjects() const { return wallObjects; }

private:
    platform::Routine Melt(int hidden);
    void ShowPieces(int hidden);
    float Progress() const;

    platform::Ref<IBuildableConstruction> buildableConstruction;
    std::vector<platform::Ref<platform::GameObject>> wallObjects;
    platform::RoutineHandle melting;
    platform::Subscription builtSubscription;
};
