// The program with its desktop front end (Qt): windows, and pictures of
// scripted runs.
#include "app/desktop/front_end.h"
#include "app/program.h"

int main(int argc, char** argv) {
  return velmora::RunProgram(argc, argv, &velmora::MakeDesktopFrontEnd);
}
