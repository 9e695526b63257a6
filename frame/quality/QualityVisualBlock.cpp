/*
 * Writes the active step's name into a text at start and after each quality change, through a
 * subscription that lasts until the component is destroyed.
 */
#include "frame/quality/QualityVisualBlock.h"

#include "frame/Game.h"
#include "frame/quality/QualityController.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(QualityVisualBlock);

void QualityVisualBlock::Start() {
    if (QualityController* quality = Game::QualityController())
        changed_ = quality->OnQualityChanged.Subscribe([this] { Show(); });
    // The event reports later changes only, so the current step is shown here.
    Show();
}

void QualityVisualBlock::OnDestroy() {
    changed_.Reset();
}

void QualityVisualBlock::Show() {
    const QualityController* quality = Game::QualityController();
    if (qualityText && quality) qualityText->SetText(quality->CurrentQualityInfo().Name);
}
