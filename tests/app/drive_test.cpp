/*
 * Drives the app through JSON command lines and checks the JSON answers. The first test works as
 * an outside driver would: it looks, finds an object by its path, and taps where the reported
 * rectangle says. The second sends lines that cannot be carried out.
 */
#include "driver/commands.h"
#include "engine/base/format.h"
#include "games/game_test.h"

namespace tolvan {
namespace {

class DriveCommands : public GameTest {
protected:
    DriveCommands() : GameTest("Main") {}

    Json run(const std::string& line) { return runCommand(*this, line); }

    // Looks afresh on each call and returns the first match, or a null value if nothing on screen
    // ends so. The result is a snapshot that does not follow the screen.
    Json objectAt(std::string_view pathEnd) {
        const Json screen = run(R"({"do":"look"})");
        for (const Json& object : screen["objects"].items())
            if (object["path"].string().ends_with(pathEnd))
                return object;
        return {};
    }
};

TEST_F(DriveCommands, WorkTheAppByWhatLookReports) {
    // The level is chosen before the game scene is loaded.
    run(R"({"do":"set","key":"GameId","value":103})");
    EXPECT_EQ(run(R"({"do":"get","key":"GameId"})").print(), R"({"ok":true,"value":103})");
    run(R"({"do":"load","scene":"conversion"})");
    run(R"({"do":"wait","seconds":7})");
    const Json skip = objectAt("/skip");
    ASSERT_EQ(skip["pressable"].boolean(), true);
    EXPECT_EQ(objectAt("/skip/label")["text"].string(), "Skip");

    const Json& rect = skip["rect"];
    // The reported corner plus 20 both ways lands inside the button; after the tap it must be
    // gone.
    run(format(R"({{"do":"tap","x":{},"y":{}}})", rect[0].number() + 20, rect[1].number() + 20));
    EXPECT_TRUE(objectAt("/skip").isNull());
    run(format(R"({{"do":"shot","file":"{}"}})", dataDir.file("shot.png")));
    // A PNG file begins with one non-text byte followed by these three letters.
    EXPECT_EQ(dataDir.read("shot.png").substr(1, 3), "PNG");
    run(R"({"do":"key","name":"Escape"})");
    EXPECT_EQ(run(R"({"do":"look"})")["scene"].string(), "Main");
}

TEST_F(DriveCommands, ThatCannotBeDoneAnswerWithAnError) {
    // Among them are text that is no object, an unknown command, scene and key, a tap without "y",
    // and a negative wait.
    for (const char* line :
         {"", "[1]", R"({"do":"fly"})", R"({"do":"load","scene":"nowhere"})", R"({"do":"tap","x":1})",
          R"({"do":"wait","seconds":-1})", R"({"do":"key","name":"F13"})",
          R"({"do":"shot","file":"/no/such/folder/shot.png"})"}) {
        const Json answer = run(line);
        EXPECT_TRUE(answer["ok"].boolean() == false && !answer["error"].string().empty()) << line;
    }
}

} // namespace
} // namespace tolvan
