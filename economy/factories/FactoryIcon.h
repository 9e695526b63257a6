#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct ProductionInfo;
namespace platform {
class Image;
class Text;
}  // namespace platform

// The icon over one stock of a factory: the kind, an in or out arrow (or a plus on inputs) and the count.
class FactoryIcon : public platform::Component {
public:
    platform::Ref<platform::Image> sprite;
    platform::Ref<platform::Image> inArrowSprite;
    platform::Ref<platform::Image> outArrowSprite;
    platform::Ref<platform::Text> textMesh;
    platform::Ref<platform::Image> plusSprite;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("inArrowSprite", inArrowSprite);
        v("outArrowSprite", outArrowSprite);
        v("textMesh", textMesh);
        v("plusSprite", plusSprite);
    }

    void Initialize(const ProductionInfo& info, bool useIn, const platform::Color& arrowColor);
};
