// The wealth projection study ("IMPPROJPAT") from the projection work area:
// the assets grouped under headings, valued year by year, classified by
// risk, liquidity, asset class and term, with the heirs' duties and the IFI
// by year and the household's global evolution.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulations/projection/projection_work_area.h"

namespace velmora {

// The option row's text for a study code: the code, "1,O,O,O,O", one "O,"
// per entry of the work area (a heading and its asset once), twelve "N".
std::string TexteOptionsProjectionZone(const std::string& codeImpression);

// Reads the asset of the key (17) from the file of its class; the file list
// is fixed, any other class reads nothing. False when no record has the key.
bool LitBienProjection(const std::string& cle, std::string& fichier, std::vector<uint8_t>& enreg);

// The part of the asset still held after donations made and received, the
// asset being worth `valeur` at the date. The donation rows are recomputed
// for the date and put back as they were: nothing stored changes.
double ValeurDetenueProjection(const std::string& cle, const std::string& date,
                              const std::string& fichier, const std::vector<uint8_t>& enreg,
                              double valeur);

// The values of one asset by year index 0 to 49: gross G, held H and
// retained R (H when donations concern the asset, else G).
struct ValeursProjPat {
  std::array<double, kAnneesZoneProjection> G{}, H{}, R{};
  bool Donations = false;
};
// totaux: the global evolution's variant (flows of the next year, loans 0
// in their last year).
ValeursProjPat ProjetteActifProjPat(int entree, bool totaux);

// The outstanding capital of the loan of the key at the date; 0 without its
// EMPRUNTS record.
double CapitalEmpruntProjection(const std::string& cle, const std::string& date);

// Group totals of the global evolution: row 0 the whole, rows 1.. the groups
// (a heading starts the next one). Titles in pairs per group.
struct GroupesProjection {
  std::vector<std::array<double, kAnneesZoneProjection>> Totaux;
  std::vector<std::pair<std::string, std::string>> Titres;
  int Nombre() const { return static_cast<int>(Totaux.size()) - 1; }
};
GroupesProjection TotaliseGroupesProjection(int nombreEntrees);
// The walk both studies total their groups with: entries 1 to n, a heading
// opening the next group; each asset entry is handed with its group's row
// and the whole's.
using ActifGroupeProjection = std::function<void(int entree, std::array<double, kAnneesZoneProjection>& groupe,
                                                 std::array<double, kAnneesZoneProjection>& tout)>;
GroupesProjection ParcourtGroupesProjection(int nombreEntrees, const ActifGroupeProjection& actif);

// A heading's list row ("title second,*"), adding its titles to the two
// heading lists of the "IW_SimPrjLst" 2/0 and 2/1 rows.
std::string LigneIntituleProjection(const EntreeActifProjection& a, std::string& intitules,
                                    std::string& seconds, int& nombre);
// The rate cell of an item: "Val.  perso." when the yearly rates differ.
std::string TauxAfficheProjection(const EntreeActifProjection& a);

// The client's age and, for a married or partnered household, the
// partner's (else -1), each plus 1, at the work date.
void AgesProjection(const std::string& dossier, int& ageClient, int& ageConjoint);

void EcritEnteteImpProjPat(const std::string& client, const std::string& cle);
void EcritProjectionImpProjPat(const std::string& client, const std::string& cle);
// Writes the study under the job key (made when empty, its earlier rows
// deleted first) in one store group; returns the key.
std::string PrepareImpProjPat(const std::string& client, const std::string& cle);


}  // namespace velmora
