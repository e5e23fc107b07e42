// The succession duties a chapter prints, computed afresh: each person's
// first death and, for a couple, each person's death after the partner's.
// The duties engine keeps them in CLIPART item 12 of each person; a chapter
// that only read them would print whatever an earlier run left there.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// What one run computed; index 0 the client, 1 the partner. An amount not
// computed in the run is no figure to print.
struct DroitsMenage {
  bool premierCalcule[2] = {};
  bool secondCalcule[2] = {};
  // The regime gives the survivor the whole community (the engine's
  // AttributionIntegrale at the person's first death).
  bool attributionIntegrale[2] = {};
  // The duties of each death as the run left them in CLIPART item 12.
  double montantPremier[2] = {};
  double montantSecond[2] = {};

  bool Premier(int personne) const { return premierCalcule[personne]; }
  bool Second(int personne) const { return secondCalcule[personne]; }
  double Montant(int personne, bool second) const {
    return second ? montantSecond[personne] : montantPremier[personne];
  }
};

// The computation of one person's first death in batch, without any window;
// the pending messages are shown when it finds errors (erreurs above 0).
void CalculeSuccessionSyfi(const std::string& codePersonne, int16_t& erreurs);

// Every death the household's chapters print, without any window: the first
// deaths, then for a couple the two second-death chains. Stops at the first
// computation that fails, after showing its messages. The deaths are not
// computed again while nothing they read has changed (the stored data, the
// work date, the open dossier's household): the chapters of one review share
// one computation.
DroitsMenage CalculeDroitsMenage(const std::string& codeDossier);

// How many times CalculeDroitsMenage ran the duties engine since the program
// started.
int CalculsDroitsMenage();

// CLIPART item 12 of the person (code of 9): the duties of the person's
// death as first death, or as second death; 0 without a record.
double DroitsSuccessionStockes(const std::string& codePersonne, bool secondDeces);

}  // namespace velmora
