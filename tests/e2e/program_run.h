// Runs the program or the fixtures tool from an end-to-end test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/process.h"

namespace velmora::testing {

// Runs a program to its end; its exit status.
inline int Lance(const std::string& programme, const std::vector<std::string>& arguments) {
  std::string erreur;
  const int pid = StartProcess(programme, arguments, &erreur);
  EXPECT_GT(pid, 0) << erreur;
  if (pid <= 0) return -1;
  int statut = -1;
  EXPECT_EQ(WaitForProcess(pid, 300000, &statut), ProcessWait::Ended);
  return statut;
}

}  // namespace velmora::testing
