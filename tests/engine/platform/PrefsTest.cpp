/*
 * Sets preferences, restarts the engine and reads them back, with damaged files and failing writes
 * put in between.
 */
#include "engine/platform/Prefs.h"

#include "engine/platform/Files.h"
#include "support/EngineTest.h"

#include <cerrno>

namespace tapgrove {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches)
{
    Prefs::SetInt("int", -2147483647);
    Prefs::SetString("text", "语言\n\xff");
    // Nothing calls Save here, so the restart itself has to write the values.
    Prefs::SetInt("gone", 1);
    Prefs::Delete("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -2147483647);
    // The byte 0xff is not valid UTF-8 and comes back as the replacement character; the text round
    // it survives.
    EXPECT_EQ(Prefs::GetString("text"), "语言\n\uFFFD");
    EXPECT_FALSE(Prefs::Has("gone"));
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_EQ(Prefs::GetString("int", "other"), "other");
}

TEST_F(PrefsTest, ADamagedFileIsSetAside)
{
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& damaged :
         std::vector<std::string>{"", R"({"a": 1)", "[1]", R"({"a": 1, "b": null})", R"({"a": 1e300})", deep}) {
        dataFolder.Write("prefs.json", damaged);
        Restart();
        EXPECT_TRUE(TakeError("damaged"));
        // One bad entry condemns the whole file: "a" is lost even where its own value, 1, is
        // sound.
        EXPECT_FALSE(Prefs::Has("a"));
        EXPECT_FALSE(dataFolder.Has("prefs.json"));
        EXPECT_EQ(dataFolder.Read("prefs.json.damaged"), damaged);
    }
}

TEST_F(PrefsTest, OnlyChangesAreWrittenAndAFailedWriteIsMadeUpLater)
{
    Prefs::SetInt("a", 1);
    Prefs::Save();
    // Every file step fails from here on, so Save can succeed only by finding nothing to write.
    Files::InjectFaults([](Files::Step, const std::string&) { return EACCES; });
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());

    Prefs::SetInt("a", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(TakeError("Permission denied"));

    Files::InjectFaults({});
    // The failed Save must have left the change pending, for nothing sets "a" again before the
    // restart.
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
}

} // namespace
} // namespace tapgrove
