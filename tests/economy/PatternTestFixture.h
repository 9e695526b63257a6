/*
 * Supplies a simple source and sink of things together with helpers that lay out and create
 * construction patterns. A test describes rows of nodes with Layout, passes the result to
 * MakePattern, fills a FakeHolder through Give and reads the progress back with Remains and Total.
 * The holder keeps its contents in one public vector whose end is the top of the pile, so tests
 * can inspect or prepare it directly.
 */
#pragma once
#include "ThingTestFixture.h"
#include "economy/constructions/ThingsPattern.h"
#include "economy/constructions/ThingsPatternConfig.h"
#include "economy/things/IExtendedThingContainer.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <string>
#include <vector>

// A holder of things that gives any thing of the asked kinds, top first, and takes anything.
class FakeHolder : public IExtendedThingContainer {
public:
    std::vector<ThingPtr> things;

    ::ThingContainerType ThingContainerType() const override { return ::ThingContainerType::Non; }
    bool IsEmpty() const override { return things.empty(); }
    bool IsFull() const override { return false; }
    bool CanAddThing(const ThingPtr&) const override { return true; }
    bool CanAddThing(const ThingConfig*) const override { return true; }
    // The flag is ignored, and the new thing becomes the top of the pile, so it is the first
    // candidate for the next take.
    void AddThing(const ThingPtr& thing, bool) override { things.push_back(thing); }
    // A null config means any kind, so the call then returns the top thing. Otherwise the config
    // must be the same object; sharing a family is not enough.
    ThingPtr GetThing(const ThingConfig* config) override {
        return Take([&](auto* c) { return !config || c == config; });
    }
    bool ContainsThing(const ThingConfig* config) const override { return CountOfThings(config) > 0; }
    // Null counts everything held, in step with GetThing, where null also matches any kind.
    int CountOfThings(const ThingConfig* config) const override {
        return static_cast<int>(std::count_if(things.begin(), things.end(),
                                              [&](const ThingPtr& t) { return !config || t->Config() == config; }));
    }
    bool ContainsAnyThing(const std::unordered_set<const ThingConfig*>& configs) const override {
        return std::any_of(things.begin(), things.end(), [&](const ThingPtr& t) { return configs.count(t->Config()); });
    }
    // An empty set matches nothing and gives null, unlike the null config of GetThing.
    ThingPtr GetAnyThing(const std::unordered_set<const ThingConfig*>& configs) override {
        return Take([&](auto* c) { return configs.count(c) > 0; });
    }

private:
    // Shared by both getters: the first match from the top is removed and returned, and null means
    // that nothing matched.
    template <class F>
    ThingPtr Take(F matches) {
        for (auto it = things.rbegin(); it != things.rend(); ++it)
            if (matches((*it)->Config())) {
                // Copied out before the erase, which destroys the vector's own element.
                ThingPtr t = *it;
                // A reverse iterator's base lies one past its element, so it is advanced once
                // first. With three things and a match at index 1, base alone would give index 2,
                // while the base of the next one gives index 1.
                things.erase(std::next(it).base());
                return t;
            }
        return nullptr;
    }
};

// Thing kinds from ThingTestFixture, plus layouts and patterns made in code.
class PatternTestFixture : public ThingTestFixture {
protected:
    // A layout of count nodes of the kind in a row along x, added after the earlier nodes.
    static void AddRow(ThingsPatternConfig* config, ThingConfig* kind, int count, float z = 0) {
        for (int i = 0; i < count; ++i) {
            ThingsPatternConfig::Node node;
            node.Thing = kind;
            // The x position is the node count before the push, so later rows carry on where
            // earlier ones ended: two wood and then one stone stand at x 0, 1 and 2.
            node.Position = platform::Vector3(static_cast<float>(config->Nodes.size()), 0, z);
            config->Nodes.push_back(node);
        }
    }
    // The rows keep the order they are given in, and the layout is registered under the Tests/
    // prefix.
    ThingsPatternConfig* Layout(const std::string& name, std::vector<std::pair<ThingConfig*, int>> rows) {
        auto* config = Add<ThingsPatternConfig>("Tests/" + name);
        for (auto& [kind, count] : rows)
            AddRow(config, kind, count);
        return config;
    }
    // A pattern created on an inactive object (so it builds with its layout set), then activated when asked.
    ThingsPattern* MakePattern(ThingsPatternConfig* config, bool activate = true) {
        auto* go = platform::GameObject::Create("Pattern");
        go->SetActive(false);
        auto* pattern = go->AddComponent<ThingsPattern>();
        pattern->patternConfig = config;
        if (activate) go->SetActive(true);
        return pattern;
    }
    // Puts new things straight into the vector, so the kind given last is the first one taken by a
    // call that accepts any kind.
    void Give(FakeHolder& holder, ThingConfig* kind, int count) {
        for (int i = 0; i < count; ++i)
            holder.things.push_back(Make(kind));
    }
    // Returns -1 when the kind has no entry, which keeps an absent kind apart from one whose
    // remaining count is 0.
    static int Remains(const ThingsPattern& p, const ThingConfig* kind) {
        const int* n = p.RemainsToBringThingCount().Find(kind);
        return n ? *n : -1;
    }
    static int Total(const ThingsPattern& p, const ThingConfig* kind) {
        const int* n = p.TotalThingCount().Find(kind);
        return n ? *n : -1;
    }
};
