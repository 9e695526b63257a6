/*
 * Writes the multipliers of a recipe's two sides, both through FillProductionText.
 */
#include "economy/factories/InOutFactoryVisualTexts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(InOutFactoryVisualTexts);

void InOutFactoryVisualTexts::SetValues(int inValue, int outValue) {
    FillProductionText(inProductionText.Get(), inValue);
    FillProductionText(outProductionText.Get(), outValue);
}

void InOutFactoryVisualTexts::FillProductionText(platform::Text* text, int count) {
    if (!text) return;
    text->SetText(fmt::format("{0}x", count));
    // Decided anew on each call, so a text hidden at 1 comes back at 2.
    text->gameObject()->SetActive(count > 1);
}
