// The evolution chapter ("IMPEVOL"): the household's dossier against one of
// its wealth-restructuring simulations (a simulated copy of the dossier under
// its own code, described by a SIMULPAT record), assets, liabilities,
// incomes and charges side by side, then the succession of each partner in
// both situations.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// One item compared: column 0 the dossier, 1 the simulation.
struct LigneEvolution {
  std::string libelle;  // commas replaced by blanks
  double valeurs[2] = {};
  std::string cle;      // person code, rubric, number (17)
  std::string fichier;  // upper case
  int categorie = 0;
};
// Grows with the household: no item is ever left out.
using ListeEvolution = std::vector<LigneEvolution>;

// The line of the item: same label and file (trimmed, the file in upper
// case) and the same rubric and number (key positions 10 to 17), whoever the
// person; -1 when there is none.
int ChercheLigneEvolution(const ListeEvolution& liste, const std::string& libelle,
                          const std::string& fichier, const std::string& cle);

// Each adds one file's items of the household of the person code (its first
// 8 characters) into column colonne (0 or 1) of the list.
void CumuleActifsEvolution(const std::string& fichier, const std::string& codePersonne,
                           ListeEvolution& liste, int colonne, int categorie);
void CumuleRetraitesEvolution(const std::string& codePersonne, int categorie, int colonne,
                              ListeEvolution& liste);
// signe: +1 or -1; categorieBase: the loans' first category (the financed
// asset's file gives the others), the debts' category.
void CumulePassifsEvolution(const std::string& fichier, const std::string& codePersonne,
                            ListeEvolution& liste, int signe, int colonne, int categorieBase);
void CumuleRevenusEvolution(const std::string& fichier, const std::string& codePersonne,
                            ListeEvolution& liste, int colonne, int categorie);
void CumuleChargesEvolution(const std::string& fichier, const std::string& codePersonne,
                            ListeEvolution& liste, int colonne, int categorie);

// The heirs of the person's succession in the dossier's situation (at the
// dossier's situation date), and in the simulation's (at its date).
void EcritSuccessionActuelleEvolution(const std::string& codePersonne, const std::string& codeSimulation,
                                      const std::string& cle);
void EcritSuccessionReferenceEvolution(const std::string& codePersonne, const std::string& codeSimulation,
                                       const std::string& cle);
// The duties figures of the person; cote "A" the dossier, "B" the simulation.
void EcritDonationsEvolution(const std::string& codePersonne, const std::string& cote, const std::string& cle);

// The chapter: its own wait window and one job. DateSimulation is the same
// on every way out as on entry.
void PrepareImpEvol(const std::string& codeDossier, const std::string& codeSimulation, int exemplaires,
                    const std::string& options, const std::string& cleImpression = "");

}  // namespace velmora
