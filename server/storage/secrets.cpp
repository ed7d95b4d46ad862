/*
 * Makes random tokens and codes, digests and password hashes with libsodium. Each public function
 * first calls `startSodium`, because the library has to be initialised before use.
 */
#include "server/storage/secrets.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"

#include <array>
#include <sodium.h>

namespace tolvan::server::secrets {
namespace {

void startSodium() {
    // Runs once, and a failure is remembered, so later calls fail too.
    static const bool started = sodium_init() >= 0;
    if (!started)
        fail("libsodium could not start");
}

template <std::size_t Size>
std::string hexadecimal(const std::array<unsigned char, Size>& bytes) {
    // Two characters for each byte, and one for the closing zero that sodium_bin2hex writes.
    std::array<char, 2 * Size + 1> text;
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), Size);
}

} // namespace

std::string newToken() {
    startSodium();
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return hexadecimal(bytes);
}

std::string newCode() {
    startSodium();
    // The upper bound is excluded, and small numbers are padded: 42 becomes "000042".
    return format("{:06}", randombytes_uniform(1'000'000));
}

std::string digest(std::string_view text) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return hexadecimal(hash);
}

// The result carries its own random salt and cost limits. Hashing a password twice gives different
// texts, so compare with `passwordMatches`, not with ==.
std::string hashPassword(std::string_view password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        fail("not enough memory to hash a password");
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace tolvan::server::secrets
