#include "simulations/wealth_review/mintlex_chapters.h"

#include <cmath>

#include "calc/donations/donations.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/retrpers.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/succession/donation_rebuild.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace {

// CLIENT items.
constexpr int kNom = 4;
constexpr int kPrenom = 6;
constexpr int kSituation = 13;
constexpr int kCivilite = 14;
constexpr int kNaissance = 15;
constexpr int kMariage = 16;
constexpr int kRegime = 23;
constexpr int kDonationDernierVivant = 39;
constexpr int kAttributionIntegrale = 41;
constexpr int kPartageInegal = 42;
constexpr int kProfession = 60;

std::string Cellule(const std::string& texte) {
  return TexteCellulePointVirgule(SupprimeBlancs(texte, 3));
}

void OuvreTravailMintlex(const std::string& cle, const char* code, const std::string& drapeaux,
                         const std::string& personne) {
  OuvreTravail(cle, code, 1, drapeaux);
  EcritNumeroClient(cle, personne);
  EcritDateEtude(cle);
}

void EcritIdentite(const std::string& cle, int numero) {
  EcritLigneInterfa(cle, "IWINFOGENE", numero, 0,
                    Cellule(TexteItemHF("CLIENT", kPrenom)) + ";" +
                        Cellule(TexteItemHF("CLIENT", kNom)) + ";" +
                        TexteItemHF("CLIENT", kNaissance) + ";" + TexteItemHF("CLIENT", kCivilite) +
                        ";" + Cellule(TexteItemHF("CLIENT", kProfession)));
}

// The donations made by the person, numbered by heir and within the heir.
void EcritDonations(const std::string& cle, const std::string& personne, const char* code) {
  ReconstruitDonations(personne);
  std::string heritierPrecedent;
  int heritier = 0, donation = 0;
  HLitRecherche("DONATION", "CODDON", personne);
  while (!HEnDehors() &&
         TexteItemHF("DONATION", items::donation::Heritier).rfind(personne, 0) == 0) {
    const std::string cleHeritier = TexteItemHF("DONATION", items::donation::Heritier);
    std::string prenom, nom;
    if (cleHeritier != heritierPrecedent) {
      heritierPrecedent = cleHeritier;
      ++heritier;
      donation = 0;
    }
    if (LitEnregistrementExact("SUCCRESE", "CODSUCC", cleHeritier)) {
      prenom = Cellule(TexteItemHF("SUCCRESE", items::succrese::Prenom));
      nom = Cellule(TexteItemHF("SUCCRESE", items::succrese::Nom));
    }
    ++donation;
    std::string texte =
        prenom + ";" + nom + ";" + TexteItemHF("DONATION", items::donation::Categorie);
    for (int item : {8, 9})
      for (int k = 0; k < 3; ++k) texte += ";" + CelluleMontant(ReelItemHF("DONATION", item, k));
    texte += ";" + TexteItemHF("DONATION", items::donation::Date);
    EcritLigneInterfa(cle, code, heritier, donation, texte);
    HLitSuivant("DONATION", "CODDON");
  }
}

struct DefinitionPoste {
  const char* groupe;
  int niveau;
  const char* code;
  const char* libelle;
};

constexpr int kPostesBilan = 36;

