// What the family's chapters draw alike: the yearly table as data (widths,
// alignments, heading rows, band texts, first data style, closing rows and
// totals), the parameter block with its sentence, the contract sentence and
// the amounts note under a money table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Tsimpression;
class Timp_rtf_document;

// The page width less both margins, to whole millimetres.
int LargeurEcriture(const Timp_rtf_document& document);
// Where the amounts note ends: the right edge of a centred table T mm wide.
int PositionNoteMontants(int largeurTable, int largeurEcriture);
// "(Montants exprimés en euros)" ending at the right edge of the table.
void EcritNoteMontants(Tsimpression& s, int largeurTable);

// n cells of one blank; `finale` closes the text ("" for a last backslash).
std::vector<std::string> CellulesModele(int n, const std::string& finale = "");

// A yearly table as its rows state it.
struct SqueletteTable {
  std::string largeurs;                     // "22,22,22"
  std::vector<std::string> stylesEntete;    // "THG", "TMG"... one per heading row
  std::string alignEntete;                  // "c,c,c"
  std::vector<std::vector<std::string>> entetes;  // the cells of each heading row
  std::vector<std::string> modeleTBG, modeleTBGC, modeleTBAN6;
  std::string alignDonnees;                 // "c,d,d"
  bool premiereL2 = false;                  // the first data row takes "L2"
  std::string alignFin;                     // alignments of EFH ... FBG
  std::vector<std::string> cellulesFin;     // cells of EFH, EFHC, FHG
  bool bandesTalmoSeules = false;           // "TBGC" and "EFHC" in the Talmo edition only
};

void OuvreTableAnnuelle(Tsimpression& s, const SqueletteTable& t);
// Data row `index` (from 0) of the table.
void LigneTableAnnuelle(Tsimpression& s, const SqueletteTable& t, size_t index,
                        const std::vector<std::string>& cellules);
// The closing rows, the totals in "FMG"; the table prints at "FBG", after
// what `avantFBG` writes above it.
void FermeTableAnnuelle(Tsimpression& s, const SqueletteTable& t,
                        const std::vector<std::string>& totaux,
                        const std::function<void()>& avantFBG = nullptr);

// "pour un contrat libellé en euros" or "pour un contrat en unités de
// compte", then " de type DSK :" or `finSansDsk`, from the contract row.
std::string FinPhraseContrat(const LigneProduit& ligneContrat, const std::string& finSansDsk = " :");
inline constexpr const char* kPhraseBases = "Simulation établie sur les bases suivantes ";

// One line of a parameter block: label, separator, value ("LB/60,5,80/g,c,g").
struct LigneParametre {
  std::string libelle;
  std::string separateur;
  std::string valeur;
};
void EcritLignesParametres(Tsimpression& s, const std::string& descripteurLigne,
                           const std::vector<LigneParametre>& lignes);

// Formats of the parameter values.
std::string ValeurDuree(const LigneProduit& l);
std::string ValeurMontant(const LigneProduit& l);
std::string ValeurTaux(const std::string& cellule);
// A stored zero rate says 0 rather than leave its label bare; a blank cell
// gives nothing.
std::string ValeurTauxStocke(const std::string& cellule);
// The lines whose value is not empty.
void AjouteLigneRemplie(std::vector<LigneParametre>& lignes, LigneParametre ligne);
// The gross yield, and the yield net of social levies when it is not zero.
std::string ValeurRendement(const LigneProduit& l);

// n calls of NouvelleLigne.
void LignesVides(Timp_rtf_document& document, int n);

}  // namespace velmora
