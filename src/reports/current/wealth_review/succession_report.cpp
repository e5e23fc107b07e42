#include "reports/current/wealth_review/succession_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/record_access.h"
#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/chart_script.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/review_tables.h"
#include "reports/current/wealth_review/succession_tables.h"

namespace velmora {

namespace {

// Items of the records the study reads.
constexpr int kSuccOrdreSuccessibles = 22;
constexpr int kSuccAscendantsVivants = 24;
constexpr int kSuccreseCivilite = 12;
constexpr int kDonationNature = 3;
constexpr int kDonationConvention = 18;

void LitClientSucc(const std::string& code) { LitEnregistrementExact("CLIENT", "CODCLI", code); }

std::string EntierSuccRapport(double n) { return FormateReel(1, 0, n); }

// Amounts of the tax summary: a zero prints "0".
std::string MontantFiscalite(double montant) {
  return SepareMilliers(FormateMontantDevise(1, 0, static_cast<float>(montant)));
}

// The first row of a block of the tax summary, its cells; none: empty cells,
// which count 0.
CellulesLigne BlocFiscalite(const std::string& cle, int numero) {
  const std::vector<LigneTravail> lignes = LignesTravail(cle, kLigneSuccFiscalite, numero);
  return DecoupeCellules(lignes.empty() ? std::string() : lignes.front().texte);
}

// The threshold of the withholding on life insurance, per beneficiary (euros).
constexpr double kSeuilRetenueAssuranceVie = 152500;

DescriptionDonations DonationsPremierDeces(const VarianteSuccession& v) {
  DescriptionDonations d;
  d.largeurTitre = v.largeurTitreDonations;
  d.titreDouble = v.titreDonationsDouble;
  d.largeursEntete = "58,34,34,34,23";
  d.largeurs = "58,17,17,17,17,17,17,23";
  d.entete1 = {"Type de donation/legs", "    Usufruit", "    Nue", "    Pleine", "    Droits"};
  d.entete2 = {"", "", "    propriété", "    propriété", "    payés"};
  d.assiette = {"", "    Assiette", "    Assiette", "    Assiette", "    Assiette", "    Assiette",
                "    Assiette", ""};
  d.civileFiscale = {"", "  civile", "  fiscale", "  civile", "  fiscale", "  civile", "  fiscale", ""};
  // The table starts a page of its own, under the chapter's title.
  const bool talmoSeulement = v.pageDonationsTalmoSeulement;
  d.ouverture = [talmoSeulement](PageSuccession& p) {
    p.document.NouvelleLigne();
    if (!talmoSeulement || EstEditionTalmo()) p.s.SautPage(true, false, 10, 15);
  };
  return d;
}

// The heirs' table of the distribution.
DescriptionRepartition RepartitionPremierDeces(const VarianteSuccession& v) {
  DescriptionRepartition d;
  d.apresAssiette.lignesSinon = v.lignesApresAssiette;
  if (v.enteteRepartitionLarge) EnteteRepartitionLarge(d);
  return d;
}

}  // namespace

std::string ChapitresSuccession::DeNom(const std::string& nom) const {
  return v_.elision ? DeDevant(nom) : "de " + nom;
}

std::string ChapitresSuccession::ChiffrePersonne() const { return CopyFrom(CodePersonne, 9, 1); }

PageSuccession ChapitresSuccession::Page(Tsimpression& s) const {
  return PageSuccession{r_, s, r_.CleInterfa, ChiffrePersonne(), v_.bandesTalmoSeulement,
                        v_.textesAnciens};
}

std::string ChapitresSuccession::TitreChapitreSucc(const std::string& section) const {
  return std::string(DecesEnSecond ? "SUCCESSION - décès en second;" : "SUCCESSION - décès en premier;") +
         section + ";DIVUVA";
}

void ChapitresSuccession::OuvreChapitreSucc(Tsimpression& s, const std::string& section,
                                     const std::string& signet, int numero, float limiteBas,
                                     int lignes) {
  OuvertureChapitre o{TitreChapitreSucc(section), signet, numero, limiteBas};
  o.placeSignet = PlaceSignet::AvantTitre;
  o.style = "TEXTE2";
  o.lignesVides = lignes;
  r_.OuvreChapitre(s, o);
}

void ChapitresSuccession::ImprimeChapitres(const std::string& flags) {
  CodePersonne.clear();
  if (PersonneSuccession(r_.CleInterfa, CodePersonne)) DecesEnSecond = AttributionSurvivant;
  NombreHeritiersImprimes = 0;
  const LayoutReport::Drapeaux ligne = r_.LitDrapeaux("");
  r_.CodeDossier = CopyFrom(ligne[1], 1, 9);
  if (CodePersonne.empty()) CodePersonne = r_.CodeDossier;
  const LayoutReport::Drapeaux drapeaux = r_.LitDrapeaux(flags);

  r_.ExecuteChapitres(
      drapeaux,
      [&] {
        if (UnDrapeauOui(drapeaux, 2, 8)) ImprimeIntercalaire(drapeaux);
      },
      {
          {3, "", [this] { ImprimeInformationsGenerales(); }},
          {4, "", [this] { ImprimeActifNetSuccessoral(); }},
          {5, "", [this] { ImprimeReserveQuotite(); }},
          {6, "", [this] { ImprimeRepartitionSuccession(); }},
          // The duties open a page for each heir themselves.
          {7, "", [this] { ImprimeDroitsSuccession(); }, TestDrapeau::Oui, [] {}},
          {8, "", [this] { ImprimeRecapitulatifFiscalite(); }},
      });
}

void ChapitresSuccession::ImprimeIntercalaire(const LayoutReport::Drapeaux& drapeaux) {
  NomsPersonneSuccession(CodePersonne, NomClient, PrenomClient);
  const std::string nom = SupprimeBlancs(PrenomClient, 3) + " " + SupprimeBlancs(NomClient, 3);
  r_.AjouteSignet("IMP_Dossier successoral " + DeNom(nom) + ";" + r_.CodeDocument + ";0");
  if (drapeaux[2] != "O") return;
  r_.AjouteSignet("Entête de chapitre ;" + r_.CodeDocument + ";1");
  Tsimpression s(&r_);
  r_.NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA;Dossier successoral;" + PrenomClient + " " + NomClient + ";";
  if (drapeaux[3] == "O") texte += "Informations générales;";
  if (drapeaux[4] == "O") texte += "Actif net successoral;";
  if (drapeaux[5] == "O") texte += "Réserve - quotité disponible;";
  if (drapeaux[6] == "O") texte += "Répartition de la succession;";
  if (drapeaux[7] == "O") {
    for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneSuccDetailDroits))
      if (l.numero2 == 1) texte += "Droits de succession " + DeNom(DecoupeCellules(l.texte)[1]) + ";";
  }
  if (drapeaux[8] == "O") texte += "Récapitulatif de la fiscalité;";
  ImprimeElementTrace(s, "INTERCALAIRE", texte);
  r_.NouvellePageRequise = true;
}

