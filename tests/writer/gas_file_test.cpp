#include "faulty_file_system.h"
#include "temp_folder.h"
#include "writer/gas_file.h"
#include "writer/value_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GasFile, LinesEndWithCrLfAfterTheirTabs) {
    TempFolder temp;
    WriteLog log;
    {
        WriteQueue out(SystemFiles(), log);
        {
            GasFile f(temp / "a.gas", out);
            f.Line(0, "[x]");
            f.Begin(2).append("k = ").append("v;");
            f.End();
        }
        out.Finish();
    }
    EXPECT_EQ(ReadFile(temp / "a.gas"), "[x]\r\n\t\tk = v;\r\n");
    EXPECT_EQ(log.FilesWritten, 1);
    EXPECT_TRUE(log.Ok());
}

// Writing cut short by an exception must not put a half-written file in
// place of a whole one.
TEST(GasFile, FileLeftByAnExceptionKeepsTheOldContent) {
    TempFolder temp;
    WriteFile(temp / "a.gas", "old content");
    WriteLog log;
    {
        WriteQueue out(SystemFiles(), log);
        try {
            GasFile f(temp / "a.gas", out);
            f.Line(0, "[new]");
            throw std::runtime_error("interrupted");
        } catch (const std::runtime_error&) {
        }
        out.Finish();
    }
    EXPECT_EQ(ReadFile(temp / "a.gas"), "old content");
    EXPECT_EQ(log.FilesWritten, 0);
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"a.gas"}) << "no temporary left";
}

// Each failure of the file system costs the file it hits, is logged once with
// the system's reason, and leaves the old file as it was.
TEST(GasFile, FailureIsLoggedAndKeepsTheOldFile) {
    const struct {
        FaultyFileSystem::Operation Operation;
        std::size_t BytesBeforeFailure;
        const char* Why;
    } cases[] = {
        {FaultyFileSystem::Operation::Create, 0, "the file cannot be made"},
        {FaultyFileSystem::Operation::Write, 0, "the first block cannot be written"},
        {FaultyFileSystem::Operation::Write, 300000, "the disk fills after the first block"},
        {FaultyFileSystem::Operation::Commit, 0, "the file cannot be put in place"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        WriteFile(temp / "a.gas", "old content");
        FaultyFileSystem files;
        files.FailOn = c.Operation;
        files.BytesBeforeFailure = c.BytesBeforeFailure;
        files.Reason = "No space left on device";
        WriteLog log;
        {
            WriteQueue out(files, log);
            {
                GasFile f(temp / "a.gas", out);
                for (int line = 0; line < 100000; ++line) // more than one block
                    f.Line(1, "b occludes_light = true;");
            }
            out.Finish();
        }
        EXPECT_EQ(ReadFile(temp / "a.gas"), "old content") << c.Why;
        EXPECT_EQ(log.FilesWritten, 0) << c.Why;
        EXPECT_EQ(log.FilesFailed, 1) << c.Why;
        EXPECT_EQ(log.FirstPath, temp / "a.gas") << c.Why;
        EXPECT_EQ(log.FirstReason, "No space left on device") << c.Why;
        EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"a.gas"})
            << c.Why << ": no temporary left";
    }
}

// Records are formatted straight into the buffer after asking for room; one
// that runs past its room would overrun the buffer sooner or later.
TEST(GasFileDeathTest, RecordPastItsRoomStopsADebugBuild) {
    TempFolder temp;
    // The queue's thread lives inside the statement: a death test forks.
    EXPECT_DEBUG_DEATH(
        {
            WriteLog log;
            WriteQueue out(SystemFiles(), log);
            GasFile f(temp / "a.gas", out);
            char* p = f.Room(4);
            f.Advance(Put(p, "more than four"));
        },
        "overran its room");
}

} // namespace