const DefinitionPoste kActifs[] = {
    {"1", 0, "PROF", "Biens professionnels"},
    {"1", 1, "PROFCLIENTELE", "Clientèle"},
    {"1", 1, "PROFFONDCOM", "Fonds de commerce"},
    {"1", 1, "PROFTITRE", "Titres de sociétés"},
    {"1", 2, "PROFTITRESOCCAP", "de capitaux"},
    {"1", 2, "PROFTITRESOCPERS", "de personnes"},
    {"1", 1, "PROFIMMO", "Immobiliers professionnels (non inscrits à l'actif d'un bilan)"},
    {"1", 2, "PROFIMMOTERRAIN", "Terrains"},
    {"1", 2, "PROFIMMOIMM", "Immeubles"},
    {"1", 2, "PROFIMMOSOCPERS", "Parts de société de personnes"},
    {"1", 2, "PROFIMMOSOCIS", "Parts de société soumises à l'IS"},
    {"2", 0, "RAPP", "Biens de rapport"},
    {"2", 1, "RAPPIMMO", "Immobiliers"},
    {"2", 2, "RAPPIMMODIRECT", "détenus en direct"},
    {"2", 2, "RAPPIMMOSOCPERS", "parts de sociétés de personnes"},
    {"2", 2, "RAPPIMMOSOCIS", "parts de sociétés soumises à l'IS"},
    {"2", 1, "RAPPBOURSE", "Bourse"},
    {"2", 2, "RAPPBOURSEDIRECT", "en direct"},
    {"2", 2, "RAPPBOURSESOCPERS", "parts de sociétés de personnes"},
    {"2", 1, "RAPPDIVERS", "Divers"},
    {"3", 0, "CAPI", "Biens de capitalisation"},
    {"3", 1, "CAPIASSUCAPI", "Assurances de capitalisation"},
    {"3", 1, "CAPICONTCAPI", "Contrats de capitalisation"},
    {"3", 1, "CAPIPEP", "PEP"},
    {"3", 1, "CAPIPEA", "PEA"},
    {"3", 1, "CAPIPEL", "PEL / CEL"},
    {"4", 0, "LIQUI", "Liquidités"},
    {"4", 1, "LIQUICPTCOUR", "Comptes courants"},
    {"4", 2, "LIQUICPTSOCIR", "sociétés soumises à l'IR"},
    {"4", 2, "LIQUICPTSOCIS", "sociétés soumises à l'IS"},
    {"4", 1, "LIQUICPTBANC", "Comptes bancaires courants"},
    {"4", 1, "LIQUICPTEPAR", "Comptes épargne"},
    {"5", 0, "USAGE", "Biens d'usage"},
    {"5", 1, "USAGERESPRIN", "Résidence principale"},
    {"5", 1, "USAGEAUTIMMO", "Autre immobilier"},
    {"5", 1, "USAGEDIVERS", "Divers"},
};

const DefinitionPoste kPassifs[] = {
    {"1", 0, "PROF", "Passif professionnel non inscrit au passif d'un bilan"},
    {"2", 0, "RAPP", "Passif relatif aux biens de rapport"},
    {"2", 1, "RAPPIMMODIRECT", "Passif sur immobilier détenu en direct"},
    {"2", 2, "RAPPDIVERS", "Passif divers"},
    {"3", 0, "COUR", "Passif courant"},
    {"3", 1, "COURCPTCOUR", "Comptes courants débiteurs dans les sociétés"},
    {"3", 1, "COURBANCCOUR", "Comptes bancaires courants"},
    {"3", 1, "COURREVOLV", "Crédits revolving"},
    {"4", 0, "USAGE", "Passif sur biens d'usage"},
    {"5", 0, "IMPOT", "Impôts dus"},
    {"5", 1, "IMPOTIR", "IR"},
    {"5", 1, "IMPOTISF", "ISF"},
};

template <size_t N>
ArbreBilan Arbre(const DefinitionPoste (&postes)[N]) {
  ArbreBilan a(kPostesBilan);
  for (size_t i = 0; i < N; ++i)
    a[i] = {postes[i].groupe, postes[i].code, postes[i].niveau, postes[i].libelle, 0, 0};
  return a;
}

bool Entre(int x, int a, int b) { return x >= a && x <= b; }

// The holding's legal form from its real-estate code.
std::string FormeJuridique(const std::string& code) {
  static const char* const formes[] = {"EURL", "SARL", "SA", "SNC", "SC", "EI", "SCI"};
  if (code == "01999") return "AUTRE";
  const int n = ConvertitEnEntier(code);
  if (CopyFrom(code, 1, 4) == "0100" && n >= 1001 && n <= 1007) return formes[n - 1001];
  return {};
}

