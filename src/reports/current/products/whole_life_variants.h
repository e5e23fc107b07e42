// The whole-life studies: periodic premiums (four chapters, one chosen by the
// inflation and the tariff flag), single premium (two, by the tariff flag)
// and the single premium paying its own cover (one). The chapter is written
// once; each of the seven is a column of the table of differences.
#pragma once

#include <functional>
#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

// The seven chapters of the family.
enum class ChapitreVieEntiere {
  PPTarifConstants,  // periodic: inflation and tariff
  PPConstants,       // periodic: inflation, no tariff
  PPTarif,           // periodic: tariff, no inflation
  PPEvolution,       // periodic: neither
  PUEvolution,       // single premium without tariff
  PUTarif,           // single premium priced from a tariff
  AutoCompte,        // single premium paying its own cover
};

// A TARIF record as the tariff lines read it.
struct TarifLu {
  bool trouve = false;
  std::string assureur;   // 20 characters
  std::string produit;    // 6
  std::string categorie;  // 3
  std::string libelle;    // the category label, 30
};
// Walks TARIF from its first record in key order and stops at the first
// record `retenu` accepts; `trouve` false when none does.
TarifLu ParcourtTarifs(const std::function<bool(const TarifLu&)>& retenu);

// The cells of one row trimmed at the end only, so that a key written in it
// keeps its character positions and inner blanks.
CellulesProduit CellulesFinTrimees(const std::string& cle, const char* code, int numero);

// "Etude réalisée à partir des tarifs de la société <name>."
std::string PhraseTarifsSociete(const std::string& assureur);

// The layout a chapter is drawn in: its rows of the table of differences.
enum class DispositionVieEntiere { Actuelle, Ancienne };

// The chapter the rows of the job choose: the periodic study by its
// inflation (a rate that shows at two decimals) and its tariff flag, the
// single-premium study by its tariff flag.
ChapitreVieEntiere ChapitreVieEntierePP(const std::string& cle);
ChapitreVieEntiere ChapitreVieEntierePU(const std::string& cle);

// One chapter of the family, drawn on either layout's report.
void ImprimeChapitreVieEntiere(LayoutReport& rapport, ChapitreVieEntiere chapitre,
                               DispositionVieEntiere disposition);

class RapportVieEntiere : public RapportProduit {
 public:
  RapportVieEntiere(const char* classe, const std::string& codeDocument,
                    const std::string& cleDossier, const std::string& codeClient,
                    std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                    ReportCanvas* canevas);

  void ImprimeChapitreVieEntiere(ChapitreVieEntiere chapitre);
};

}  // namespace velmora
