#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class DestinationArrow;
class InGameController;
class PlayerMovement;
class QuestsController;
class UiContainer;
namespace platform {
class GameObject;
}

// The first level's guidance: holds the quest chain until play, then offers the quest block's hint, grows the
// destination arrow in and shows the drag hint unless the player already moved; after an early quest the camera
// visits the main building while the tutorial arrow panel explains it, keeping the offers' popups away meanwhile.
class FirstTutorialController : public platform::Component {
public:
    platform::Ref<DestinationArrow> destinationArrow;
    bool showMainBuildingInfo = true;
    platform::Ref<platform::GameObject> mainBuildingCamera;

    template <class V>
    void Fields(V& v) {
        v("destinationArrow", destinationArrow);
        v("showMainBuildingInfo", showMainBuildingInfo);
        v("mainBuildingCamera", mainBuildingCamera);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool ListenDragTutorial() const { return listenDragTutorial; }
    bool SkipDragTutorial() const { return skipDragTutorial; }
    bool IsTutorShowed() const { return isTutorShowed; }

private:
    platform::Routine Intro();
    platform::Routine MainBuildingTour();
    platform::Routine EndTour();
    void HoldChain(bool hold);
    void HoldScreen(bool hold);
    void OnQuestCompleted();
    void OnTutorialArrowStartHide();

    bool listenDragTutorial = false;
    bool skipDragTutorial = false;
    bool isTutorShowed = false;
    bool holdsChain = false;
    platform::Ref<QuestsController> questsController;
    platform::Ref<PlayerMovement> movement;
    platform::Ref<InGameController> inGameController;
    platform::Ref<UiContainer> uiContainer;
    platform::Subscription questCompleted;
};
