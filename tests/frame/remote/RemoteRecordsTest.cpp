/*
 * Checks how the remote records are parsed from text, without the kit delivering them: Apply,
 * SetJson or a constructor gets JSON directly, and the tests look at the values, the defaults and
 * the logged errors. The rules differ by record. A member that does not fit costs only itself,
 * unreadable text leaves AB and gems data as they were, and a broken record inside
 * ParsedRemoteData ends the reading of those after it. Lookups by name or level have fallbacks,
 * which are tested along with them.
 */
#include "economy/constructions/PatternStage.h"
#include "frame/kit/KitFixture.h"
#include "frame/remote/ABController.h"
#include "frame/remote/GemsMathController.h"
#include "frame/remote/ParsedRemoteData.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using platform::LogCapture;
using platform::LogLevel;

namespace {

// Stand-ins for thing configurations: only their addresses are used.
alignas(16) unsigned char thingStorage[3][16];
ThingConfig* const Wood = reinterpret_cast<ThingConfig*>(thingStorage[0]);
ThingConfig* const Stone = reinterpret_cast<ThingConfig*>(thingStorage[1]);
ThingConfig* const Iron = reinterpret_cast<ThingConfig*>(thingStorage[2]);

// The lookup handed to the stages parser, which turns names into pointers. An unknown name gives
// null, as "Gold" does in the malformed patterns below.
ThingConfig* FindThing(const std::string& name) {
    if (name == "Wood") return Wood;
    if (name == "Stone") return Stone;
    if (name == "Iron") return Iron;
    return nullptr;
}

}  // namespace

// The constructor asks the kit whether it is ready: a fresh kit in temporary folders.
class ParsedRemoteDataTest : public KitFixture {};

TEST_F(ParsedRemoteDataTest, LockModeNamesMatchWithCase) {
    struct Case {
        const char* text;
        QuestsBuildingsLockMode expected;
    };
    const Case cases[] = {
        {"ByChain", QuestsBuildingsLockMode::ByChain},
        {"ByStage", QuestsBuildingsLockMode::ByStage},
        {"WithoutLock", QuestsBuildingsLockMode::WithoutLock},
        {"withoutlock", QuestsBuildingsLockMode::ByChain},
        {"2", QuestsBuildingsLockMode::ByChain},
        {" ByStage", QuestsBuildingsLockMode::ByChain},
    };
    for (const auto& c : cases) {
        ParsedRemoteData data;
        // Starts from a mode other than ByChain, so a result of ByChain shows that Apply really
        // wrote the fallback.
        data.questsBuildingsLockMode = QuestsBuildingsLockMode::WithoutLock;
        TovikGameConfig config;
        config.questsBuildingsLockMode = c.text;
        // Names must match exactly: a different case, a number or a leading space all end as
        // ByChain.
        data.Apply(config);
        EXPECT_EQ(data.QuestsBuildingsLockMode(), c.expected) << c.text;
    }
    ParsedRemoteData keeps;
    keeps.questsBuildingsLockMode = QuestsBuildingsLockMode::ByStage;
    keeps.Apply(TovikGameConfig{});
    EXPECT_EQ(keeps.QuestsBuildingsLockMode(), QuestsBuildingsLockMode::ByStage) << "an empty text keeps the mode";
}

TEST_F(ParsedRemoteDataTest, MetaDataMembersKeepTheirDefaults) {
    ParsedRemoteData data;
    TovikGameConfig config;
    // The unknown member is passed over and does not disturb the one beside it.
    config.map_meta_data = R"({"money_max_time": 3600, "unknown": 1})";
    config.skins_data = R"({"first_choose": [{"name": "SkinA", "use_ads": true}, {"name": "SkinB"}]})";
    config.remote_tags = R"({"tags": ["alt_scene", "x"]})";
    data.Apply(config);
    EXPECT_FLOAT_EQ(data.MetaRemoteData().money_max_time, 3600);
    EXPECT_FLOAT_EQ(data.MetaRemoteData().money_per_second, 0.05f);
    EXPECT_FLOAT_EQ(data.MetaRemoteData().show_popup_edge, 0.1f);
    // A member with no default value stays empty instead of getting a made-up one.
    EXPECT_FALSE(data.MetaRemoteData().buildings_money_per_second.has_value());
    ASSERT_TRUE(data.SkinsRemoteData().first_choose);
    ASSERT_EQ(data.SkinsRemoteData().first_choose->size(), 2u);
    EXPECT_TRUE((*data.SkinsRemoteData().first_choose)[0].use_ads);
    EXPECT_FALSE((*data.SkinsRemoteData().first_choose)[1].use_ads);
    EXPECT_TRUE(data.RemoteTags().Contains("alt_scene"));
    EXPECT_FALSE(data.RemoteTags().Contains("y"));
}

