// The program without the desktop libraries: scripted runs start fast, and
// any run that needs windows goes on in the desktop binary.
#include "app/program.h"

int main(int argc, char** argv) { return velmora::RunProgram(argc, argv, nullptr); }
