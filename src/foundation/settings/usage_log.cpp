#include "foundation/settings/usage_log.h"

#include <cstdio>

#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

std::unique_ptr<TStatsUsage> StatsUsage;

double MaintenantDateHeure() {
  const ClockReading c = ClockNow();
  char date[9];
  std::snprintf(date, sizeof date, "%04d%02d%02d", c.year, c.month, c.day);
  return ChaineAAAAMMJJEnDate(date) +
         ((c.hour * 60 + c.minute) * 60 + c.second + c.millisecond / 1000.0) / 86400.0;
}

TStatUsage::TStatUsage(std::string_view code1, std::string_view code2, std::string_view code3,
                       std::string_view code4, uint8_t nombre)
    : Code1(RetireAccents(code1.substr(0, 255))),
      Code2(RetireAccents(code2.substr(0, 255))),
      Code3(RetireAccents(code3.substr(0, 255))),
      Code4(RetireAccents(code4.substr(0, 255))),
      Nombre(nombre),
      DateHeure(MaintenantDateHeure()) {}

std::string TStatUsage::RetireAccents(std::string_view texte) {
  std::string out(texte);
  for (char& c : out) {
    if (c == '\xE9' || c == '\xE8') c = 'e';
    else if (c == '\xE0') c = 'a';
  }
  return out;
}

TStatsUsage::TStatsUsage() : DateDemarrage(MaintenantDateHeure()) {}

void TStatsUsage::Enregistre(const TStatUsage& e) {
  const ClockReading c = ClockNow();
  char moment[32];
  std::snprintf(moment, sizeof moment, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year,
                c.hour, c.minute, c.second);
  const std::string ligne = BrouilleTexte(e.Code1 + ";" + e.Code2 + ";" + e.Code3 + ";" +
                                              e.Code4 + ";" + std::to_string(e.Nombre) + ";" +
                                              moment,
                                          true) +
                            "\r\n";
  // A lost log line is not worth the user's attention.
  WriteFileNoFollow(NativePath(".\\logo.tmp"), ligne, WriteMode::AppendSynced, 0644);
}

}  // namespace velmora
