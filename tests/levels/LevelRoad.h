#pragma once
#include "Autopilot.h"
#include "app/GameStart.h"
#include "economy/backpack/BackPackController.h"
#include "economy/constructions/BuildableConstruction.h"
#include "economy/constructions/ThingsPattern.h"
#include "economy/factories/FactoryController.h"
#include "economy/things/ThingConfig.h"
#include "frame/GameFixture.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LevelsWithBiomsConfig.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/CollectResourcesQuest.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/panels/finish/MineGameFinishPanel.h"
#include "world/buildings/Building.h"
#include "world/mining/MiningZoneSolid.h"
#include "world/mining/MiningZoneSpawner.h"
#include "world/mining/VerticalMiningZoneSolid.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/BoatController.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/VehiclesMountButton.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game started from its start-up scene at a chosen level, and a player who plays it: builds a factory's site
// first whenever one is open to building, then mines the kinds the main construction still needs, directly or through
// the level's factories; carries what the site takes to it, feeds the rest to the factory that turns it into something
// needed, stands at a factory's output for what it made, and waits there when nothing else is left to do. A place in
// another landscape zone is reached over the devices that join the zones, the way the game's routing leads: into a
// teleport, an elevator, a rope ride or a sled hill, up or down a ladder, or over the water by boat. A pit is dug from
// its top layer that still holds blocks, the player sinking into it as they go, and is left by its ladder.
class LevelRoad : public GameFixture {
protected:
    static constexpr double DT = 0.04;
    // How long a walk to a block stands still against something before it goes aside: longer than any hit.
    static constexpr int SLIDE_STILL_STEPS = 75;

