/*
 * Gives the takeover reports their common opening, tables, page breaks and amounts. A table is
 * built in a fixed order: OuvreTableauReprise, the caller's headings, BandesReprise, the body
 * rows, then FermeTableauReprise. Row texts pass through CellulesReprise, which cleans and cuts
 * them, and VarianteReprise settles how pages break and how amounts count in totals.
 */
#include "reports/current/business/takeover_report_common.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"

namespace velmora {

// The cast matters where char is signed: an accented letter's byte would be negative there, hence
// below 0x20, and would be blanked.
std::string SansControlesReprise(std::string texte) {
  for (char& c : texte)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return texte;
}

CellulesReprise::CellulesReprise(const std::string& texte, int maximum, int premier)
    : cellules_(static_cast<size_t>(maximum)), premier_(premier) {
  // The decimals are converted after the cut, never before: "1,4.5" gives the cells "1" and "4,5",
  // whereas converting first would give three. The vector is sized beforehand, so cells past the
  // end of a short row exist and are empty.
  DecoupeListeVirgule(SupprimeBlancs(SansControlesReprise(texte), 3), cellules_, maximum);
  // The producer writes its decimals with a point (a comma would cut the
  // row); every cell is printed, or read back by routines taking either.
  for (std::string& c : cellules_) c = VirguleDecimale(c);
}

// An index outside the row gives a shared empty string instead of failing, which lets callers read
// cells of a default-built row. With the usual numbering from 1, index 0 is outside too.
const std::string& CellulesReprise::operator[](int n) const {
  static const std::string vide;
  const int i = n - premier_;
  return i >= 0 && i < static_cast<int>(cellules_.size()) ? cellules_[static_cast<size_t>(i)]
                                                          : vide;
}

RapportAffaires::Drapeaux DebutReprise(RapportAffaires& r, const std::string& flags,
                                       bool intercalaireSurOui) {
  const RapportAffaires::Drapeaux drapeaux = r.DebutEtude(flags);
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  r.AjouteSignet("IMP_Simulation : Reprise");
  // An empty flag prints the cover too, since only "N" suppresses it.
  if (drapeaux[2] != "N") {
    if (r.Description().garde.numeroSignet < 0)
      r.AjouteSignet("Page de garde;" + r.CodeDocument + ";1");
    r.ImprimePageDeGarde();
  }
  if (!intercalaireSurOui || drapeaux[3] == "O") r.ImprimeIntercalaire(drapeaux, "");
  return drapeaux;
}

void OuvreChapitreReprise(LayoutReport& r, Tsimpression& s, const std::string& titre,
                          const std::string& signet, int numero, int sauts, const char* style,
                          bool mentionEdition) {
  OuvertureChapitre o;
  o.titre = titre;
  o.signet = signet;
  o.numero = numero;
  o.limiteBas = 260;
  o.style = style;
  o.lignesVides = sauts;
  o.placeSignet = PlaceSignet::ApresLimite;
  o.mentionEdition = mentionEdition;
  r.OuvreChapitre(s, o);
}

// The title row has a single cell, so `largeurTitre` must equal the sum of the widths in `w` to
// span the table: "/60,20" goes with 80, "/43,20" with 63.
void OuvreTableauReprise(Tsimpression& s, const std::string& w, const std::string& titre,
                         int largeurTitre) {
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + w, {" "});
  AjouteRangee(s, "TMG/" + std::to_string(largeurTitre) + "/c", {titre});
}

void BandesReprise(Tsimpression& s) {
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " ", ""});
  AjouteRangee(s, "TBAN6", {" "});
}

void FermeTableauReprise(Tsimpression& s, const std::string& w, bool efhcSansLargeurs,
                         const std::vector<std::string>& pied) {
  AjouteRangee(s, "EFH" + w, {" "});
  AjouteRangee(s, efhcSansLargeurs ? std::string("EFHC") : "EFHC" + w, {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  AjouteRangee(s, "FMG" + w, pied);
  AjouteRangee(s, "FBG" + w, {});
}

// k counts from 1, so a loop index starting at 0 must be shifted first or the bands swap.
const char* StyleLigneReprise(int k) { return k % 2 == 1 ? "L2" : "L1"; }

void TableauCibleReprise(Tsimpression& s,
                         const std::vector<std::pair<std::string, std::string>>& lignes) {
  const std::string w = "/50,20/g,d";
  OuvreTableauReprise(s, w, "INFORMATIONS RELATIVES A LA SOCIETE CIBLE", 70);
  AjouteRangee(s, "TMG" + w, {" "});
  BandesReprise(s);
  // Starts on "L1" for the first row, the reverse of StyleLigneReprise.
  for (size_t i = 0; i < lignes.size(); ++i)
    AjouteRangee(s, (i % 2 == 0 ? "L1" : "L2") + w, {lignes[i].first, lignes[i].second});
  FermeTableauReprise(s, w, false);
}

bool SautReprise(LayoutReport& r, Tsimpression& s, float seuil, const VarianteReprise& v) {
  // Traced with its threshold, so that a test can place the cursor on it.
  if (TraceRapportCourante && TraceRapportCourante->element)
    TraceRapportCourante->element("SEUIL", FormateReel(1, -2, seuil));
  if (v.mentionEdition) return r.SautAvecTitreSiBesoin(s, seuil);
  // The test is strict: a cursor exactly at the threshold stays on the page. The result tells the
  // caller whether a break took place.
  if (r.PositionY() <= seuil) return false;
  s.SautPage(true, false, 10, 15);
  return true;
}

void ParagrapheReprise(Tsimpression& s, const std::string& texte) { s.EcritTexte(texte, 0, "", 0); }

void SautsReprise(LayoutReport& r, int n) {
  for (int i = 0; i < n; ++i) r.NouvelleLigne();
}

// Blanks that group thousands are removed first, so "1 250" counts as 1250.
long long MontantReprise(const std::string& cellule) {
  return ConvertitEnEntier(SupprimeEspaces(cellule));
}

std::string TotalReprise(long long total) {
  return SepareMilliers(FormateReel(0, 0, static_cast<double>(total)));
}

// A cell holding "12,5" adds 12.5 when the layout totals its amounts as printed, and 0 otherwise.
double MontantRepriseSelon(const VarianteReprise& v, const std::string& cellule) {
  if (!v.totauxAffiches) return static_cast<double>(MontantReprise(cellule));
  return static_cast<double>(ConvertitEnReel(SupprimeEspaces(cellule)));
}

std::string TotalRepriseReel(double total) { return SepareMilliers(FormateReel(0, 0, total)); }

}  // namespace velmora
