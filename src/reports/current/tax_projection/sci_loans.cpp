#include "reports/current/tax_projection/sci_loans.h"

#include <array>
#include <cmath>
#include <vector>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/layout_frame.h"
#include "reports/current/realestate/realestate_frame.h"
#include "reports/current/tax_projection/sci_acquisition_variants.h"
#include "reports/current/tax_projection/sci_tables.h"

namespace velmora {

const VarianteEmpruntsSCI kEmpruntsEtudeSCI{kLigneEmpruntSCI, kLigneDeblocagesSCI, "Financement de l'acquisition",
                                            true, true, "", "", "", ""};
const VarianteEmpruntsSCI kEmpruntsSocieteSCI{kLigneEmpruntSocieteSCI, kLigneDeblocagesSocieteSCI,
                                              "Financement par la société d'exploitation", false, false, "", "", "", ""};

namespace {

constexpr size_t kEmpruntsImprimes = 3;
constexpr float kLimiteAvantEmprunt = 170;
constexpr float kLimiteAvantTableau = 180;
// Payments into the backing contract beyond this add its columns.
constexpr double kVersementsAdossement = 500;

struct EnteteEmprunt {
  std::string montant;
  std::string phrase;
};

// One year of a loan's schedule: year, interest, capital repaid, capital due,
// payments into the backing contract, savings, savings net of tax.
using AnneeEmprunt = std::array<double, 7>;

// How the repayment table is laid out without and with the backing contract.
struct ColonnesEmprunt {
  const char* entete;
  const char* groupe;
  const char* donnees;
  int mention;
};
constexpr ColonnesEmprunt kSansAdossement{"(T)(K)(R9C#BLANC#)/30,30,30,30/c,c,c,c", "(T)(K)(R9C#BLANC#)/30,90/c,c",
                                          "30,30,30,30/c,d,d,d", 120};
constexpr ColonnesEmprunt kAvecAdossement{"(T)(K)(R9C#BLANC#)/25,25,25,25,25,25,25/c,c,c,c,c,c,c",
                                          "(T)(K)(R9C#BLANC#)/25,75,75/c,c,c",
                                          "25,25,25,25,25,25,25/c,d,d,d,d,d,d", 175};

std::string Entier(double x) { return SepareMilliers(FormateReel(0, 0, x)); }

}  // namespace

void EtudeAcquisitionSCI::EcritEmpruntsSCI(Tsimpression& s, const VarianteEmpruntsSCI& v) {
  const std::vector<LigneTravail> bloc = LignesTravail(r.CleInterfa, v.codeEmprunts);
  if (bloc.empty()) return;
  std::vector<EnteteEmprunt> entetes;
  for (const LigneTravail& l : bloc) {
    if (l.numero2 != 0) continue;
    const CellulesBloc c = CellulesSCI(l.texte);
    entetes.push_back({c[3], PhraseEmpruntEtude(c, "est souscrit")});
  }
  const std::vector<LigneTravail> deblocages = LignesTravail(r.CleInterfa, v.codeDeblocages);
  // The user's own text, the same for every loan.
  std::vector<std::string> texteUtilisateur;
  const bool texteRemplace =
      v.texteUtilisateur && CelluleSCI(r.CleInterfa, kLigneEmpruntsMultiplesSCI, -1, 0) == "OK";
  if (texteRemplace)
    for (int k = 1; k <= 5; ++k)
      for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLignePhraseEmpruntSCI + std::to_string(k))) {
        const std::string t = SupprimeBlancs(l.texte, 3);
        if (!t.empty()) texteUtilisateur.push_back(VirguleDecimale(t));
        break;
      }

  size_t numeroDeblocage = 1;
  const bool bandes = v.bandeColonnes && Bandes();
  RangeesRayees rangees;
  for (size_t n = 1; n <= std::min(entetes.size(), kEmpruntsImprimes); ++n) {
    if (SupprimeBlancs(entetes[n - 1].phrase, 2).empty()) continue;
    std::vector<AnneeEmprunt> annees;
    double interets = 0, versements = 0;
    for (const LigneTravail& l : bloc) {
      if (l.numero1 != static_cast<int>(n) || l.numero2 <= 0) continue;
      const CellulesBloc c = CellulesSCI(l.texte);
      AnneeEmprunt a;
      for (size_t k = 0; k < a.size(); ++k) a[k] = static_cast<double>(ConvertitEnReel(c[k + 1]));
      interets += a[1];
      versements += a[4];
      annees.push_back(a);
    }

    r.NouvelleLigne();
    if (r.PositionY() > kLimiteAvantEmprunt) ReprendPageChapitreSCI(s, v.titre, v.signet);
    s.AppliqueStyle("TITRE GRAPHE");
    r.NouvelleLigne();
    s.EcritTexte(v.entete, 0, "", 0);
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    if (texteRemplace) {
      for (const std::string& t : texteUtilisateur) {
        s.EcritTexte(t, 0, "", 0);
        r.NouvelleLigne();
      }
    } else {
      s.EcritTexte(entetes[n - 1].phrase, 0, "", 0);
      if (TraceRapportCourante && TraceRapportCourante->paragraphe) TraceRapportCourante->paragraphe(entetes[n - 1].phrase);
    }
    r.NouvelleLigne();

    // Releases of this loan, on the amount of the header numbered like them.
    std::vector<std::pair<std::string, std::string>> liberations;
    size_t rangMontant = 0;
    if (!deblocages.empty()) {
      rangMontant = numeroDeblocage;
      for (const LigneTravail& l : deblocages)
        if (l.numero1 == static_cast<int>(numeroDeblocage)) {
          const CellulesBloc c = CellulesSCI(l.texte);
          liberations.emplace_back(c[1], c[2]);
        }
      ++numeroDeblocage;
    }
    s.AppliqueStyle("TEXTE2");
    if (liberations.size() != 1) {
      r.NouvelleLigne();
      const double montant = rangMontant >= 1 && rangMontant <= entetes.size()
                                 ? static_cast<double>(ConvertitEnReel(entetes[rangMontant - 1].montant))
                                 : 0;
      for (size_t i = 0; i < liberations.size(); ++i) {
        s.EcritTexte(LigneDeblocage(i + 1, liberations[i].first, liberations[i].second, montant), 0, "", 0);
        r.NouvelleLigne();
      }
    }
    if (r.PositionY() > kLimiteAvantTableau) ReprendPageChapitreSCI(s, v.titreReprise, v.signetReprise);

    // The repayment table, with the backing contract's columns when it is paid into.
    const bool adossement = std::round(versements) > kVersementsAdossement;
    const ColonnesEmprunt& col = adossement ? kAvecAdossement : kSansAdossement;
    s.NouveauTableau();
    s.Placement = 3;
    // Without the backing contract the older layout rules each heading cell:
    // the study's loans outside the Talmo edition, the company's in every one.
    const bool groupes = !adossement && variante.groupesHorsTalmo && (!EstEditionTalmo() || !v.bandeColonnes);
    const auto entete = [&](const std::vector<const char*>& codes, const char* colonnes, const char* descripteur) {
      return groupes ? GroupesAttributs(kAG7, codes, colonnes) : std::string(descripteur);
    };
    const std::string titreTableau = entete({"", "1G", ""}, "30,90/c,c", col.groupe);
    const std::string enteteTableau = entete({"", "1G", "", ""}, "30,30,30,30/c,c,c,c", col.entete);
    const std::string finEntete =
        groupes ? GroupesAttributs(kAG3, {"1BD", "1B", "1B", "1B"}, "30,30,30,30/c,c,c,c") : enteteTableau;
    AjouteRangee(s, titreTableau, {" "});
    std::vector<std::string> groupe = {" ", "Tableau d'amortissement de l'emprunt"};
    std::vector<std::string> libelles = {"Année", "Intérêts", "Capital", "Capital"};
    std::vector<std::string> sousLibelles = {" ", "payés", "remboursé", "restant dû"};
    if (adossement) {
      groupe.push_back("Adossement");
      libelles.insert(libelles.end(), {"Versements", "Epargne", "Epargne"});
      sousLibelles.insert(sousLibelles.end(), {"effectués", "en compte", "nette d'impôt"});
    }
    AjouteRangee(s, titreTableau, groupe);
    AjouteRangee(s, enteteTableau, libelles);
    AjouteRangee(s, enteteTableau, sousLibelles);
    AjouteRangee(s, finEntete, v.bandeColonnes ? CellulesFinEntete() : std::vector<std::string>{});
    if (bandes) AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
    AjouteRangee(s, "TBAN6", {" "});
    if (!variante.rayuresEmpruntsContinues) rangees = RangeesRayees();
    for (const AnneeEmprunt& a : annees) {
      std::vector<std::string> cellules = {FormateReel(0, 0, a[0]), FormateMontant(a[1]), FormateMontant(a[2]),
                                           FormateMontant(a[3])};
      if (adossement)
        cellules.insert(cellules.end(), {FormateMontant(a[4]), FormateMontant(a[5]), FormateMontant(a[6])});
      rangees.Ajoute(s, col.donnees, cellules);
    }
    std::vector<std::string> totaux = {" ", Entier(interets), "", " "};
    if (adossement) totaux.insert(totaux.end(), {Entier(versements), "", " "});
    FermeTableauSCI(s, col.donnees, totaux, false, bandes);
    EcritMentionMontants(s, col.mention);
  }
}

}  // namespace velmora
