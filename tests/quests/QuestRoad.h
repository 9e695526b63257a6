#pragma once
#include "ScriptedQuestsPanel.h"
#include "levels/LevelRoad.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/hud/QuestsPanel.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/CollectResourcesQuest.h"
#include "quests/kinds/IBuildingQuest.h"
#include "quests/kinds/PutResourcesOnMainBuildingQuest.h"
#include "quests/tutorial/FirstTutorialController.h"
#include "world/buildings/Building.h"
#include "world/mining/VerticalMiningZoneSolid.h"

#include <string>
#include <vector>

// A level started through the game with a stand-in quest HUD, and a player who does what the active quest asks:
// gathers its kind (mining it, or feeding the factory that makes it and taking what it made) and, for a
// delivery, carries it to the main construction; across islands over the devices that join them.
class QuestRoad : public LevelRoad {
protected:
    // The mining interstitial hands out things for as long as the advertisement ran by the wall clock: off, so
    // that play goes the same way every run.
    void SetUp() override {
        LevelRoad::SetUp();
        folders.data.Write("kit_remote_config.json", R"({"interstitialsInfo": {"showOnMine": false}})");
    }

    bool standInHud = true;
    bool keepTutorial = false;  // the first level's guidance stays; else it goes and leaves the arrow shown

    static QuestsController* Quests() { return platform::Scene::FindObjectOfType<QuestsController>(); }
    // With the stand-in HUD (the default) the level's own quest HUD goes as soon as the level is up, so that no
    // quest becomes active before the test adds the stand-in.
    void WhileStarting() override {
        if (!keepTutorial)
            if (auto* tutorial = platform::Scene::FindObjectOfType<FirstTutorialController>(true)) {
                platform::DestroyImmediate(tutorial);
                if (auto* arrow = platform::Scene::FindObjectOfType<DestinationArrow>(true))
                    if (arrow->IsHiddenForcefully()) arrow->Show(true);
            }
        if (!standInHud) return;
        if (auto* hud = platform::Scene::FindObjectOfType<QuestsPanel>(true)) platform::DestroyImmediate(hud);
    }
    bool QuestsReady() {
        return StepUntil([] { return Quests() && Quests()->IsInited(); }, 50);
    }
    ScriptedQuestsPanel* AddPanel() {
        return platform::GameObject::Create("QuestsPanel")->AddComponent<ScriptedQuestsPanel>();
    }
    static std::string Describe(const BaseQuest& quest) {
        return quest.QuestName() + " " + std::to_string(quest.QuestDestinationValue());
    }
    // Every chain as "name goal" entries, front to back.
    static std::vector<std::vector<std::string>> Chains() {
        std::vector<std::vector<std::string>> chains;
        for (const auto& chain : Quests()->QuestChains()) {
            chains.emplace_back();
            for (const auto& quest : chain->Quests)
                chains.back().push_back(Describe(*quest));
        }
        return chains;
    }
    static std::vector<std::string> Flat() {
        std::vector<std::string> all;
        for (const auto& chain : Chains())
            all.insert(all.end(), chain.begin(), chain.end());
        return all;
    }

