#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>

class BaseQuest;
class MoneyInfoBlock;
class ShowMeHowPanel;
class SoundEventConfig;
class VibrationEventConfig;
namespace platform {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

// One quest on the HUD: its icon, description, a bar that fills toward the goal and "current/goal". It shows,
// follows the quest's value, plays its finish and pays the quest's money once; the show and finish each last a
// set time, after which the block reports their end.
class QuestVisualBlock : public platform::Component {
public:
    enum class QuestVisualBlockState { Non = 0, Showing = 10, InProgress = 20, HideAndComplete = 30 };

    std::string showMeHowCountKey = "smhfcntk";
    platform::Ref<platform::Animator> selfAnimator;
    platform::Ref<platform::Image> questImage;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Image> fillLine;
    platform::Ref<platform::Text> questDescription;
    platform::Sprite* unknownQuestVisual = nullptr;
    SoundEventConfig* rewardConfig = nullptr;
    VibrationEventConfig* rewardVibroConfig = nullptr;
    platform::Ref<platform::Button> selfButton;
    platform::Ref<::ShowMeHowPanel> showMeHowPanel;
    float speed = 0.5f;  // seconds the bar takes to reach a new value
    SoundEventConfig* fillProgressConfig = nullptr;
    platform::Ref<::MoneyInfoBlock> moneyBlock;
    float showTime = 0.4f;    // seconds of the show
    float finishTime = 0.6f;  // seconds of the finish

    template <class V>
    void Fields(V& v) {
        v("showMeHowCountKey", showMeHowCountKey);
        v("selfAnimator", selfAnimator);
        v("questImage", questImage);
        v("progressText", progressText);
        v("fillLine", fillLine);
        v("questDescription", questDescription);
        v("unknownQuestVisual", unknownQuestVisual);
        v("rewardConfig", rewardConfig);
        v("rewardVibroConfig", rewardVibroConfig);
        v("selfButton", selfButton);
        v("showMeHowPanel", showMeHowPanel);
        v("speed", speed);
        v("fillProgressConfig", fillProgressConfig);
        v("moneyBlock", moneyBlock);
        v("showTime", showTime);
        v("finishTime", finishTime);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void SetQuest(BaseQuest* quest, bool bySelf);
    void InvokeOnShowed();
    void InvokeOnFinish();
    void ShowTarget();
    void MakeFinished(bool playGemsSound);
    void AllowShowMeHow(bool withFinger);
    void DeactivateShowMeHow();
    void SetFilledInfo(float fill, const std::string& text);

    BaseQuest* ActiveQuest() const { return activeQuest; }
    QuestVisualBlockState CurrentState() const { return state; }
    int ShowMeHowCount() const { return showMeHowCount; }
    bool UseBySelf() const { return useBySelf; }

    platform::Event<> OnFinishShow;
    platform::Event<> OnPressed;

private:
    void OnValueChanged(BaseQuest* quest);
    void Refresh();
    void SetBlink(bool on);
    platform::Routine AfterShow();
    platform::Routine AfterFinish();

    int showMeHowCount = -1;  // -1: not read yet
    bool useBySelf = false;
    bool allowShowMeHow = false;
    bool showFinger = false;
    int startValue = 0;
    int maxValue = 0;
    float fillCurrentValue = 0;
    int fillDestinationValue = 0;
    float fillSpeed = 0;
    BaseQuest* activeQuest = nullptr;
    QuestVisualBlockState state = QuestVisualBlockState::Non;
    platform::Subscription valueSubscription;
    platform::Subscription buttonSubscription;
    platform::RoutineHandle phaseRoutine;
};
