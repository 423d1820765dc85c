/*
 * Checks that replacing a file either succeeds or leaves the old one whole, that unreadable paths
 * throw, and that a growing log is rotated.
 */
#include "engine/platform/Files.h"

#include "support/EngineTest.h"

#include <cerrno>

namespace tapgrove {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailureAtAnyStepLeavesTheOldFileAndNoOther)
{
    const std::string path = dataFolder.PathOf("new/save.json");
    // The zero byte shows that content is not cut off at the first one.
    const std::string old = std::string(40000, 'x') + '\0' + "old";
    Files::Replace(path, old);

    using enum Files::Step;
    // Whichever step reports a full disk, the old content must remain and the temporary file must
    // be gone.
    for (const Files::Step failing : {Create, Write, Sync, Rename}) {
        Files::InjectFaults([failing](Files::Step step, const std::string&) { return step == failing ? ENOSPC : 0; });
        EXPECT_THROW(Files::Replace(path, "new"), FileError);
        EXPECT_EQ(Files::Read(path), old);
        EXPECT_FALSE(Files::Exists(path + ".tmp"));
    }

    Restart();
    Files::Replace(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
}

TEST_F(FilesTest, WhatIsNoFileCannotBeRead)
{
    EXPECT_THROW(Files::Read(dataFolder.PathOf("absent")), FileError);
    EXPECT_THROW(Files::Read(dataFolder.Path()), FileError);
    EXPECT_THROW(Files::Map(dataFolder.Path()), FileError);
}

TEST_F(FilesTest, AppendingRotatesBeforeTheLimitIsPassed)
{
    // "aabb" fills the limit of 4 exactly. "cc" moves it to log.1, and "e" later replaces it there
    // with "ccdd".
    for (const char* line : {"aa", "bb", "cc", "dd", "e"})
        Files::Append(dataFolder.PathOf("log"), line, 4);
    EXPECT_EQ(dataFolder.Read("log.1"), "ccdd");
    EXPECT_EQ(dataFolder.Read("log"), "e");
}

} // namespace
} // namespace tapgrove
