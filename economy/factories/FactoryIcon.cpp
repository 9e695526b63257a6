/*
 * Sets up one stock icon from a recipe line. Initialize loads the thing's picture, tints and
 * switches the arrows, writes the count and lastly lets a plus sign replace the arrows on inputs.
 * Widgets left unset are skipped.
 */
#include "economy/factories/FactoryIcon.h"

#include "economy/factories/ProductionInfo.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(FactoryIcon);

namespace {
void ShowTinted(platform::Image* image, bool active, const platform::Color& color) {
    if (!image) return;
    image->gameObject()->SetActive(active);
    image->SetColor(color);
}
}  // namespace

void FactoryIcon::Initialize(const ProductionInfo& info, bool useIn, const platform::Color& arrowColor) {
    // A line without a thing, or a thing without an icon path, clears the picture, so an earlier
    // one does not stay.
    if (platform::Image* image = sprite.Get()) {
        image->sprite = info.Thing && !info.Thing->Icon.empty()
                            ? platform::Resources::Load<platform::Sprite>(info.Thing->Icon)
                            : nullptr;
    }
    ShowTinted(inArrowSprite.Get(), useIn, arrowColor);
    ShowTinted(outArrowSprite.Get(), !useIn, arrowColor);
    if (platform::Text* text = textMesh.Get()) {
        // A count of 3 reads "3x"; 1 or less hides the text.
        if (info.Count > 1)
            text->SetText(fmt::format("{0}x", info.Count));
        else
            text->gameObject()->SetActive(false);
    }
    // Must come after the arrow calls above, since it switches off the in arrow that useIn has
    // just turned on.
    if (plusSprite && useIn) {
        ShowTinted(inArrowSprite.Get(), false, arrowColor);
        ShowTinted(outArrowSprite.Get(), false, arrowColor);
        ShowTinted(plusSprite.Get(), true, arrowColor);
    }
}
