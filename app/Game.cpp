/*
 * Holds the game's services in one Slots object and hands them out as plain pointers that the
 * callers don't own. The start has two phases: Init builds the services in a set order, and
 * OnTovikInitialized later tells them that the kit is ready. Before Init and after Clear the
 * getters return null, so callers have to check. Clear empties the slots, after which Init can
 * build a new set.
 */
#include "frame/Game.h"

#include "app/CloudRecords.h"
#include "app/DeveloperGrants.h"
#include "app/LevelAddOnsRegistration.h"
#include "creatures/ResellerRemoteController.h"
#include "economy/analytics/TovikTutorAnalHelper.h"
#include "economy/constructions/IncreasedPatternsController.h"
#include "economy/things/ThingsOptions.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/cloud/AuthenticationController.h"
#include "frame/cloud/CloudSaveController.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LoadingController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/quality/QualityController.h"
#include "frame/remote/ABController.h"
#include "frame/remote/GemsMathController.h"
#include "frame/remote/ParsedRemoteData.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/SavesController.h"
#include "frame/states/InGameControllerBase.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/RunState.h"
#include "player/InventoryDataController.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/AdsFadeController.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/InterstitialsController.h"
#include "progression/RewardedController.h"
#include "progression/RidingAnimalsController.h"
#include "quests/hud/DestinationArrowRemoteDataController.h"
#include "quests/planning/TimingCalculatorController.h"
#include "ui/BridgeGameRewardsController.h"
#include "ui/FadeUI.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/previews/PreviewsFactory.h"
#include "ui/sound/AudioController.h"
#include "ui/sound/MusicController.h"
#include "ui/sound/SoundEventReceiver.h"
#include "worldmap/MapBiomIncomeData.h"

// One run's services. The unique_ptr members are owned here; the objects made by Generate,
// CreateInstance and the audio factories are held through platform::Ref. The order of the members
// matters to Clear, which replaces them from top to bottom.
struct Game::Slots {
    // True from the first moment of Init, so it means that Init has begun, not that each slot is
    // filled.
    bool initialized = false;
    ::GameConfig* gameConfig = nullptr;
    // Filled only when the GameConfig resource can't be loaded; gameConfig then points at it.
    // Otherwise gameConfig points at the loaded resource, which this struct doesn't own.
    std::unique_ptr<::GameConfig> fallbackConfig;
    std::unique_ptr<::LevelsController> levelsController;
    platform::Ref<::LoadingController> loadingController;
    std::unique_ptr<::InterstitialsController> interstitialsController;
    std::unique_ptr<::RewardedController> rewardedController;
    std::unique_ptr<::PlayerData> playerData;
    platform::Ref<::FadeUI> fadeUI;
    std::unique_ptr<::CharacterUpgradesController> characterUpgradesController;
    std::unique_ptr<::PlayerMoneyController> playerMoneyController;
    std::unique_ptr<::BridgeGameRewardsController> bridgeGameRewardsController;
    std::unique_ptr<::AdsFadeController> adsFadeController;
    std::unique_ptr<::IncreasedPatternsController> increasedPatternsController;
    std::unique_ptr<::AdsBonusBehaviourController> adsBonusBehaviourController;
    std::unique_ptr<::MapBiomIncomeData> mapBiomIncomeData;
    std::unique_ptr<::SavesController> savesController;
    platform::Subscription levelControllerAwoken;  // the saves follow each level's controller
    std::unique_ptr<::GemsMathController> gemsMathController;
    std::unique_ptr<::ParsedRemoteData> parsedRemoteData;
    std::unique_ptr<::SmartVibroController> smartVibroController;
    std::unique_ptr<ABController> abController;
    std::unique_ptr<::DestinationArrowRemoteDataController> destinationArrowRemoteDataController;
    platform::Ref<SoundEventReceiver> globalSoundEventReceiver;
    platform::Ref<SoundEventReceiver> uiSoundEventReceiver;
    std::unique_ptr<::ResellerRemoteController> resellerRemoteController;
    std::unique_ptr<TimingCalculatorController> timingCalculator;
    std::unique_ptr<::QualityController> qualityController;
    std::unique_ptr<::InventoryDataController> inventoryDataController;
    platform::Ref<::AudioController> audioController;
    platform::Ref<::MusicController> musicController;
    std::unique_ptr<::RidingAnimalsController> ridingAnimalsController;
    std::unique_ptr<::AuthenticationController> authenticationController;
    platform::Ref<::CloudSaveController> cloudSaveController;
    std::unique_ptr<::PreviewsFactory> previewsFactory;
};

