#include "reports/current/tax_projection/sci_tables.h"

#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/layout_frame.h"

namespace velmora {

CellulesBloc CellulesSCI(const std::string& texte) {
  CellulesBloc c = DecoupeCellulesBloc(SupprimeBlancs(texte, 3), ",", kCellulesBloc);
  for (std::string& cellule : c) cellule = SupprimeBlancs(cellule, 3);
  return c;
}

std::optional<CellulesBloc> LigneSCI(const std::string& cle, const std::string& code, int numero1) {
  for (const LigneTravail& l : LignesTravail(cle, code))
    if (numero1 < 0 || l.numero1 == numero1) return CellulesSCI(l.texte);
  return std::nullopt;
}

std::optional<CellulesBloc> ParametreSCI(const std::string& cle, int numero) {
  for (const LigneTravail& l : LignesTravail(cle, kLigneParametresSCI))
    if (l.numero1 == numero && l.numero2 == 0) return CellulesSCI(l.texte);
  return std::nullopt;
}

std::string ValeurParametreSCI(const std::string& cle, int numero, size_t cellule) {
  const std::optional<CellulesBloc> c = ParametreSCI(cle, numero);
  return c ? (*c)[cellule] : std::string();
}

int AnneeDebutSCI(const std::string& cle, int numero) {
  return ConvertitEnEntier(Gauche(ValeurParametreSCI(cle, numero), 4));
}

std::string CelluleSCI(const std::string& cle, const std::string& code, int numero1, size_t cellule) {
  const std::optional<CellulesBloc> c = LigneSCI(cle, code, numero1);
  return c ? (*c)[cellule] : std::string();
}

void RangeesRayees::Ajoute(Tsimpression& s, const std::string& colonnes,
                           const std::vector<std::string>& cellules) {
  AjouteRangee(s, Style(colonnes), cellules);
}

void FermeTableauSCI(Tsimpression& s, const std::string& colonnes,
                     const std::vector<std::string>& totaux, bool fondAvecBlanc, bool avecEFHC) {
  AjouteRangee(s, "EFH/" + colonnes, {" "});
  if (avecEFHC) AjouteRangee(s, "EFHC/" + colonnes, {" "});
  AjouteRangee(s, "FHG/" + colonnes, {" "});
  AjouteRangee(s, "FMG/" + colonnes, totaux);
  AjouteRangee(s, "FBG/" + colonnes, fondAvecBlanc ? std::vector<std::string>{" "}
                                                   : std::vector<std::string>{});
}

std::string MontantSCI(const std::string& cellule) { return FormateMontantTexte(cellule); }

std::string MontantDeviseSCI(const std::string& cellule) {
  return " " + MontantSCI(cellule) + " " + DonneLibelleDevise(true);
}

}  // namespace velmora
