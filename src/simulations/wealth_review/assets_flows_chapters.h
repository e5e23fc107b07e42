// The assets chapter ("IMPPAT": assets, liabilities, off-balance items) and
// the flows chapter ("IMPFLUX": incomes and charges) of the dossier. Every
// record of the household in a set of dossier files is valued, collected as
// one entry per printed line, sorted, and written as one row per entry.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// One printed line.
struct ElementBilan {
  std::string code;  // row code
  int groupe = 0;
  std::string rubrique;
  std::string fichier;
  std::string cleBien;  // person code (9), rubric (5), sequence (3)
  double montant1 = 0;  // value of the whole asset, or of the item
  double montant2 = 0;  // value held, or amount of the flow
  std::string libelle;
  std::string nature;  // "US", "NP", "PP"; empty for liabilities and flows
  std::string date;    // JJ-MM-AAAA for assets, MM-AAAA for loans
};

// The entries of one section; it grows with the household.
using TableBilan = std::vector<ElementBilan>;

// Ascending by group, rubric, upper-cased label and asset key (label before
// rubric in the OKAPIWEALTHCO edition); equal keys keep their order.
void TrieElementsBilan(TableBilan& table);

// The row text of an entry, by its row code.
std::string TexteElementBilan(const ElementBilan& e);

void PrepareImpPat(const std::string& dossier, int exemplaires, const std::string& drapeaux);
void PrepareImpFlux(const std::string& dossier, int exemplaires, const std::string& drapeaux);

// The month and year a loan of the EMPRUNTS buffer ends ("MM-AAAA"), with or
// without its deferral months.
std::string FinEmpruntTampon(bool avecDifferes);

}  // namespace velmora
