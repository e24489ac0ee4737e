#include "writer/gas_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GasFile, LinesEndWithCrLfAfterTheirTabs) {
    TempFolder temp;
    WriteLog log;
    {
        GasFile f(temp / "a.gas", log);
        f.Line(0, "[x]");
        f.Begin(2).append("k = ").append("v;");
        f.End();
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
    try {
        GasFile f(temp / "a.gas", log);
        f.Line(0, "[new]");
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadFile(temp / "a.gas"), "old content");
    EXPECT_EQ(log.FilesWritten, 0);
    EXPECT_EQ(ListFiles(temp.Path()), std::vector<std::string>{"a.gas"}) << "no temporary left";
}

} // namespace
