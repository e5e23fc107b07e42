#include "reports/current/wealth_review/assets_report.h"

#include <array>
#include <vector>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

const char kTitreRapport[] = "Le patrimoine ";
const char kTitreIntercalaire[] = "LE PATRIMOINE";

// The label of a rubric: the first RUBRIQUE record whose key begins with the
// code, cut to the key's length (the holding code carries more digits than
// the file's key); none found leaves it empty.
std::string LibelleRubrique(const std::string& code) {
  HLitRecherche("RUBRIQUE", "CODRUBR", CopyFrom(code, 1, 5));
  if (HEnDehors()) return "";
  return TexteItemHF("RUBRIQUE", items::rubrique::Libelle);
}

std::string LibelleGroupe(const std::string& codeBien) {
  const std::string categorie = CopyFrom(codeBien, 10, 2);
  if (categorie == "01")
    return CopyFrom(codeBien, 10, 5) == "01003" ? "Immobilier d'usage professionnel"
                                                 : "Immobilier d'usage privé";
  if (categorie == "22") return "Assurance-vie";
  return SupprimeBlancs(LibelleRubrique(categorie), 3);
}

// "libelle : designation", or the one that is not blank: a heading without
// its label never starts with a bare colon.
std::string JointLibelle(const std::string& libelle, const std::string& designation) {
  const std::string l = SupprimeBlancs(libelle, 3);
  const std::string d = SupprimeBlancs(designation, 3);
  if (l.empty() || d.empty()) return l + d;
  return l + " : " + d;
}

std::string DesignationDetail(const std::string& libelle, const std::string& designation) {
  if (libelle == "Contrat d'assurance-Vie") return JointLibelle("Assurance-Vie", designation);
  if (libelle == "Contrat de capitalisation") return JointLibelle("Capitalisation", designation);
  return JointLibelle(libelle, designation);
}

// The client's, partner's and joint shares and the value of the good.
struct Sommes {
  std::array<double, 3> parts{};
  double valeur = 0;
  void Ajoute(const Sommes& o) {
    for (int i = 0; i < 3; ++i) parts[i] += o.parts[i];
    valeur += o.valeur;
  }
};

// The share of cell 3 in the column of the holder digit; a holder other than
// the client, the partner or both leaves the three shares empty.
std::array<double, 3> PartsTitulaire(const CellulesLigne& c) {
  std::array<double, 3> parts{};
  const int titulaire = CharAt(c[1], 9) - '0';
  if (titulaire >= 1 && titulaire <= 3) parts[titulaire - 1] = MontantCellule(c[3]);
  return parts;
}

const char* const kEmprunts[] = {
    "Emprunts sur l'immobilier d'usage professionnel", "Emprunts sur l'immobilier d'usage privé",
    "Emprunts sur l'immobilier de rapport", "Emprunts sur le foncier", "Emprunts divers"};

// The beneficiary of an off-balance item, by the holding code's first nine
// characters: a holder's own designation; for a joint item, the household's
// kind of joint ownership read from the joint record. No record with exactly
// that code leaves it empty.
std::string BeneficiaireHorsBilan(const std::string& codeDetention) {
  const std::string code = CopyFrom(codeDetention, 1, 9);
  HLitRecherche("CLIENT", "CODCLI", code);
  if (code.size() < 9 || HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != code) return "";
  if (CharAt(code, 9) != '3') return SupprimeEspaces(TexteItemHF("CLIENT", items::client::Designation));
  return TexteItemHF("CLIENT", items::client::Regime) == "30005" ||
                 TexteItemHF("CLIENT", items::client::SituationFamille) == "P"
             ? "Indivision"
             : "Commun    ";
}

// The first band row of a total block: "EFHC" where the layout draws it,
// else "EFH".
const char* BandeTotalComposition(const VarianteComposition& v) {
  return BandeDessinee(v.bandesTalmoSeulement) ? "EFHC" : "EFH";
}

}  // namespace

void Timp_actif_V2::ImprimeChapitres(const std::string& flags) {
  const std::vector<ChapitreRapport> chapitres = {
      {3, "Composition de l'actif", [this] { ImprimeCompositionActif(); }},
      {4, "Composition du passif", [this] { ImprimeCompositionPassif(); }, TestDrapeau::Oui, {},
       [this] { return PassifADire(CleInterfa); }},
      {5, "Eléments hors bilan", [this] { ImprimeHorsBilan(); }},
      {6, "Répartition du patrimoine", [this] { ImprimeRepartition(); }},
      {7, "Synthèse du patrimoine", [this] { ImprimeSynthese(); }},
  };
  DescriptionIntercalaire intercalaire;
  intercalaire.titreRapport = kTitreRapport;
  intercalaire.titreChapitre = kTitreIntercalaire;
  ExecuteChapitres(LitDrapeaux(flags), intercalaire, chapitres,
                   [](const Drapeaux& d) { return UnDrapeauOui(d, 2, 7); });
}