// The one way to the slots. They are kept in RunState and not in a static of this class, which
// ties them to the run.
Game::Slots& Game::S() {
    return platform::RunState::Get<Slots>();
}

::GameConfig* Game::GameConfig() {
    return S().gameConfig;
}
::LevelsController* Game::LevelsController() {
    return S().levelsController.get();
}
::LoadingController* Game::LoadingController() {
    return S().loadingController.Get();
}
::InterstitialsController* Game::InterstitialsController() {
    return S().interstitialsController.get();
}
::RewardedController* Game::RewardedController() {
    return S().rewardedController.get();
}
::PlayerData* Game::PlayerData() {
    return S().playerData.get();
}
::FadeUI* Game::FadeUI() {
    return S().fadeUI.Get();
}
::CharacterUpgradesController* Game::CharacterUpgradesController() {
    return S().characterUpgradesController.get();
}
::PlayerMoneyController* Game::PlayerMoneyController() {
    return S().playerMoneyController.get();
}
::BridgeGameRewardsController* Game::BridgeGameRewardsController() {
    return S().bridgeGameRewardsController.get();
}
::AdsFadeController* Game::AdsFadeController() {
    return S().adsFadeController.get();
}
::IncreasedPatternsController* Game::IncreasedPatternsController() {
    return S().increasedPatternsController.get();
}
::AdsBonusBehaviourController* Game::AdsBonusBehaviourController() {
    return S().adsBonusBehaviourController.get();
}
::MapBiomIncomeData* Game::MapBiomIncomeData() {
    return S().mapBiomIncomeData.get();
}
::SavesController* Game::SavesController() {
    return S().savesController.get();
}
::GemsMathController* Game::GemsMathController() {
    return S().gemsMathController.get();
}
::ParsedRemoteData* Game::ParsedRemoteData() {
    return S().parsedRemoteData.get();
}
::SmartVibroController* Game::SmartVibroController() {
    return S().smartVibroController.get();
}
ABController* Game::AbController() {
    return S().abController.get();
}
::DestinationArrowRemoteDataController* Game::DestinationArrowRemoteDataController() {
    return S().destinationArrowRemoteDataController.get();
}
SoundEventReceiver* Game::GlobalSoundEventReceiver() {
    return S().globalSoundEventReceiver.Get();
}
SoundEventReceiver* Game::UiSoundEventReceiver() {
    return S().uiSoundEventReceiver.Get();
}
::ResellerRemoteController* Game::ResellerRemoteController() {
    return S().resellerRemoteController.get();
}
TimingCalculatorController* Game::TimingCalculator() {
    return S().timingCalculator.get();
}
::QualityController* Game::QualityController() {
    return S().qualityController.get();
}
::InventoryDataController* Game::InventoryDataController() {
    return S().inventoryDataController.get();
}
::AudioController* Game::AudioController() {
    return S().audioController.Get();
}
::MusicController* Game::MusicController() {
    return S().musicController.Get();
}
::RidingAnimalsController* Game::RidingAnimalsController() {
    return S().ridingAnimalsController.get();
}
::AuthenticationController* Game::AuthenticationController() {
    return S().authenticationController.get();
}
::CloudSaveController* Game::CloudSaveController() {
    return S().cloudSaveController.Get();
}
::PreviewsFactory* Game::PreviewsFactory() {
    return S().previewsFactory.get();
}
// The same object as RidingAnimalsController, seen through the interface the frame knows. A null
// service stays null after the conversion.
IGameStateListener* Game::GameStateListener() {
    return S().ridingAnimalsController.get();
}
// Likewise the interstitials service under its loading interface, not a second object.
ILoadingInterstitial* Game::LoadingInterstitial() {
    return S().interstitialsController.get();
}
IDeveloperGrants* Game::DeveloperGrants() {
    static ::DeveloperGrants grants;  // holds no state
    // The object itself lasts for the whole process, so the flag decides: null before Init and
    // after Clear, in line with the service getters.
    return S().initialized ? &grants : nullptr;
}

