/*
 * Checks and sets the data reset password, which lives as one salted PBKDF2 line in the data
 * folder. Checking folds the typed text and then takes one of two paths: with no file it is
 * compared with the built-in default, otherwise the file is parsed and the text hashed with the
 * stored salt and iteration count. Setting builds a new line from the same folding and hashing and
 * replaces the file with it. The line written and the line parsed must keep the same four-part
 * layout, or every password is refused.
 */
#include "records/store/ResetPassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Base64.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr long kMostIterations = 100000000;

std::string folded(std::string_view text) {
    std::string s(text);
    // tolower is undefined for negative values, so a byte above 0x7F must pass through unsigned
    // char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<std::string> pbkdf2(std::string_view password, std::string_view salt, int iterations) {
    std::string out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return std::nullopt;
    return out;
}

bool equalBytes(const std::string& a, const std::string& b) {
    // Sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both; it then runs
    // over the full length wherever they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

struct Stored {
    int iterations = 0;
    std::string salt, hash;
};

std::optional<Stored> parse(const std::string& content) {
    std::string line = content.substr(0, content.find_first_of("\r\n"));
    std::vector<std::string> parts;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, '$');) parts.push_back(part);
    // An empty file gives no parts and an empty hash only three, so both are refused here.
    if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
    // At most nine digits keeps the value within 999999999, so stol cannot overflow even where
    // long has 32 bits; the limit below then makes the cast to int exact.
    if (parts[1].empty() || parts[1].size() > 9 || parts[1].find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long iterations = std::stol(parts[1]);
    if (iterations < 1 || iterations > kMostIterations) return std::nullopt;
    std::optional<std::string> salt = decodeBase64(parts[2]);
    std::optional<std::string> hash = decodeBase64(parts[3]);
    if (!salt || !hash || salt->empty() || hash->size() != kHashBytes) return std::nullopt;
    return Stored{static_cast<int>(iterations), *salt, *hash};
}

} // namespace

std::filesystem::path resetPasswordFile() { return DataFolder::file("resetpass"); }

ResetPasswordCheck checkResetPassword(std::string_view typed) {
    const std::string text = folded(typed);
    std::error_code ec;
    const auto file = resetPasswordFile();
    if (!std::filesystem::exists(file, ec)) {
        // Only a file known to be absent leads to the default; an error while looking for it
        // refuses the password.
        if (ec) return ResetPasswordCheck::Unreadable;
        // Hashed alike, so the comparison takes the same time whatever is typed.
        const std::string salt(kSaltBytes, '\0');
        const auto a = pbkdf2(text, salt, 1);
        // The default is hashed without folding, so its constant must be written in lower case to
        // match the folded text.
        const auto b = pbkdf2(kDefaultResetPassword, salt, 1);
        if (!a || !b) return ResetPasswordCheck::Unreadable;
        return equalBytes(*a, *b) ? ResetPasswordCheck::Match : ResetPasswordCheck::NoMatch;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return ResetPasswordCheck::Unreadable;
    std::stringstream content;
    content << in.rdbuf();
    if (in.bad()) return ResetPasswordCheck::Unreadable;
    const std::optional<Stored> stored = parse(content.str());
    if (!stored) return ResetPasswordCheck::Unreadable;
    const auto hash = pbkdf2(text, stored->salt, stored->iterations);
    if (!hash) return ResetPasswordCheck::Unreadable;
    return equalBytes(*hash, stored->hash) ? ResetPasswordCheck::Match : ResetPasswordCheck::NoMatch;
}

std::optional<std::string> resetPasswordLine(std::string_view password, int iterations) {
    std::string salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
        return std::nullopt;
    // Folded as checkResetPassword folds; iterations must lie within the range parse accepts (1 to
    // 100000000), or the line is refused when read back.
    const auto hash = pbkdf2(folded(password), salt, iterations);
    if (!hash) return std::nullopt;
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + encodeBase64(salt, 0) + "$" +
           encodeBase64(*hash, 0) + "\n";
}

bool storeResetPassword(std::string_view password, int iterations) {
    const std::optional<std::string> line = resetPasswordLine(password, iterations);
    // A line that could not be made stops before the write, so the old setting stays; the writer's
    // result tests true on failure, hence the negation.
    return line && !writeFileAtomically(resetPasswordFile(), *line);
}

} // namespace kb