// ---- General information ----------------------------------------------------

void ChapitresSuccession::ImprimeInformationsGenerales() {
  Tsimpression s(&r_);
  OuvreChapitreSucc(s, "Informations générales", "Informations générales", 2, 240, 3);
  const std::string conjoint = CopyFrom(CodePersonne, 1, 8) + (CopyFrom(CodePersonne, 9, 1) != "1" ? "1" : "2");
  PageSuccession p = Page(s);
  TitreSuccession(p, "Situation familiale");

  LitClientSucc(CodePersonne);
  std::string phrase = NomCompletClientSucc() + ", vous êtes " +
                       DonneSituationFamiliale(TexteItemHF("CLIENT", items::client::SituationFamille.numero),
                                               TexteItemHF("CLIENT", items::client::Civilite.numero));
  const std::string situation = TexteItemHF("CLIENT", items::client::SituationFamille.numero);
  if (situation == "M" || situation == "N") {
    phrase += " sous le régime de la " +
              MetEnMinuscules(LibelleCodeAnnexe(TexteItemHF("CLIENT", items::client::Regime.numero)));
    if (MetEnMajuscules(SupprimeBlancs(TexteItemHF("CLIENT", items::client::ClauseSurvivant.numero), 3)) == "O")
      phrase += " avec clause d'attribution au dernier vivant.";
    const std::string partage =
        MetEnMajuscules(SupprimeBlancs(TexteItemHF("CLIENT", items::client::ClausePartage.numero), 3));
    if (partage.empty())
      phrase += ".";
    else if (partage == "34001")
      phrase += ", sans clause de partage inégale.";
    else if (partage == "34002")
      phrase += ", avec clause de partage inégale partiel.";
    else if (partage == "34003")
      phrase += ", avec clause de partage inégale intégral.";
  }
  const int enfants = ValeurLigneSuccession(r_.CleInterfa, kLigneSuccEnfants);
  if (enfants == 1) phrase += " Vous avez un enfant.";
  if (enfants >= 2) phrase += " Vous avez " + EntierSuccRapport(enfants) + " enfants.";
  ParagrapheSuccession(s, phrase);
  r_.NouvelleLigne();

  std::string hypothese;
  if (DecesEnSecond) {
    const std::string client = NomCompletClientSucc();
    LitClientSucc(conjoint);
    hypothese = "L'hypothèse retenue est la suivante : Décès de " + client + " après le décès de " +
                NomCompletClientSucc() + ".";
    LitClientSucc(CodePersonne);
  }
  ParagrapheSuccession(s, hypothese);
  LignesSuccession(r_, 3);

  ImprimeSuccessibles(p, "70,40,60");
  LignesSuccession(r_, 2);

  if (LigneSuccessionPresente(r_.CleInterfa, kLigneSuccDonationConjoint))
    ImprimeDispositionsConjoint(s);
  else if (SituationCouple == 1 && !AttributionSurvivant)
    ImprimePartLegaleConjoint(s);
  ImprimeDonationsAnterieures(s);
}