void Timp_actif_V2::ImprimeCompositionActif() { CorpsCompositionActif(*this, kCompositionActuelle); }
void Timp_actif_V2::ImprimeCompositionPassif() { CorpsCompositionPassif(*this, kCompositionActuelle); }
void Timp_actif_V2::ImprimeHorsBilan() { CorpsHorsBilan(*this, kCompositionActuelle); }

void CorpsCompositionActif(LayoutReport& r, const VarianteComposition& v) {
  Tsimpression s(&r);
  auto Ligne = [&](const char* style, const char* alignements) {
    return std::string(style) + "/" + v.largeursActif + "/" + alignements;
  };
  r.OuvreChapitre(s, OuvertureChapitre{"LE PATRIMOINE;Composition de l'actif;DIVUVA", "Actif", 2});

  const bool okapi = EstEditionOkapiWealthCo();
  const TDetailClient detail;
  const std::string client = detail.DonneDesignation();
  const std::string conjoint = detail.DonneDesignationConjoint();
  const std::string commun = detail.ModeDetention;
  const std::vector<std::string> sept(7, " ");
  const std::vector<std::string> vides(7, "");

  std::string libelleGroupe;
  Sommes groupe, general;

  DescriptionTableGroupee d;
  d.entete = [&] {
    AjouteRangee(s, Ligne("THG2", "g,c,c,c,c,c,c"), {" "});
    if (okapi) {
      AjouteRangee(s, Ligne("TMG", "g,c,c,c,c,c,c"),
                    {"Désignation du bien", "Date", "Mode", "", "Valeur", "Valeur", "Valeur"});
      AjouteRangee(s, "TMG", {" ", "acquisit°", v.modeDetention1, " ", "détenue par ",
                              "détenue par ", "détenue en "});
      AjouteRangee(s, "TMG", {" ", " ", v.modeDetention2, " ", client, conjoint, commun});
    } else {
      AjouteRangee(s, Ligne("TMG", "g,c,c,c,c,c,c"), {"Désignation du bien", "Date", "Mode",
                                                             "Valeur", "Valeur", "Valeur", "Valeur"});
      AjouteRangee(s, "TMG", {" ", "acquisit°", v.modeDetention1, "détenue par ", "détenue par ",
                              "détenue en ", "du bien"});
      AjouteRangee(s, "TMG", {" ", " ", v.modeDetention2, client, conjoint, commun, " "});
    }
    AjouteRangee(s, "TBG", sept);
    if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, "TBGC", sept);
    AjouteRangee(s, "TBAN6", sept);
  };
  d.enteteGroupe = [&](int, const CellulesLigne& c) {
    libelleGroupe = LibelleGroupe(c[1]);
    groupe = {};
    AjouteRangee(s, Ligne("LV6", "g,c,c,d,d,d,d"), vides);
    AjouteRangee(s, Ligne("SST1", "g,d,d,d,d,d,d"), {libelleGroupe, "", "", "", "", "", ""});
  };
  d.detail = [&](const CellulesLigne& c) {
    const std::string libelle = SupprimeBlancs(LibelleRubrique(CopyFrom(c[1], 10, 12)), 2);
    Sommes ligne;
    ligne.parts = PartsTitulaire(c);
    ligne.valeur = MontantCellule(c[2]);
    groupe.Ajoute(ligne);
    std::vector<std::string> cellules = {okapi ? c[4] : DesignationDetail(libelle, c[4]), c[6],
                                         c[5]};
    std::vector<std::string> parts;
    for (double p : ligne.parts) parts.push_back(FormateMontantRapport(p));
    if (okapi) cellules.push_back(FormateMontantRapport(ligne.valeur));
    cellules.insert(cellules.end(), parts.begin(), parts.end());
    if (!okapi) cellules.push_back(FormateMontantRapport(ligne.valeur));
    AjouteRangee(s, Ligne("L1", "g,c,c,d,d,d,d"), cellules);
  };
  d.sousTotal = [&] {
    if (okapi) {
      const std::string couleur = v.couleurSousTotalOkapi ? v.couleurSousTotalOkapi
                                                          : ThemeCourant.Nom;
      AjouteRangee(s, "(L)(G100)(TGC#RTF_BLEU#9)(1BH)(" + couleur + ")/" +
                          v.largeursSousTotalOkapi + "/g,d,d,d,d,d,d,d",
                    {"Total " + libelleGroupe, FormateMontant(groupe.valeur), " ", "", "",
                              FormateMontantRapport(groupe.parts[0]),
                              FormateMontantRapport(groupe.parts[1]),
                              FormateMontantRapport(groupe.parts[2])});
    } else {
      AjouteRangee(s, Ligne("FSST1", "g,d,d,d,d,d,d"),
                    {" ", " ", "", FormateMontantRapport(groupe.parts[0]),
                              FormateMontantRapport(groupe.parts[1]),
                              FormateMontantRapport(groupe.parts[2]),
                              FormateMontantRapport(groupe.valeur)});
    }
    general.Ajoute(groupe);
  };
  d.total = [&] {
    for (const char* style : {"LV6", BandeTotalComposition(v), "FHG"})
      AjouteRangee(s, Ligne(style, "g,c,c,d,d,d,d"), vides);
    const std::string somme =
        FormateMontantRapport(general.parts[0] + general.parts[1] + general.parts[2]);
    // The grand total goes under the property's value, wherever the edition
    // puts that column, or in the date column where the layout puts it.
    std::vector<std::string> cellules = {"Total de l'actif  ", v.totalEnColonneDate ? somme : "",
                                         ""};
    if (okapi) cellules.push_back(v.totalEnColonneDate ? "" : somme);
    for (double p : general.parts) cellules.push_back(FormateMontantRapport(p));
    if (!okapi) cellules.push_back(v.totalEnColonneDate ? "" : somme);
    AjouteRangee(s, Ligne("FMG", "g,c,c,d,d,d,d"), cellules);
    AjouteRangee(s, Ligne("FBG", "g,c,c,d,d,d,d/"), {""});
    ImprimeElementTrace(s, "MONTANT", "175");
  };
  // Own-use real estate shares one number for private and professional use:
  // a change of kind starts a new group.
  d.rupture = [&](int numero, const CellulesLigne& suivante) {
    if (numero != 1 || CopyFrom(suivante[1], 10, 2) != "01") return false;
    const bool professionnel = CopyFrom(suivante[1], 10, 5) == "01003";
    if (professionnel) return libelleGroupe != "Immobilier d'usage professionnel";
    return libelleGroupe !=
           SupprimeBlancs(LibelleRubrique(CopyFrom(suivante[1], 10, 2)), 3) + " privé";
  };
  ImprimeTableGroupee(s, LignesTravail(r.CleInterfa, kLigneActifs), d);
  r.FermeChapitre();
}

