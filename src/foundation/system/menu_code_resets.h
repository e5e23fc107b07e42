// State a module keeps between its routines that must not carry into the
// next menu code (a computation an error left half done). Each module
// registers its reset at start-up; the menu dispatcher runs them all before
// each code, so that the shell needs to know none of them.
#pragma once

namespace velmora {

using RemiseCodeMenu = void (*)();

// A reset registered again is kept once.
void InscritRemiseCodeMenu(RemiseCodeMenu remise);
// Every registered reset, in the order of registration.
void RemetAZeroAvantCodeMenu();

}  // namespace velmora
