// KBSetup14 --set-reset-password as a user meets it: the real program on a
// real pseudo-terminal, answers typed the moment each prompt shows. The
// password never appears on the terminal, nothing typed is lost (both
// answers at once, or an answer typed while the program is slow to quieten
// the terminal), and the terminal is left as it was however the program
// ends.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "records/store/ResetPassword.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kFirstPrompt = "New reset password: ";
constexpr const char* kSecondPrompt = "The same password again: ";

// The real KBSetup14 with a KBdata beside it: it finds its data folder
// beside itself, so it is linked (or copied) into a folder of its own.
class ProgramWithData {
public:
    ProgramWithData() {
        std::error_code ec;
        fs::create_hard_link(KB_SETUP_PROGRAM, program(), ec);
        if (ec) fs::copy_file(KB_SETUP_PROGRAM, program());
        fs::create_directory(kbdata());
    }
    fs::path program() const { return folder_ / "KBSetup14"; }
    fs::path kbdata() const { return folder_ / "KBdata"; }

private:
    kb::test::TempFolder folder_;
};

// One run of the program on a pseudo-terminal of its own. The test keeps
// the terminal's other end open too, to read its settings after the program
// has ended.
class TerminalRun {
public:
    explicit TerminalRun(const std::vector<std::string>& argv) {
        pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        if (pid_ > 0) {
            ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
            slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        }
    }
    ~TerminalRun() {
        if (pid_ > 0 && !ended_) {
            ::kill(-pid_, SIGKILL);
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    bool started() const { return pid_ > 0 && slave_ >= 0; }

    // Everything the terminal showed so far.
    const std::string& shown() const { return shown_; }

    // Waits until the terminal has shown text after what it showed when the
    // last wait ended; false when it does not within the time.
    bool waitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(40)) {
        const auto deadline = Clock::now() + limit;
        while (shown_.find(text, seen_) == std::string::npos) {
            if (Clock::now() > deadline || (ended_ && !pump(0))) return false;
            pump(50);
            reap();
        }
        seen_ = shown_.find(text, seen_) + text.size();
        return true;
    }

    void type(const std::string& keys) { (void)!::write(master_, keys.data(), keys.size()); }

    // Waits for the program to end by itself; false when it is still
    // waiting after the time (it is then killed with the run).
    bool finish(std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = Clock::now() + limit;
        while (!ended_ && Clock::now() < deadline) {
            pump(50);
            reap();
        }
        while (pump(0)) {
        }
        return ended_;
    }
    // How it ended: its exit status, or -signal when a signal ended it.
    int ending() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_); }

    // Whether the terminal echoes what is typed.
    bool echoes() const {
        termios t{};
        return ::tcgetattr(slave_, &t) == 0 && (t.c_lflag & ECHO) != 0;
    }