void ChapitresSuccession::ImprimeDispositionsConjoint(Tsimpression& s) {
  PageSuccession p = Page(s);
  LitClientSucc(CodePersonne);
  const std::string cleConjoint = CopyFrom(CodePersonne, 1, 9) + "4";
  HLitRecherche("SUCCRESE", "CODSUCC", cleConjoint);
  const std::string beneficiaire = TexteItemHF("SUCCRESE", items::succrese::Defunt) +
                                   TexteItemHF("SUCCRESE", items::succrese::Classe) +
                                   TexteItemHF("SUCCRESE", items::succrese::Numero);
  const std::string nomConjoint =
      DonneCivilite(TexteItemHF("SUCCRESE", kSuccreseCivilite), false, false) + " " +
      SupprimeBlancs(TexteItemHF("SUCCRESE", items::succrese::Prenom), 3) + " " +
      SupprimeBlancs(TexteItemHF("SUCCRESE", items::succrese::Nom), 3);
  bool titre = false;
  int retenus = 0;
  HLitRecherche("DONATION", "CODDON", cleConjoint);
  while (!HEnDehors() && !beneficiaire.empty() &&
         TexteItemHF("DONATION", items::donation::Heritier) == beneficiaire) {
    const std::string nature = TexteItemHF("DONATION", kDonationNature);
    std::string retenu;
    bool choix = false;
    const bool convention = TexteItemHF("DONATION", kDonationConvention) == "O";
    if (nature < "26000") {
      r_.NouvelleLigne();
      if (!titre) {
        TitreSuccession(p, SituationCouple == 2   ? "Disposition en faveur du partenaire"
                           : SituationCouple == 3 ? "Disposition en faveur du concubin"
                                                  : "Disposition en faveur du conjoint");
        titre = true;
      }
      if (nature >= "22000" && nature <= "25999") {
        const std::string rang = CopyFrom(nature, 3, 3);
        if (rang < "100") choix = true;
        if (rang < "999") retenu = nature;
      }
    }
    std::string phrase;
    if (!retenu.empty()) {
      ++retenus;
      phrase = nomConjoint;
      if (retenus == 1)
        phrase += convention ? ", vous bénéficiez d'une convention matrimoniale."
                             : ", vous bénéficiez d'une donation au dernier vivant.";
      else
        phrase += convention ? ", vous bénéficiez aussi d'une convention matrimoniale."
                             : ", vous bénéficiez aussi d'une donation au dernier vivant.";
    }
    ParagrapheSuccession(s, phrase);
    r_.NouvelleLigne();
    if (choix) {
      // The options of the disposition's group, from the ANNEXE records.
      const std::string groupe = CopyFrom(retenu, 1, 2);
      std::vector<std::string> options;
      HLitRecherche("ANNEXE", "CODRUBR", groupe);
      while (!HEnDehors() && TexteItemHF("ANNEXE", items::annexe::Famille) == groupe &&
             TexteItemHF("ANNEXE", items::annexe::Numero) < "100") {
        if (TexteItemHF("ANNEXE", items::annexe::Numero) != "000")
          options.push_back(SupprimeBlancs(TexteItemHF("ANNEXE", items::annexe::Libelle), 3));
        HLitSuivant("ANNEXE", "CODRUBR");
      }
      std::string texte;
      if (options.size() > 1) {
        const std::string choisi = LibelleCodeAnnexe(retenu);
        if (convention) {
          texte = "Celle-ci est de la forme : " + choisi + ".";
        } else {
          std::string liste;
          for (size_t i = 0; i < options.size(); ++i) liste += (i ? ", " : "") + options[i];
          texte = "Parmi les " + EntierSuccRapport(static_cast<double>(options.size())) +
                  " possibilités (" + liste + "), vous avez choisi : " + choisi + ".";
        }
      }
      ParagrapheSuccession(s, texte);
    }
    HLitSuivant("DONATION", "CODDON");
  }
}

