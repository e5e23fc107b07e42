#include "reports/current/wealth_review/tax_reports.h"

#include <cstring>

#include "document/base/print_constants.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/settings/edition.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/review_variants.h"

namespace velmora {

namespace {

const char kLargeursAssietteIfi[] = "/70,25,25,25,25/g,d,d,d,d";

std::string MontantFormatTaxe(const std::string& cellule, int largeur) {
  return SepareMilliers(FormateReel(largeur, 0, MontantEnDevise(MontantCellule(cellule))));
}

}  // namespace

std::string CodeDossierEtude(const std::string& code, bool couple) {
  if (!couple || code.size() < 9) return code;
  std::string r = code;
  r[8] = '3';
  return r;
}

GardeCodeDossier::GardeCodeDossier() : original_(CodeDossierCourant) {
  CodeDossierCourant = CodeDossierEtude(original_, SituationCouple == 1);
}

GardeCodeDossier::GardeCodeDossier(const std::string& code) : original_(CodeDossierCourant) {
  if (!code.empty()) CodeDossierCourant = code.substr(0, 9);
}

GardeCodeDossier::~GardeCodeDossier() { CodeDossierCourant = original_; }

bool LitAnalyseDossier(const std::string& dossier, const std::string& type, void* zone,
                       size_t taille) {
  const std::string prefixe = dossier + type;
  HLitRecherche("PRODUITS", "CLIPROD", prefixe);
  const bool trouve =
      !HEnDehors() && TexteCleHF("PRODUITS", "CLIPROD").compare(0, prefixe.size(), prefixe) == 0;
  if (taille > sizeof(RProduits)) taille = sizeof(RProduits);
  if (trouve)
    std::memcpy(zone, &RProduits, taille);
  else
    std::memset(zone, 0, taille);
  return trouve;
}

bool ExisteAnalyseDossier(const std::string& dossier, const std::string& type) {
  return ExisteEnregistrement("PRODUITS", "CLIPROD", dossier + type);
}

CellulesLigne CellulesPremiereLigne(const std::string& cle, const char* code) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, code);
  return lignes.empty() ? CellulesLigne{} : DecoupeCellules(lignes.front().texte);
}

bool ExisteLigne(const std::string& cle, const char* code) {
  return !LignesTravail(cle, code).empty();
}

std::string MontantFormatA(const std::string& cellule) { return MontantFormatTaxe(cellule, -1); }

std::string MontantFormatB(const std::string& cellule) { return MontantFormatTaxe(cellule, 1); }

std::string AvecDevise(const std::string& montant) {
  return montant + " " + DonneLibelleDevise(false);
}

std::string MontantFormatC(const std::string& cellule) {
  const std::string texte = SupprimeBlancs(cellule, 3);
  if (texte.empty()) return "";
  return AvecDevise(SepareMilliers(MontantTexteEnDevise(texte, 1, 0)));
}

void DefinitModelesMontant(Tsimpression& s) {
  for (int variante = 1; variante <= 2; ++variante) {
    std::string format;
    FormatColonnesMontant(2, variante, CodeEdition, ImpressionsActuelles, format);
    s.DefinitModeleLigne("STYLE" + std::to_string(variante), format);
  }
}

CellulesLigne ImprimeTableAssietteIfi(Tsimpression& s, const std::string& cle,
                                      const TableAssietteIfi& t) {
  const std::string w = kLargeursAssietteIfi;
  s.FixePlacement(3);
  AjouteRangee(s, "THG2" + w, {});
  AjouteRangee(s, "THG" + w, {"Désignation du bien", "Actif", "Passif", "Exonération", "Total"});
  AjouteRangee(s, "TMG" + w, {});
  AjouteRangee(s, "TBG", {" "});
  const bool bandes = BandeDessinee(t.bandesTalmoSeulement);
  if (bandes)
    AjouteRangee(s, "TBGC", std::vector<std::string>(static_cast<size_t>(t.cellulesBande), " "));
  AjouteRangee(s, "TBAN6", {" "});
  AlternanceModeles modeles;
  for (const LigneTravail& l : LignesTravail(cle, t.codeLignes)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    AjouteRangee(s, modeles.Suivant() + w,
                 {c[0], MontantFormatA(c[1]), MontantFormatA(c[2]), MontantFormatA(c[3]),
                  MontantFormatA(c[4])});
  }
  const CellulesLigne total = CellulesPremiereLigne(cle, t.codeTotal);
  AjouteRangee(s, "EFH" + w, {});
  if (bandes)
    AjouteRangee(s, "EFHC" + w, t.texteBandeFermeture ? std::vector<std::string>{" "}
                                                        : std::vector<std::string>{});
  AjouteRangee(s, "FHG" + w, {});
  AjouteRangee(s, "FMG" + w,
               {"Total", MontantFormatA(total[1]), MontantFormatA(total[2]),
                MontantFormatA(total[3]), MontantFormatA(total[4])});
  AjouteRangee(s, "FBG" + w, {" "});
  ImprimeElementTrace(s, "MONTANT", "170");
  return total;
}

void AjouteLigneCalcul(Tsimpression& s, const std::string& descripteur,
                       const std::string& libelle, const std::string& montant) {
  AjouteRangee(s, descripteur, {libelle, ":", montant});
}

void FermeTableau(Tsimpression& s, const std::string& suite,
                  const std::vector<const char*>& styles) {
  for (const char* style : styles) AjouteRangee(s, style + suite, {" "});
}

ScriptGraphe DebutCamembertFiscal(const std::string& dimensions) {
  return DebutCamembertMural(dimensions, "20+20");
}

}  // namespace velmora
