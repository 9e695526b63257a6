/*
 * Declares the map button that ties one biome's controller to its texts, fill image and tutorial
 * finger. Its creator calls Initialize once the object exists and subscribes to OnClickOpen to
 * carry out the claim.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class MapBiomIncomeController;
namespace platform {
class Button;
class GameObject;
class Image;
class Template;
class Text;
}  // namespace platform

// The button floating over one biome of the world map: shows what the biome holds and claims it when pressed.
class UiMapBiomIncomeButton : public platform::Component {
public:
    // Preference key whose mere presence stops the finger; it is written only when the button is
    // pressed while the finger shows.
    static constexpr const char* TUTOR_KEY = "PP_mpt";

    // If left unset, Awake takes the Button on the same object.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> amountText;
    platform::Ref<platform::Text> revenueText;
    platform::Ref<platform::Image> progress;
    // May be null, in which case no finger is offered.
    platform::Template* tutorialFingerTemplate = nullptr;

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("amountText", amountText);
        v("revenueText", revenueText);
        v("progress", progress);
        v("tutorialFingerTemplate", tutorialFingerTemplate);
    }

    ~UiMapBiomIncomeButton() override;
    void Awake() override;
    void Update() override;

    void Initialize(MapBiomIncomeController* ctrl);
    MapBiomIncomeController* Controller() const { return controller_.Get(); }
    void Press();
    bool HasFinger() const { return static_cast<bool>(tutorialFinger); }

    platform::Event<UiMapBiomIncomeButton*> OnClickOpen;

private:
    platform::Routine OfferFinger();

    platform::Ref<MapBiomIncomeController> controller_;
    // Empty except while the finger is on show.
    platform::Ref<platform::GameObject> tutorialFinger;
    platform::Subscription click_;
};