// Every row of the household's file, valued after its transmissions; f gets
// the value (the record is in the file's buffer).
template <typename F>
void ParcourtValeurs(const std::string& fichier, const std::string& personne, F f) {
  for (const Enregistrement& e : EnregistrementsMenage(fichier, personne)) {
    ChargeTampon(fichier, e);
    if (fichier != "RETRPERS" && TexteItemHF(fichier, items::poste::Origine) == "V") continue;
    if (fichier == "EMPRUNTS" && TexteItemHF(fichier, items::emprunts::EmpruntSociete) == "O")
      continue;
    const std::string cle = CopyFrom(TexteCleHF(fichier, "CODCLEF"), 1, 17);
    RecalculeTransmissionsActif(fichier, cle);
    ChargeTampon(fichier, e);
    const double valeur = fichier == "RETRPERS"
                              ? ReelItemHF(fichier, items::retrpers::ValeurRachat)
                              : CalculeValeurBienApresTransmissions(
                                    cle, "3", ReelItemHF(fichier, items::poste::Montant));
    ChargeTampon(fichier, e);
    f(valeur);
  }
}

void TotaliseActifsFichier(ArbreBilan& arbre, const std::string& fichier,
                           const std::string& personne) {
  ParcourtValeurs(fichier, personne, [&](double valeur) {
    const bool participation = fichier == "PARTICIP";
    const bool is = participation && TexteItemHF(fichier, items::particip::SoumiseIS) == "O";
    const std::string forme =
        participation ? FormeJuridique(TexteItemHF(fichier, items::particip::FormeJuridique)) : "";
    AjouteMontantPoste(
        arbre,
        CategorieActif(ConvertitEnEntier(TexteItemHF(fichier, items::poste::Rubrique)), forme, is),
        valeur);
  });
}

// The class of the asset a loan finances: usage, rental or professional.
std::string ClasseEmprunt() {
  const std::string fichier =
      SupprimeBlancs(TexteItemHF("EMPRUNTS", items::emprunts::FichierLie), 3);
  const int rubrique =
      ConvertitEnEntier(CopyFrom(TexteItemHF("EMPRUNTS", items::emprunts::CleLiee), 10, 5));
  if (fichier == "IMMOBUSA") return "USAGE";
  if (fichier == "IMMORAPP") return "RAPPIMMODIRECT";
  if (fichier == "FONCIER") {
    if (rubrique == 3001 || rubrique == 3999) return "USAGE";
    if (Entre(rubrique, 3002, 3006)) return "PROF";
  }
  return {};
}

void TotalisePassifsFichier(ArbreBilan& arbre, const std::string& fichier,
                            const std::string& personne) {
  ParcourtValeurs(fichier, personne, [&](double valeur) {
    const std::string rubrique = TexteItemHF(fichier, items::poste::Rubrique);
    std::string classe;
    if (fichier == "EMPRUNTS") {
      classe = ClasseEmprunt();
      if (CopyFrom(rubrique, 3, 3) == "999") {
        valeur = ReelItemHF(fichier, items::emprunts::Montant3);
      } else {
        AlloueTableauAmortissement();
        double annuite = 0, capital = 0, interets = 0, assurance = 0;
        CalculeTableauAmortissement("", annuite, capital, interets, assurance);
        LibereTableauAmortissement();
        valeur = capital;
      }
    }
    const int r = ConvertitEnEntier(rubrique);
    std::string categorie = "RAPPDIVERS";
    if (r == 50001) {
      categorie = "USAGE";
    } else if (r == 51001) {
      categorie = "IMPOTIR";
      // The levies on capital income are owed with the income tax, on the
      // same notice: the record's amount is the net tax alone.
      valeur += PrelevementsSociauxImpot();
    } else if (r == 51005) {
      categorie = "IMPOTISF";
    } else if (r == 54001 || r == 54002) {
      categorie = classe;
    }
    if (!categorie.empty()) AjouteMontantPoste(arbre, categorie, valeur);
  });
}

