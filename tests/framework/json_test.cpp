/*
 * Checks how records become JSON and come back through JsonSettingsUtility. Each record lists its
 * members in BindMembers, which serves both writing and reading. A derived record held by a base
 * pointer is named by "$type", and that name can be read once the type is registered with
 * ElementDataBinder. Input that cannot be read gives null and a logged reason.
 */
#include "framework/json/json_settings_utility.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {

// Their names appear in JSON, so they need a namespace that has one.
struct Shape : JsonRecord {
    void BindMembers(JsonMembers& members) override {
        members("size", size);
        members("next", next);
    }

    float size = 0;
    std::shared_ptr<Shape> next;
};

struct Ball : Shape {
    void BindMembers(JsonMembers& members) override {
        // Called first so that the members of the base come ahead of "at" in the text.
        Shape::BindMembers(members);
        members("at", at);
    }

    Vec3 at;
};

struct Tuning : ScriptableRecord {
    void BindMembers(JsonMembers& members) override { members("speed", speed); }

    float speed = 0;
};

namespace {

using JsonTest = EngineTest;

std::shared_ptr<Shape> ReadShape(std::string_view json) {
    return JsonSettingsUtility::Deserialize<std::shared_ptr<Shape>>(json);
}

TEST_F(JsonTest, ADerivedRecordNamesItsTypeAndALoopIsLeftOut) {
    ElementDataBinder::Register<Ball>();
    const auto shape = std::make_shared<Shape>();
    const auto ball = std::make_shared<Ball>();
    shape->size = 0.1f;
    shape->next = ball;
    // Three decimals are kept: 1.23456 becomes 1.235. The other two are exact halves and go to the
    // even digit, 0.4375 to 0.438 and 0.0625 to 0.062.
    ball->at = {1.23456f, 0.4375f, 0.0625f};
    ball->next = shape;
    const std::string json = JsonSettingsUtility::Serialize(shape);
    // Breaks the loop once the text is made; otherwise the two shared pointers would keep each
    // other alive.
    ball->next.reset();
    EXPECT_EQ(json, R"({"size":"0.100","next":{"$type":"testing::Ball","size":"0.000",)"
                    R"("at":{"x":1.235,"y":0.438,"z":0.062}}})");

    const std::shared_ptr<Shape> read = ReadShape(json);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->size, 0.1f);
    EXPECT_EQ(dynamic_cast<Ball&>(*read->next).at, (Vec3{1.235f, 0.438f, 0.062f}));
}

TEST_F(JsonTest, AFloatIsANumberATextOrNull) {
    EXPECT_THAT(JsonSettingsUtility::Deserialize<std::vector<float>>(R"([2, "2.5", null])"),
                ElementsAre(2, 2.5, 0));
    // The unknown member "old" is passed over, so data with members since removed still loads.
    EXPECT_EQ(JsonSettingsUtility::DeserializeScriptableRecord<Tuning>(R"({"speed": 3, "old": 1})")->speed,
              3);
}

TEST_F(JsonTest, BadInputIsLoggedOnceAndGivesNothing) {
    // Ball is left unregistered here, which the third case depends on.
    ElementDataBinder::Register<Tuning>();
    const std::pair<std::string, std::string> cases[] = {
        {R"({"size": )", "parse error"},
        {R"({"size": "wide"})", "is not a number"},
        {R"({"$type": "testing::Ball"})", "is not a registered type"},
        {R"({"$type": "testing::Tuning"})", "is not a testing::Shape"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [json, reason] : cases) {
        // Emptied each round, because the check wants exactly one entry per failure.
        log.clear();
        EXPECT_EQ(ReadShape(json), nullptr);
        EXPECT_THAT(log, ElementsAre(HasSubstr(reason)));
    }

    Ball ball;
    // The bad "at" does not undo what was read before it: size keeps its 4.
    JsonSettingsUtility::Populate(R"({"size": 4, "at": []})", ball);
    EXPECT_EQ(ball.size, 4);
}

}  // namespace
}  // namespace brightmere::testing
