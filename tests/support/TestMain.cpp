/*
 * Runs every selected test in a process of its own. With several tests selected, OneProcessEach
 * starts this program again for each of them and exits with the combined result before the parent
 * runs a test itself. With one test selected it steps aside, and Sandbox wraps that test in a
 * temporary data folder and turns what the engine caught into failures.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Faults.h"
#include "engine/core/Frame.h"
#include "engine/platform/Paths.h"

namespace {

/// Gives the one test of this process an empty data folder, and fails it for what the engine caught.
class Sandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = (std::filesystem::temp_directory_path() / "tarvane-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so folder_ holds the real name from here on.
        ASSERT_TRUE(mkdtemp(folder_.data()));
        engine::Paths::SetData(folder_);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Shutting down first lets faults raised during the teardown count too, and the folder
        // goes only when the engine is done with it.
        engine::Frame::Shutdown();
        for (const std::string& fault : engine::Faults::Take()) ADD_FAILURE() << fault;
        std::filesystem::remove_all(folder_);
    }

    std::string folder_;
};

/// Much of the game is static, so when several tests are selected each is run by a fresh copy of this program.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        // This ends the recursion: a child has exactly one test selected, so it returns here and
        // runs it.
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run() && !Passes(fmt::format("{}.{}", suite.name(), test.name()))) ++failed;
            }
        }
        fmt::print("{} passed, {} failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    /// Prints the test's output only when it fails.
    static bool Passes(const std::string& name) {
        const std::string filter = "--gtest_filter=" + name;
        // A file takes any amount of output without the parent having to read while the child
        // runs, as a pipe would need.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), std::fclose);
        const pid_t child = fork();
        if (child == 0) {
            dup2(fileno(output.get()), STDOUT_FILENO);
            dup2(fileno(output.get()), STDERR_FILENO);
            execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", nullptr);
            // Reached only when execl fails. _exit leaves alone the output buffers inherited from
            // the parent, which would otherwise be printed twice.
            _exit(EXIT_FAILURE);
        }
        // Starts as a failure, so a waitpid that reports nothing does not count as a pass. Zero
        // means a normal exit with code 0.
        int status = -1;
        waitpid(child, &status, 0);
        if (status == 0) return true;
        fmt::print("FAILED {}{}\n", name, WIFSIGNALED(status) ? " (crashed)" : "");
        // The child shares this file's offset and leaves it at the end of what it wrote.
        std::rewind(output.get());
        for (int c; (c = std::fgetc(output.get())) != EOF;) std::putchar(c);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new OneProcessEach);
    // Listeners get end events in reverse order, so the last one appended adds its failures before
    // the default printer reports the test.
    listeners.Append(new Sandbox);
    return RUN_ALL_TESTS();
}
