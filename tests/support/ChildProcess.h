#pragma once
// Runs some of a test in a child process: as several workstations at once,
// as an ordinary user (the tests run as root, whom permissions do not bind),
// or with a folder made read-only by a bind mount in a mount namespace of the
// child's own. The child's result is its exit status; assertions inside it
// do not reach the parent, so the parent checks the status.

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace kb::test {

// The status of a child that could not arrange what the test needs (no
// permission to change user or to mount): the test is skipped.
constexpr int kChildCannot = 77;

// Runs f() -> int in a child; its exit status, or -1 when it did not exit.
template <typename F>
int inChild(F f) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = f();
        } catch (...) {
        }
        ::_exit(code);
    }
    if (pid < 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same as the user nobody (65534), so that file permissions apply.
template <typename F>
int asOrdinaryUser(F f) {
    return inChild([&] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0)) {
            return kChildCannot;
        }
        return f();
    });
}

// The same with folder read-only (a read-only file system for everything
// under it).
template <typename F>
int withReadOnlyFolder(const std::filesystem::path& folder, F f) {
    return inChild([&] {
        if (::unshare(CLONE_NEWNS) != 0) return kChildCannot;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kChildCannot;
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return kChildCannot;
        if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return kChildCannot;
        }
        return f();
    });
}

} // namespace kb::test