TEST_F(ParsedRemoteDataTest, BrokenRecordSkipsLaterStepsButStillMarksParsed) {
    struct Case {
        const char* name;
        const char* meta;
        const char* skins;
        // Which of the three records are expected to be read. Apply takes the lock mode first,
        // then meta, skins and tags, so broken skins leave meta read but tags untouched.
        bool metaRead, skinsRead, tagsRead;
    };
    const Case cases[] = {
        {"broken meta", R"({"money_max_time": )", R"({"first_choose": []})", false, false, false},
        {"meta not an object", R"([1])", R"({"first_choose": []})", false, false, false},
        {"broken skins", R"({"money_max_time": 60})", R"({"first_choose": )", true, false, false},
        {"a member of the wrong kind keeps its default", R"({"money_max_time": "long"})", R"({"first_choose": []})",
         false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so the single expected error belongs to this row alone.
        LogCapture log;
        ParsedRemoteData data;
        int raised = 0;
        auto sub = data.OnParsed.Subscribe([&] { ++raised; });
        TovikGameConfig config;
        config.questsBuildingsLockMode = "ByStage";
        config.map_meta_data = c.meta;
        config.skins_data = c.skins;
        config.remote_tags = R"({"tags": ["t"]})";
        data.Apply(config);
        EXPECT_TRUE(data.IsParsed());
        // The event is raised once even when a record broke, so listeners waiting for the data are
        // not left hanging.
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(data.QuestsBuildingsLockMode(), QuestsBuildingsLockMode::ByStage) << "steps before the failure hold";
        // 1800 is the default, kept both when the record cannot be read and when only this member
        // has the wrong kind.
        EXPECT_FLOAT_EQ(data.MetaRemoteData().money_max_time, c.metaRead ? 60 : 1800);
        EXPECT_EQ(data.SkinsRemoteData().first_choose.has_value(), c.skinsRead);
        EXPECT_EQ(data.RemoteTags().Contains("t"), c.tagsRead);
    }
}

TEST(RemoteTags, SetJsonReplacesTheSet) {
    RemoteTags tags;
    tags.SetJson(R"({"tags": ["a", "b"]})");
    // The second list replaces the first and is not merged with it, so "a" is gone.
    tags.SetJson(R"({"tags": ["c"]})");
    EXPECT_FALSE(tags.Contains("a"));
    EXPECT_TRUE(tags.Contains("c"));
    LogCapture log;
    // Broken text empties the set and logs one error. This differs from ABController and
    // GemsMathController, which keep their current record in that case.
    tags.SetJson("{broken");
    EXPECT_TRUE(tags.tags.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    tags.SetJson("");
    EXPECT_TRUE(tags.tags.empty());
}

TEST(ParsedRemotePatternStagesData, GeneratedDefaultStages) {
    ParsedRemotePatternStagesData remote(
        R"({"Patterns": [{"Name": "House", "Stages": [{"CompleteThings": [{"Thing": "Iron", "Factor": 1}]}]}]})",
        FindThing);
    // A stage of the configuration's own, with a thing and a factor that differ from the remote
    // and the generated ones, so each result shows its source.
    PatternStage own;
    own.CompleteThings.push_back({"", Stone, 0.5f, false});
    struct Case {
        const char* name;
        const char* config;
        std::vector<PatternStage> ownStages;
        // The kinds of things to generate a stage from; used only when neither remote nor own
        // stages exist.
        std::vector<ThingConfig*> kinds;
        std::vector<ThingConfig*> expectedThings;
        float expectedFactor;
    };
    const Case cases[] = {
        {"remote first", "House", {own}, {Wood}, {Iron}, 1},
        {"own stages without remote ones", "Farm", {own}, {Wood}, {Stone}, 0.5f},
        {"generated from the distinct kinds", "Farm", {}, {Wood, Stone, Wood}, {Wood, Stone}, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Remote stages found by name win, then the configuration's own, then a single generated
        // stage. In the last row Wood, Stone, Wood becomes Wood and Stone in order of first
        // appearance, each with a factor of 0.3.
        auto stages = PatternStage::GetStages(remote, c.config, c.ownStages, c.kinds);
        ASSERT_EQ(stages.size(), 1u);
        ASSERT_EQ(stages[0].CompleteThings.size(), c.expectedThings.size());
        for (size_t i = 0; i < c.expectedThings.size(); ++i) {
            EXPECT_EQ(stages[0].CompleteThings[i].Thing, c.expectedThings[i]);
            EXPECT_FLOAT_EQ(stages[0].CompleteThings[i].Factor, c.expectedFactor);
        }
    }
    auto generated = PatternStage::GetStages(remote, "Farm", {}, {Wood, Stone});
    // Generated entries ask for child quests, unlike the own stage above, which has that flag off.
    EXPECT_TRUE(generated[0].CompleteThings[0].GenerateChildQuests);
}

TEST(ParsedRemotePatternStagesData, MalformedPatternsAreLoggedAndLeftOut) {
    LogCapture log;
    // Each entry breaks in its own way, and one bad pattern must not stop the parsing of those
    // after it.
    ParsedRemotePatternStagesData data(R"({"Patterns": [
        {"Name": "", "Stages": []},
        {"Name": "NoStages"},
        {"Name": "AllBad", "Stages": [{"CompleteThings": []}, {}]},
        {"Name": "Mixed", "Stages": [
            {"CompleteThings": [{"Thing": "Wood", "Factor": 0.5, "GenerateChildQuests": true}, {"Thing": "Gold"}]},
            {"CompleteThings": []}]},
        {"Name": "Twice", "Stages": [{"CompleteThings": [{"Thing": "Wood"}]}]},
        {"Name": "Twice", "Stages": [{"CompleteThings": [{"Thing": "Stone"}]}]}
    ]})",
                                       FindThing);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParsedRemotePatternStagesData.Parse miss pattern name"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParsedRemotePatternStagesData.Parse miss Stages, pName: NoStages"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Empty Stage in PatternStageData"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParsedRemotePatternStagesData.Parse wrong stage, pName: AllBad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't  find thing with name: Gold"));
    // A pattern left without a single usable stage gets no entry at all, not an empty one.
    EXPECT_EQ(data.parsedMap.count("AllBad"), 0u);
    EXPECT_EQ(data.parsedMap.count("NoStages"), 0u);
    // The presence is asserted first because operator[] below would quietly insert an empty entry
    // for a missing name.
    ASSERT_EQ(data.parsedMap.count("Mixed"), 1u);
    ASSERT_EQ(data.parsedMap["Mixed"].size(), 1u);
    // The unknown "Gold" is dropped, but its stage survives with Wood; the empty second stage is
    // left out.
    ASSERT_EQ(data.parsedMap["Mixed"][0].CompleteThings.size(), 1u);
    EXPECT_EQ(data.parsedMap["Mixed"][0].CompleteThings[0].Thing, Wood);
    EXPECT_TRUE(data.parsedMap["Mixed"][0].CompleteThings[0].GenerateChildQuests);
    // When a name appears twice, the later pattern replaces the earlier, so the first stage holds
    // Stone and not Wood.
    EXPECT_EQ(data.parsedMap["Twice"][0].CompleteThings[0].Thing, Stone);
}