bool PassifADire(const std::string& cleInterfa) { return !LignesTravail(cleInterfa, kLignePassifs).empty(); }

void CorpsCompositionPassif(LayoutReport& r, const VarianteComposition& v) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitre{"LE PATRIMOINE;Composition du passif;DIVUVA", "Passif", 3});

  const TDetailClient detail;
  const std::string w = "80,21,21,21,21";
  auto ligne = [&](const char* style, const char* alignements) {
    return std::string(style) + "/" + w + "/" + alignements;
  };
  const std::vector<std::string> vides(5, "");
  std::string libelleGroupe;
  Sommes groupe, general;

  DescriptionTableGroupee d;
  d.entete = [&] {
    AjouteRangee(s, ligne("THG2", "g,c,c,c,c"), {" "});
    AjouteRangee(s, ligne("TMG", "g,c,c,c,c"),
                 {"Désignation de la dette", "Date", "Capital", "Capital", "Capital"});
    AjouteRangee(s, "TMG", {" ", "d'échéance", "restant dû par", "restant dû par", "restant dû par"});
    AjouteRangee(s, "TMG", {" ", " ", detail.DonneDesignation(), detail.DonneDesignationConjoint(),
                            detail.ModeDetention});
    for (const char* style : {"TBG", "TBGC", "TBAN6"})
      if (style != std::string("TBGC") || BandeDessinee(v.bandesTalmoSeulement))
        AjouteRangee(s, style, std::vector<std::string>(7, " "));
  };
  d.enteteGroupe = [&](int numeroGroupe, const CellulesLigne& c) {
    // A number of 0 or less names no group: never the previous group's label.
    if (numeroGroupe >= 1 && numeroGroupe <= 5)
      libelleGroupe = kEmprunts[numeroGroupe - 1];
    else if (numeroGroupe > 5)
      libelleGroupe = LibelleRubrique(CopyFrom(c[1], 10, 2));
    else
      libelleGroupe.clear();
    groupe = {};
    AjouteRangee(s, ligne("LV6", "g,d,d,d,d"), vides);
    AjouteRangee(s, ligne("SST1", "g,d,d,d,d"), {libelleGroupe, "", "", "", ""});
  };
  d.detail = [&](const CellulesLigne& c) {
    const std::string libelle = SupprimeBlancs(LibelleRubrique(CopyFrom(c[1], 10, 5)), 2);
    Sommes l;
    l.parts = PartsTitulaire(c);
    groupe.Ajoute(l);
    AjouteRangee(s, ligne("L1", "g,d,d,d,d"),
                 {JointLibelle(libelle, c[4]), c[5], FormateMontantRapport(l.parts[0]),
                  FormateMontantRapport(l.parts[1]), FormateMontantRapport(l.parts[2])});
  };
  d.sousTotal = [&] {
    AjouteRangee(s, ligne("FSST1", "g,d,d,d,d"),
                 {"", "", FormateMontantRapport(groupe.parts[0]), FormateMontantRapport(groupe.parts[1]),
                  FormateMontantRapport(groupe.parts[2])});
    general.Ajoute(groupe);
  };
  d.total = [&] {
    for (const char* style : {"LV6", BandeTotalComposition(v), "FHG"})
      AjouteRangee(s, ligne(style, "g,d,d,d,d"), vides);
    const double somme = general.parts[0] + general.parts[1] + general.parts[2];
    AjouteRangee(s, ligne("FMG", "g,d,d,d,d"),
                 {"Total du passif", v.totalEnColonneDate ? FormateMontantRapport(somme) : "",
                  FormateMontantRapport(general.parts[0]), FormateMontantRapport(general.parts[1]),
                  FormateMontantRapport(general.parts[2])});
    AjouteRangee(s, ligne("FBG", "g,d,d,d,d"), {""});
    ImprimeElementTrace(s, "MONTANT", "160");
  };
  ImprimeTableGroupee(s, LignesTravail(r.CleInterfa, kLignePassifs), d);
  r.FermeChapitre();
}