void ChapitresSuccession::ImprimePartLegaleConjoint(Tsimpression& s) {
  PageSuccession p = Page(s);
  LitClientSucc(CodePersonne);
  const std::string cleConjoint = CopyFrom(CodePersonne, 1, 9) + "4";
  HLitRecherche("SUCCRESE", "CODSUCC", cleConjoint);
  const std::string prefixe = TexteItemHF("SUCCRESE", items::succrese::Defunt) + "4";
  HLitRecherche("DONATION", "CODDON", cleConjoint);
  while (!HEnDehors() &&
         CopyFrom(TexteItemHF("DONATION", items::donation::Heritier), 1, 10) == prefixe) {
    if (TexteItemHF("DONATION", kDonationNature) >= "26000") return;
    HLitSuivant("DONATION", "CODDON");
  }
  const std::string option = ItemSubText("CLIENT", items::client::Indicateurs.numero, 12, 1);
  if (option != "1" && option != "2") return;
  const std::string ordre = TexteItemHF("CLIENT", kSuccOrdreSuccessibles);
  std::string part;
  if (ordre == "1") {
    part = option == "1" ? "1/4 des biens en pleine propriété." : "Totalité des biens en usufruit.";
  } else if (ordre == "2") {
    const int vivants = (ItemSubText("CLIENT", kSuccAscendantsVivants, 0, 1) == "O") +
                        (ItemSubText("CLIENT", kSuccAscendantsVivants, 2, 1) == "O");
    part = vivants == 0   ? "Totalité des biens en pleine propriété."
           : vivants == 1 ? "3/4 des biens en pleine propriété."
                          : "1/2 des biens en pleine propriété.";
  } else if (ordre >= "3") {
    part = "Totalité des biens en pleine propriété.";
  }
  r_.NouvelleLigne();
  TitreSuccession(p, "Disposition en faveur du conjoint");
  ParagrapheSuccession(s,
                       "En l'absence de disposition particulière en faveur du conjoint (donations, "
                       "conventions matrimoniales, ou legs), l'hypothèse retenue est : " + part);
}

void ChapitresSuccession::ImprimeDonationsAnterieures(Tsimpression& s) {
  PageSuccession p = Page(s);
  ImprimeTableDonations(p, DonationsPremierDeces(v_));
  r_.FermeChapitre();
}

// ---- Net estate, reserve, distribution -------------------------------------------

void ChapitresSuccession::ImprimeActifNetSuccessoral() {
  Tsimpression s(&r_);
  OuvreChapitreSucc(s, "Actif net successoral", "Actif net successoral", 3, 240, 0);
  PageSuccession p = Page(s);
  DescriptionActifNet d;
  d.lignesAvantBareme = EstEditionTalmo() ? 1 : v_.lignesAvantBaremeHorsTalmo;
  ImprimeActifNet(p, d);
  r_.FermeChapitre();
}

void ChapitresSuccession::ImprimeReserveQuotite() {
  Tsimpression s(&r_);
  OuvreChapitreSucc(s, "Réserve - quotité disponible", "Réserve - quotité disponible", 4, 240, 0);
  PageSuccession p = Page(s);
  DescriptionReserve d;
  std::copy(std::begin(v_.stylesExplications), std::end(v_.stylesExplications), d.stylesExplications);
  ImprimeReserve(p, d);
  r_.FermeChapitre();
}

void ChapitresSuccession::ImprimeRepartitionSuccession() {
  Tsimpression s(&r_);
  OuvreChapitreSucc(s, "Répartition de la succession", "Répartition de la succession", 5, 265, 0);
  PageSuccession p = Page(s);
  ImprimeRepartitionSuccessorale(p, RepartitionPremierDeces(v_));
  r_.FermeChapitre();
}

// ---- Duties of each heir ----------------------------------------------------------

namespace {

// "15-03-1980", or the year alone for a birth on 1 January.
std::string DateNaissanceSucc(const std::string& date) {
  if (CopyFrom(date, 5, 4) == "0101") return CopyFrom(date, 1, 4);
  return CopyFrom(date, 7, 2) + "-" + CopyFrom(date, 5, 2) + "-" + CopyFrom(date, 1, 4);
}

void TitreCentreSucc(Timp_rtf_document& document, Tsimpression& s, const std::string& titre) {
  s.ComposeStyle("TEXTE1", "S::GRAS,CENTRE");
  ParagrapheSuccession(s, titre);
  document.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
}

// A line of the duties' tables always shows its amount, 0 included: a
// currency sign alone reads as a figure left out.
std::string MontantSommeSucc(double montant) {
  const std::string t = FormateMontantRapport(montant);
  return t.empty() ? "0" : t;
}
std::string MontantDroitsSucc(const std::string& cellule) { return MontantSommeSucc(MontantCellule(cellule)); }

ScriptGraphe DebutScriptDroits() { return DebutCamembert("150+95+5", 3, "200+4", 2); }

}  // namespace