TEST(ParsedRemotePatternStagesData, EmptyOrBrokenTextLeavesNoStages) {
    // No text, cut-off text, an empty list, a list of the wrong kind and a missing list must all
    // end the same way.
    for (const char* text : {"", "{", R"({"Patterns": []})", R"({"Patterns": "x"})", "{}"}) {
        ParsedRemotePatternStagesData data(text, FindThing);
        EXPECT_TRUE(data.parsedMap.empty()) << text;
    }
}

TEST(GemsMathController, RewardsFallBackToTheLevelsOwn) {
    struct Case {
        const char* name;
        const char* json;
        int levelReward;
        int questsReward;
    };
    const Case cases[] = {
        {"no remote text", "", 100, 40},
        {"math off", R"({"useMathOnFinish": false, "levels": [{"name": "L1", "completionReward": 7}]})", 100, 40},
        {"math on, entry", R"({"useMathOnFinish": true, "levels": [{"name": "L0"}, {"name": "L1",
            "completionReward": 7, "questsReward": 9}, {"name": "L1", "completionReward": 8}]})",
         7, 9},
        {"math on, no entry for the level", R"({"useMathOnFinish": true, "levels": [{"name": "L2"}]})", 100, 40},
        {"math on, no list", R"({"useMathOnFinish": true})", 100, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GemsMathController gems;
        // Remote rewards count only with useMathOnFinish on and an entry for the level. Of two
        // entries named L1 the first is used, which gives 7 and not 8.
        gems.Apply(c.json);
        // The second argument is the level's own reward, returned whenever the remote data has no
        // say.
        EXPECT_EQ(gems.GetLevelReward("L1", 100), c.levelReward);
        EXPECT_EQ(gems.GetQuestsTotalReward("L1", 40), c.questsReward);
    }
}

