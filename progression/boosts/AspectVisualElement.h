#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progression/boosts/AspectType.h"

class BaseAspect;
namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

// One boost icon of the HUD: the boost's picture as background and as a fill that shows the share of time left.
class AspectVisualElement : public platform::Component {
public:
    platform::Ref<platform::Image> mainImage;
    platform::Ref<platform::Image> backImage;
    // Optional: the time left as "MM:SS"; hidden for boosts that do not run out.
    platform::Ref<platform::Text> timeText;

    template <class V>
    void Fields(V& v) {
        v("mainImage", mainImage);
        v("backImage", backImage);
        v("timeText", timeText);
    }

    void Initialize(platform::Sprite* sprite, BaseAspect* aspect);
    // The per-frame fill.
    void CustomUpdate();
    bool EqualsWithAspectType(AspectType type) const;
    void Deactivate();

    BaseAspect* ActiveAspect() const { return activeAspect; }
    AspectType ShownType() const { return shownType; }
    // The boost left the set without being announced (the level's end): the icon keeps its look.
    void ForgetAspect() { activeAspect = nullptr; }

private:
    // Owned by the boosts controller; the HUD clears it once the boost is gone.
    BaseAspect* activeAspect = nullptr;
    AspectType shownType = AspectType::EnchantedTools;
};
