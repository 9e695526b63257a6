#include "FakeQuests.h"
#include "frame/GameFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "quests/hud/QuestVisualBlock.h"
#include "ui/panels/hints/ShowMeHowPanel.h"

#include <gtest/gtest.h>

namespace {

class BasedQuest : public FakeQuest {
public:
    using FakeQuest::FakeQuest;
    int GetBaseValue() const override { return base; }
    int base = 0;
};

// One quest block with its bar, text, button and hint, on the game's services; no money block, so the reward
// goes straight to the player's money.
class QuestVisualBlockTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
        platform::GameObject* go = platform::GameObject::Create("Block");
        go->SetActive(false);
        button = go->AddComponent<platform::Button>();
        block = go->AddComponent<QuestVisualBlock>();
        block->selfButton = button;
        block->fillLine = platform::GameObject::Create("Fill")->AddComponent<platform::Image>();
        block->progressText = platform::GameObject::Create("Progress")->AddComponent<platform::Text>();
        platform::GameObject* hint = platform::GameObject::Create("Hint");
        hint->AddComponent<platform::CanvasGroup>();
        block->showMeHowPanel = hint->AddComponent<ShowMeHowPanel>();
        hint->SetActive(false);
        go->SetActive(true);
    }
    BasedQuest& Quest(int goal, int value = 0, int base = 0) {
        QuestGenerationData data;
        data.DestinationValue = goal;
        quests.push_back(std::make_unique<BasedQuest>(&builder, data, "q" + std::to_string(quests.size())));
        BasedQuest& q = *quests.back();
        q.base = base;
        q.SetCompletitionReward(40);
        if (value) q.SetQuestCurrentValue(value);
        return q;
    }
    int Money() const { return Game::PlayerMoneyController()->MoneyCount(); }
    std::string Text() const { return block->progressText->text(); }
    float Fill() const { return block->fillLine->fillAmount(); }
    bool HintShown() const { return block->showMeHowPanel->gameObject()->activeSelf(); }
    void ShowFully() { Steps(static_cast<int>(block->showTime / 0.02f) + 2); }

    FakeBuilder builder{"q"};
    std::vector<std::unique_ptr<BasedQuest>> quests;
    QuestVisualBlock* block = nullptr;
    platform::Button* button = nullptr;
};

using State = QuestVisualBlock::QuestVisualBlockState;

struct DisplayCase {
    int base, value, goal;
    const char* text;
    float fill;
};

// The bar and the text count from the quest's base value.
TEST_F(QuestVisualBlockTest, ShowsProgressFromTheBaseValue) {
    for (const DisplayCase& c : {DisplayCase{0, 3, 10, "3/10", 0.3f}, DisplayCase{2, 5, 10, "3/8", 0.375f},
                                 DisplayCase{4, 2, 10, "0/6", 0}, DisplayCase{0, 0, 7, "0/7", 0}}) {
        block->SetQuest(&Quest(c.goal, c.value, c.base), false);
        EXPECT_EQ(Text(), c.text);
        EXPECT_NEAR(Fill(), c.fill, 1e-4);
        EXPECT_EQ(block->CurrentState(), State::Showing);
    }
}

// The bar fills to a new value over `speed` seconds, finishes on reaching the goal, pays once and reports the
// end of its finish; a lower value leaves the bar where it is.
TEST_F(QuestVisualBlockTest, FillsFinishesAndPaysOnce) {
    BasedQuest& quest = Quest(10);
    block->SetQuest(&quest, false);
    ShowFully();
    EXPECT_EQ(block->CurrentState(), State::InProgress);
    int finished = 0;
    platform::Subscription s = block->OnFinishShow.Subscribe([&] { ++finished; });

    quest.SetQuestCurrentValue(4);
    Steps(30);
    EXPECT_EQ(Text(), "4/10");
    quest.SetQuestCurrentValue(2);
    Steps(5);
    EXPECT_EQ(Text(), "4/10") << "a lower value is only stored";

    const int money = Money();
    quest.SetQuestCurrentValue(10);
    Steps(12);
    EXPECT_EQ(block->CurrentState(), State::InProgress) << "half way through the fill";
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 1.0f);
    Steps(14);
    EXPECT_EQ(Text(), "10/10");
    EXPECT_EQ(block->CurrentState(), State::HideAndComplete);
    EXPECT_EQ(Money(), money + 40);
    block->MakeFinished(true);
    EXPECT_EQ(Money(), money + 40) << "paid once";
    Steps(static_cast<int>(block->finishTime / 0.02f) + 2);
    EXPECT_EQ(block->CurrentState(), State::Non);
    EXPECT_EQ(finished, 1);
}

// A quest that is already complete when shown finishes right after its show.
TEST_F(QuestVisualBlockTest, CompleteQuestFinishesAfterItsShow) {
    BasedQuest& quest = Quest(5, 5);
    const int money = Money();
    block->SetQuest(&quest, false);
    EXPECT_EQ(Money(), money);
    ShowFully();
    EXPECT_EQ(block->CurrentState(), State::HideAndComplete);
    EXPECT_EQ(Money(), money + 40);
    EXPECT_TRUE(quest.IsRewardTaken());
}

// The hint comes while its uses stay below the remote count (3), and on a show the tutorial allows whatever the
// count; only a press while it is shown counts as a use, and the count is kept.
TEST_F(QuestVisualBlockTest, HintUsesAreCountedAndCapped) {
    platform::Prefs::SetInt("smhfcntk", 1);
    for (int expected : {2, 3}) {
        block->SetQuest(&Quest(10), false);
        ShowFully();
        ASSERT_TRUE(HintShown());
        button->onClick.Raise();
        EXPECT_FALSE(HintShown());
        EXPECT_EQ(platform::Prefs::GetInt("smhfcntk"), expected);
    }
    block->SetQuest(&Quest(10), false);
    ShowFully();
    EXPECT_FALSE(HintShown()) << "three uses";
    button->onClick.Raise();
    EXPECT_EQ(platform::Prefs::GetInt("smhfcntk"), 3) << "no hint, no use";

    block->AllowShowMeHow(false);
    block->SetQuest(&Quest(10), false);
    ShowFully();
    EXPECT_TRUE(HintShown()) << "allowed whatever the count";
    block->MakeFinished(false);
    Steps(static_cast<int>(block->finishTime / 0.02f) + 2);
    EXPECT_FALSE(HintShown()) << "gone with the finish";
    block->SetQuest(&Quest(10), false);
    ShowFully();
    EXPECT_FALSE(HintShown()) << "allowed for one show";
}

// A background block shows its quest as done, pays it and hides itself after its finish.
TEST_F(QuestVisualBlockTest, BackgroundBlockPaysAndHides) {
    BasedQuest& quest = Quest(6, 6);
    const int money = Money();
    block->SetQuest(&quest, true);
    EXPECT_FALSE(button->interactable);
    ShowFully();
    EXPECT_EQ(Money(), money + 40);
    Steps(static_cast<int>(block->finishTime / 0.02f) + 2);
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

}  // namespace