TEST(ABController, GeneratorCostsAndTriggers) {
    ABController ab;
    EXPECT_EQ(ab.RemoteData().shmCount, 3);
    // -1 means that no cost is known for the level, here because no generators data has been
    // applied yet.
    EXPECT_EQ(ab.RemoteData().GetGeneratorsCost(2), -1) << "absent data";
    EXPECT_EQ(ab.RemoteData().GetTriggerInfo("Reseller"), nullptr);
    ab.Apply(R"({"shmCount": 5, "generatorsData": [{"levels": [1, 2], "count": 5}, {"levels": [2, 3], "count": 9}],
        "triggersInfos": [{"TriggerName": "Reseller", "CenterX": 1.5, "SizeZ": 4}, {"TriggerName": "Reseller"}]})");
    EXPECT_EQ(ab.RemoteData().shmCount, 5);
    EXPECT_EQ(ab.RemoteData().shipTutorIndex, 0);
    // Level 2 is listed in both entries and gets 5, the count of the first. Levels 0 and 4 are in
    // neither and get -1.
    const std::pair<int, int> costs[] = {{1, 5}, {2, 5}, {3, 9}, {4, -1}, {0, -1}};
    for (auto [level, cost] : costs)
        EXPECT_EQ(ab.RemoteData().GetGeneratorsCost(level), cost) << level;
    const TriggersOffsetInfo* reseller = ab.RemoteData().GetTriggerInfo("Reseller");
    ASSERT_NE(reseller, nullptr);
    // Two entries share the name, and 1.5 shows that the first one is returned.
    EXPECT_FLOAT_EQ(reseller->CenterX, 1.5f);
    EXPECT_FLOAT_EQ(reseller->SizeZ, 4);
    // Trigger names are compared with their case.
    EXPECT_EQ(ab.RemoteData().GetTriggerInfo("reseller"), nullptr);
}

