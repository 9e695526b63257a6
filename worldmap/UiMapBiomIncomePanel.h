#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <vector>

class MapBiomIncomeController;
class MoneyInfoBlock;
class PanelHider;
class SoundEventConfig;
class SoundEventReceiver;
class UiMapBiomIncomeButton;
namespace platform {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Template;
class Text;
}  // namespace platform

// The world map's income interface: a button over every earning biome that claims it, and the claim window that
// claims all biomes at once, plainly or tripled after a rewarded advertisement. The window opens by itself once
// the fullest biome passes show_popup_edge.
class UiMapBiomIncomePanel : public platform::Component {
public:
    static constexpr const char* ADS_PLACEMENT = "ad_rewarded_meta_3x_money";
    static constexpr float ADS_FACTOR = 3;
    static const int ANIMATOR_KEY_TICK;  // the trigger "Tick"

    bool createMapButtons = true;
    platform::Template* buttonTemplate = nullptr;
    platform::Ref<platform::Transform> buttonsRoot;
    platform::Ref<platform::GameObject> claimWindow;
    std::vector<platform::Ref<PanelHider>> hideOnShow;  // hidden while the claim window is open
    platform::Ref<platform::Text> amountText;
    platform::Ref<platform::Text> amountProgressText;
    platform::Ref<platform::Text> revenueText;
    platform::Ref<platform::Text> builtCountText;
    platform::Ref<platform::Transform> moneySpawnPoint;
    platform::Ref<platform::Image> progress;
    platform::Ref<platform::Image> alwaysUpdateProgress;  // the mean progress, also with the window closed
    platform::Ref<MoneyInfoBlock> moneyInfoBlock;
    SoundEventConfig* gemsConfig = nullptr;
    platform::Ref<SoundEventReceiver> sountEventReceiver;
    platform::Ref<platform::Button> adsButton;
    platform::Ref<platform::GameObject> adsElement;
    platform::Ref<platform::GameObject> rotationElement;
    platform::Ref<platform::Animator> diamondTickAnimator;  // triggered on each whole tick of the first biome
    // Left, right, top, bottom, in the panel's units: an island's button stays this far inside the panel, clear
    // of the interface along its edges, when its island lies near the edge or beyond it.
    platform::Vector4 screenMargins{0, 0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("createMapButtons", createMapButtons);
        v("buttonTemplate", buttonTemplate);
        v("buttonsRoot", buttonsRoot);
        v("claimWindow", claimWindow);
        v("hideOnShow", hideOnShow);
        v("amountText", amountText);
        v("amountProgressText", amountProgressText);
        v("revenueText", revenueText);
        v("builtCountText", builtCountText);
        v("moneySpawnPoint", moneySpawnPoint);
        v("progress", progress);
        v("alwaysUpdateProgress", alwaysUpdateProgress);
        v("moneyInfoBlock", moneyInfoBlock);
        v("gemsConfig", gemsConfig);
        v("sountEventReceiver", sountEventReceiver);
        v("adsButton", adsButton);
        v("adsElement", adsElement);
        v("rotationElement", rotationElement);
        v("diamondTickAnimator", diamondTickAnimator);
        v("screenMargins", screenMargins);
    }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void AddMapBiomIncomeController(MapBiomIncomeController* controller);
    void HideAll();
    void ShowAll();
    void ShowClaimWindow();
    void HideClaimWindow();
    void ClaimMoney();
    // Shows the rewarded advertisement; the tripled claim is paid only when the player watched it to the end.
    void ClaimWithAds();
    void OnClickButton(UiMapBiomIncomeButton* button, MapBiomIncomeController* controller);

    static int GetDecreaseCount(int forMoney);
    float GetMediumProgress() const;
    float GetHightProgress() const;
    bool IsClaimWindowOpen() const;
    const std::vector<platform::Ref<MapBiomIncomeController>>& Controllers() const { return allControllers; }
    const std::vector<platform::Ref<UiMapBiomIncomeButton>>& Buttons() const { return buttons; }

private:
    // The button's place for a wanted one, its rectangle inside the panel less the margins.
    platform::Vector2 KeptInside(UiMapBiomIncomeButton* button, platform::Vector2 at) const;
    void ShowRewardButton();
    void OnAdsShowed(bool rewarded);
    int ClaimAll(float factor);
    void PayOut(const platform::Vector3& from, int amount);
    platform::Routine ShowWindowWhenShown();
    platform::Routine TickWithIncome();

    std::vector<platform::Ref<UiMapBiomIncomeButton>> buttons;
    std::vector<platform::Ref<MapBiomIncomeController>> allControllers;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<PanelHider> myPanelHider;
    platform::Ref<PanelHider> buttonsPanelHider;
    bool waitRotation = false;
};
