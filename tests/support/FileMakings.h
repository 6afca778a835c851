#pragma once
// The two ways a file that is locked before anyone can see it is made, for
// tests that run a case in each: without a name and named once locked, and
// (on a file system that cannot do that, a network share) under its name from
// the start, guarded meanwhile by a making lock.

namespace kb::test {

struct Making {
    const char* what;
    bool namedOnly;  // what the code's testing switch for the second way is set to
};

inline constexpr Making makings[] = {{"made unnamed", false}, {"made under its name", true}};

} // namespace kb::test