void ChapitresSuccession::ImprimeDroitsSuccession() {
  Tsimpression s(&r_);
  // Each heir opens his own page, header and all; the page before belongs
  // to the previous chapter, or does not exist yet.
  if (!r_.NouvellePageRequise) {
    s.EcritEntetePied("1,1");
    ImprimeMentionOkapiWealthCo(&r_, LayoutReport::NomDossierOuvert());
  }
  s.LimiteBas = 240;
  lignesDonationHeritiers_ = 0;
  heritierDecede_ = false;
  const std::string largeurs = "70,30,30,30";
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneSuccDetailDroits)) {
    const CellulesLigne c = DecoupeCellules(l.texte);
    const int partie = l.numero2;
    if (partie == 1) {
      ImprimeIdentiteHeritier(s, l.texte);
    } else if (partie >= 100 && partie <= 199) {
      if (partie == 101) {
        r_.NouvelleLigne();
        s.AppliqueStyle("TITRE GRAPHE");
        ParagrapheSuccession(s, "Donation / Convention matrimoniale");
        r_.NouvelleLigne();
        s.AppliqueStyle("TEXTE2");
        r_.NouvelleLigne();
        s.FixePlacement(3);
        s.NouveauTableau();
        AjouteRangee(s, "THG2/" + largeurs + "/c,c,c,c", {});
        AjouteRangee(s, "TMG9/" + largeurs + "/c,c,c,c", {"Type de donation", "Usufruit", "Nue", "Pleine"});
        AjouteRangee(s, "TMG9/" + largeurs + "/c,c,c,c", {"", "", "propriété", "propriété"});
        AjouteRangee(s, "TBG", {" ", " "});
        if (BandeDessinee(v_.bandesTalmoSeulement))
          AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
        AjouteRangee(s, "TBAN6", {" ", " "});
      }
      if (partie < 199) {
        ++lignesDonationHeritiers_;
        AjouteRangee(s, (lignesDonationHeritiers_ % 2 ? "L1/" : "L2/") + largeurs + "/c,c,c,c",
                     {LibelleCodeAnnexe(c[0]), MontantDroitsSucc(c[1]), MontantDroitsSucc(c[2]),
                      MontantDroitsSucc(c[3])});
      } else {
        for (const char* style : StylesDessines(v_.bandesTalmoSeulement, {"EFH", "EFHC", "FHG", "FMG"}))
          AjouteRangee(s, std::string(style) + "/" + largeurs + "/c,c,c,c", {});
        AjouteRangee(s, "FBG/" + largeurs + "/c,c,c,c", {" "});
        s.AppliqueStyle("TEXTE2");
        LignesSuccession(r_, 3);
        if (r_.PositionY() > 125) {
          s.SautPage(true, false, 10, 15);
          s.AppliqueStyle("TEXTE2");
          LignesSuccession(r_, 3);
        }
      }
    } else if (partie >= 200) {
      ImprimeCalculDroits(s, l.texte);
    }
    r_.NouvellePageRequise = true;
  }
  MentionFinChapitre(&r_, 275);
}

void ChapitresSuccession::ImprimeIdentiteHeritier(Tsimpression& s, const std::string& texte) {
  const CellulesLigne c = DecoupeCellules(texte);
  // Each heir starts alive: a deceased heir before him must not take his charts.
  heritierDecede_ = false;
  heritierConjoint_ = CopyFrom(c[0], 10, 1) == "4";
  if (r_.NouvellePageRequise) {
    MentionFinChapitre(&r_, 275);
    s.SautPage(false, false, 10, 15);
    s.EcritEntetePied("1,1");
    ImprimeMentionOkapiWealthCo(&r_, LayoutReport::NomDossierOuvert());
    s.AppliqueStyle("TEXTE2");
    s.LimiteBas = 240;
  }
  ++NombreHeritiersImprimes;
  r_.AjouteSignet("Droits de succession ;" + r_.CodeDocument + ";" + std::to_string(NombreHeritiersImprimes + 5));
  ImprimeElementTrace(s, "Titre", TitreChapitreSucc("Droits de succession "));
  s.AppliqueStyle("ANNULE");
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(r_, 2);
  s.AppliqueStyle("TITRE GRAPHE");
  ParagrapheSuccession(s, c[1]);
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  if (CopyFrom(c[0], 10, 1) < "7") {
    s.NouveauTableau();
    s.FixePlacement(3);
    const char kLigne[] = "LB/50,10,50/g,c,g";
    AjouteRangee(s, "TB/50,10,50/g,c,g", {"", "", ""});
    AjouteRangee(s, kLigne, {"Lien de parenté", ":", LibelleCodeAnnexe(c[2])});
    AjouteRangee(s, kLigne, {"Date de naissance", ":", DateNaissanceSucc(c[3])});
    const bool decede = !SupprimeBlancs(c[6], 3).empty();
    AjouteRangee(s, kLigne, {decede ? "Age au décès" : "Age", ":", c[4] + " ans"});
    if (decede) {
      heritierDecede_ = true;
      heritierHomme_ = c[7] == "1";
      AjouteRangee(s, kLigne, {c[7] == "1" ? "Décédé le " : "Décédée le ", ":", c[6] + "."});
    }
    AjouteRangee(s, "FB/50,10,50/g,c,g", {"", "", ""});
    s.AppliqueStyle("TEXTE2");
    LignesSuccession(r_, 2);
  } else {
    s.AppliqueStyle("TEXTE2");
    r_.NouvelleLigne();
    ParagrapheSuccession(s, LibelleCodeAnnexe(c[2]));
    r_.NouvelleLigne();
  }
}

