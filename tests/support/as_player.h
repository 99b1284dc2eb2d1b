// A check run as a player who cannot read what is not his. Root reads every file whatever its
// mode, so under root the check runs in a child process as the unprivileged "nobody", who is given
// the folder and its files (as a player owns his home), all but the files named as not his.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace dm::testing {

template <typename Check>
void asPlayer(const std::filesystem::path& folder, Check check,
              const std::vector<std::filesystem::path>& notHis = {}) {
    if (::geteuid() != 0) {
        check();
        return;
    }
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (std::find(notHis.begin(), notHis.end(), e.path()) == notHis.end()) {
            ASSERT_EQ(::lchown(e.path().c_str(), nobody, nobody), 0);
        }
    // The child inherits the failures so far; only its own count.
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = result.total_part_count();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) std::_Exit(2);
        check();
        std::fflush(nullptr);
        for (int i = before; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).failed()) std::_Exit(1);
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the check as the player died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check as the player failed (2: could not become him)";
    ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
}

}  // namespace dm::testing
