#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include "platform/core/Resources.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
class Text;
class Transform;
}  // namespace platform

// The floating value arrow over an upgrade card; the cards keep a pool of them and take an inactive one.
class CardArrows : public platform::Component {
public:
    platform::Ref<platform::Animator> selfAnimator;
    platform::Ref<platform::Text> textMesh;
    float showTime = 1.2f;  // seconds on screen of an arrow without an animator

    template <class V>
    void Fields(V& v) {
        v("selfAnimator", selfAnimator);
        v("textMesh", textMesh);
        v("showTime", showTime);
    }

    bool IsActive() const;
    // Moves over the parent, switches on, plays "Show" from its start and shows the text.
    void Activate(platform::Transform* parent, const std::string& text);
    void Deactivate();

    // The first inactive arrow of the pool, or a new one from the template under the parent, added to the pool.
    static CardArrows* TakeFrom(std::vector<platform::Ref<CardArrows>>& pool, platform::Template* prefab,
                                platform::Transform* parent);

private:
    platform::Routine DeactivateLater();
};
