#pragma once
#include "frame/cloud/CloudSave.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class Text;
class GameObject;
class RawImage;
}  // namespace platform

class CharacterPreviewCamera;

// One entry of the save choice: where the snapshot comes from, its level number, money, the date and time of its
// last local save and the player's figure; the cloud entry has its own highlighted look.
class SaveChooseElement : public platform::Component {
public:
    platform::Ref<platform::Text> saveTypeText;
    platform::Ref<platform::Text> levelIndexText;
    platform::Ref<platform::Text> moneyText;
    std::vector<platform::Ref<platform::Text>> dateTexts;
    std::vector<platform::Ref<platform::Text>> clockTexts;
    std::vector<platform::Ref<platform::GameObject>> lowPriorityObjects;
    std::vector<platform::Ref<platform::GameObject>> hiPriorityObjects;
    platform::Ref<platform::RawImage> characterPreviewImage;

    template <class V>
    void Fields(V& v) {
        v("saveTypeText", saveTypeText);
        v("levelIndexText", levelIndexText);
        v("moneyText", moneyText);
        v("dateTexts", dateTexts);
        v("clockTexts", clockTexts);
        v("lowPriorityObjects", lowPriorityObjects);
        v("hiPriorityObjects", hiPriorityObjects);
        v("characterPreviewImage", characterPreviewImage);
    }

    void Initialize(const CloudSave& save);
    // Borrows a preview stage the first time, with a texture of the image's size, and shows the figure in it.
    void UpdateCharacterPreview(const CloudSave& save);
    void OnClickSelect();
    CharacterPreviewCamera* PreviewCamera() const { return characterPreviewCamera.Get(); }
    // Gives the preview stage back to the factory.
    void OnDestroy() override;
    const CloudSave& Save() const { return save_; }

    platform::Event<SaveChooseElement*> OnSelect;

    // "MM.dd.yyyy" and "HH:mm" of a stored local time; the current local time for 0 or less.
    static std::pair<std::string, std::string> DateAndClock(int64_t storedTime);

private:
    CloudSave save_;
    platform::Ref<CharacterPreviewCamera> characterPreviewCamera;
};
