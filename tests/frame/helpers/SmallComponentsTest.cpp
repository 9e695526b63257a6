/*
 * Checks two small helpers: a component that writes animator parameters whenever it is enabled,
 * and help texts that are looked up by type name and field name. The first test needs the
 * resources folder set before it loads the controller; the second reads the registry alone and
 * needs no engine.
 */
#include "TestSupport.h"
#include "frame/helpers/AnimatorParametrSetter.h"
#include "frame/helpers/HelpBoxAttribute.h"
#include "frame/helpers/NewBehaviourScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

// Each enabling sets the parameters again, in order, over what play changed in between.
TEST(AnimatorParametrSetterTest, SetsItsParametersOnEveryEnable) {
    platform::Engine engine;
    platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
    auto* go = platform::GameObject::Create("Figure");
    // Kept inactive while the components are added and filled, so the first enabling finds both
    // the controller and the parameter list in place.
    go->SetActive(false);
    auto* animator = go->AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(
        platform::Resources::Load<platform::AnimatorController>("Animations/Player"));
    auto* setter = go->AddComponent<AnimatorParametrSetter>();
    // Speed is listed twice and the later 0.75 has to win, which shows that the list is applied in
    // order.
    setter->floatParams = {{"Speed", 0.25f}, {"Speed", 0.75f}, {"Missing", 1}};
    go->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.75f);
    animator->SetFloat("Speed", 2);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.75f);
}

TEST(HelpBoxAttributeTest, AuthoredFieldsCarryTheirHelpInTheRegistry) {
    const auto help = HelpBoxAttribute::Find("PlayerMovement", "fallModule");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->messageType, HelpBoxMessageType::Info);
    EXPECT_NE(help->text.find("navigation mesh"), std::string::npos);
    EXPECT_EQ(HelpBoxAttribute::Find("QualityControllerConfig", "Qualities")->messageType, HelpBoxMessageType::Warning);
    // A field without help gives an empty result.
    EXPECT_FALSE(HelpBoxAttribute::Find("PlayerMovement", "speed"));
    EXPECT_NE(platform::TypeRegistry::Get().Find("NewBehaviourScript"), nullptr);
}

}  // namespace
