/*
 * Checks that ParseJson refuses text nested deeper than kMaxJsonDepth and says why, and that
 * JsonPreview gives a value's kind with a bounded piece of its text. Both tests run a table of
 * inputs against expected results.
 */
#include <gtest/gtest.h>

#include "platform/core/Json.h"

using namespace platform;

namespace {

std::string Nested(int depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonTest, NestingPastTheLimitIsRefusedBeforeParsing) {
    // Objects and arrays share one depth count: a brace around kMaxJsonDepth - 1 brackets just
    // fits, and one bracket more is refused.
    struct Case {
        std::string text;
        bool parses;
    } cases[] = {
        {Nested(kMaxJsonDepth), true},
        {Nested(kMaxJsonDepth + 1), false},
        {std::string(70000, '['), false},
        {R"({"a": )" + Nested(kMaxJsonDepth - 1) + "}", true},
        {R"({"a": )" + Nested(kMaxJsonDepth) + "}", false},
        {R"(["[[[[\"[[[[", ")" + std::string(1000, '{') + R"("])", true},  // brackets inside strings don't count
    };
    for (const Case& c : cases) {
        std::string error;
        auto json = ParseJson(c.text, &error);
        EXPECT_EQ(json.has_value(), c.parses) << c.text.substr(0, 60);
        EXPECT_EQ(error.empty(), c.parses) << c.text.substr(0, 60);
    }
    std::string error;
    ParseJson(Nested(kMaxJsonDepth + 1), &error);
    EXPECT_EQ(error, "nested deeper than 128 levels");
}

TEST(JsonTest, PreviewShowsTheKindAndAShortPrefix) {
    // Built level by level in memory, since ParseJson would refuse 5000 levels.
    Json deep = Json::array();
    for (int i = 0; i < 5000; ++i)
        deep = Json::array({std::move(deep)});
    Json wide = Json::array();
    for (int i = 0; i < 100000; ++i)
        wide.push_back(i);
    // The preview cuts the text after 40 characters and adds dots. A string's opening quote is one
    // of the 40, so 39 letters follow it.
    struct Case {
        Json value;
        std::string preview;
    } cases[] = {
        {Json(5), "number 5"},
        {Json("far"), "string \"far\""},
        {Json(nullptr), "null null"},
        {Json::parse(R"({"a": [1, true]})"), "object {\"a\":[1,true]}"},
        {std::move(deep), "array " + std::string(40, '[') + "..."},
        {std::move(wide), "array [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1..."},
        {Json(std::string(1000000, 'x')), "string \"" + std::string(39, 'x') + "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonPreview(c.value), c.preview);
}

}  // namespace
