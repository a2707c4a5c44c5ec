/*
 * Checks that the runner's temporary files follow TMPDIR and that a directory which cannot hold
 * them raises an error. The tests change TMPDIR for the whole process, so the fixture saves it
 * first and puts it back afterwards.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "run_program.h"

namespace {

class TmpdirTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "pelvora-tmpdir-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Left without a value when TMPDIR was unset, so that TearDown can tell unset from empty.
        if (const char *old = std::getenv("TMPDIR"))
            saved = old;
    }
    void TearDown() override
    {
        if (saved)
            setenv("TMPDIR", saved->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::optional<std::string> saved;
};

// The three files behind the program's standard streams, as it sees them.
TEST_F(TmpdirTest, TheRunnersFilesGoWhereTmpdirSays)
{
    setenv("TMPDIR", dir.c_str(), 1);
    const ProgramResult r = runProgram("/bin/sh", {"-c", "readlink /proc/self/fd/0 /proc/self/fd/1 /proc/self/fd/2"},
                                       "", {"PATH=/usr/bin:/bin"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    std::size_t lines = 0;
    // rfind from `at` returns `at` only if the prefix starts right there, so each line's beginning
    // is tested.
    for (std::size_t at = 0; at < r.out.size(); at = r.out.find('\n', at) + 1, ++lines)
        EXPECT_EQ(r.out.rfind(dir + "/pelvora-test-", at), at) << r.out;
    EXPECT_EQ(lines, 3u) << r.out;
}

TEST_F(TmpdirTest, ATemporaryDirectoryThatTakesNoFileIsAnError)
{
    // The directory is never made, so the first temporary file already throws, before any program
    // starts.
    setenv("TMPDIR", (dir + "/missing").c_str(), 1);
    EXPECT_THROW(runProgram("/bin/true", {}, "", {}), std::runtime_error);
}

} // namespace
