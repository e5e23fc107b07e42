// The synthesis of a partnership associate's sale, of the business or of the
// partnership's shares: the detail of the gain in text lines, what each
// person receives, pays and has to reinvest, and the reinvestment tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulations/disposal/partnership_sale_record.h"
#include "simulations/disposal/share_sale_print.h"

namespace velmora {

// The exemptions a sale of a business may take, as kind flags: small
// services business, small sales business, small company, departure into
// retirement. Rates in percent; the turnovers are the yearly averages of the
// two years before the sale, excluding tax, the sales business's in two
// parts.
enum ExonerationCessionAssocie : uint8_t {
  kExoPrestationsServices = 1,
  kExoVentes = 2,
  kExoPetiteEntreprise = 4,
  kExoDepartRetraite = 8,
};
struct EtatExoneration {
  uint8_t drapeaux = 0;
  double tauxPlusValue = 0, tauxPrelevements = 0;
  double chiffreAffairesServices = 0;
  double chiffreAffairesVentes[2] = {};
  double valeurEntreprise = 0;
  // The business's real estate is kept out of the small company's exemption.
  bool immobilierExclu = false;
};

// A study read back: the full record, and its share-sale part through which
// the share sale's row writer, gifts and holding check are reused. No stored
// field tells the exemptions: the states stay clear unless given.
struct EtudeAssocie {
  const DispositionCessionAssocie& disposition;
  RSimCessionAssocie enregistrement;
  ShareSaleStudy commune;
  EtatExoneration exonerations[2];
};

// The first line of the detail (long form) or the short name of the
// exemption; a single blank when none applies.
std::string DonneLibelleExonerationCFD(const EtatExoneration& e, bool formeLongue);

// The lines that explain a set exemption, one a line: for each flag its
// threshold texts, the computation of a partial rate, the retirement's note.
// The shares study speaks of the value of the shares sold where the business
// study speaks of the value of the business. Empty when no flag is set.
std::vector<std::string> LignesExonerationAssocie(const EtatExoneration& e, bool parts);

// The business study's wording of one exemption (services, sales or small
// company): the sentence of a whole exemption, of none and of a partial one,
// each followed by its threshold(s); shared with the sole proprietorship's.
struct TextesExonerationFonds {
  const char* totale;
  const char* aucune;
  const char* partielle;
};
TextesExonerationFonds TextesExonerationFondsCession(ExonerationCessionAssocie drapeau);
// The retiring owner's note after a partial exemption, and after none.
inline constexpr const char* kTexte151SeptiesAPartielle =
    "De plus, compte tenu de l'application de l'article 151 septies A, le solde de la plus-value "
    "est exonéré en totalité, mais les prélèvements sociaux restent dus.";
inline constexpr const char* kTexte151SeptiesASeul =
    "L'application de l'article 151 septies A permet d'exonérer la plus-value  en totalité, mais "
    "les prélèvements sociaux restent dus.";

// The rate shown for the long-term gain of a shares sale: the flat income-tax
// rate for an associate who works in the company, else the fixed 12.80.
std::string TauxImpotPVLongTermeAssocie(int typeCessionAssocie, double tauxForfaitaire);

// Per person, the lines of the detail of the gain, filled by the detail
// builder of each study and written by the synthesis; the line after the
// last one holds "fin ligne".
inline constexpr int kLignesDetailPlusValue = 30;
struct LignesDetailPlusValue {
  std::string lignes[2][kLignesDetailPlusValue];
  std::string& operator()(int p, int i) { return lignes[p - 1][i - 1]; }
};
extern LignesDetailPlusValue LignesDetailPlusValueCFD;
extern LignesDetailPlusValue LignesDetailPlusValueCIR;
void ReinitialiseLignesDetailPlusValue();

// Fill person d's lines of the study's table; a study whose holding cannot
// be read leaves them empty, without "fin ligne".
void PrepareDetailPlusValueCFD(const EtudeAssocie& e, int d);
void PrepareDetailPlusValueCIR(const EtudeAssocie& e, int d);

// The study's last section, after the persons' sections.
void EcritSyntheseImpSimAssocie(LignesCession& l, EtudeAssocie& e);

// A business sold by the partnership: what person p's share of it cost, the
// net price less his gain on it (the book value the gain is worked from),
// not what he paid for his parts.
double ValeurComptableFondsAssocie(const RSimCession& s, int p);

}  // namespace velmora