TEST(RemoteRecords, UnreadableTextKeepsTheCurrentRecordOfEachService) {
    // The three texts are a cut-off object, an array and a bare string; none of them is a record.
    for (const char* text : {"{", "[]", "\"text\""}) {
        SCOPED_TRACE(text);
        LogCapture log;
        ABController ab;
        ab.Apply(R"({"shmCount": 6})");
        ab.Apply(text);
        // 6 is the value applied before, not the default of 3, so the failed text did not reset
        // the record.
        EXPECT_EQ(ab.RemoteData().shmCount, 6);
        GemsMathController gems;
        gems.Apply(R"({"useMathOnFinish": true, "levels": [{"name": "L1", "completionReward": 7}]})");
        gems.Apply(text);
        EXPECT_EQ(gems.GetLevelReward("L1", 100), 7);
        // One error from each of the two services.
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
}

// An integer member takes a whole number in its range, written either way; any other value is that member's
// error and keeps its default, while the members beside it are read.
TEST(RemoteRecords, IntegerMemberTakesWholeNumbersAndAMisfitKeepsOnlyItsDefault) {
    struct Case {
        // Raw JSON text that is pasted into the record as it stands, which is why the string case
        // carries its own quotes.
        const char* value;
        int expected;
        // A null is the one value here that keeps the default of 3 without an error, as if the
        // member were absent.
        bool error;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 on its own does not fit an
    // int.
    const Case cases[] = {
        {"2", 2, false},
        {"2.0", 2, false},
        {"-4.0", -4, false},
        {"-2147483648.0", -2147483647 - 1, false},
        {"2147483647", 2147483647, false},
        {"2.5", 3, true},
        {R"("2")", 3, true},
        {"1e20", 3, true},
        {"2147483648.0", 3, true},
        {"99999999999", 3, true},
        {"true", 3, true},
        {"null", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        LogCapture log;
        ABController ab;
        // The second member comes after the tested one, so reading 4 from it shows that a misfit
        // does not end the record.
        ab.Apply(std::string(R"({"shmCount": )") + c.value + R"(, "shipTutorIndex": 4})");
        EXPECT_EQ(ab.RemoteData().shmCount, c.expected);
        EXPECT_EQ(ab.RemoteData().shipTutorIndex, 4);
        EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "ABController.OnTovikInitialized: \"shmCount\""));
        }
    }
}

// Inside arrays and nested records: an element's misfit member is named by its path and keeps its default; an
// array with an element that does not fit keeps the array's default.
TEST(RemoteRecords, MisfitsInsideArraysAndNestedRecords) {
    LogCapture log;
    ABController ab;
    ab.Apply(R"({"generatorsData": [{"levels": [1, 2.0], "count": 5.0}, {"levels": [3, 3.5], "count": 9}],
        "triggersInfos": [{"TriggerName": "Reseller", "CenterX": "far", "SizeZ": 4}]})");
    // 2.0 and 5.0 are taken as the integers 2 and 5, even inside an array.
    EXPECT_EQ(ab.RemoteData().GetGeneratorsCost(2), 5);
    // The 3.5 costs the entry its whole levels array, including the 3 that would have fitted, so
    // level 3 finds no cost.
    EXPECT_EQ(ab.RemoteData().GetGeneratorsCost(3), -1) << "the second entry's levels did not fit";
    const TriggersOffsetInfo* reseller = ab.RemoteData().GetTriggerInfo("Reseller");
    ASSERT_NE(reseller, nullptr);
    // Only CenterX is lost; the other member of the same element is still read.
    EXPECT_FLOAT_EQ(reseller->SizeZ, 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"generatorsData[1].levels[1]\" should be a whole number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"triggersInfos[0].CenterX\" should be a number"));

    GemsMathController gems;
    // A number is not accepted for a true/false member: the 1 leaves useMathOnFinish at false
    // while the levels beside it are read.
    gems.Apply(R"({"useMathOnFinish": 1, "levels": [{"name": "L1", "completionReward": 7.0}]})");
    EXPECT_FALSE(gems.RemoteData().useMathOnFinish);
    ASSERT_TRUE(gems.RemoteData().levels);
    EXPECT_EQ(gems.RemoteData().levels->at(0).completionReward, 7);
}

TEST_F(ParsedRemoteDataTest, ThrowingParsedHandlerIsLoggedAndDataStaysParsed) {
    LogCapture log;
    ParsedRemoteData data;
    // The exception must not get out of Apply. It is caught and logged, and the data still counts
    // as parsed.
    auto sub = data.OnParsed.Subscribe([] { throw std::runtime_error("handler failed"); });
    data.Apply(TovikGameConfig{});
    EXPECT_TRUE(data.IsParsed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SafeInfoke Exception: "));
}
