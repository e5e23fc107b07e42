// The one place the program registers what its static libraries cannot
// register by themselves: every family's report classes, every simulation's
// producers and every menu module. Each new family adds its Register... call
// here.
#pragma once

namespace velmora {

void RegisterAll();

}  // namespace velmora
