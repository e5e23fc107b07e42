// The usage log: product modules record that a simulation was stored, one
// scrambled line per event appended to .\logo.tmp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// One usage event.
class TStatUsage {
 public:
  TStatUsage(std::string_view code1, std::string_view code2, std::string_view code3,
             std::string_view code4, uint8_t nombre);

  // é and è become e, à becomes a (lower-case letters only).
  static std::string RetireAccents(std::string_view texte);

  std::string Code1, Code2, Code3, Code4;  // each at most 255 characters
  uint8_t Nombre = 0;
  double DateHeure = 0;  // when the event was made (days since 30/12/1899)
};

// The log writer.
class TStatsUsage {
 public:
  TStatsUsage();

  // Appends "code1;code2;code3;code4;nombre;JJ/MM/AAAA HH:MM:SS" (the moment
  // of writing), scrambled, to .\logo.tmp. A file that cannot be opened is
  // skipped without a word. The caller keeps the event.
  void Enregistre(const TStatUsage& evenement);

  double DateDemarrage = 0;
};

// Created by the start-up defaults, lives until the program ends.
extern std::unique_ptr<TStatsUsage> StatsUsage;

// The current date and time as a date-time value.
double MaintenantDateHeure();

}  // namespace velmora
