/*
 * Fills one save entry from a snapshot and reports its press. Initialize copies the snapshot,
 * writes the texts, switches the cloud or device decorations and sets up the figure, skipping
 * widgets that are not assigned. The preview camera is taken from the factory on the first fill,
 * reused on later ones and returned in OnDestroy, so an entry holds at most one. A press passes
 * the element itself to OnSelect, and the listener can read the copy through Save().
 */
#include "ui/panels/settings/SaveChooseElement.h"

#include "frame/Game.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/previews/CharacterPreviewCamera.h"
#include "ui/previews/PreviewsFactory.h"

#include <chrono>
#include <ctime>

BLOCKYARD_REGISTER(SaveChooseElement);
BLOCKYARD_REGISTER_METHOD(SaveChooseElement, OnClickSelect);

namespace {
// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
// Sixty-two one bits, which clear the top two bits of a stored time.
constexpr int64_t kTickMask = (int64_t(1) << 62) - 1;
}  // namespace

std::pair<std::string, std::string> SaveChooseElement::DateAndClock(int64_t storedTime) {
    // The stored form keeps the UTC ticks in bits 0 to 61; the kind bits only say how it was meant.
    int64_t ticks = storedTime & kTickMask;
    std::time_t seconds = 0;
    // Zero, or ticks up to half the epoch (about the year 985), are not taken as a real date, and
    // the current time is shown instead.
    if (storedTime == 0 || ticks <= kUnixEpochTicks / 2) {
        seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    } else {
        // Ten million ticks make a second: 621355968600000000 less the epoch leaves 600000000,
        // which gives 60, one minute into 1970 UTC.
        seconds = std::time_t((ticks - kUnixEpochTicks) / 10000000);
    }
    std::tm local{};
    localtime_r(&seconds, &local);
    // Both fit with their terminators: "12.31.2024" takes 11 bytes and "18:05" takes 6.
    char date[16], clock[8];
    std::strftime(date, sizeof date, "%m.%d.%Y", &local);
    std::strftime(clock, sizeof clock, "%H:%M", &local);
    return {date, clock};
}

void SaveChooseElement::Initialize(const CloudSave& save) {
    save_ = save;
    bool cloud = save.SaveType == CloudSave::SaveCreationType::CloudSave;
    if (saveTypeText) {
        // A type that is neither of the two leaves the label as it was, but still gets the
        // low-priority look below.
        if (save.SaveType == CloudSave::SaveCreationType::FromCurrentDevice)
            saveTypeText->SetText(Tovik::getLocalizedString("DEVICE"));
        else if (cloud)
            saveTypeText->SetText(Tovik::getLocalizedString("CLOUD"));
    }
    for (auto& object : lowPriorityObjects)
        if (object) object->SetActive(!cloud);
    for (auto& object : hiPriorityObjects)
        if (object) object->SetActive(cloud);
    // The stored index stands in when there is no levels controller. The text counts from one, so
    // a visual id of 4 reads as 5.
    int visual = save.MainData.LevelIndex;
    if (auto* levels = Game::LevelsController()) visual = levels->GetVisualLevelId(save.MainData.LevelIndex);
    if (levelIndexText)
        levelIndexText->SetText(Tovik::getLocalizedString("LEVEL_WITH_CURRENT", std::to_string(visual + 1)));
    if (moneyText) moneyText->SetText(std::to_string(save.MainData.Money));
    UpdateCharacterPreview(save);
    auto [date, clock] = DateAndClock(save.SaveMeta.SaveTime);
    for (auto& text : dateTexts)
        if (text) text->SetText(date);
    for (auto& text : clockTexts)
        if (text) text->SetText(clock);
}

void SaveChooseElement::UpdateCharacterPreview(const CloudSave&) {
    // The camera and its texture are set up once; later calls go straight to Initialize at the
    // end.
    if (!characterPreviewCamera) {
        ::PreviewsFactory* factory = Game::PreviewsFactory();
        characterPreviewCamera = factory ? factory->PopCharacterPreviewCamera() : nullptr;
        if (!characterPreviewCamera) {
            // Without a camera there is no texture to show, so the image is hidden.
            if (characterPreviewImage) characterPreviewImage->gameObject()->SetActive(false);
            return;
        }
        platform::RectTransform* rect =
            characterPreviewImage ? characterPreviewImage->gameObject()->GetComponent<platform::RectTransform>()
                                  : nullptr;
        // A square of 256 stands in when there is no image or rectangle to measure. The casts
        // below drop fractions, so a width of 180.7 becomes 180.
        platform::UiRect size = rect ? rect->rect() : platform::UiRect(0, 0, 256, 256);
        characterPreviewCamera->CreateAndSetRenderTexture(static_cast<int>(size.width), static_cast<int>(size.height));
        if (characterPreviewImage) characterPreviewImage->SetTexture(characterPreviewCamera->GetRenderTexture());
    }
    // The figure as it stands: what a snapshot wears is drawn once equipment has a look of its own.
    characterPreviewCamera->Initialize();
}

void SaveChooseElement::OnDestroy() {
    ::PreviewsFactory* factory = Game::PreviewsFactory();
    if (factory && characterPreviewCamera) factory->PushCharacterPreviewCamera(characterPreviewCamera.Get());
    // The camera has gone back to the factory, so the entry must not keep using it.
    characterPreviewCamera = nullptr;
}

void SaveChooseElement::OnClickSelect() {
    ActionExtensions::SafeInvoke(OnSelect, this);
}