    // What the player is on the way to do; kept until it is done, then chosen anew.
    enum class Errand { None, Mine, Deliver, Feed, Fetch };
    // By name, not by address: the order the autopilot walks kinds in is the same in every run.
    struct ByName {
        bool operator()(const ThingConfig* a, const ThingConfig* b) const { return a->Name() < b->Name(); }
    };
    using Counts = std::map<const ThingConfig*, int, ByName>;

    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(1080, 1920); });
        platform::Random::Seed(1);  // the same run every time: drops, offers and advertisements land alike
        UseSteppedWallClock();
    }
    void TearDown() override {
        platform::UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }

    // A finger down and up on the named button among the object's children.
    static void Tap(platform::Component* within, const std::string& button) {
        for (auto* t : within->gameObject()->GetComponentsInChildren<platform::Transform>(true))
            if (t->gameObject()->Name() == button)
                if (auto* rect = t->gameObject()->GetComponent<platform::RectTransform>()) {
                    const platform::Vector2 at = rect->ScreenRect().center();
                    platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Down, at);
                    platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Up, at);
                }
    }

    // Called on every frame of a start until the level plays.
    virtual void WhileStarting() {}

    // Stores the level index as an earlier run would have, starts the game and waits until the level plays (or
    // until `ready`, for a scene without a game state).
    bool StartGameAt(int levelIndex, bool (*ready)() = &InGame) {
        platform::Prefs::SetInt("PP_CLDNX", levelIndex);
        platform::Prefs::SetInt("BMS_CLDKN", BiomCount());
        platform::Prefs::Save();
        return StartGame("Init", ready);
    }
    // The game biomes of the level list, as a player who has seen them all would have it stored.
    static int BiomCount() {
        auto* config = platform::Resources::Load<LevelsWithBiomsConfig>("Configs/LevelsWithBiomsConfig");
        return config ? static_cast<int>(config->gameBioms.size()) : 1;
    }
    // From the start-up scene, or from the one given as --scene does.
    bool StartGame(const char* scene = "Init", bool (*ready)() = &InGame) {
        ::StartGame(engine, scene);
        return StepUntil(
            [this, ready] {
                WhileStarting();
                return ready();
            },
            1000);
    }

    // The process ends and starts again: a new engine is a new run, without the objects, systems and services of
    // the last one; the preferences are read back from their file, and the game starts from its first scene (or
    // the one given, as --scene does).
    bool RestartProcess(const std::string& prefsFile, const char* scene = "Init") {
        wallClockStart = platform::Time::UtcNow();
        engine.~Engine();
        new (&engine) platform::Engine();
        UseSteppedWallClock();
        platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(1080, 1920); });
        platform::Prefs::Open(prefsFile);
        return StartGame(scene);
    }

    // The wall clock moves with the steps, not with the machine's speed: an advertisement's length, and what it
    // pays back, is the same in every run.
    void UseSteppedWallClock() {
        const auto start = wallClockStart;
        platform::Time::SetWallClock([start] {
            return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(platform::Time::unscaledTimeAsDouble()));
        });
    }

    // The scene's component of the type on the object of that name.
    template <class T>
    static T* Named(const std::string& name) {
        for (auto* found : platform::Scene::FindObjectsOfType<T>())
            if (found->gameObject()->Name() == name) return found;
        return nullptr;
    }
    // The first tree standing in Highland 1's grove on the ridge.
    static platform::Transform* RidgeTree() {
        auto* grove = Named<MiningZoneSpawner>("Ridge Wood");
        if (!grove || grove->CurrentZones().empty() || !grove->CurrentZones().front().MiningObject) return nullptr;
        return grove->CurrentZones().front().MiningObject->SceneObject()->transform();
    }
    static InGameController* Level() { return platform::Scene::FindObjectOfType<InGameController>(); }
    static bool InGame() { return Level() && Level()->GameState() == GameState::InGame; }
    static UserUnit* Player() { return platform::Scene::FindObjectOfType<UserUnit>(); }
    static BackPackController* Backpack() {
        auto* player = Player();
        return player ? player->GetComponent<BackPackController>() : nullptr;
    }
    static ThingsPattern* Site() {
        for (auto* pattern : platform::Scene::FindObjectsOfType<ThingsPattern>())
            if (pattern->IsMainConstruction) return pattern;
        return nullptr;
    }
    // Every factory's site built at once, as if filled: the factories stand from now on.
    static void BuildFactorySites() {
        for (auto* site : platform::Scene::FindObjectsOfType<BuildableConstruction>())
            site->Activate(false);
    }
    // The site to work on: the first factory site open to building, else the main construction.
    static ThingsPattern* TargetSite() {
        for (auto* pattern : platform::Scene::FindObjectsOfType<ThingsPattern>())
            if (!pattern->IsMainConstruction && !pattern->IsCompleted() && !pattern->IsLocked().Value()) return pattern;
        return Site();
    }
    static platform::Vector3 PlayerPosition() { return Player()->transform()->position(); }
    // The landscape zone of the object or of the nearest one above it that has one.
    static LandscapeZoneConfig* ZoneOf(platform::Component* part) {
        auto* zone = part ? part->GetComponentInParent<LandscapeZoneObjectBase>(true) : nullptr;
        return zone ? zone->CurrentLandscapeZone() : nullptr;
    }
    static LandscapeZoneConfig* PlayerZone() { return ZoneOf(Player()); }
    // A device holds the player (a teleport's fade, an elevator's, a rope ride's or a sled's trip).
    static bool Carried() {
        PlayerMovement* movement = Player()->PlayerMovement();
        return movement->DisableMovement.Value() || movement->DisableUpdates.Value();
    }

    // Holds the keys toward the point in the zone for the next frame; true once within reach of it. From another
    // zone the walk goes to the first device of the route there; a ladder is walked up to from its near end and
    // climbed past its far end. With `slide`, a walk within a landscape zone that has stood against something for
    // a few seconds short of the point goes aside first.
    bool WalkTo(const platform::Vector3& to, LandscapeZoneConfig* zone, float reach, bool slide = false) {
        PlayerMovement* movement = Player()->PlayerMovement();
        LandscapeZoneConfig* here = PlayerZone();
        if (here != climbZone) climb.reset();
        if (here && Carried()) {  // levels of one zone walk on as they always did
            pilot.Release();
            return false;
        }
        if (movement->IsVerticalMovementModule() && climb) {
            pilot.Steer(PlayerPosition(), climb->past, 0.05f);
            return false;
        }
        if (!climb) LeavePit(to, here);
        if (climb && climb->outOfPit) {
            platform::Vector3 left = climb->past - PlayerPosition();
            left.y = 0;
            // Out, and walked off the ladder's top: beside it he would be caught by it again.
            if (climb->started && PlayerPosition().y > climb->past.y - 0.3f && glm::length(left) < 0.3f) {
                climb.reset();
            } else {
                if (!climb->started)
                    climb->started = pilot.Steer(PlayerPosition(), AroundObstacles(climb->approach), 0.5f);
                if (climb->started) pilot.Steer(PlayerPosition(), climb->past, 0.05f);
                return false;
            }
        }
        if (!zone || !here || zone == here) {
            const platform::Vector3 d = to - PlayerPosition();
            if (!slide || !here || d.x * d.x + d.z * d.z <= reach * reach)
                return pilot.Steer(PlayerPosition(), to, reach);
            pilot.Steer(PlayerPosition(), AroundObstacles(to, SLIDE_STILL_STEPS), reach);
            return false;
        }
        if (!climb) {
            LandscapeZonesAnchorSearcher searcher;
            platform::Transform* lead = searcher.GetClosestTransformToPlayer(nullptr, zone);
            if (!lead) return pilot.Steer(PlayerPosition(), to, reach);
            Building* building = lead->gameObject()->GetComponentInParent<Building>(true);
            if (BoatController* boat = building ? building->Boat() : nullptr) return Sail(boat, here);
            // A sled hill's way is boarded by walking into its trigger.
            if (::SledHill* hill = building ? building->SledHill() : nullptr) {
                const ::SledHill::Way& way = lead == hill->up.start.Get() ? hill->up : hill->down;
                if (way.trigger) {
                    pilot.Steer(PlayerPosition(), AroundObstacles(way.trigger->transform()->position()), 0.1f);
                    return false;
                }
            }
            ::Stairs* stairs = building ? building->Stairs() : nullptr;
            if (!stairs) {
                pilot.Steer(PlayerPosition(), AroundObstacles(lead->position()), 0.1f);
                return false;
            }
            climb = Climb::Of(stairs, lead);
            climbZone = here;
        }
        if (!climb->started) climb->started = pilot.Steer(PlayerPosition(), AroundObstacles(climb->approach), 0.3f);
        if (climb->started) pilot.Steer(PlayerPosition(), climb->past, 0.05f);
        return false;
    }

    // A boat on the way: walked up to from behind the shore of the player's zone, boarded by its button, sailed
    // toward the shore of another zone and let go by it, so it lands him there.
    bool Sail(BoatController* boat, LandscapeZoneConfig* here) {
        const platform::Vector3 at = PlayerPosition(), moored = boat->transform()->position();
        const auto nearest = [](platform::Collider* shore, const platform::Vector3& p) {
            const platform::Bounds b = shore->bounds();
            return glm::clamp(p, b.min(), b.max());
        };
        for (const platform::Ref<platform::Collider>& shore : boat->shores) {
            if (!shore) continue;
            const bool home = ZoneOf(shore.Get()) == here;
            if (Player()->PlayerMovement()->OnBoat() && !home) {
                platform::Vector3 d = nearest(shore.Get(), at) - at;
                d.y = 0;
                // By the shore the keys are let go, which lands him; now and then pressed again, for another try.
                if (glm::length(d) < 1.5f && ++landing % 10 != 0)
                    pilot.Release();
                else
                    pilot.Steer(at, shore->bounds().center, 0.1f);
                return false;
            }
            if (!Player()->PlayerMovement()->OnBoat() && home) {
                const platform::Vector3 edge = nearest(shore.Get(), moored);
                platform::Vector3 inland = edge - moored;
                inland.y = 0;
                inland = glm::length(inland) > 1e-4f ? glm::normalize(inland) : platform::Vector3(0);
                VehiclesMountButton* button = boat->MountButton();
                if (pilot.Steer(at, AroundObstacles(edge + inland * 0.5f), 0.3f) && button &&
                    button->selfGroup->interactable && button->selfGroup->alpha() > 0.99f)
                    Tap(button, "Button");
                return false;
            }
        }
        pilot.Release();
        return false;
    }

    // Down in a pit, with the point out of reach from there (beyond its hole, or a block too high above him to
    // mine): out by the pit's ladder, walked up to along the strip at its foot.
    void LeavePit(const platform::Vector3& to, LandscapeZoneConfig* here) {
        constexpr float BELOW = 0.5f, MINE_UP = 1.4f;
        const platform::Vector3 at = PlayerPosition();
        for (auto* pit : platform::Scene::FindObjectsOfType<VerticalMiningZoneSolid>()) {
            platform::GameObject* placed = pit->PlacedStairs();
            ::Stairs* stairs = placed ? placed->GetComponentInChildren<::Stairs>() : nullptr;
            if (!stairs || !stairs->HasEnds()) continue;
            const platform::Vector3 top = stairs->TopTransform()->position();
            const platform::Vector3 bottom = stairs->BottomTransform()->position();
            if (at.y > top.y - BELOW || !InHole(pit, at)) continue;
            if (InHole(pit, to) && to.y < at.y + MINE_UP) return;
            climb = Climb::Of(stairs, stairs->TopTransform());
            climb->approach = {bottom.x, at.y, bottom.z};
            climb->outOfPit = true;
            climbZone = here;
            return;
        }
    }
    // Over the pit's hole: its blocks' cells and the strip behind them, up to its ladder.
    static bool InHole(VerticalMiningZoneSolid* pit, const platform::Vector3& p) {
        if (pit->SpawnPoints().empty()) return false;
        platform::Vector3 lo = pit->SpawnPoints().front(), hi = lo;
        for (const platform::Vector3& point : pit->SpawnPoints())
            lo = glm::min(lo, point), hi = glm::max(hi, point);
        if (pit->stairsPosition) hi.z = std::max(hi.z, pit->stairsPosition->position().z - 0.5f);
        return p.x > lo.x - 0.5f && p.x < hi.x + 0.5f && p.z > lo.z - 0.5f && p.z < hi.z + 0.5f;
    }

    static int Remaining(ThingsPattern* site, const ThingConfig* kind) {
        const int* count = site->RemainsToBringThingCount().Find(kind);
        return count ? *count : 0;
    }
    static std::vector<FactoryController*> Factories() {
        return platform::Scene::FindObjectsOfType<FactoryController>();
    }
    // Our recipes have one line in and one out.
    static const ProductionInfo& In(const FactoryController* f) { return f->Config()->InInfos.front(); }
    static const ProductionInfo& Out(const FactoryController* f) { return f->Config()->OutInfos.front(); }
    static int Stocked(const FactoryController::Stocks& stocks) {
        int count = 0;
        for (const auto& stock : stocks)
            count += static_cast<int>(stock.things.size());
        return count;
    }
    static platform::Vector3 InPoint(const FactoryController* f) { return f->inThingsTrigger->transform()->position(); }
    static platform::Vector3 OutPoint(const FactoryController* f) {
        return f->outThingTrigger->transform()->position();
    }

    // How many of each kind the site still asks for and takes now (the main construction takes only the kinds of
    // the active quests), directly or as the inputs of a factory making what it asks for, less what the backpack and
    // the factories already hold. Kinds it does not take yet are left alone: carried, they would fill the backpack. A
    // factory is counted once no other factory that is left takes its output, so a product's inputs are known before
    // they are counted themselves.
    static Counts Missing(ThingsPattern* site, BackPackController* backpack) {
        Counts wanted;
        for (auto& [kind, count] : site->RemainsToBringThingCount())
            if (site->WantedKinds().contains(kind)) wanted[kind] += count;
        Counts missing;
        std::vector<FactoryController*> left = Factories();
        while (!left.empty()) {
            auto next = std::find_if(left.begin(), left.end(), [&](FactoryController* f) {
                return std::none_of(left.begin(), left.end(),
                                    [&](FactoryController* g) { return g != f && In(g).Thing == Out(f).Thing; });
            });
            if (next == left.end()) break;
            FactoryController* f = *next;
            left.erase(next);
            const ProductionInfo &in = In(f), &out = Out(f);
            const int coming = Stocked(f->AllInThings()) / in.Count * out.Count;
            const int lacking =
                wanted[out.Thing] - backpack->CountOfThings(out.Thing) - Stocked(f->AllOutThings()) - coming;
            missing[out.Thing] = std::max(lacking, 0);
            if (lacking > 0) wanted[in.Thing] += (lacking + out.Count - 1) / out.Count * in.Count;
        }
        for (auto& [kind, count] : wanted)
            if (!missing.contains(kind)) missing[kind] = std::max(count - backpack->CountOfThings(kind), 0);
        return missing;
    }
    // The point to walk to on the way to `to`: `to` itself, or, once the player has stood against something for a
    // while, a point aside and ahead for a moment, so he slides along what stands in his way.
    platform::Vector3 AroundObstacles(const platform::Vector3& to, int stillSteps = 12) {
        constexpr int DETOUR_STEPS = 30, FREE_STEPS = 90;
        const platform::Vector3 at = PlayerPosition();
        if (detour > 0) {
            --detour;
            return detourTo;
        }
        const platform::Vector3 moved = at - lastAt;
        lastAt = at;
        still = moved.x * moved.x + moved.z * moved.z < 9e-4f ? still + 1 : 0;
        walking = still == 0 ? walking + 1 : 0;
        if (walking > FREE_STEPS) detours = 0;
        if (still < stillSteps) return to;
        still = 0;
        // Stuck again soon after: the other way round, across the lesser of the two directions, and further the
        // more often it happens (round a long wall).
        const int further = 1 + std::min(detours / 2, 3);
        detour = DETOUR_STEPS * further;
        const auto side = [](float d) { return std::abs(d) < 0.3f ? -1.0f : (d < 0 ? -1.0f : 1.0f); };
        platform::Vector3 aside(side(to.x - at.x), 0, side(to.z - at.z));
        if (detours++ % 2 == 1) (std::abs(to.x - at.x) > std::abs(to.z - at.z) ? aside.z : aside.x) *= -1;
        detourTo = at + aside * (3.0f * further);
        return detourTo;
    }

    // The standing block, tree or rock of the kind nearest to the player, over every zone and spawner, those of the
    // player's landscape zone first; `zone` is its landscape zone.
    // With `missing` given, a mining zone that also holds kinds not missing comes after those that hold none: on
    // the way to a block the player mines what stands beside him, and what no site takes now would fill his backpack.
    static bool NearestBlock(const ThingConfig* kind, platform::Vector3& out, LandscapeZoneConfig** zone = nullptr,
                             const Counts* missing = nullptr) {
        constexpr float OTHER_ZONE = 1e6f, MIXED_ZONE = 1e4f;
        float best = std::numeric_limits<float>::max();
        LandscapeZoneConfig* here = PlayerZone();
        const auto consider = [&](const platform::Vector3& position, LandscapeZoneConfig* at, float penalty) {
            const platform::Vector3 d = position - PlayerPosition();
            const float distance = d.x * d.x + d.z * d.z + (at == here ? 0 : OTHER_ZONE) + penalty;
            if (distance < best) {
                best = distance, out = position;
                if (zone) *zone = at;
            }
        };
        const auto unwanted = [missing](const ThingConfig* k) {
            const auto it = missing->find(k);
            return it == missing->end() || it->second <= 0;
        };
        for (auto* mining : platform::Scene::FindObjectsOfType<MiningZoneSolid>()) {
            LandscapeZoneConfig* at = ZoneOf(mining);
            auto* pit = dynamic_cast<VerticalMiningZoneSolid*>(mining);
            const int open = pit ? pit->OpenLayer() : -1;  // the one layer of a pit that can be mined
            bool mixed = false;
            for (const auto& layer : mining->Blocks())
                for (const auto& block : layer)
                    mixed |= missing && block.Thing && unwanted(block.Thing->Config());
            for (int layer = 0; layer < static_cast<int>(mining->Blocks().size()); ++layer)
                for (const auto& block : mining->Blocks()[layer])
                    if ((!pit || layer == open) && block.Thing && block.Thing->Config() == kind)
                        consider(block.Position, at, mixed ? MIXED_ZONE : 0);
        }
        for (auto* spawner : platform::Scene::FindObjectsOfType<MiningZoneSpawner>()) {
            LandscapeZoneConfig* at = ZoneOf(spawner);
            for (const auto& entry : spawner->CurrentZones()) {
                IMiningObject* object = entry.MiningObject.Get();
                if (object && object->CanMine() && object->ExpectedThings().contains(const_cast<ThingConfig*>(kind)))
                    consider(object->SceneObject()->transform()->position(), at, 0);
            }
        }
        return best < std::numeric_limits<float>::max();
    }
    // A block of a kind still missing, when the backpack has room.
    static bool BlockToMine(const Counts& missing, BackPackController* backpack, platform::Vector3& at,
                            LandscapeZoneConfig** zone = nullptr) {
        if (backpack->IsFull()) return false;
        for (auto& [kind, count] : missing)
            if (count > 0 && NearestBlock(kind, at, zone, &missing)) return true;
        return false;
    }
    static bool HoldsForSite(ThingsPattern* site, BackPackController* backpack) {
        return backpack->ContainsAnyThing(site->WantedKinds());
    }
    // The backpack holds inputs of the factory and its product is still missing.
    static bool HoldsToFeed(const FactoryController* f, const Counts& missing, BackPackController* backpack) {
        return backpack->CountOfThings(In(f).Thing) > 0 && missing.contains(Out(f).Thing) &&
               missing.at(Out(f).Thing) + backpack->CountOfThings(Out(f).Thing) > 0;
    }
    static bool Producing(const FactoryController* f) { return Stocked(f->AllInThings()) >= In(f).Count; }
    // The site or a factory whose product is missing takes the kind, beyond what the backpack holds.
    static bool Wanted(const ThingConfig* kind, ThingsPattern* site, BackPackController* backpack,
                       const Counts& missing) {
        if (site->WantedKinds().contains(kind) && Remaining(site, kind) > backpack->CountOfThings(kind)) return true;
        for (FactoryController* g : Factories())
            if (In(g).Thing == kind && missing.contains(Out(g).Thing) && missing.at(Out(g).Thing) > 0) return true;
        return false;
    }

    // Chooses what to do next: deliver what the site takes, feed a factory, take what one made, mine, or wait at
    // the output of a factory that is still at work.
    void ChooseErrand(ThingsPattern* site, BackPackController* backpack, const Counts& missing) {
        platform::Vector3 block;
        errand = Errand::None;
        if (HoldsForSite(site, backpack) && (backpack->IsFull() || !BlockToMine(missing, backpack, block))) {
            errand = Errand::Deliver;
            return;
        }
        for (FactoryController* f : Factories())
            if (HoldsToFeed(f, missing, backpack) && !BlockToMine(missing, backpack, block)) {
                errand = Errand::Feed, factory = f;
                return;
            }
        for (FactoryController* f : Factories())
            if (!backpack->IsFull() && Stocked(f->AllOutThings()) > 0 &&
                Wanted(Out(f).Thing, site, backpack, missing)) {
                errand = Errand::Fetch, factory = f;
                return;
            }
        if (BlockToMine(missing, backpack, block)) {
            errand = Errand::Mine;
            return;
        }
        for (FactoryController* f : Factories())
            if (Producing(f) && Wanted(Out(f).Thing, site, backpack, missing)) {
                errand = Errand::Fetch, factory = f;
                return;
            }
        errand = Errand::Deliver;
    }
    bool ErrandDone(ThingsPattern* site, BackPackController* backpack, const Counts& missing) {
        platform::Vector3 block;
        switch (errand) {
            case Errand::None:
                return true;
            case Errand::Mine:
                return !BlockToMine(missing, backpack, block);
            case Errand::Deliver:
                return !HoldsForSite(site, backpack);
            case Errand::Feed:
                return !factory || backpack->CountOfThings(In(factory.Get()).Thing) == 0;
            case Errand::Fetch:
                return !factory || backpack->IsFull() ||
                       (Stocked(factory->AllOutThings()) == 0 && !Producing(factory.Get())) ||
                       (Stocked(factory->AllOutThings()) == 0 && BlockToMine(missing, backpack, block));
        }
        return true;
    }

    // A block of the kind the active collect quest still wants, when the backpack has room.
    static bool QuestKindToMine(BackPackController* backpack, platform::Vector3& at, LandscapeZoneConfig** zone) {
        auto* quests = platform::Scene::FindObjectOfType<QuestsController>();
        auto* collect = quests ? dynamic_cast<CollectResourcesQuest*>(quests->ActiveQuest()) : nullptr;
        return collect && !collect->IsCompleted() && !backpack->IsFull() &&
               NearestBlock(collect->ThingConfig(), at, zone);
    }
    // A boost popup that opens on the way is declined.
    static void DeclineOffers() {
        GameUIController* ui = GameUIController::Instance();
        if (AdsItemPanel* offer = ui ? ui->AdsPanel() : nullptr; offer && offer->IsActive()) offer->OnPressNoThanks();
    }
    // Plays one step toward building the site; false once there is nothing left to do. A boost popup that opens
    // on the way is declined, a tutorial panel continued.
    bool PlayStep() {
        ThingsPattern* main = Site();
        BackPackController* backpack = Backpack();
        if (!main || !backpack || main->IsCompleted()) return false;
        ThingsPattern* site = TargetSite();
        if (site != targetSite.Get()) errand = Errand::None, targetSite = site;
        DeclineOffers();
        // A tutorial panel is read and continued.
        GameUIController* ui = GameUIController::Instance();
        if (BasePanel* tip = ui ? ui->TutorialArrowBlock() : nullptr; tip && tip->gameObject()->activeSelf())
            Tap(tip, "Continue");
        const Counts missing = Missing(site, backpack);
        if (ErrandDone(site, backpack, missing)) ChooseErrand(site, backpack, missing);
        platform::Vector3 block;
        LandscapeZoneConfig* blockZone = nullptr;
        switch (errand) {
            case Errand::Mine:
                if (BlockToMine(missing, backpack, block, &blockZone))
                    WalkTo(block, blockZone, 1.1f, true);  // mining reaches blocks beside the player
                break;
            case Errand::Feed:
                if (WalkTo(InPoint(factory.Get()), ZoneOf(factory.Get()), 0.4f)) pilot.Release();
                break;
            case Errand::Fetch:
                if (WalkTo(OutPoint(factory.Get()), ZoneOf(factory.Get()), 0.4f)) pilot.Release();
                break;
            default:
                // With nothing to bring, a collect quest that holds the chain is served: its kind is mined.
                if (!HoldsForSite(site, backpack) && QuestKindToMine(backpack, block, &blockZone))
                    WalkTo(block, blockZone, 1.1f);
                else if (WalkTo(site->transform()->position(), ZoneOf(site), 1.5f))
                    pilot.Release();
        }
        engine.Step(DT);
        return true;
    }
    // Plays until the site is complete; false when it is not within the game time given.
    bool BuildSite(double seconds) {
        for (double t = 0; t < seconds; t += DT)
            if (!PlayStep()) return Site() && Site()->IsCompleted();
        return Site() && Site()->IsCompleted();
    }

    // A ladder on the way: the point in front of its near end, and one past its far end.
    struct Climb {
        platform::Vector3 approach{0}, past{0};
        bool started = false;
        bool outOfPit = false;  // a pit's ladder, whose ends keep the zone
        static Climb Of(::Stairs* stairs, platform::Transform* farEnd) {
            platform::Transform* nearEnd =
                farEnd == stairs->TopTransform() ? stairs->BottomTransform() : stairs->TopTransform();
            platform::Vector3 along = farEnd->position() - nearEnd->position();
            along.y = 0;
            along = glm::length(along) > 1e-4f ? glm::normalize(along) : platform::Vector3(0, 0, 1);
            return {nearEnd->position() - along * 1.5f, farEnd->position() + along * 2.5f};
        }
    };

    // The level's factories from the start on: their names (sorted), those that start as sites to build, and how
    // often each has made its product since.
    struct FactoryWatch {
        FactoryWatch() = default;
        FactoryWatch(FactoryWatch&&) = delete;
        std::vector<std::string> factories, sites;
        std::map<std::string, int> produced;
        std::vector<platform::Subscription> productions;
    };
    // The level as a returning player finds it: the scene, the player and an empty site that needs something; its
    // factories are those named and each makes something the site needs. The watch counts what they make.
    void ExpectLevelAtStart(const std::string& scene, const std::vector<std::string>& factories, FactoryWatch& watch) {
        EXPECT_EQ(engine.Scenes().ActiveSceneName(), scene);
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Site(), nullptr);
        EXPECT_FALSE(Site()->TotalThingCount().Empty());
        EXPECT_EQ(Site()->FillRate(), 0);
        for (FactoryController* f : platform::Scene::FindObjectsOfType<FactoryController>(true)) {
            const std::string name = f->gameObject()->Name();
            watch.factories.push_back(name);
            if (!f->gameObject()->activeInHierarchy()) watch.sites.push_back(name);
            EXPECT_TRUE(Site()->TotalThingCount().Contains(Out(f).Thing)) << name << "'s product is not used";
            watch.productions.push_back(
                f->OnProduced.Subscribe([&produced = watch.produced, name] { ++produced[name]; }));
        }
        std::ranges::sort(watch.factories);
        std::ranges::sort(watch.sites);
        EXPECT_EQ(watch.factories, factories);
    }
    // Once the site is built: each factory named made something, and each that started as a site was asked for by its
    // quest, which is done.
    static void ExpectFactoriesBuiltAndWorked(const std::vector<std::string>& factories, const FactoryWatch& watch) {
        for (const std::string& name : factories)
            EXPECT_GT(watch.produced.contains(name) ? watch.produced.at(name) : 0, 0) << name;
        std::vector<std::string> built;  // each factory by its quest, done
        if (auto* quests = platform::Scene::FindObjectOfType<QuestsController>())
            for (const auto& chain : quests->QuestChains())
                for (const auto& quest : chain->Quests)
                    if (quest->QuestName().starts_with("CreateFactory-")) {
                        built.push_back(quest->QuestName().substr(14));
                        EXPECT_TRUE(quest->IsCompleted()) << quest->QuestName();
                    }
        std::ranges::sort(built);
        EXPECT_EQ(built, watch.sites) << "a factory that starts as a site is asked for by its quest";
        EXPECT_FALSE(watch.sites.empty() && !factories.empty()) << "the level's factories are built first";
    }

    // From a filled site to the next level: the level ends, the level-end panel pays the completion reward beside
    // what the quests paid on the way and counts the level as done, and its NEXT loads the next level, whose site
    // starts empty.
    // A building level plays; a race waits for its first touch.
    static bool Started() {
        auto* level = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return InGame() || (level && !Level() && level->GameState() == GameState::PrepareGame);
    }
    void EndsAndLeadsTo(int index, const std::string& next) {
        ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 200));

        // The level-end panel pays the completion reward, counts the level as done and offers the next one.
        auto* panel = platform::Scene::FindObjectOfType<MineGameFinishPanel>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
        int questsPaid = 0;  // the quest HUD paid each quest on the way
        if (auto* quests = platform::Scene::FindObjectOfType<QuestsController>())
            for (const auto& chain : quests->QuestChains())
                for (const auto& quest : chain->Quests)
                    if (quest->IsRewardTaken()) questsPaid += quest->CompletionReward();
        EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(),
                  questsPaid + Game::LevelsController()->Current()->CompletionReward);
        EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), index + 1);
        ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 500));
        Tap(panel, "NextButton");
        int frame = 0;  // a tap that an advertisement took is made again, as a player would
        platform::Ref<MineGameFinishPanel> board(panel);
        ASSERT_TRUE(StepUntil(
            [&] {
                if (++frame % 100 == 0 && board && board->gameObject()->activeInHierarchy())
                    Tap(board.Get(), "NextButton");
                // the world map has no game state; a race waits for its first touch
                return engine.Scenes().ActiveSceneName() == next && (next == "WorldMap" || Started());
            },
            2000));
        if (Site() && next != "WorldMap") {
            EXPECT_EQ(Site()->FillRate(), 0) << "the next level starts with an empty site";
        }
    }

    std::chrono::system_clock::time_point wallClockStart = std::chrono::system_clock::now();
    std::optional<Climb> climb;
    LandscapeZoneConfig* climbZone = nullptr;
    platform::Vector3 lastAt{0}, detourTo{0};
    int still = 0, detour = 0, landing = 0, detours = 0, walking = 0;
    Autopilot pilot;
    Errand errand = Errand::None;
    platform::Ref<FactoryController> factory;
    platform::Ref<ThingsPattern> targetSite;
};