void ChapitresSuccession::ImprimeCalculDroits(Tsimpression& s, const std::string& texte) {
  const CellulesLigne c = DecoupeCellules(texte);
  const std::string devise = DonneLibelleDevise(false);
  const char kColonnes[] = "/45,5,25,5/g,c,d,g";
  const auto rangee = [&](const char* style, const std::vector<std::string>& cellules) {
    AjouteRangee(s, std::string(style) + kColonnes, cellules);
  };
  const auto montant = [&](size_t i) { return MontantCellule(c[i]); };

  // An heir who died before the deceased receives nothing: a page of 0 would
  // say nothing, the line says why.
  bool rien = heritierDecede_;
  for (size_t i = 0; i <= 9 && rien; ++i) rien = montant(i) == 0;
  if (rien) {
    r_.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    ParagrapheSuccession(s, std::string(heritierHomme_ ? "Décédé avant le défunt, cet héritier"
                                                       : "Décédée avant le défunt, cette héritière") +
                                " ne reçoit rien : sa part revient par représentation à ses descendants.");
    r_.NouvelleLigne();
    return;
  }

  r_.NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  ParagrapheSuccession(s, "Calcul des droits de succession");
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r_.DebutDeuxColonnes(100, 5);
  LignesSuccession(r_, 2);

  TitreCentreSucc(r_, s, "Aspect fiscal");
  r_.NouvelleLigne();
  s.NouveauTableau();
  rangee("TB", {"", "", "", ""});
  const char* const fiscal[] = {"Part de succession", "Legs", "Assurance-vie non exonérée", "Exonération"};
  for (size_t i = 0; i < 4; ++i) rangee("LB", {fiscal[i], ":", MontantDroitsSucc(c[i]), devise});
  // The allowance is printed so that the rows add up to the taxable amount,
  // and goes no further than what the heir receives: nothing is taxed below
  // nothing (CGI art. 779).
  const double avantAbattement = montant(0) + montant(1) + montant(2) + montant(3);
  const double abattement = std::min(montant(4), std::max(avantAbattement, 0.0));
  // An amount at 0 prints its 0: a blank would read as a figure missing.
  const auto chiffre = [](double m) { return m == 0 ? std::string("0") : FormateMontantRapport(m); };
  if (v_.ligneAbattement)
    rangee("LB", {"Abattement", ":", chiffre(-abattement), devise});
  rangee("LB", {"", "", "____________", ""});
  if (heritierConjoint_) {
    rangee("LBG", {"Montant soumis aux droits", ":", "0", devise});
    rangee("LB", {"", "", "", ""});
    rangee("LBG", {"Droits à payer (*)", ":", "Exonéré", ""});
  } else {
    rangee("LBG", {"Montant soumis aux droits", ":",
                   chiffre(avantAbattement - abattement), devise});
    rangee("LB", {"", "", "", ""});
    rangee("LBG", {"Droits à payer (*)", ":", MontantDroitsSucc(c[5]), devise});
  }
  rangee("FB", {});
  const bool partNegative = ConvertitEnEntier(c[0]) < 0;

  s.AppliqueStyle("TEXTE2");
  s.NouveauTableau();
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(r_, 2);
  TitreCentreSucc(r_, s, "Aspect patrimonial");
  rangee("TB", {"", "", "", ""});
  const char* const recu[] = {"Donations réévaluées", "Legs", "Part de succession", "Assurance-vie"};
  for (size_t i = 0; i < 4; ++i) rangee("LB", {recu[i], ":", MontantDroitsSucc(c[6 + i]), devise});
  rangee("LB", {"", "", "____________", ""});
  rangee("LBG", {"Total reçu le jour du décès", ":",
                 chiffre(montant(6) + montant(7) + montant(8) + montant(9)), devise});
  rangee("FB", {});
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(r_, 6);

  r_.ColonneSuivante();
  int total = 0;
  for (size_t i = 6; i <= 9; ++i) total += ConvertitEnEntier(c[i]);
  if (total > 0 && !heritierDecede_) {
    static const char* const kEtiquettes[] = {" Donations réévaluées  ", " Legs  ",
                                              " Part de succession  ", " Assurance-vie  "};
    ScriptGraphe mode = DebutScriptDroits();
    for (int k = 1; k <= 4; ++k) {
      const int valeur = ConvertitEnEntier(c[static_cast<size_t>(5 + k)]);
      if (valeur <= 0) continue;
      mode.Valeur(1, EntierSuccRapport(valeur)).Couleur(1, s.CouleurGraphe(k)).Etiquette(kEtiquettes[k - 1]);
    }
    s.AppliqueStyle("TEXTE2");
    LignesSuccession(r_, 2);
    TitreCentreSucc(r_, s, "Mode de transmission");
    r_.NouvelleLigne();
    PlaceGraphe(r_, mode.Termine(), 80, 45, 3, 13);
    r_.NouvelleLigne();

    const double part = static_cast<double>(ConvertitEnEntier(c[5])) / total;
    ScriptGraphe imposition = DebutScriptDroits();
    imposition.Valeur(1, VirguleDecimale(FormateReel(1, 2, part * 100)))
        .Couleur(1, s.CouleurGraphe(1))
        .Etiquette("Droit de succession")
        .Valeur(1, VirguleDecimale(FormateReel(1, 2, (1 - part) * 100)))
        .Couleur(1, s.CouleurGraphe(2))
        .Etiquette("Succession nette de droits");
    s.AppliqueStyle("TEXTE2");
    LignesSuccession(r_, 2);
    if (partNegative) {
      LignesSuccession(r_, 19);
    } else {
      TitreCentreSucc(r_, s, "Imposition réelle au jour du décès");
      r_.NouvelleLigne();
      PlaceGraphe(r_, imposition.Termine(), 80, 45, 3, 13);
      s.AppliqueStyle("TEXTE2");
      r_.NouvelleLigne();
    }
  }
  r_.FinDeuxColonnes();
  s.ComposeStyle("TEXTE3", "S::ITALIC");
  ParagrapheSuccession(s, "(*) Les droits de succession s'entendent hors frais de notaire.");
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
}

