// The rows of the dossier's income, tax, debt, receivable and loan files that
// a holding keeps beside itself: each names the holding by a link (file name
// and CODCLEF). Shared by the stores of shareholdings, business assets and
// land holdings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/database/records.h"

namespace velmora {

// The link items of a file that the holdings' stores write ("REVENUS",
// "IMPOTS", "DETTES", "AUTREVAL", "EMPRUNTS").
std::string FichierLienLigne(const std::string& fichier);
std::string CleLienLigne(const std::string& fichier);
void FixeLienLigne(const std::string& fichier, const std::string& fichierLie,
                   const std::string& cleLiee);
void MarqueLigne(const std::string& fichier);

// Whether a link key names the holding whatever its person digit: the dossier
// in characters 1 to 8, rubric and number in 10 to 17.
bool CleLieeAuBien(const std::string& cleLien, const std::string& cleBien);

// The keys of the dossier's rows in that file, in CODCLEF order, that the
// test accepts (it sees each row in the buffer). The caller reads each again
// by its key, so that what it writes cannot disturb the walk.
std::vector<std::string> ClesLignesDossier(const std::string& fichier, const std::string& dossier,
                                           const std::function<bool()>& retenue);

// Deletes the row of exactly that key; false when there is none.
bool SupprimeLigneCle(const std::string& fichier, const std::string& cle);

// Clears the file's buffer and prepares a new row under the next free number
// of owner (9) + rubric, with the label, the amount, the link and the
// marker; the caller adds what is its own, then HAjoute. Returns the key.
std::string PrepareLigneLiee(const std::string& fichier, const std::string& proprietaire,
                             const std::string& rubrique, const std::string& libelle, float montant,
                             const std::string& fichierLie, const std::string& cleLiee);

// The label of a RUBRIQUE code, trimmed; empty when the code is unknown.
std::string LibelleRubriqueBien(const std::string& rubrique);
// The client's short name (its CLIENT designation, trimmed), or the household's
// label ("Commun", "Indivis.") when the holder digit is "3".
std::string LibelleProprietaire(const std::string& client9);

// One link of a holding (its file name and key): the old row goes and, while
// the amount is not nil, a new one comes under a new number, carrying the
// label, the amount, the simulation marker and a link back to cleLiee;
// `complete` adds the row's own items before it is added. A link that names
// another file is left alone.
void RefaitLigneLiee(TexteCourt<8>& fichierLien, TexteCourt<17>& cleLien, const std::string& fichier,
                     const std::string& proprietaire, const std::string& rubrique,
                     const std::string& libelle, const std::string& typeSimulation, float montant,
                     const std::string& cleLiee, const std::function<void()>& complete);

// A free text made safe for a host command that carries it as an argument:
// commas, "=", tabs and line breaks removed.
std::string ArgumentCommande(const std::string& texte);

}  // namespace velmora
