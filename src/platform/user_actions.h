// The user's answers to the program: an entry ended, a question answered, an
// action on a form. What the program does between two of them is one
// operation of the user's, which waits at most once for a busy database.
#pragma once

#include <cstdint>

namespace velmora {

uint64_t UserActions();
void CountUserAction();

}  // namespace velmora
