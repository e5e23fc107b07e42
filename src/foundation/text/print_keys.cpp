#include "foundation/text/print_keys.h"

#include <cstdint>
#include <cstdio>

#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/clock.h"

namespace velmora {
namespace {

PrintKeyInUseTest gCleUtilisee = nullptr;

// Bounds the search when the store would answer "in use" for every key.
constexpr int kEssaisMax = 100000;

std::string Cle(const std::string& codeChapitre, bool avecCentiemes, const ClockReading& t) {
  // Date and time come from one reading, so that a job started at midnight
  // cannot take the date of one day and the time of the next.
  char d[40];
  char h[48];
  std::snprintf(d, sizeof d, "%04d%02d%02d", t.year % 10000, t.month, t.day);
  // Hundredths, not the first two digits of the milliseconds, so that keys
  // of one second sort in time order.
  std::snprintf(h, sizeof h, "%02d%02d%02d%02d", t.hour, t.minute, t.second,
                t.millisecond / 10);
  std::string date = d;
  const std::string heure = h;
  if (!codeChapitre.empty()) {
    int p = PositionOrdreImpression(codeChapitre);
    if (p < 0) p = PositionOrdreImpression("SIMULATION");
    date = CopyFrom(FormateEntier(p, 2) + date, 1, 8);
  }
  if (avecCentiemes) return CopyFrom(date, 3, 6) + CopyFrom(heure, 1, 8);
  return CopyFrom(date, 1, 8) + CopyFrom(heure, 1, 6);
}

}  // namespace

void SetPrintKeyInUseTest(PrintKeyInUseTest test) { gCleUtilisee = test; }

bool CleImpressionPrise(const std::string& cle) { return gCleUtilisee && gCleUtilisee(cle); }

void CalculeCleImpression(const std::string& codeChapitre, bool avecCentiemes,
                          std::string& cle) {
  int64_t ms = ClockMilliseconds();
  const int64_t pas = avecCentiemes ? 10 : 1000;
  cle = Cle(codeChapitre, avecCentiemes, ClockReadingAt(ms));
  for (int essai = 0; gCleUtilisee && gCleUtilisee(cle) && essai < kEssaisMax; ++essai) {
    ms += pas;
    cle = Cle(codeChapitre, avecCentiemes, ClockReadingAt(ms));
  }
}

std::string CalculeCleImpression(const std::string& codeChapitre, bool avecCentiemes) {
  std::string cle;
  CalculeCleImpression(codeChapitre, avecCentiemes, cle);
  return cle;
}

}  // namespace velmora
