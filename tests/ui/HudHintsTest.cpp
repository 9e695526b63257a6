#include <gtest/gtest.h>

#include "frame/Game.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/kit/TovikApp.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/hints/ShowMeHowPanel.h"
#include "ui/panels/hints/TutorialArrowBlock.h"
#include "ui/panels/money/InsufficientFundsHelpBlock.h"

namespace {

using platform::GameObject;

class HudHintsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
    }
};

// The continue button of the tutorial arrow block waits 1.5 s on its first opening; pressed twice after that it
// hides the block once.
TEST_F(HudHintsTest, TutorialArrowBlockContinuesOnlyAfterItsDelayAndOnce) {
    GameObject* go = GameObject::Create("Arrow");
    go->SetActive(false);
    auto* group = go->AddComponent<platform::CanvasGroup>();
    GameObject* button = GameObject::Create("Continue");
    auto* noThanks = button->AddComponent<platform::CanvasGroup>();
    auto* block = go->AddComponent<TutorialArrowBlock>();
    block->selfCanvas = group;
    block->noThanksGroup = noThanks;
    int hides = 0;
    block->OnStartHide = [&] { ++hides; };
    go->SetActive(true);
    Steps(1);
    EXPECT_FALSE(noThanks->interactable);
    EXPECT_FLOAT_EQ(noThanks->alpha(), 0);
    block->Show();

    Steps(50);  // 1 s
    block->OnPressContinue();
    EXPECT_EQ(hides, 0);
    Steps(30);
    EXPECT_TRUE(noThanks->interactable);
    block->OnPressContinue();
    block->OnPressContinue();
    EXPECT_EQ(hides, 1);
    Steps(40);
    EXPECT_FLOAT_EQ(noThanks->alpha(), 1);
    EXPECT_FALSE(go->activeSelf());
}

// A way out of the insufficient-funds panel opens from its level on; before it, a grey icon tells from which.
TEST_F(HudHintsTest, HelpBlockOpensFromItsLevel) {
    TovikApp::init();
    Game::Init();
    for (auto [level, open] : {std::pair{3, false}, {5, true}}) {
        Game::PlayerData()->SetCurrentLevelIndex(level);
        GameObject* go = GameObject::Create("Help");
        go->SetActive(false);
        GameObject* buttonObject = GameObject::Create("Button");
        GameObject* since = GameObject::Create("Since");
        auto* text = since->AddComponent<platform::Text>();
        GameObject* iconObject = GameObject::Create("Icon");
        auto* icon = iconObject->AddComponent<platform::Image>();
        auto* help = go->AddComponent<InsufficientFundsHelpBlock>();
        help->sinceLevel = 5;
        help->buttonObject = buttonObject;
        help->sinceText = text;
        help->iconImage = icon;
        go->SetActive(true);
        EXPECT_EQ(buttonObject->activeSelf(), open) << level;
        EXPECT_EQ(since->activeSelf(), !open) << level;
        if (!open) {
            EXPECT_EQ(text->text(), "From level 6");
            EXPECT_EQ(icon->color(), help->grayscaleColor);
        }
    }
}

// The hint's finger comes 0.75 s after the hint and goes 2 s later; a second hint with the finger leaves one
// subscription to the quest block, whose press hides the finger.
TEST_F(HudHintsTest, ShowMeHowFingerComesGoesAndHidesOnThePress) {
    TovikApp::init();
    GameObject* go = GameObject::Create("ShowMeHow");
    go->SetActive(false);
    auto* panel = go->AddComponent<ShowMeHowPanel>();
    panel->selfCanvas = go->AddComponent<platform::CanvasGroup>();
    panel->textMesh = go->AddComponent<platform::Text>();
    GameObject* finger = GameObject::Create("Finger");
    finger->AddComponent<platform::CanvasGroup>();
    finger->SetActive(false);
    panel->fingerObject = finger;
    GameObject* quest = GameObject::Create("Quest");
    auto* press = quest->AddComponent<platform::Button>();
    panel->questBlock = press;
    go->SetActive(true);

    panel->SetShowMeHowTutorial("LOADING", true);
    EXPECT_EQ(panel->textMesh->text(), "Loading");
    Steps(30);  // 0.6 s
    EXPECT_FALSE(panel->FingerShown());
    Steps(10);
    EXPECT_TRUE(panel->FingerShown());
    Steps(100);  // 2 s, then the 0.5 s fade
    Steps(30);
    EXPECT_FALSE(panel->FingerShown());

    panel->SetShowMeHowTutorial("LOADING", true);
    panel->SetShowMeHowTutorial("LOADING", true);
    Steps(40);
    ASSERT_TRUE(panel->FingerShown());
    press->Click();
    Steps(30);
    EXPECT_FALSE(panel->FingerShown());
}

}  // namespace
