// Print-job keys: the job part of every print row's key, so that the rows of
// one job sort together and, for the wealth-review chapters, in print order.
#pragma once

#include <string>

namespace velmora {

// The key of a new print job, 14 characters, from the real date and time
// (never the dossier's situation date). With a chapter code: its two-digit
// place in the print order (the place of "SIMULATION" for a code that is not
// listed), the year, the month and HHMMSS. Without: AAAAMMJJHHMMSS. With
// avecCentiemes the key drops its first two characters for the hundredths
// of a second.
void CalculeCleImpression(const std::string& codeChapitre, bool avecCentiemes,
                          std::string& cle);
std::string CalculeCleImpression(const std::string& codeChapitre, bool avecCentiemes = false);

// Whether print rows already exist under a job key. Registered by the store,
// so that a new job never lands on another's rows: a key in use is moved on
// by one step of its time (a second, or a hundredth) without waiting for the
// clock. Without a test (nullptr) every key counts as free.
using PrintKeyInUseTest = bool (*)(const std::string& cle);
void SetPrintKeyInUseTest(PrintKeyInUseTest test);
// The registered test on one key: a key found free is this run's from then on.
bool CleImpressionPrise(const std::string& cle);

}  // namespace velmora