void CorpsHorsBilan(LayoutReport& r, const VarianteComposition& v) {
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitre{"LE PATRIMOINE;Eléments hors bilan;DIVUVA",
                                     "Eléments hors bilan", 4});
  const std::string w = "100,20,20";
  auto ligne = [&](const char* style) { return std::string(style) + "/" + w + "/g,d,d"; };
  const std::vector<std::string> vides(3, "");
  double groupe = 0, general = 0;

  DescriptionTableGroupee d;
  d.entete = [&] {
    AjouteRangee(s, "THG2/" + w + "/g,c,c", {" "});
    AjouteRangee(s, "TMG/" + w + "/g,c,c", {"Désignation", "Montant", "Bénéficiaire"});
    AjouteRangee(s, "TMG", {" ", " ", "/ garant"});
    for (const char* style : {"TBG", "TBAN6"}) AjouteRangee(s, style, {" ", " ", " "});
  };
  d.enteteGroupe = [&](int, const CellulesLigne& c) {
    groupe = 0;
    AjouteRangee(s, ligne("LV6"), vides);
    AjouteRangee(s, ligne("SST1"), {LibelleRubrique(CopyFrom(c[1], 10, 2)), "", ""});
  };
  d.detail = [&](const CellulesLigne& c) {
    const std::string libelle = SupprimeBlancs(LibelleRubrique(CopyFrom(c[1], 10, 5)), 2);
    const double montant = MontantCellule(c[2]);
    groupe += montant;
    AjouteRangee(s, ligne("L1"),
                 {JointLibelle(libelle, c[4]), FormateMontantRapport(montant), BeneficiaireHorsBilan(c[1])});
  };
  d.sousTotal = [&] {
    AjouteRangee(s, ligne("FSST1"), {"", FormateMontantRapport(groupe), ""});
    general += groupe;
  };
  d.total = [&] {
    AjouteRangee(s, ligne("LV6"), vides);
    AjouteRangee(s, ligne("EFH"), {""});
    if (BandeDessinee(v.bandesTalmoSeulement)) AjouteRangee(s, ligne("EFHC"), vides);
    AjouteRangee(s, ligne("FHG"), vides);
    AjouteRangee(s, ligne("FMG"), {"Total", FormateMontantRapport(general), ""});
    AjouteRangee(s, ligne("FBG"), {""});
    ImprimeElementTrace(s, "MONTANT", "140");
  };
  ImprimeTableGroupee(s, LignesTravail(r.CleInterfa, kLigneHorsBilan), d);

  r.SautAvecTitreSiBesoin(s, 180);
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  s.EcritTexte(v.paragrapheHorsBilan, 0, "", 0);
  s.AppliqueStyle("S::");
  r.NouvelleLigne();
  r.FermeChapitre();
}

}  // namespace velmora
