#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The built program stopped from outside while it writes a large map: it
// must leave the map it was replacing exactly as it was.
class CliInterruptTest : public ::testing::Test {
protected:
    TempFolder Temp;
    fs::path Map = Temp.Path() / "m";
    fs::path Build = Temp.Path() / ".terrasow/m.new1";

    // Starts the program on a map large enough to take a while to write;
    // fileSizeLimit, when set, is the child's ulimit -f in bytes.
    pid_t Start(const std::string& size, rlim_t fileSizeLimit = RLIM_INFINITY) {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string home = (Temp.Path() / "home").string();
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
            if (fileSizeLimit != RLIM_INFINITY) {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            const std::string output = Map.string();
            const std::string err = (Temp.Path() / "err.txt").string();
            std::freopen(err.c_str(), "w", stderr);
            std::freopen("/dev/null", "w", stdout);
            ::execl(TERRASOW_CLI_PROGRAM, TERRASOW_CLI_PROGRAM, "--output", output.c_str(),
                    "--width", size.c_str(), "--height", size.c_str(), "--quiet",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }

    static int Wait(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    // Waits until the run has begun to write its map.
    bool Building() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(Build / "main.gas"))
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    std::vector<std::string> WorkFolder() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Temp.Path() / ".terrasow"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void SetUp() override { ASSERT_EQ(Wait(Start("4")), 0) << "the old map"; }
};

// Ctrl+C, a terminal closed, a shutdown: the run removes what it built and
// ends as the signal ends a program.
TEST_F(CliInterruptTest, StoppedRunRemovesWhatItBuilt) {
    const TreeSnapshot old = Snapshot(Map);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t child = Start("512");
        ASSERT_TRUE(Building()) << strsignal(signal);
        ::kill(child, signal);
        const int status = Wait(child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        EXPECT_EQ(Snapshot(Map), old) << strsignal(signal);
        EXPECT_EQ(WorkFolder(), std::vector<std::string>{}) << strsignal(signal);
    }
}

// A killed run cannot clean up: the next run of the map does.
TEST_F(CliInterruptTest, KilledRunIsSweptByTheNextRun) {
    const TreeSnapshot old = Snapshot(Map);
    const pid_t child = Start("512");
    ASSERT_TRUE(Building());
    ::kill(child, SIGKILL);
    Wait(child);
    EXPECT_EQ(Snapshot(Map), old);
    EXPECT_TRUE(fs::exists(Build)) << "what the killed run left";

    ASSERT_EQ(Wait(Start("4")), 0);
    EXPECT_EQ(WorkFolder(), std::vector<std::string>{"backups"});
}

// Past ulimit -f a write fails like any other, instead of SIGXFSZ killing
// the program half-way.
TEST_F(CliInterruptTest, FileSizeLimitIsAFailedWrite) {
    const TreeSnapshot old = Snapshot(Map);
    const int status = Wait(Start("64", 100000));
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ReadFile(Temp.Path() / "err.txt").find("File too large"), std::string::npos)
        << ReadFile(Temp.Path() / "err.txt");
    EXPECT_EQ(Snapshot(Map), old);
    EXPECT_EQ(WorkFolder(), std::vector<std::string>{});
}

} // namespace