// ---- Tax summary ------------------------------------------------------------------

void ChapitresSuccession::ImprimeRecapitulatifFiscalite() {
  Tsimpression s(&r_);
  OuvreChapitreSucc(s, "Récapitulatif de la fiscalité", "Récapitulatif de la fiscalité",
                    NombreHeritiersImprimes + 6, 240, 7);
  s.FixePlacement(3);
  const std::string chiffre = ChiffrePersonne();
  const std::string devise = " " + DonneLibelleDevise(false);

  const std::vector<LigneTravail> dons = LignesTravail(r_.CleInterfa, kLigneSuccDroitsDonation + chiffre);
  const double droitsDonation = dons.empty() ? 0 : ConvertitEnEntier(DecoupeCellules(dons.front().texte)[0]);

  // Sentences the producer wrote with ";" for their commas.
  const auto paragraphe = [&](const LigneTravail& l) {
    if (SupprimeEspaces(l.texte).empty()) return false;
    s.AppliqueStyle("TEXTE2");
    ParagrapheSuccession(s, VirguleDecimale(SupprimeBlancs(RemplaceCaractere(l.texte, ";", ","), 2)));
    r_.NouvelleLigne();
    return true;
  };
  const auto groupe = [&](int numero) {
    bool ecrit = false;
    for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneSuccFiscalite, numero)) ecrit |= paragraphe(l);
    if (ecrit) r_.NouvelleLigne();
  };
  for (int numero = 10; numero <= 14; ++numero) groupe(numero);
  const std::vector<LigneTravail> ligne15 = LignesTravail(r_.CleInterfa, kLigneSuccFiscalite, 15);
  if (!ligne15.empty()) paragraphe(ligne15.front());
  r_.NouvelleLigne();

  double retenue = std::round(MontantCellule(BlocFiscalite(r_.CleInterfa, 7)[0]));
  const bool avecRetenue = retenue > 1;
  if (!avecRetenue) retenue = 0;
  double prelevements = MontantCellule(BlocFiscalite(r_.CleInterfa, 8)[0]);
  if (!(prelevements > 1)) prelevements = 0;

  const CellulesLigne impots = BlocFiscalite(r_.CleInterfa, 1);
  const double irExceptionnel = MontantCellule(impots[0]);
  const double plusValue = MontantCellule(impots[1]);
  const double droitsSuccession = MontantCellule(impots[2]);
  const char kColonnes[] = "/70,10,30,10/g,g,d,g";
  const auto rangee = [&](const char* style, const std::string& libelle, double montant) {
    AjouteRangee(s, std::string(style) + kColonnes, {libelle, ":", MontantFiscalite(montant), devise});
  };
  const auto trait = [&] { AjouteRangee(s, std::string("LB") + kColonnes, {"", "", "____________", ""}); };
  AjouteRangee(s, std::string("TB") + kColonnes, {});
  if (ConvertitEnEntier(impots[0]) + ConvertitEnEntier(impots[1]) > 1) {
    rangee("LB", "I.R. exceptionnel personnel", irExceptionnel);
    rangee("LB", "Impôt sur plus-value exceptionnelle", plusValue);
    trait();
    rangee("LB", "Total impôts exceptionnels personnels", irExceptionnel + plusValue);
  }
  rangee("LB", "Droits de donation payés", droitsDonation);
  rangee("LB", "Droits de succession (*)", droitsSuccession);
  if (avecRetenue) rangee("LB", "Retenue à la source sur les contrats d'ass-vie (1)", retenue);
  if (prelevements > 1) rangee("LB", "Prélèvements sociaux retenus sur contrats d'ass-vie", prelevements);
  trait();
  rangee("LBG", "Total",
         irExceptionnel + plusValue + droitsSuccession + droitsDonation + retenue + prelevements);
  for (int i = 0; i < 3; ++i) AjouteRangee(s, std::string("LB") + kColonnes, {"", "", "", ""});
  const CellulesLigne totaux = BlocFiscalite(r_.CleInterfa, 2);
  if (ConvertitEnEntier(totaux[0]) + ConvertitEnEntier(totaux[1]) > 1) {
    rangee("LB", "I.R. exceptionnel total", MontantCellule(totaux[0]));
    rangee("LB", "I.S. exceptionnel total", MontantCellule(totaux[1]));
    trait();
    rangee("LBG", "Total", MontantCellule(totaux[0]) + MontantCellule(totaux[1]));
  }
  AjouteRangee(s, std::string("FB") + kColonnes, {});
  s.AppliqueStyle("TEXTE2");
  LignesSuccession(r_, 2);

  groupe(16);

  bool remarque = false;
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneSuccHommeCle + chiffre)) {
    if (!remarque) {
      s.AppliqueStyle("S::SOULIGNE");
      ParagrapheSuccession(s, "Remarque(s)");
      s.AppliqueStyle("S::");
      ParagrapheSuccession(s, " : ");
      LignesSuccession(r_, 2);
      remarque = true;
    }
    const CellulesLigne c = DecoupeCellules(l.texte);
    const double capital = MontantCellule(c[1]);
    if (capital > 0) {
      ParagrapheSuccession(s, "      - L'entreprise " + c[0] + " reçoit un capital de " +
                                  MontantFiscalite(capital) + devise +
                                  ", grâce à la souscription d'un contrat homme clé.");
      r_.NouvelleLigne();
    }
  }
  if (remarque) r_.NouvelleLigne();
  if (LigneSuccessionPresente(r_.CleInterfa, kLigneSuccArticle41 + chiffre)) {
    if (!remarque) {
      s.AppliqueStyle("S::SOULIGNE");
      ParagrapheSuccession(s, "Remarque");
      s.AppliqueStyle("S::");
      ParagrapheSuccession(s, " : ");
      r_.NouvelleLigne();
    }
    ParagrapheSuccession(s,
                         "- La PV en report d'imposition deviendrait taxable immédiatement si les "
                         "conditions de l'article 41 n'étaient pas respectées  pendant les cinq "
                         "premières années de reprise de l'exploitation.");
    LignesSuccession(r_, 2);
  }
  if (avecRetenue) {
    const std::string seuil = MontantFiscalite(kSeuilRetenueAssuranceVie) + devise;
    s.AppliqueStyle("S::");
    s.AppliqueStyle("TEXTE2");
    if (v_.textesAnciens) {
      ParagrapheSuccession(
          s, "(1) Les retenues à la source concernent les contrats d'assurance-vie souscrits à "
             "compter du 13-10-1998. Cette retenue est effective lorsque les montants reçus par "
             "chaque bénéficiaire sont supérieurs à " + seuil + ". Elle est calculée à la date du "
             "décès simulé. ");
      r_.NouvelleLigne();
      ParagrapheSuccession(
          s, "Si le décès ne se produit que plus tard, il est possible qu'entre-temps, tout ou "
             "partie du capital soit utilisé pour obtenir des revenus complémentaires. Si le "
             "montant transmis à chaque bénéficiaire n'excède plus " + seuil + ", la taxation n'a "
             "plus lieu d'être.");
    } else {
      ParagrapheSuccession(
          s, "(1) Les retenues à la source concernent les contrats d'assurance-vie souscrits à "
             "compter du 13-10-1998. Le prélèvement s'applique aux capitaux qu'un bénéficiaire "
             "reçoit au-delà d'un abattement de " + seuil + ". Il est calculé ici à la date du "
             "décès simulé, bénéficiaire par bénéficiaire, sur les sommes transmises à ce jour.");
      r_.NouvelleLigne();
      ParagrapheSuccession(
          s, "Si le décès ne se produit que plus tard, il est possible qu'entre-temps, les capitaux "
             "aient été utilisés, par des rachats, pour procurer des revenus complémentaires. "
             "Lorsque la somme transmise à chaque bénéficiaire ne dépasse plus " + seuil + ", " +
             "le prélèvement ne s'applique plus.");
    }
    LignesSuccession(r_, 3);
    s.AppliqueStyle("TEXTE2");
  }
  if (ConvertitEnEntier(totaux[1]) > 0) {
    s.AppliqueStyle("TEXTE2");
    ParagrapheSuccession(s, "Bien entendu, l'I.S exceptionnel est purement théorique car le résultat "
                            "de l'entreprise ");
    ParagrapheSuccession(s, "risque d'être affecté par la perte de son dirigeant.");
    LignesSuccession(r_, 2);
  }
  s.ComposeStyle("TEXTE3", "S::ITALIC");
  ParagrapheSuccession(s, "(*) Les droits de succession s'entendent hors frais de notaire.");
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r_.FermeChapitre();
}

}  // namespace velmora