void EcritArbre(ArbreBilan& arbre, const std::string& cle, const char* code) {
  double somme = 0;
  for (const PosteBilan& p : arbre)
    if (!p.libelle.empty()) somme += p.total;
  int indice = 0;
  for (PosteBilan& p : arbre) {
    ++indice;
    if (p.libelle.empty()) continue;
    p.part = std::nearbyint(somme) != 0 ? static_cast<float>(p.total / somme) : 0.0f;
    EcritLigneInterfa(cle, code, indice, p.niveau,
                      p.libelle + ";" + p.groupe + ";" + FormateEntier(p.niveau, 1) + ";" +
                          CelluleMontant(p.total) + ";" +
                          CelluleMontantDecimales(static_cast<double>(p.part) * 100, 2));
  }
}

}  // namespace

std::string ClauseRegime(const std::string& regime, const std::string& donationDernierVivant,
                         const std::string& attributionIntegrale, const std::string& partage) {
  if ((regime == "30001" || regime == "30003" || regime == "30005") && donationDernierVivant == "O")
    return "avec donation au dernier vivant";
  if (regime == "30002" && attributionIntegrale == "O")
    return "avec clause d'attribution intégrale";
  if (regime == "30004") {
    if (partage == "34001") return "Sans clause de partage inégal";
    if (partage == "34002") return "avec clause de partage inégal partiel";
    if (partage == "34003") return "avec clause de partage inégal intégral";
  }
  return {};
}

ArbreBilan ArbreActifs() { return Arbre(kActifs); }
ArbreBilan ArbrePassifs() { return Arbre(kPassifs); }

void AjouteMontantPoste(ArbreBilan& arbre, const std::string& code, double montant) {
  const std::string cherche = MetEnMajuscules(SupprimeEspaces(code));
  for (PosteBilan& p : arbre)
    if (!p.code.empty() && MetEnMajuscules(SupprimeEspaces(p.code)) == cherche) {
      p.total += static_cast<float>(montant);
      return;
    }
}

std::string CategorieActif(int r, const std::string& forme, bool impotSocietes) {
  if (r == 1001) return "USAGERESPRIN";
  if (Entre(r, 1002, 1999)) return "USAGEAUTIMMO";
  if (Entre(r, 2001, 2004) || r == 2013 || r == 2014 || r == 2016) return "RAPPIMMODIRECT";
  if (Entre(r, 2005, 2012) || r == 2015) return "RAPPIMMOSOCPERS";
  if (Entre(r, 2019, 2999) || r == 4999) return "RAPPDIVERS";
  if (r == 3002 || r == 3003) return "PROFIMMOTERRAIN";
  if (Entre(r, 3004, 3006)) return "PROFTITRESOCCAP";
  if (Entre(r, 4001, 4004)) return "RAPPBOURSEDIRECT";
  if (r == 4005 || r == 4006) return "RAPPBOURSESOCPERS";
  if (r == 4007 || r == 5015) return "CAPIPEA";
  if (r == 5001) return "LIQUICPTBANC";
  if (Entre(r, 5002, 5007) || Entre(r, 5012, 5014) || Entre(r, 5016, 5999)) return "LIQUICPTEPAR";
  if (r == 5008 || r == 5009) return "CAPIPEL";
  if (r == 5010 || Entre(r, 7001, 7999) || Entre(r, 22000, 22999)) return "CAPICONTCAPI";
  if (r == 5011) return "CAPIPEP";
  if (r == 60002)
    return forme == "SARL" || forme == "SA" || forme == "EURL" || forme == "SCI" || forme == "AUTRE"
               ? "PROFTITRESOCCAP"
               : "PROFTITRESOCPERS";
  if (r == 60003 || r == 60004) return impotSocietes ? "LIQUICPTSOCIS" : "LIQUICPTSOCIR";
  if (r == 60101) return "PROFCLIENTELE";
  if (r == 60102) return "PROFFONDCOM";
  return "USAGEDIVERS";
}

