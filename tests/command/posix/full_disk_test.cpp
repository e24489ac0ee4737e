#include "generate_command_fixture.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace std::string_literals;

// A disk that fills up part-way: a file that cannot be written whole keeps
// its old content instead of being cut short.
TEST_F(GenerateCommandTest, FullDiskKeepsTheOldFile) {
    inputs.HeightText = "2"s;
    inputs.WidthText = "2"s;
    Run();
    const std::string small = File("regions/region_1/editor/logical_flags.gas");

    inputs.HeightText = "64"s;
    inputs.WidthText = "64"s;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = 300000; // nodes.gas and logical_flags.gas need more
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string failure = Failure();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(failure.rfind("2 of 28 files could not be written. First failure: " + folder +
                                "/regions/region_1/editor/logical_flags.gas: File too large",
                            0),
              0u)
        << failure;
    EXPECT_EQ(File("regions/region_1/editor/logical_flags.gas"), small);
    EXPECT_EQ(CountLines(File("regions/region_1/editor/light_locks.gas")), 64 * 64 + 3);
}

} // namespace
