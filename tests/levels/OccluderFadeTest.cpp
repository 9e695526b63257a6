#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "world/cameras/PlayerOccluderFade.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningZoneSpawner.h"
#include "world/mining/VerticalMiningZoneSolid.h"

#include <string>
#include <vector>

namespace {

using platform::Vector3;

// What stands between the camera and the player fades to see-through and comes back once it no longer hides him.
class OccluderFadeTest : public LevelRoad {
protected:
    void SetUp() override {
        LevelRoad::SetUp();
        window = OpenGameWindow(engine);
    }
    static std::vector<platform::MeshRenderer*> Shown(platform::Component* root) {
        std::vector<platform::MeshRenderer*> shown;
        for (auto* r : root->gameObject()->GetComponentsInChildren<platform::MeshRenderer>())
            if (r->isActiveAndEnabled()) shown.push_back(r);
        return shown;
    }
    static float MostFade(const std::vector<platform::MeshRenderer*>& renderers) {
        float most = 1;
        for (auto* r : renderers)
            most = std::min(most, r->fade);
        return most;
    }
    // The player's body: his renderers but those of the pile.
    static std::vector<platform::MeshRenderer*> Body() {
        std::vector<platform::MeshRenderer*> body;
        for (auto* r : Shown(Player()))
            if (!r->transform()->IsChildOf(Backpack()->root.Get())) body.push_back(r);
        return body;
    }
    void StandAt(const Vector3& at, const Vector3& facing) {
        Player()->GetComponent<PlayerMovement>()->TeleportTo(at);
        Player()->transform()->SetForward(facing);
        Steps(static_cast<int>(1 / DT), DT);
    }
    void Shot(const char* name) {
        if (!window) return;
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, name, pixels, width, height));
    }
    bool window = false;
};

// Highland 1's grove: behind a tree, seen from the camera, the tree's crown over his head and its trunk before his
// legs fade and the player shows through them; a step out from behind it, the tree is whole again.
TEST_F(OccluderFadeTest, ATreeCrownBetweenCameraAndPlayerFadesAndComesBack) {
    ASSERT_TRUE(StartGameAt(6));
    ASSERT_NE(platform::Scene::FindObjectOfType<PlayerOccluderFade>(), nullptr) << "the level camera keeps him in view";
    platform::Transform* tree = RidgeTree();
    ASSERT_NE(tree, nullptr);
    platform::Transform* crown = tree->Find("Crown");
    platform::Transform* trunk = tree->Find("Trunk");
    ASSERT_TRUE(crown && trunk);

    // Where the sight line from the camera to his chest runs through the crown's middle.
    const Vector3 offset = platform::Camera::main()->transform()->position() - PlayerPosition();
    const float share = (3.2f - 1.1f) / (offset.y - 1.1f);
    const Vector3 behind = tree->position() - Vector3(offset.x, 0, offset.z) * share;
    Player()->GetComponent<MiningUnit>()->ForbidMine = true;  // the tree stands as it is
    StandAt(behind, Vector3(0, 0, 1));
    EXPECT_LE(MostFade(Shown(crown)), 0.35f) << "the crown fades";
    EXPECT_LE(MostFade(Shown(trunk)), 0.35f) << "and so does the trunk";
    Shot("grove-behind-crown.png");
    StandAt(behind + Vector3(2.5f, 0, 0), Vector3(0, 0, 1));
    EXPECT_EQ(MostFade(Shown(crown)), 1.0f) << "whole again";
    EXPECT_EQ(MostFade(Shown(trunk)), 1.0f);
    Shot("grove-beside-tree.png");
}

// A full pile on his back hides the player when he walks away from the camera: it fades. Turned to the camera, the
// pile stands behind him and stays as it is.
TEST_F(OccluderFadeTest, AFullPileOnTheBackFadesWhileItHidesThePlayer) {
    ASSERT_TRUE(StartGameAt(1));
    BackPackController* backpack = Backpack();
    auto* stone = platform::Resources::Load<ThingConfig>("Things/Stone");
    ASSERT_NE(stone, nullptr);
    while (!backpack->IsFull())
        backpack->AddThing(stone->CrateOne(PlayerPosition(), platform::IdentityRotation(), platform::Vectors::one),
                           false);
    const Vector3 at = PlayerPosition() + Vector3(0, 0, -3);
    StandAt(at, Vector3(0, 0, 1));
    const auto pile = Shown(backpack->root.Get());
    ASSERT_FALSE(pile.empty());
    EXPECT_LE(MostFade(pile), 0.35f) << "the pile between the camera and him fades";
    EXPECT_EQ(MostFade(Body()), 1.0f) << "he does not";
    Shot("full-pile-walking-away.png");

    StandAt(at, Vector3(0, 0, -1));
    EXPECT_EQ(MostFade(Shown(backpack->root.Get())), 1.0f) << "behind him it hides nothing";
    Shot("full-pile-facing-camera.png");
}

// Highland 1's pit, dug out: standing on its floor against the near wall with a full pile, the wall's rim between
// the camera and him fades, so neither he nor his pile is cut by it; back on the ground it is whole again.
TEST_F(OccluderFadeTest, ThePitsNearRimFadesWhileThePlayerStandsBehindIt) {
    ASSERT_TRUE(StartGameAt(6));
    auto* pit = platform::Scene::FindObjectOfType<VerticalMiningZoneSolid>();
    ASSERT_NE(pit, nullptr);
    pit->autoRespawn = false;
    pit->DestroyAllBlocks();
    platform::GameObject* rim = platform::Scene::Find("Near Rim");
    ASSERT_NE(rim, nullptr);
    BackPackController* backpack = Backpack();
    auto* stone = platform::Resources::Load<ThingConfig>("Things/Stone");
    while (!backpack->IsFull())
        backpack->AddThing(stone->CrateOne(PlayerPosition(), platform::IdentityRotation(), platform::Vectors::one),
                           false);
    Player()->GetComponent<MiningUnit>()->ForbidMine = true;
    const Vector3 floor = pit->transform()->position() + Vector3(1.5f, -3, 0.35f);  // at the near wall
    StandAt(floor, Vector3(0, 0, 1));
    ASSERT_LT(PlayerPosition().y, -2.8f) << "on the pit's floor";
    EXPECT_LE(MostFade(Shown(rim->transform())), 0.35f) << "the rim before him fades";
    EXPECT_EQ(MostFade(Body()), 1.0f);
    Shot("pit-near-wall-pile.png");
    StandAt(floor + Vector3(0, 3, -2.5f), Vector3(0, 0, 1));
    EXPECT_EQ(MostFade(Shown(rim->transform())), 1.0f) << "whole again";
}

}  // namespace
