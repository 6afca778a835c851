#pragma once
// The data reset's password: a shop setting shared by every workstation,
// kept in KBdata/resetpass as one line
//     pbkdf2-sha256$<iterations>$<salt>$<hash>
// (PBKDF2-HMAC-SHA256, a 16-byte random salt and a 32-byte hash, both in
// Base64), never as the text itself. The text is folded to lower case before
// hashing, when it is set and when it is typed, so letter case never
// matters. Without the file the shop's default password applies; a file that
// cannot be read or parsed refuses every password (it never falls back to
// the default).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

// The password that applies while no resetpass file exists.
constexpr const char* kDefaultResetPassword = "tamex";
// The work factor of a newly set password.
constexpr int kResetPasswordIterations = 600000;

std::filesystem::path resetPasswordFile();

enum class ResetPasswordCheck {
    Match,
    NoMatch,
    Unreadable,   // the stored setting cannot be read or parsed
};

// Compares a typed password with the setting (in a time that does not
// depend on where the bytes differ).
ResetPasswordCheck checkResetPassword(std::string_view typed);

// The stored line of a password with a fresh random salt; nothing when the
// system's random source or the hash failed.
std::optional<std::string> resetPasswordLine(std::string_view password, int iterations);

// Writes the setting whole (replacing the old one). False when it could not
// be written.
bool storeResetPassword(std::string_view password, int iterations = kResetPasswordIterations);

} // namespace kb
