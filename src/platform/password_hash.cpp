#include "platform/password_hash.h"

#include <sodium.h>

#include <cstdlib>
#include <string>

#include "platform/shared_library.h"

namespace velmora {
namespace {

bool cheapForTests = false;

// The hashing library, opened by the first password set or checked rather
// than bound by the loader at every start of the program.
struct SodiumLibrary {
  decltype(&::sodium_init) init;
  decltype(&::crypto_pwhash_str) pwhash_str;
  decltype(&::crypto_pwhash_str_verify) pwhash_str_verify;
};
SodiumLibrary sl;

// False, said once, when the library cannot be used: no password can then be
// set or accepted.
bool Ready() {
  static const bool ready =
      LoadLibrarySymbolsOrSay(
          "libsodium.so.23", "password",
          {Bind("sodium_init", sl.init), Bind("crypto_pwhash_str", sl.pwhash_str),
           Bind("crypto_pwhash_str_verify", sl.pwhash_str_verify)}) &&
      sl.init() >= 0;
  return ready;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  if (!Ready()) return {};
  char out[crypto_pwhash_STRBYTES];
  const unsigned long long ops =
      cheapForTests ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const size_t mem =
      cheapForTests ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (sl.pwhash_str(out, password.data(), password.size(), ops, mem) != 0) return {};
  return std::string(out);
}

bool PasswordMatchesHash(std::string_view hash, std::string_view password) {
  if (!Ready() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const std::string z(hash);  // the library reads a zero-terminated text
  return sl.pwhash_str_verify(z.c_str(), password.data(), password.size()) == 0;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  // The lengths are compared too, without an early exit on the bytes.
  const size_t n = a.size() > b.size() ? a.size() : b.size();
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff = static_cast<unsigned char>(diff | (x ^ y));
  }
  // Keeps the compiler from turning the loop into an early-exit comparison.
  volatile unsigned char result = diff;
  return result == 0;
}

void UseCheapPasswordHashForTests(bool cheap) { cheapForTests = cheap; }

}  // namespace velmora
