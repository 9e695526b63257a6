/*
 * Offers a faster production period for a watched advertisement and remembers it in the
 * preferences. The constructor settles the configuration, the offer area and any stored bonus;
 * CustomUpdate then shows or hides the widget as the target crosses the area's edge.
 * ApplyAdvertisement adds to timeToDeactivate, whose sign alone decides whether the bonus is on,
 * and raises OnUsed for the owner. Release may run before the destructor, which calls it again.
 */
#include "economy/factories/AdvertesimentModule.h"

#include "frame/Game.h"
#include "frame/remote/ABController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "ui/widgets/FactoryUpgradeUIElement.h"
#include "ui/widgets/UiObjectInfosPanel.h"

namespace {
constexpr float BONUS_PER_ADVERTISEMENT = 100;
}

AdvertesimentModule::AdvertesimentModule(AdvertisementModuleConfig* givenConfig, platform::Transform* targetTransform,
                                         platform::Transform* center, const std::string& key) {
    config = givenConfig ? givenConfig
                         : platform::Resources::Load<AdvertisementModuleConfig>(AdvertisementModuleConfig::CONFIG_PATH);
    if (!config) {
        platform::Log::Error("AdvertesimentModule: no config \"{0}\"", AdvertisementModuleConfig::CONFIG_PATH);
        // Static, so the pointer kept in config stays valid, and shared by the modules that fall
        // back to it.
        static AdvertisementModuleConfig defaults;
        config = &defaults;
    }
    productionTime = config->ProductionTime;
    target = targetTransform;

    float centerX = config->XCenter, centerZ = config->ZCenter, sizeX = config->XSize, sizeZ = config->ZSize;
    if (ABController* ab = Game::AbController()) {
        // A remote entry under this name replaces all four values of the area together.
        if (const TriggersOffsetInfo* info = ab->RemoteData().GetTriggerInfo(config->RemoteOffsetName)) {
            centerX = info->CenterX;
            centerZ = info->CenterZ;
            sizeX = info->SizeX;
            sizeZ = info->SizeZ;
        }
    }
    platform::Vector3 p = center ? center->position() : platform::Vector3(0);
    // The rectangle lies on the ground, its y holding world z. A center at x 10, z 20 with size 8
    // by 8 and no offset covers x 6 to 14 and z 16 to 24.
    middleRect = platform::UiRect(p.x + centerX - sizeX * 0.5f, p.z + centerZ - sizeZ * 0.5f, sizeX, sizeZ);

    prefsName = key;
    if (platform::Prefs::HasKey(prefsName)) timeToDeactivate = platform::Prefs::GetFloat(prefsName);

    if (auto* controller = InGameContext::Find<InGameControllerBase>()) {
        gameStateSubscription = controller->OnChangeInGameState.Subscribe(
            [this](GameState state) { InGameControllerOnOnChangeInGameState(state); });
    }
}

void AdvertesimentModule::ShowOffer(platform::Transform* center, LandscapeZoneConfig* landscapeZone) {
    auto* panel = InGameContext::Find<UiObjectInfosPanel>();
    // An existing widget ends the call, so the owner can ask again when the widget layer turns up
    // later.
    if (!panel || uiInfoElement) return;
    platform::GameObject* widget = panel->AddElement(config->UiPrefab, center, true);
    if (auto* element = widget ? widget->GetComponent<FactoryUpgradeUIElement>() : nullptr) {
        uiInfoElement = element;
        element->Initialize(this, landscapeZone);
        element->HideImmediatelly();
        if (BonusActive()) element->HideAll();
    }
}

AdvertesimentModule::~AdvertesimentModule() {
    Release();
}

void AdvertesimentModule::Release() {
    gameStateSubscription.Reset();
    if (FactoryUpgradeUIElement* element = uiInfoElement.Get()) {
        // The widget is given a null module before it is removed, as it was initialized with a
        // pointer to this one.
        element->Initialize(nullptr, nullptr);
        if (auto* panel = InGameContext::Find<UiObjectInfosPanel>())
            panel->RemoveElement(element->gameObject());
        else
            platform::Destroy(element->gameObject());
    }
    uiInfoElement = nullptr;
}

void AdvertesimentModule::CustomUpdate(float deltaTime) {
    // The countdown stands still while the bonus is on or the module is disabled.
    if (BonusActive() || !isEnabled) return;
    nextDistanceCheckTime -= deltaTime;
    // The timer starts at 0, so the first call with a positive step tests at once.
    if (nextDistanceCheckTime >= 0) return;
    nextDistanceCheckTime = config->DistanceCheckDelay;
    platform::Transform* t = target.Get();
    if (!t) return;
    platform::Vector3 position = t->position();
    bool inside = InRect(position.x, position.z);
    // Acts on crossing the edge, not on each test, so Show and Hide are not repeated.
    if (inside == infoShowed) return;
    infoShowed = inside;
    if (FactoryUpgradeUIElement* element = uiInfoElement.Get()) {
        if (inside)
            element->Show();
        else
            element->Hide();
    }
}

bool AdvertesimentModule::InRect(float x, float z) const {
    return x >= middleRect.x && x <= middleRect.x + middleRect.width && z >= middleRect.y &&
           z <= middleRect.y + middleRect.height;
}

void AdvertesimentModule::ApplyAdvertisement() {
    // A negative stored value must not eat into the grant. From 0 one advertisement gives 100, a
    // second 200.
    if (timeToDeactivate < 0) timeToDeactivate = 0;
    timeToDeactivate += BONUS_PER_ADVERTISEMENT;
    FactoryUpgradeUIElement* element = uiInfoElement.Get();
    if (element) element->ShowDelay(timeToDeactivate);
    platform::Prefs::SetFloat(prefsName, timeToDeactivate);
    platform::Prefs::Save();
    if (element) element->HideAll();
    // Raised last, so listeners already find BonusActive true and the shorter period in force.
    OnUsed.Raise();
}

void AdvertesimentModule::Deactivate() {
    // Any positive value turns the bonus on; 1 is enough because nothing counts it down.
    timeToDeactivate = 1;
    if (FactoryUpgradeUIElement* element = uiInfoElement.Get()) element->HideAll();
}

void AdvertesimentModule::InGameControllerOnOnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    // Clears the stored bonus for the next load; timeToDeactivate is untouched, so this module
    // keeps its bonus.
    platform::Prefs::DeleteKey(prefsName);
    platform::Prefs::Save();
}
