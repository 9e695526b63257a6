#pragma once
#include "platform/core/Object.h"

#include <memory>

class GameConfig;
class LevelsController;
class LoadingController;
class InterstitialsController;
class RewardedController;
class PlayerData;
class FadeUI;
class CharacterUpgradesController;
class PlayerMoneyController;
class BridgeGameRewardsController;
class AdsFadeController;
class IncreasedPatternsController;
class AdsBonusBehaviourController;
class MapBiomIncomeData;
class SavesController;
class GemsMathController;
class ParsedRemoteData;
class SmartVibroController;
class ABController;
class DestinationArrowRemoteDataController;
class SoundEventReceiver;
class ResellerRemoteController;
class TimingCalculatorController;
class QualityController;
class InventoryDataController;
class AudioController;
class MusicController;
class RidingAnimalsController;
class AuthenticationController;
class CloudSaveController;
class PreviewsFactory;
class IGameStateListener;
class ILoadingInterstitial;
class IDeveloperGrants;

// The service locator: one slot per service of the run, filled once by Init before the first scene loads. The
// slots live in the engine's run state, so a new engine starts with none.
// Defined in app/Game.cpp, the composition root, since Init builds the services of every subsystem.
class Game {
public:
    static ::GameConfig* GameConfig();
    static ::LevelsController* LevelsController();
    static ::LoadingController* LoadingController();
    static ::InterstitialsController* InterstitialsController();
    static ::RewardedController* RewardedController();
    static ::PlayerData* PlayerData();
    static ::FadeUI* FadeUI();
    static ::CharacterUpgradesController* CharacterUpgradesController();
    static ::PlayerMoneyController* PlayerMoneyController();
    static ::BridgeGameRewardsController* BridgeGameRewardsController();
    static ::AdsFadeController* AdsFadeController();
    static ::IncreasedPatternsController* IncreasedPatternsController();
    static ::AdsBonusBehaviourController* AdsBonusBehaviourController();
    static ::MapBiomIncomeData* MapBiomIncomeData();
    static ::SavesController* SavesController();
    static ::GemsMathController* GemsMathController();
    static ::ParsedRemoteData* ParsedRemoteData();
    static ::SmartVibroController* SmartVibroController();
    static ABController* AbController();
    static ::DestinationArrowRemoteDataController* DestinationArrowRemoteDataController();
    static SoundEventReceiver* GlobalSoundEventReceiver();
    static SoundEventReceiver* UiSoundEventReceiver();
    static ::ResellerRemoteController* ResellerRemoteController();
    static TimingCalculatorController* TimingCalculator();
    static ::QualityController* QualityController();
    static ::InventoryDataController* InventoryDataController();
    static ::AudioController* AudioController();
    static ::MusicController* MusicController();
    static ::RidingAnimalsController* RidingAnimalsController();
    static ::AuthenticationController* AuthenticationController();
    static ::CloudSaveController* CloudSaveController();
    static ::PreviewsFactory* PreviewsFactory();
    // The services above as the frame's own interfaces see them.
    static IGameStateListener* GameStateListener();
    static ILoadingInterstitial* LoadingInterstitial();
    // What the developer panel grants from the services above the frame.
    static IDeveloperGrants* DeveloperGrants();

    // Builds every service from local data, once per run (a second call does nothing). Needs an engine for the
    // services that are scene objects.
    static void Init();
    // Raises the save version and lets each service read its part of the remote configuration.
    static void OnTovikInitialized();
    static bool IsInitialized();
    // Empties every slot of the run, so the next Init builds anew (tests that restart the services within one
    // engine; the game never calls it).
    static void Clear();
    // Puts a service built elsewhere in its slot, in place of Init's (tests build one from their own tables).
    static void SetCharacterUpgradesController(std::unique_ptr<::CharacterUpgradesController> service);
    static void SetQualityController(std::unique_ptr<::QualityController> service);

    struct Slots;

private:
    static Slots& S();
};
