#pragma once
#include "economy/ILockable.h"
#include "quests/IQuestBuilder.h"
#include "quests/QuestGeneratorExtensions.h"
#include "quests/builders/BaseMonoQuestBuilder.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/IQuestWithLockable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A quest kind that only counts what the test sets, and records its hooks.
class FakeQuest : public BaseQuest {
public:
    FakeQuest(IQuestBuilder* builder, const QuestGenerationData& data, std::string name)
        : BaseQuest(builder, data), name(std::move(name)) {}
    std::string QuestName() const override { return name; }
    bool NeedSkipOnShow() const override { return skip; }
    bool IsReadyToBeActive() const override { return ready; }
    // No target at all, so code that asks must cope with an empty optional.
    std::optional<CollectResourceQuestResult> GetQuestTarget() override { return std::nullopt; }

    std::string name;
    // Hook names in the order they were called, never cleared here. The entries are short forms:
    // "Usual" is the start of the usual arrow work, "Simple" a rebuild of the simple one.
    std::vector<std::string> calls;
    bool skip = false;
    bool ready = true;

protected:
    void StartListen() override { calls.push_back("StartListen"); }
    void StopListen() override { calls.push_back("StopListen"); }
    void StartWorkWithArrowUsual() override { calls.push_back("Usual"); }
    void StopWorkWithArrowUsual() override { calls.push_back("StopUsual"); }
    void StopWorkWithArrowSimple() override { calls.push_back("StopSimple"); }
    void RebuildArrowSimple() override { calls.push_back("Simple"); }
};

// A lock that only keeps the votes.
class FakeLockable : public ILockable {
public:
    // Hands out the member by reference, so votes cast by callers land in this lock and the test
    // can read them.
    TokenBool& IsLocked() override { return locked; }
    bool IsHideaded() const override { return false; }
    void SetIsHideaded(bool) override {}
    // Starts open; under OR a single true vote is enough to lock it.
    TokenBool locked{false, TokenBool::ResultCalculationType::OR};
};

// A fake quest that holds a lock.
class LockingFakeQuest : public FakeQuest, public IQuestWithLockable {
public:
    LockingFakeQuest(IQuestBuilder* builder, const QuestGenerationData& data, std::string name, ILockable* lock)
        : FakeQuest(builder, data, std::move(name)), lock(lock) {}
    ILockable* Lockable() const override { return lock; }
    // Not owned: the lock must outlive the quest's use of it.
    ILockable* lock;
};

// A builder that makes quests named by its prefix, as many as asked, with the children and insertion given.
class FakeBuilder : public IQuestBuilder {
public:
    FakeBuilder(std::string prefix, int count = 1) : prefix(std::move(prefix)), count(count) {}

    bool WorkInBackground() const override { return background; }
    bool TrackInAnalytic() const override { return false; }
    std::vector<IQuestBuilder*> ChildQuestBuilders() const override { return children; }
    ::QuestInsertionType QuestInsertionType() const override { return insertion; }
    const QuestVisualData& DefaultQuestVisualData() const override { return visual; }
    void GenerateQuests(QuestGenerationData data) override {
        // Generation goes through the shared helper, and the lambda only supplies the quests.
        // Names count from 1: prefix "a" with count 2 gives "a1" and "a2". A count of 0 gives an
        // empty list, not an empty optional.
        QuestGeneratorExtensions::GenerateQuests(this, data, [this](const QuestGenerationData& d) {
            QuestList list;
            for (int i = 0; i < count; ++i)
                list.push_back(std::make_shared<FakeQuest>(this, d, prefix + std::to_string(i + 1)));
            return std::optional<QuestList>(list);
        });
    }
    QuestGenerationType GetQuestGenerationType(QuestGenerationData) override { return type; }
    bool AbleGenerateQuest(QuestGenerationData) override { return able; }

    std::string prefix;
    int count;
    bool background = false;
    bool able = true;
    ::QuestInsertionType insertion = ::QuestInsertionType::Default;
    QuestGenerationType type = QuestGenerationType::Default;
    // Not owned, and returned as a copy of the list on each call, so later changes show up at the
    // next call.
    std::vector<IQuestBuilder*> children;
    QuestVisualData visual;
};

// A builder placed in a scene that makes the quests it is given, in their order in the chain.
class FakeMonoBuilder : public BaseMonoQuestBuilder {
public:
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& data) override {
        QuestList list;
        // Walks names backwards because the returned list runs opposite to chain order: names a,
        // b, c return c, b, a.
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            auto lock = locks.find(*it);
            // A name found in locks gets the locking kind. Both branches convert to a shared_ptr
            // to FakeQuest, so the rest of the loop treats them alike.
            auto quest = lock == locks.end() ? std::make_shared<FakeQuest>(this, data, *it)
                                             : std::make_shared<LockingFakeQuest>(this, data, *it, lock->second);
            made.push_back(quest.get());
            list.push_back(quest);
        }
        // Filled backwards along with the list, so it is turned round: c, b, a becomes a, b, c,
        // matching names after one generation.
        std::reverse(made.begin(), made.end());
        return list;
    }

    std::vector<std::string> names;
    std::map<std::string, ILockable*> locks;  // quests by name that hold a lock
    // Plain pointers for inspection; the returned list holds the ownership, so they are valid only
    // while the quests are kept.
    std::vector<FakeQuest*> made;             // in chain order
};
