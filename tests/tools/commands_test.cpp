#include "driver/commands.h"

#include "support/journey.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using DriverCommands = Journey;

TEST_F(DriverCommands, ABadCommandIsAnsweredAndTheDriverGoesOn) {
    game.emplace(options);
    Commands commands(*game);
    for (const std::string_view line :
         {"", "[1]", R"({"do": "fly"})", R"({"do": "wait"})", R"({"do": "wait", "seconds": -1})",
          R"({"do": "touch", "phase": "poke", "x": 1, "y": 1})", R"({"do": "find", "component": "Nope"})"}) {
        EXPECT_THAT(commands.Answer(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(commands.Answer(R"({"do": "wait", "seconds": 3})"), R"({"ok":true})");
    EXPECT_THAT(commands.Answer(R"({"do": "find", "component": "RSceneLoader"})"),
                AllOf(HasSubstr(R"("position":[)"), HasSubstr(R"("fields":{)")));
    EXPECT_FALSE(game->Renderer().HasContext());
}

TEST_F(DriverCommands, ADataFolderHasOneHolder) {
    game.emplace(options);
    EXPECT_THROW(Driver{options}, FileError);
}

}  // namespace
}  // namespace zarv