void EcritBilanActif(const std::string& personne, const std::string& cle) {
  ArbreBilan arbre = ArbreActifs();
  for (const char* fichier : {"IMMOBUSA", "IMMORAPP", "FONCIER", "VALMOBIL", "LIQUIDIT", "AUTREVAL",
                              "PRIMEUNI", "RETRPERS", "PARTICIP"})
    TotaliseActifsFichier(arbre, fichier, personne);
  EcritArbre(arbre, cle, "IWBILACT");
}

void EcritBilanPassif(const std::string& personne, const std::string& cle) {
  ArbreBilan arbre = ArbrePassifs();
  for (const char* fichier : {"EMPRUNTS", "DETTES", "IMPOTS"})
    TotalisePassifsFichier(arbre, fichier, personne);
  EcritArbre(arbre, cle, "IWBILPAS");
}

void PrepareImpGeneralite(const std::string& dossier, const std::string& drapeaux) {
  const std::string client = CodePersonneMenage(dossier, '1');
  HLitRecherche("CLIENT", "CODCLI", client);
  const std::string situation = HEnDehors() ? "" : MetEnMajuscules(TexteItemHF("CLIENT", kSituation));
  const std::string partenaire =
      situation == "M" || situation == "N" || situation == "P" ? CodePersonneMenage(dossier, '2') : "";
  const std::string cle = CleTravail("", "");
  TransactionHF lot;
  OuvreTravailMintlex(cle, "IMPGENERALITE", CopyFrom(drapeaux, 1, 10), client);

  const bool clientLu = LitEnregistrementExact("CLIENT", "CODCLI", client);
  if (clientLu) EcritIdentite(cle, 1);
  if (MenageEnCouple() && !partenaire.empty() &&
      LitEnregistrementExact("CLIENT", "CODCLI", partenaire))
    EcritIdentite(cle, 2);
  if (!LitEnregistrementExact("CLIENT", "CODCLI", client)) ClearBuffer("CLIENT");
  EcritLigneInterfa(cle, "IWSITFAM", 0, 0,
                    TexteItemHF("CLIENT", kSituation) + ";" + TexteItemHF("CLIENT", kMariage) + ";" +
                        TexteItemHF("CLIENT", kRegime) + ";" +
                        ClauseRegime(TexteItemHF("CLIENT", kRegime),
                                     TexteItemHF("CLIENT", kDonationDernierVivant),
                                     TexteItemHF("CLIENT", kAttributionIntegrale),
                                     TexteItemHF("CLIENT", kPartageInegal)) +
                        ";");

  const std::string code8 = CopyFrom(dossier, 1, 8);
  HLitRecherche("ENFANT", "CODENF", code8);
  while (!HEnDehors() && TexteCleHF("ENFANT", "CODENF").rfind(code8, 0) == 0) {
    EcritLigneInterfa(cle, "IWENFANT", 1,
                      ConvertitEnEntier(CopyFrom(TexteCleHF("ENFANT", "CODENF"), 9, 1)),
                      Cellule(TexteItemHF("ENFANT", items::enfant::Prenom)) + ";" +
                          Cellule(TexteItemHF("ENFANT", items::enfant::Nom)) + ";" +
                          TexteItemHF("ENFANT", items::enfant::DateNaissance) + ";" +
                          TexteItemHF("ENFANT", items::enfant::Civilite));
    HLitSuivant("ENFANT", "CODENF");
  }

  EcritDonations(cle, client, "IWDONCLIREAL");
  if (MenageEnCouple()) EcritDonations(cle, CodePersonneMenage(dossier, '2'), "IWDONCONREAL");
  ValideTravail(lot, "IMPGENERALITE");
}

void PrepareImpBilan(const std::string& dossier, const std::string& drapeaux) {
  const std::string personne = CodePersonneMenage(dossier, '1');
  const std::string cle = CleTravail("", "");
  TransactionHF lot;
  OuvreTravailMintlex(cle, "IMPBILAN", CopyFrom(drapeaux, 1, 10), personne);
  EcritBilanActif(personne, cle);
  EcritBilanPassif(personne, cle);
  ValideTravail(lot, "IMPBILAN");
}

}  // namespace velmora
