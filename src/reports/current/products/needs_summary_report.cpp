#include "reports/current/products/needs_summary_report.h"

#include <cmath>
#include <vector>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/current/products/product_report_tables.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr int kRubriquesBesoins = 10;
struct RubriqueBesoins {
  const char* libelle;
  const char* groupe;
};
const RubriqueBesoins kRubriquesEtatBesoins[kRubriquesBesoins] = {
    {"Rente annuelle", "Retraite"},
    {"Capital décès", "Prévoyance"},
    {"Capital invalidité ", "Prévoyance"},
    {"Capital invalidité professionnelle", "Prévoyance"},
    {"Rente décès", "Prévoyance"},
    {"Rente invalidité", "Prévoyance"},
    {"Rente invalidité professionnelle", "Prévoyance"},
    {"Incapacité temporaire (indemn. jour.)", "Prévoyance"},
    {"Capital à garantir si décès en premier", "Droits de succession"},
    {"Capital à garantir si décès en second", "Droits de succession"}};

std::string CelluleBesoins(const CellulesProduit& c, int n) {
  return SupprimeBlancs(c[static_cast<size_t>(n)], 3);
}

// An amount that rounds to 0 (a cost of a few cents included) prints as
// nothing, as every amount of the family's tables.
std::string MontantBesoins(double montant) {
  if (std::lround(montant) == 0) return " ";
  return SepareMilliers(FormateMontantDevise(-1, 0, static_cast<float>(montant)));
}

// The rows on the lines of their numbers when `parNumero` (at most the ten
// of the table, a missing one left empty), else in reading order.
std::vector<LigneProduit> LignesPlacees(const std::string& cle, const std::string& code,
                                        bool parNumero) {
  std::vector<LigneProduit> lignes = LignesProduit(cle, code);
  if (!parNumero) return lignes;
  return PlaceLignesParNumero(lignes, kRubriquesBesoins, code);
}

}  // namespace

Timp_preco_V2::Timp_preco_V2(const std::string& codeDocument, const std::string& cleDossier,
                             const std::string& codeClient, std::vector<std::string>* signets,
                             RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(classe::Timp_preco_V2), codeDocument, cleDossier,
                     codeClient, signets, rich, rtf, canevas) {}

void Timp_preco_V2::ImprimeEtatBesoinsClient() {
  Chapitres.ImprimeEtatBesoins(CopyFrom(CodeDossier, 1, 8) + "1", NumeroChapitre);
}

void Timp_preco_V2::ImprimeEtatBesoinsConjoint() {
  Chapitres.ImprimeEtatBesoins(CopyFrom(CodeDossier, 1, 8) + "2", NumeroChapitre);
}

void ChapitresBesoins::ImprimeEtatBesoins(const std::string& codePersonne, int numero) {
  const std::string d = CopyFrom(codePersonne, 9, 1);
  const TDetailClient* detail = DetailClientCourant.get();
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, detail ? detail->PrenomNom() : "");
  s.LimiteBas = 240;
  std::string nom;
  if (detail) nom = d == "1" ? detail->CivilitePrenomNom() : detail->CivilitePrenomNomConjoint();
  ImprimeElementTrace(s, "Titre", "Etat des besoins;" + nom + ";DIVUVA");
  r_.AjouteSignet("Etat des besoins de " + nom + ";" + r_.CodeDocument + ";" +
               FormateEntier(numero, 0));
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 5);
  s.AppliqueStyle("S::ITALIC");
  s.EcritTexte("Ce tableau constitue un récapitulatif des besoins dans les domaines de la retraite "
               "et de la prévoyance et indique les insuffisances à " +
                   std::string(v_.finIntroduction),
               0, "", 0);
  r_.NouvelleLigne();
  s.AppliqueStyle("S::");
  r_.NouvelleLigne();

  s.FixePlacement(3);
  AjouteRangee(s, "THG2/70,25,25,25/c,c,c,c", {});
  AjouteRangee(s, "TMG/70,25,25,25/c,c,c,c", {"Rubriques", "Montant", "Montant", "Coût"});
  AjouteRangee(s, "TMG/70,25,25,25/c,c,c,c", {"", "souhaité", "suppl.", ""});
  AjouteRangee(s, "TMG/70,25,25,25/c,c,c,c", {"", "", "à garantir", ""});
  AjouteRangee(s, "TBG", {" "});
  const bool bandesTalmo = !v_.bandesTalmoSeulement || EstEditionTalmo();
  if (bandesTalmo) AjouteRangee(s, "TBGC", CellulesModele(7));
  AjouteRangee(s, "TBAN6", {" "});

  const char kEntete[] = "/70,25,25,25/g,c,c,c";
  const char kDonnees[] = "L1/70,25,25,25/g,d,d,d";
  bool groupeImprime = false;
  std::string dernierGroupe;
  double succession[2] = {0, 0};
  const std::vector<LigneProduit> lignes =
      LignesPlacees(r_.CleInterfa, std::string(kLigneEtatBesoins) + d, v_.rubriquesParNumero);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const int j = static_cast<int>(i) + 1;
    const CellulesProduit& c = lignes[i].cellules;
    const int supplement = ConvertitEnEntier(CelluleBesoins(c, 1));
    if (j == 9 || j == 10)
      succession[j - 9] = static_cast<double>(ConvertitEnReel(CelluleBesoins(c, 1)));
    if (j > kRubriquesBesoins || supplement == 0) continue;
    const RubriqueBesoins& r = kRubriquesEtatBesoins[j - 1];
    if (r.groupe != dernierGroupe) {
      if (groupeImprime) AjouteRangee(s, std::string("LV6") + kEntete, {" "});
      AjouteRangee(s, std::string("SST1") + kEntete, {r.groupe, "", "", ""});
      groupeImprime = true;
      dernierGroupe = r.groupe;
    }
    std::string cout;
    if (j == 1)
      cout = MontantBesoins(ConvertitEnEntier(CelluleBesoins(c, 2)));
    else if (j <= 8)
      cout = MontantBesoins(supplement *
                            static_cast<double>(ConvertitEnReel(CelluleBesoins(c, 2))));
    AjouteRangee(s, kDonnees,
                 {r.libelle, MontantBesoins(ConvertitEnEntier(CelluleBesoins(c, 0))),
                  MontantBesoins(supplement), cout});
  }
  if (groupeImprime) AjouteRangee(s, std::string("LV6") + kEntete, {" "});
  for (const char* style : {"EFH", "EFHC", "FHG", "FMG"})
    if (bandesTalmo || std::string(style) != "EFHC")
      AjouteRangee(s, std::string(style) + "/70,25,25,25/g,d,d,d", {});
  AjouteRangee(s, "FBG/70,25,25,25/g,d,d,d", {" "});
  EcritNoteMontants(s, 145);

  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 3);
  if (r_.PositionY() > 230) {
    MentionFinChapitre(&r_, 275);
    s.SautPage(true, false, 10, 15);
    ImprimeMentionOkapiWealthCo(&r_, detail ? detail->PrenomNom() : "");
    s.AppliqueStyle("TEXTE2");
    LignesVides(r_, 3);
  }
  if (succession[0] != 0 || succession[1] != 0) {
    s.EcritTexte("Le capital à garantir est le montant à constituer pour permettre aux héritiers "
                 "de régler les droits de succession sans être obligés de vendre une partie "
                 "des biens qui leur seront transmis.",
                 0, "", 0);
    r_.NouvelleLigne();
  }
  r_.FermeChapitre();
}

}  // namespace velmora
