// The IFI scale of one year as a BARISF fixture, for the tests of the tax
// and of the chapters that print it.
#pragma once

namespace velmora::testing {

// The public scale (assets at 1 January 2024): 0 % to 800 000, 0.5 %, 0.7 %
// from 1 300 000, 1 % from 2 570 000, 1.25 % from 5 M, 1.5 % from 10 M.
inline constexpr const char* kBarisf2024 = R"(
record
  1 = 2024
  2 = 00
  3 = 0
  4 = 800000
  5 = 0
record
  1 = 2024
  2 = 01
  3 = 800000
  4 = 1300000
  5 = 0.005
record
  1 = 2024
  2 = 02
  3 = 1300000
  4 = 2570000
  5 = 0.007
record
  1 = 2024
  2 = 03
  3 = 2570000
  4 = 5000000
  5 = 0.01
record
  1 = 2024
  2 = 04
  3 = 5000000
  4 = 10000000
  5 = 0.0125
record
  1 = 2024
  2 = 05
  3 = 10000000
  4 = 999999999
  5 = 0.015
)";

}  // namespace velmora::testing
