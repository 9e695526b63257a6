/*
 * Checks that box offsets delivered as remote JSON reach a trigger's collider by name. The
 * settings are applied first, then two boxes are made and one frame is stepped before they are
 * read.
 */
#include "frame/GameFixture.h"
#include "frame/remote/ABController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "world/RemoteOffsetedTrigger.h"

namespace {

class RemoteOffsetedTriggerTest : public GameFixture {};

TEST_F(RemoteOffsetedTriggerTest, ListedNameMovesTheBoxHorizontallyAndOthersStayAsAuthored) {
    Game::Init();
    Game::AbController()->Apply(
        R"({"triggersInfos": [{"TriggerName": "gate", "CenterX": 1, "CenterZ": 2, "SizeX": 3, "SizeZ": 4}]})");
    auto make = [](const char* name) {
        auto* object = platform::GameObject::Create(name);
        auto* box = object->AddComponent<platform::BoxCollider>();
        // The JSON carries no y, so 5 and 6 are there to show that y is kept: the listed centre
        // goes from {0, 5, 0} to {1, 5, 2}.
        box->SetCenter({0, 5, 0});
        box->SetSize({1, 6, 1});
        auto* trigger = object->AddComponent<RemoteOffsetedTrigger>();
        trigger->triggerName = name;
        trigger->selfCollider = box;
        return box;
    };
    platform::BoxCollider* listed = make("gate");
    platform::BoxCollider* unlisted = make("door");
    Steps(1);
    EXPECT_EQ(listed->center(), platform::Vector3(1, 5, 2));
    EXPECT_EQ(listed->size(), platform::Vector3(3, 6, 4));
    EXPECT_EQ(unlisted->center(), platform::Vector3(0, 5, 0));
    EXPECT_EQ(unlisted->size(), platform::Vector3(1, 6, 1));
}

}  // namespace
