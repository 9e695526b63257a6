#pragma once
#include "platform/core/Object.h"
#include "ui/panels/base/AnimatedPanel.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

// The remark shown when a bot falls off the course: a line and a picture, each drawn at random.
class BridgeDeathCommentPanel : public AnimatedPanel {
public:
    std::vector<std::string> texts;
    platform::Ref<platform::Text> text;
    std::vector<platform::Sprite*> sprites;
    platform::Ref<platform::Image> mainImage;

    template <class V>
    void Fields(V& v) {
        AnimatedPanel::Fields(v);
        v("texts", texts);
        v("text", text);
        v("sprites", sprites);
        v("mainImage", mainImage);
    }

    void Show() override;
};