bool Game::IsInitialized() {
    return S().initialized;
}

// Builds the services one after another. A constructor that asks Game for another service finds
// only those assigned above it: while LevelsController is being built, LoadingController is there
// but SavesController is still null. Moving a line can therefore change what a constructor sees.
void Game::Init() {
    Slots& s = S();
    if (s.initialized) return;
    // Set before the work starts, so a call to Init from inside one of the constructors returns at
    // once instead of building a second set.
    s.initialized = true;
    LevelAddOnsRegistration::Register();

    // Comes before the services because the lookup and the constructors below read it.
    s.gameConfig = platform::Resources::Load<::GameConfig>(::GameConfig::RESOURCES_LOAD_PATH);
    if (!s.gameConfig) {
        platform::Log::Error("Game.Init: can't load \"GameConfig\"; the game starts without levels");
        // A default GameConfig keeps the pointer non-null, so the constructors further down can
        // read its fields without a check of their own.
        s.fallbackConfig = std::make_unique<::GameConfig>();
        s.gameConfig = s.fallbackConfig.get();
    }
    // The lookup fetches the config again on each call and captures nothing, so it holds no
    // pointer that Clear could leave behind. A missing config or one without ThingsOptions gives
    // null for any name.
    s.parsedRemoteData = std::make_unique<::ParsedRemoteData>([](const std::string& name) -> ThingConfig* {
        const ::GameConfig* config = Game::GameConfig();
        return config && config->ThingsOptions ? config->ThingsOptions->FindByName(name) : nullptr;
    });
    s.authenticationController = std::make_unique<::AuthenticationController>();
    s.playerData = std::make_unique<::PlayerData>();
    s.loadingController = ::LoadingController::Generate();
    s.levelsController = std::make_unique<::LevelsController>();
    s.interstitialsController = std::make_unique<::InterstitialsController>();
    s.rewardedController = std::make_unique<::RewardedController>();
    s.mapBiomIncomeData = std::make_unique<::MapBiomIncomeData>();
    s.fadeUI = ::FadeUI::Generate();
    s.characterUpgradesController = std::make_unique<::CharacterUpgradesController>();
    s.playerMoneyController = std::make_unique<::PlayerMoneyController>();
    s.bridgeGameRewardsController = std::make_unique<::BridgeGameRewardsController>();
    s.adsFadeController = std::make_unique<::AdsFadeController>();
    s.increasedPatternsController = std::make_unique<::IncreasedPatternsController>();
    s.adsBonusBehaviourController = std::make_unique<::AdsBonusBehaviourController>();
    s.savesController = std::make_unique<::SavesController>();
    // Subscribed after the saves exist. The handler asks Game for them each time, so it does
    // nothing once the slot is empty.
    s.levelControllerAwoken = InGameControllerBase::OnAwoken().Subscribe([](InGameControllerBase* level) {
        if (auto* saves = Game::SavesController()) saves->SetGameController(level);
    });
    // The result may be null, which is why its uses at the end of this method and in
    // OnTovikInitialized are guarded.
    s.cloudSaveController = ::CloudSaveController::CreateInstance();
    s.gemsMathController = std::make_unique<::GemsMathController>();
    s.abController = std::make_unique<ABController>();
    s.destinationArrowRemoteDataController = std::make_unique<::DestinationArrowRemoteDataController>();
    s.resellerRemoteController = std::make_unique<::ResellerRemoteController>();
    s.timingCalculator = std::make_unique<TimingCalculatorController>();
    s.smartVibroController = std::make_unique<::SmartVibroController>();
    // Needs the non-null gameConfig that the fallback above ensures, as does the riding animals
    // controller two lines below.
    s.qualityController = std::make_unique<::QualityController>(s.gameConfig->QualityControllerConfig);
    s.inventoryDataController = std::make_unique<::InventoryDataController>();
    s.ridingAnimalsController = std::make_unique<::RidingAnimalsController>(s.gameConfig->AllAnimalsConfig);
    s.previewsFactory = std::make_unique<::PreviewsFactory>();
    s.audioController = ::AudioController::GetAudioController();
    s.musicController = ::MusicController::GetMusicController();
    // Two separate receivers, told apart by name, made after the audio controller has been
    // fetched.
    s.globalSoundEventReceiver = ::AudioController::CreateGlobalSoundEventReceiver("[GlobalSoundEventReceiver]");
    s.uiSoundEventReceiver = ::AudioController::CreateGlobalSoundEventReceiver("[UiSoundEventReceiver]");
    TovikTutorAnalHelper::InitStatic();
    // The sources are added here so that they are known before OnTovikInitialized reaches the
    // cloud save controller.
    if (s.cloudSaveController) CloudRecords::Register(*s.cloudSaveController);
}

