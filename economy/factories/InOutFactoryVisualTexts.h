/*
 * Declares the component holding the two multiplier texts; SetValues fills both from plain
 * numbers, without knowing the recipe.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

// Multipliers of a recipe's two sides, shown as "2x" only above 1.
class InOutFactoryVisualTexts : public platform::Component {
public:
    platform::Ref<platform::Text> inProductionText;
    platform::Ref<platform::Text> outProductionText;

    template <class V>
    void Fields(V& v) {
        v("inProductionText", inProductionText);
        v("outProductionText", outProductionText);
    }

    void SetValues(int inValue, int outValue);
    // Static, so other code can format a count text without this component; a null text is
    // ignored.
    static void FillProductionText(platform::Text* text, int count);
};
