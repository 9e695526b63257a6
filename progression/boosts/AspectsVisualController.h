#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Sprite.h"
#include "progression/boosts/AspectType.h"

#include <string>
#include <vector>

class AspectVisualElement;
class BaseAspect;
class CharacterAspectsController;
// The HUD's row of boost icons: one per active boost, in the order they were added; hidden icons are kept for
// reuse.
class AspectsVisualController : public platform::Component {
public:
    struct AspectImageInfo {
        std::string name;
        ::AspectType AspectType = ::AspectType::EnchantedTools;
        platform::Sprite* AspectSprite = nullptr;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("AspectType", AspectType);
            v("AspectSprite", AspectSprite);
        }
    };

    platform::Template* aspectsPrefab = nullptr;
    std::vector<AspectImageInfo> aspectsInfo;

    template <class V>
    void Fields(V& v) {
        v("aspectsPrefab", aspectsPrefab);
        v("aspectsInfo", aspectsInfo);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Logs "Can't find sprite for {0}" for a type without a picture.
    void OnAspectAdded(BaseAspect* aspect);
    void OnAspectRemoved(BaseAspect* aspect);

    const std::vector<platform::Ref<AspectVisualElement>>& Shown() const { return aspectElements; }
    const std::vector<platform::Ref<AspectVisualElement>>& Cached() const { return aspectsCache; }

private:
    platform::Ref<CharacterAspectsController> aspectsController;
    std::vector<platform::Ref<AspectVisualElement>> aspectElements;
    std::vector<platform::Ref<AspectVisualElement>> aspectsCache;
    platform::Subscription addedSubscription;
    platform::Subscription removedSubscription;
};