    // The nearest standing block of the kind in a zone that yields nothing else: mining down to a kind under
    // another would fill the backpack with what is on top. `at` is its landscape zone.
    static bool PureBlock(const ThingConfig* kind, platform::Vector3& out, LandscapeZoneConfig** at) {
        float best = std::numeric_limits<float>::max();
        for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>()) {
            const auto& kinds = zone->ExpectedThings();
            if (kinds.size() != 1 || *kinds.begin() != kind) continue;
            auto* pit = dynamic_cast<VerticalMiningZoneSolid*>(zone);
            const int open = pit ? pit->OpenLayer() : -1;  // the one layer of a pit that can be mined
            for (int layer = 0; layer < static_cast<int>(zone->Blocks().size()); ++layer)
                for (const auto& block : zone->Blocks()[layer]) {
                    if (!block.Thing || (pit && layer != open)) continue;
                    const platform::Vector3 d = block.Position - PlayerPosition();
                    const float distance = d.x * d.x + d.z * d.z;
                    if (distance < best) best = distance, out = block.Position, *at = ZoneOf(zone);
                }
        }
        return best < std::numeric_limits<float>::max();
    }
    static bool InPit(const platform::Vector3& block) {
        for (auto* pit : platform::Scene::FindObjectsOfType<VerticalMiningZoneSolid>())
            for (const auto& layer : pit->Blocks())
                for (const auto& b : layer)
                    if (b.Thing && glm::distance(b.Position, block) < 0.01f) return true;
        return false;
    }
    // Works toward carrying `want` things of the kind: mines it, or feeds the factory that makes it (gathering
    // its inputs first) and takes what it made. False when the backpack holds that many, or all there is now.
    bool Gather(const ThingConfig* kind, int want, BackPackController* backpack, int depth = 0) {
        const int carried = backpack->CountOfThings(kind);
        if (carried >= want) return false;
        platform::Vector3 block;
        LandscapeZoneConfig* zone = nullptr;
        if (PureBlock(kind, block, &zone) || NearestBlock(kind, block, &zone)) {
            if (backpack->IsFull()) return Unload(backpack);
            WalkTo(block, zone, 1.1f, InPit(block));  // round a pit's rail
            return true;
        }
        for (FactoryController* f : Factories()) {
            if (Out(f).Thing != kind) continue;
            // With a full backpack its inputs go in first: nothing more can be taken.
            if (!backpack->IsFull() && (Stocked(f->AllOutThings()) > 0 || Producing(f))) {
                if (WalkTo(OutPoint(f), ZoneOf(f), 0.4f)) pilot.Release();
                return true;
            }
            const int cycles = (want - carried + Out(f).Count - 1) / Out(f).Count;
            if (depth < 3 && Gather(In(f).Thing, cycles * In(f).Count, backpack, depth + 1)) return true;
            if (WalkTo(InPoint(f), ZoneOf(f), 0.4f)) pilot.Release();
            return true;
        }
        // Nothing standing to mine (the zones grow back): what is carried will do for now.
        if (carried > 0) return false;
        pilot.Release();
        return true;
    }
    // A full backpack makes room: a factory with room takes its inputs, the site what it still needs.
    bool Unload(BackPackController* backpack) {
        for (FactoryController* f : Factories())
            if (backpack->CountOfThings(In(f).Thing) > 0 && Stocked(f->AllInThings()) < In(f).MaxThingsInStack) {
                if (WalkTo(InPoint(f), ZoneOf(f), 0.4f)) pilot.Release();
                return true;
            }
        if (WalkTo(Site()->transform()->position(), ZoneOf(Site()), 1.5f)) pilot.Release();
        return true;
    }
    // Gathers what a building's site still takes, one kind at a time, and carries it there.
    void BuildStep(Building* building, BackPackController* backpack) {
        for (const auto& [kind, count] : building->RequiredForBuild()) {
            if (count <= 0) continue;
            const int carried = backpack->CountOfThings(kind);
            if (carried == 0) delivering = false;
            if (!delivering && !Gather(kind, count, backpack) && carried > 0) delivering = true;
            if (delivering && WalkTo(building->transform()->position(), ZoneOf(building), 1.0f)) pilot.Release();
            return;
        }
        pilot.Release();  // filled: it is built a moment later
    }
    // One step of play toward the active quest; false once every quest is done.
    bool QuestStep() {
        QuestsController* quests = Quests();
        if (!quests || quests->AllQuestsDone()) return false;
        BaseQuest* active = quests->ActiveQuest();
        BackPackController* backpack = Backpack();
        DeclineOffers();
        if (active && !active->IsCompleted()) {
            const ThingConfig* kind = active->ThingConfig();
            const int need = active->QuestDestinationValue() - active->QuestCurrentValue();
            const int carried = backpack->CountOfThings(kind);
            if (dynamic_cast<PutResourcesOnMainBuildingQuest*>(active)) {
                if (carried == 0) delivering = false;
                if (!delivering && !Gather(kind, need, backpack) && carried > 0) delivering = true;
                if (delivering && WalkTo(Site()->transform()->position(), ZoneOf(Site()), 1.5f)) pilot.Release();
            } else if (auto* build = dynamic_cast<IBuildingQuest*>(active); build && build->Building()) {
                BuildStep(build->Building(), backpack);
            } else {
                Gather(kind, carried + need, backpack);
            }
        } else {
            pilot.Release();
        }
        engine.Step(DT);
        return true;
    }
    bool PlayQuests(double seconds) {
        for (double t = 0; t < seconds; t += DT)
            if (!QuestStep()) return true;
        return Quests() && Quests()->AllQuestsDone();
    }

    // Where play stands, for a failure message.
    std::string Situation() {
        std::string text;
        if (BaseQuest* q = Quests() ? Quests()->ActiveQuest() : nullptr)
            text += Describe(*q) + " at " + std::to_string(q->QuestCurrentValue()) + ";";
        for (auto& [kind, count] : Site()->RemainsToBringThingCount())
            text += " site " + kind->Name() + " " + std::to_string(count) + " carried " +
                    std::to_string(Backpack()->CountOfThings(kind)) + ";";
        for (FactoryController* f : Factories())
            text += " " + f->gameObject()->Name() + " in " + std::to_string(Stocked(f->AllInThings())) + " out " +
                    std::to_string(Stocked(f->AllOutThings())) + ";";
        for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>()) {
            std::map<std::string, int> kinds;
            for (const auto& layer : zone->Blocks())
                for (const auto& block : layer)
                    if (block.Thing) ++kinds[block.Thing->Config()->Name()];
            text += " " + zone->gameObject()->Name();
            for (auto& [name, n] : kinds)
                text += " " + name + "=" + std::to_string(n);
            text += ";";
        }
        const auto at = PlayerPosition();
        text += " player at " + std::to_string(at.x) + "," + std::to_string(at.z);
        return text;
    }

    bool delivering = false;
};