// The second phase of the start, for work that needs the kit. It has no guard against a repeat: a
// second call notifies the services again.
void Game::OnTovikInitialized() {
    Slots& s = S();
    // Without Init the slots are null and the calls below would go through null pointers, so the
    // method logs and leaves.
    if (!s.initialized) {
        platform::Log::Error("Game.OnTovikInitialized: Game.Init has not run");
        return;
    }
    // Comes first, so the save version has been raised before any service gets its call and may
    // touch its saved data.
    GameSaveData::RaiseSaveVersion(Tovik::gameConfig().saveVersion);
    // The order here is its own and not that of Init: the parsed remote data is told first, while
    // PlayerData, built early, waits until after the remote controllers.
    s.parsedRemoteData->OnTovikInitialized();
    s.levelsController->OnTovikInitialized();
    s.interstitialsController->OnTovikInitialized();
    s.rewardedController->OnTovikInitialized();
    s.adsFadeController->OnTovikInitialized();
    s.characterUpgradesController->OnTovikInitialized();
    s.increasedPatternsController->OnTovikInitialized();
    s.adsBonusBehaviourController->OnTovikInitialized();
    s.gemsMathController->OnTovikInitialized();
    s.abController->OnTovikInitialized();
    s.destinationArrowRemoteDataController->OnTovikInitialized();
    s.resellerRemoteController->OnTovikInitialized();
    s.playerData->OnTovikInitialized();
    s.inventoryDataController->OnTovikInitialized();
    s.authenticationController->OnTovikInitialized();
    // Last in line: the character upgrades and the inventory, whose records the cloud save
    // carries, have had their calls by now.
    if (s.cloudSaveController) s.cloudSaveController->OnTovikInitialized();
}

// The assignment empties the members in declaration order: first the flag, then the config
// pointer, then the services. A service destructor that calls Game therefore finds IsInitialized
// false, a null config and null for the owned services declared above it. Pointers handed out
// earlier are no longer valid.
void Game::Clear() {
    S() = Slots{};
}

// Replaces the service and destroys the old one, so pointers fetched before are stale. It has an
// effect only after Init, which would overwrite the slot. A service set after OnTovikInitialized
// doesn't get that call from here, and one set before must not be null, since the pointer is used
// there unchecked.
void Game::SetCharacterUpgradesController(std::unique_ptr<::CharacterUpgradesController> service) {
    S().characterUpgradesController = std::move(service);
}

// Same rules for Init and old pointers, but OnTovikInitialized doesn't touch this service, so
// there is no call to miss.
void Game::SetQualityController(std::unique_ptr<::QualityController> service) {
    S().qualityController = std::move(service);
}
