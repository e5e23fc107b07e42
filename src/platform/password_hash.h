// Slow salted hashes of passwords (Argon2id through libsodium), so that no
// password is kept or compared in clear.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The self-describing hash text (algorithm, cost, salt and hash); empty when
// the hashing failed (out of memory).
std::string HashPassword(std::string_view password);
// Whether the password gives that hash text; false for an empty or malformed
// hash.
bool PasswordMatchesHash(std::string_view hash, std::string_view password);
// Equality whose time does not depend on where the texts differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

// Tests use the smallest cost so that they stay fast; the program never does.
void UseCheapPasswordHashForTests(bool cheap);

}  // namespace velmora