private:
    // Reads what the terminal shows, waiting up to ms for it; whether
    // anything came.
    bool pump(int ms) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char buf[512];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) return false;
        shown_.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    void reap() {
        if (!ended_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string shown_;
    std::size_t seen_ = 0;
};

// Each terminal-mode change held up a fifth of a second, as on a machine
// busy enough to preempt the program between showing a prompt and making
// the terminal quiet. (A sanitizer build's leak check cannot run under a
// tracer: it is left out there.)
std::vector<std::string> withDelayedModeChanges(const fs::path& program) {
    const char* asan = ::getenv("ASAN_OPTIONS");
    return {"env",
            std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0",
            "strace", "-f", "-o", "/dev/null", "-e", "trace=ioctl", "-e", "inject=ioctl:delay_enter=200000",
            program.string(), "--set-reset-password"};
}

struct Timing {
    const char* what;
    bool delayed;
    bool bothAtOnce;
};

// Sets the password with the answers typed as timing says; the checks are
// the test's.
void setPasswordTyping(const Timing& t, const std::string& password) {
    ProgramWithData p;
    ScopedDataFolder data(p.kbdata());
    TerminalRun run(t.delayed ? withDelayedModeChanges(p.program())
                              : std::vector<std::string>{p.program().string(), "--set-reset-password"});
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitFor(kFirstPrompt)) << run.shown();
    if (t.bothAtOnce) {
        run.type(password + "\n" + password + "\n");
    } else {
        run.type(password + "\n");
        const bool asked = run.waitFor(kSecondPrompt);
        EXPECT_EQ(run.shown().find("Rose"), std::string::npos) << "the password was shown:\n" << run.shown();
        ASSERT_TRUE(asked) << "the first answer was lost:\n" << run.shown();
        run.type(password + "\n");
    }
    const bool ended = run.finish();
    EXPECT_EQ(run.shown().find("Rose"), std::string::npos) << "the password was shown:\n" << run.shown();
    ASSERT_TRUE(ended) << "the program still waits for an answer:\n" << run.shown();
    EXPECT_EQ(run.ending(), 0) << run.shown();
    EXPECT_NE(run.shown().find("is set"), std::string::npos) << run.shown();
    EXPECT_TRUE(run.echoes()) << "the terminal echoes again";
    EXPECT_EQ(kb::test::fileBytes(kb::resetPasswordFile()).rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_EQ(kb::checkResetPassword(password), kb::ResetPasswordCheck::Match);
}

TEST(ResetPasswordTerminal, ThePasswordIsNeverShownAndNothingTypedIsLost) {
    const Timing timings[] = {
        {"each answer typed as its prompt shows", false, false},
        {"both answers typed at once at the first prompt", false, true},
        {"every terminal-mode change delayed", true, false},
    };
    for (const Timing& t : timings) {
        SCOPED_TRACE(t.what);
        setPasswordTyping(t, "Qx7-Rose.Harbor");
    }
}

// However the answers end the command, nothing is stored and the terminal
// echoes again as before.
TEST(ResetPasswordTerminal, EveryWayOutLeavesTheTerminalAsItWas) {
    const struct Case {
        const char* what;
        std::vector<std::string> answers;  // one per prompt shown
        const char* says;
    } cases[] = {
        {"two answers that differ", {"Pressroom 42\n", "Pressroom 43\n"}, "differ"},
        {"an empty answer", {"\n"}, "No password"},
        {"the end of input", {"\x04"}, "No password"},
        {"the end of input at the second prompt", {"Pressroom 42\n", "\x04"}, "differ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramWithData p;
        ScopedDataFolder data(p.kbdata());
        TerminalRun run({p.program().string(), "--set-reset-password"});
        ASSERT_TRUE(run.started());
        const char* prompts[] = {kFirstPrompt, kSecondPrompt};
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            ASSERT_TRUE(run.waitFor(prompts[i])) << run.shown();
            run.type(c.answers[i]);
        }
        ASSERT_TRUE(run.finish()) << run.shown();
        EXPECT_EQ(run.ending(), 1) << run.shown();
        EXPECT_NE(run.shown().find(c.says), std::string::npos) << run.shown();
        EXPECT_EQ(run.shown().find("Pressroom"), std::string::npos) << run.shown();
        EXPECT_TRUE(run.echoes()) << "the terminal echoes again";
        EXPECT_FALSE(fs::exists(kb::resetPasswordFile()));
    }
}

// Interrupted at a prompt, the program ends as Ctrl-C ends it and leaves
// the terminal echoing.
TEST(ResetPasswordTerminal, AnInterruptLeavesTheTerminalEchoing) {
    ProgramWithData p;
    ScopedDataFolder data(p.kbdata());
    TerminalRun run({p.program().string(), "--set-reset-password"});
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitFor(kFirstPrompt)) << run.shown();
    run.type("Press");
    run.type("\x03");  // Ctrl-C
    ASSERT_TRUE(run.finish()) << run.shown();
    EXPECT_EQ(run.ending(), -SIGINT) << "ended by the interrupt";
    EXPECT_TRUE(run.echoes());
    EXPECT_FALSE(fs::exists(kb::resetPasswordFile()));
}

} // namespace
} // namespace kbtest
