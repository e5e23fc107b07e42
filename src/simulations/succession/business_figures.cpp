#include "simulations/succession/business_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "exchange/tax/client_tax.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/estate_table.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace don = items::donation;
namespace emp = items::emprunts;
namespace imr = items::immorapp;
namespace pa = items::particip;
namespace po = items::poste;

REntreprisePersonne TableEntreprisePersonne[3];

namespace {

LecteurBiensEntreprise& Lecteur() {
  static LecteurBiensEntreprise lecteur;
  return lecteur;
}
CalculImpotMenage& CalculImpotInstalle() {
  static CalculImpotMenage calcul;
  return calcul;
}
CotisationsIndependant& CotisationsInstallees() {
  static CotisationsIndependant calcul;
  return calcul;
}

// Messages said at most once per run.
bool dejaUsufruitConjoint = false;
bool deja238 = false;
bool deja151 = false;

const char kSautLigne[] = "\n\r";

void Informe(const std::string& texte) {
  std::string commande = "INFO," + texte;
  if (commande.size() > 255) commande.resize(255);
  EnvoieCommandeWD(commande);
}

int Personne(const std::string& code) { return CharAt(code, 9) == '2' ? 2 : 1; }

// Kind 2, 4 or 6 of a participation (its last three digits) as 0, 1, 2.
int IndiceNature(const std::string& nature) {
  const int n = std::atoi(CopyFrom(nature, 3, 3).c_str());
  return n == 2 ? 0 : n == 4 ? 1 : n == 6 ? 2 : -1;
}

// The household's stored tax figures, the income added to its taxable income,
// on the scale of the work year's incomes (the next year's campaign): the
// year of death, whose contributions and levies are reckoned beside it.
double ImpotMenageCalcule(const std::string& menage, double revenu) {
  const SavedBuffer gardeClient("CLIENT", "CODCLI");
  const SavedBuffer gardeParts("CLIPART", "CODCLI");
  const SavedBuffer gardeImpots("IMPOTS", "CODCLEF");
  RCalculImpot r;
  LitDonneesImpotClient(menage, r);
  // The taxable income is reckoned in whole euros (CGI art. 1649 undecies).
  r.RevenuImposable = std::round(r.RevenuImposable + revenu);
  const int campagne = std::atoi(CopyFrom(DonneDateDuJour(0), 1, 4).c_str()) + 1;
  return CalculeImpotRevenuClient(menage, std::to_string(campagne), r);
}

double ImpotMenage(const std::string& menage, double revenu) {
  return CalculImpotInstalle() ? CalculImpotInstalle()(menage, revenu) : ImpotMenageCalcule(menage, revenu);
}

CotisationsAnnee CotisationsIndependantSur(const std::string& personne, double benefice) {
  // Without the program's computation installed (a test of the engine
  // alone), no contributions.
  return CotisationsInstallees() ? CotisationsInstallees()(personne, benefice) : CotisationsAnnee{};
}

}  // namespace

double TauxPrelevementsSociauxCourants() {
  return DonneTauxPrelevementsSociauxCapital("", NatureRevenuCapital::AssuranceVie);
}

double TauxPrelevementsPlusValuesProCourants() {
  return DonneTauxPrelevementsSociauxCapital("", NatureRevenuCapital::PlusValuesProfessionnelles);
}

void FixeLecteurBiensEntreprise(LecteurBiensEntreprise lecteur) { Lecteur() = std::move(lecteur); }

std::vector<BienImmobilierEntreprise> LitBiensImmobiliersEntreprise(const std::string& cleListe) {
  if (EstVide(cleListe) || !Lecteur()) return {};
  std::vector<BienImmobilierEntreprise> biens = Lecteur()(cleListe);
  if (biens.size() > 25) biens.resize(25);
  return biens;
}

void FixeCalculImpotMenage(CalculImpotMenage calcul) { CalculImpotInstalle() = std::move(calcul); }
void FixeCotisationsIndependant(CotisationsIndependant calcul) { CotisationsInstallees() = std::move(calcul); }

void DebuteExecutionSuccession() {
  dejaUsufruitConjoint = deja238 = deja151 = false;
}

double FractionTaxable151Septies(double ventes, double services) {
  const double recettes = ventes + services;
  if (recettes <= 250000 && services <= 90000) return 0;
  const double fVentes = recettes > 250000 ? std::min(1.0, (recettes - 250000) / 100000) : 1;
  const double fServices = services > 90000 ? std::min(1.0, (services - 90000) / 36000) : 1;
  const bool v = std::round(fVentes * 100) < 100;
  const bool s = std::round(fServices * 100) < 100;
  if (v && s) return std::max(fVentes, fServices);
  if (v) return fVentes;
  if (s) return fServices;
  return 1;
}

double FractionTaxable238Quindecies(double valeur) {
  if (valeur < 500000) return 0;
  if (valeur > 1000000) return 1;
  return (valeur - 500000) / 500000;
}

double AbattementDetentionImmobilier(int annees) {
  return std::clamp(0.1 * (annees - 5), 0.0, 1.0);
}

void AjouteAuPacte(const std::string& cle, double valeur) {
  TotalPactesEntreprise += valeur;
  for (int i = 1; i <= ListePactesEntreprise.Nb(); ++i)
    if (ListePactesEntreprise[i].Cle == cle) {
      ListePactesEntreprise[i].Valeur += static_cast<float>(valeur);
      return;
    }
  ListePactesEntreprise.Ajoute({cle, static_cast<float>(valeur)});
}

double CapitalEmpruntNonAssure(char personne) {
  const std::string cle = TexteCleHF("EMPRUNTS", "CODCLEF");
  double capital = 0;
  if (CopyFrom(cle, 12, 3) == "999") {
    capital = ReelItemHF("EMPRUNTS", emp::Montant3);
  } else {
    capital = CapitalRestantEmpruntTampon(DonneDateDuJour(0));
  }
  const char autre = personne == '1' ? '2' : '1';
  const auto taux = [](char p) { return ReelItemHF("EMPRUNTS", emp::TauxAssures, p == '1' ? 0 : 1) / 100.0; };
  double v = std::clamp(1 - taux(personne), 0.0, 1.0) * capital;
  if (AttributionIntegrale || CalculSecondDeces) v -= taux(autre) * capital;
  if (CharAt(cle, 9) == '3') v /= 2;
  return v;
}

void CumuleParticipationsEntreprise(const std::string& code) {
  const int p = Personne(code);
  REntreprisePersonne& e = TableEntreprisePersonne[p];
  for (auto& r : e.Revenus) r[0] = r[1] = 0;
  for (double& s : e.SurcroitImpot) s = 0;
  e.RevenuPacteNonExonere = e.SurcroitImpotPacteNonExonere = e.PartPacteNonExoneree = 0;

  const std::string menage = CopyFrom(code, 1, 8);
  const char chiffre = CharAt(code, 9);
  double revenuEntreprise = 0;

  // Loans attached to a participation or to a furnished rental.
  struct Pret {
    std::string cle;
    std::string fichier;
    std::string bien;
    double valeur;
  };
  std::vector<Pret> prets;
  std::vector<Pret> pretsConjoint;
  const char conjoint = chiffre == '1' ? '2' : '1';
  const bool avecConjoint = CalculSecondDeces || AttributionIntegrale;
  HLitRecherche("EMPRUNTS", "CODCLEF", menage);
  while (!HEnDehors() && TexteCleHF("EMPRUNTS", "CODCLEF").substr(0, 8) == menage) {
    const std::string cle = TexteCleHF("EMPRUNTS", "CODCLEF");
    const char titulaire = CharAt(cle, 9);
    if (TexteItemHF("EMPRUNTS", po::Origine) != "V" && (titulaire == chiffre || titulaire == '3')) {
      const std::string fichier = SupprimeBlancs(TexteItemHF("EMPRUNTS", emp::FichierLie), 2);
      if (EstO(TexteItemHF("EMPRUNTS", emp::EmpruntSociete)) && fichier == "PARTICIP") {
        const double v = CapitalEmpruntNonAssure(chiffre);
        if (v > 0) prets.push_back({cle, fichier, TexteItemHF("EMPRUNTS", emp::CleLiee), v});
      } else if (fichier == "IMMORAPP") {
        const double v = CapitalEmpruntNonAssure(chiffre);
        if (v > 0) prets.push_back({cle, fichier, TexteItemHF("EMPRUNTS", emp::CleLiee), v});
      }
    } else if (avecConjoint && titulaire == conjoint && TexteItemHF("EMPRUNTS", po::Origine) != "V" &&
               EstO(TexteItemHF("EMPRUNTS", emp::EmpruntSociete)) &&
               SupprimeBlancs(TexteItemHF("EMPRUNTS", emp::FichierLie), 2) == "PARTICIP") {
      const double v = CapitalEmpruntNonAssure(conjoint);
      if (v > 0) pretsConjoint.push_back({cle, "PARTICIP", TexteItemHF("EMPRUNTS", emp::CleLiee), v});
    }
    HLitSuivant("EMPRUNTS", "CODCLEF");
  }

  // The household's rented properties are read in one walk, and the file is
  // put back once, rather than two searches per furnished-letting loan.
  std::optional<SavedBuffer> gardeLocations;
  std::map<std::string, bool> meubles;
  for (const Pret& pret : prets) {
    if (pret.fichier != "IMMORAPP") continue;
    gardeLocations.emplace("IMMORAPP", "CODCLEF");
    HLitRecherche("IMMORAPP", "CODCLEF", menage);
    while (!HEnDehors() && TexteCleHF("IMMORAPP", "CODCLEF").substr(0, 8) == menage) {
      // The first of a key is the one an exact read finds.
      meubles.emplace(SupprimeBlancs(TexteCleHF("IMMORAPP", "CODCLEF"), 2),
                      TexteItemHF("IMMORAPP", imr::Rubrique) == "02101" &&
                          TexteItemHF("IMMORAPP", imr::Meuble) == "1");
      HLitSuivant("IMMORAPP", "CODCLEF");
    }
    break;
  }
  const auto estMeuble = [&](const std::string& bien) {
    const std::string voulu = SupprimeBlancs(bien, 2);
    if (voulu.size() >= menage.size() && voulu.compare(0, menage.size(), menage) == 0) {
      const auto it = meubles.find(voulu);
      return it != meubles.end() && it->second;
    }
    return LitEnregistrementExact("IMMORAPP", "CODCLEF", voulu) &&
           TexteItemHF("IMMORAPP", imr::Rubrique) == "02101" &&
           TexteItemHF("IMMORAPP", imr::Meuble) == "1";
  };

  for (const Pret& pret : prets) {
    if (pret.fichier == "IMMORAPP") {
      const char titulaire = CharAt(pret.bien, 9);
      if ((titulaire == chiffre || titulaire == '3') && estMeuble(pret.bien)) revenuEntreprise += pret.valeur;
      continue;
    }
    const std::string cleLigne = code + CopyFrom(pret.bien, 10, 8);
    if (!LitEnregistrementExact("PARTICIP", "CODCLEF", cleLigne)) continue;
    const std::string societe = TexteItemHF("PARTICIP", pa::Societe);
    const std::string rubrique = TexteItemHF("PARTICIP", pa::Rubrique);
    const bool donnePacte = EstO(TexteItemHF("PARTICIP", pa::SoumiseIS));
    const bool sousPacte = EstO(TexteItemHF("PARTICIP", pa::ConventionAssocies));
    const double valeur = ReelItemHF("PARTICIP", po::Montant);
    const double valeurSociete = ReelItemHF("PARTICIP", pa::ValeurSociete);
    const int nature = IndiceNature(TexteItemHF("PARTICIP", pa::TypeRevenu));
    double s = 0, pacte = 0;
    {
      const SavedBuffer garde("PARTICIP", "CODCLEF");
      HLitRecherche("PARTICIP", "CODSOCCLI", societe + menage);
      while (!HEnDehors() && TexteCleHF("PARTICIP", "CODSOCCLI").substr(0, 16) == societe + menage) {
        if (TexteItemHF("PARTICIP", pa::Rubrique) == "60002") {
          const double moitie = CharAt(TexteCleHF("PARTICIP", "CODCLEF"), 9) == '3' ? 0.5 : 1;
          s += ReelItemHF("PARTICIP", pa::Coefficient) * moitie;
          pacte += ReelItemHF("PARTICIP", pa::FractionPacte) * moitie;
        }
        HLitSuivant("PARTICIP", "CODSOCCLI");
      }
    }
    if (!donnePacte) {
      if (rubrique != "01006") {
        const int ligne = TexteItemHF("PARTICIP", pa::FormeJuridique) == "01007" ? 2 : 8;
        ActifSuccessoral[ligne].Actif += static_cast<float>(pret.valeur * s);
        if (sousPacte) AjouteAuPacte(cleLigne, pret.valeur * pacte);
      }
    } else if (valeurSociete != 0) {
      // A company valued 0 gives nothing to share.
      const double pacteExonere = 0.75 * pret.valeur * (valeur / valeurSociete);
      ActifSuccessoral[8].Actif += static_cast<float>(pacteExonere);
      AjouteAuPacte(cleLigne, pacteExonere);
      e.PartPacteNonExoneree += 0.25 * pret.valeur;
    }
    if (nature >= 0) revenuEntreprise += pret.valeur, e.Revenus[nature][0] += pret.valeur;
  }

  // The spouse's loans on the person's shares given by pact: their exempt
  // three quarters follow the shares.
  for (const Pret& pret : pretsConjoint) {
    const SavedBuffer garde("PARTICIP", "CODCLEF");
    if (!LitEnregistrementExact("PARTICIP", "CODCLEF", code + CopyFrom(pret.bien, 10, 8)) ||
        !EstO(TexteItemHF("PARTICIP", pa::SoumiseIS)))
      continue;
    const double valeurSociete = ReelItemHF("PARTICIP", pa::ValeurSociete);
    if (valeurSociete == 0) continue;
    ActifSuccessoral[8].Actif +=
        static_cast<float>(0.75 * pret.valeur * (ReelItemHF("PARTICIP", po::Montant) / valeurSociete));
  }

  // Income of the year of the person's rows.
  HLitRecherche("PARTICIP", "CODCLEF", code);
  while (!HEnDehors() && TexteCleHF("PARTICIP", "CODCLEF").substr(0, 9) == code) {
    const int nature = IndiceNature(TexteItemHF("PARTICIP", pa::TypeRevenu));
    const bool compte = TexteItemHF("PARTICIP", pa::FormeJuridique) != "01006" ||
                        (ReelItemHF("PARTICIP", pa::Coefficient) != 0 &&
                         EstO(TexteItemHF("PARTICIP", pa::Dirigeant)));
    if (TexteItemHF("PARTICIP", po::Origine) != "V" && nature >= 0 && compte) {
      const double revenu = ReelItemHF("PARTICIP", pa::Revenu);
      e.Revenus[nature][0] += revenu;
      revenuEntreprise += revenu;
      if (EstO(TexteItemHF("PARTICIP", pa::SoumiseIS))) {
        e.Revenus[nature][1] += 0.25 * revenu;
        e.RevenuPacteNonExonere += 0.25 * revenu;
      }
    }
    HLitSuivant("PARTICIP", "CODCLEF");
  }

  e.RevenuAnnee = revenuEntreprise;
  // Extra income tax of the year of death; without business income there is
  // none, and the household's tax is not worked out for nothing.
  if (revenuEntreprise == 0 && e.RevenuPacteNonExonere == 0) return;
  const double avant = ImpotMenage(menage, 0);
  const double difference = ImpotMenage(menage, revenuEntreprise) - avant;
  double totalRevenus = 0;
  for (const auto& r : e.Revenus) totalRevenus += r[0];
  if (totalRevenus != 0) {
    double total = 0;
    for (int k = 0; k < 3; ++k) {
      e.SurcroitImpot[k] = std::max(0.0, difference * e.Revenus[k][0] / totalRevenus);
      total += e.SurcroitImpot[k];
    }
    ActifSuccessoral[11].Passif += static_cast<float>(total);
  }
  if (e.RevenuPacteNonExonere != 0)
    e.SurcroitImpotPacteNonExonere = ImpotMenage(menage, e.RevenuPacteNonExonere) - avant;
}

void CalculePlusValuesEntreprise(const std::string& code) {
  const int p = Personne(code);
  REntreprisePersonne& e = TableEntreprisePersonne[p];
  const REntreprisePersonne revenus = e;
  e = REntreprisePersonne{};
  e.ImpotsEntreprise = revenus.ImpotsEntreprise;
  for (int k = 0; k < 3; ++k) {
    e.Revenus[k][0] = revenus.Revenus[k][0];
    e.Revenus[k][1] = revenus.Revenus[k][1];
    e.SurcroitImpot[k] = revenus.SurcroitImpot[k];
  }
  e.RevenuPacteNonExonere = revenus.RevenuPacteNonExonere;
  e.RevenuAnnee = revenus.RevenuAnnee;
  e.SurcroitImpotPacteNonExonere = revenus.SurcroitImpotPacteNonExonere;
  e.PartPacteNonExoneree = revenus.PartPacteNonExoneree;

  const std::string menage = CopyFrom(code, 1, 8);
  const char chiffre = CharAt(code, 9);
  const std::string dateTravail = DonneDateDuJour(0);
  std::vector<std::string> lignes;
  HLitRecherche("PARTICIP", "CODCLEF", menage);
  while (!HEnDehors() && TexteCleHF("PARTICIP", "CODCLEF").substr(0, 8) == menage) {
    const std::string cle = TexteCleHF("PARTICIP", "CODCLEF");
    const char titulaire = CharAt(cle, 9);
    const double g1 = ReelItemHF("PARTICIP", pa::ValeurAcquisition) - ReelItemHF("PARTICIP", pa::ValeurNette);
    const double g2 = ReelItemHF("PARTICIP", pa::Valeur37) - ReelItemHF("PARTICIP", pa::Valeur35);
    if (TexteItemHF("PARTICIP", po::Origine) != "V" && (titulaire == chiffre || titulaire == '3') &&
        TexteItemHF("PARTICIP", pa::Rubrique) == "60002" &&
        TexteItemHF("PARTICIP", pa::FormeJuridique) == "01006" &&
        ReelItemHF("PARTICIP", po::Montant) > 1 && (g1 > 0 || g2 > 0) &&
        EstO(TexteItemHF("PARTICIP", pa::Dirigeant))) {
      e.PlusValueCourtTerme += g1;
      e.PlusValueLongTerme += g2;
      e.EntreprisePresente = true;
      // A couple's business may stand on one spouse's record, marked common.
      if (titulaire == '3' ||
          (SituationCouple != 0 && CharAt(TexteItemHF("PARTICIP", pa::Detention), 1) == '3'))
        e.Commune = true;
      e.RecettesVentes += ReelItemHF("PARTICIP", pa::Ventes);
      e.RecettesServices += ReelItemHF("PARTICIP", pa::Prestations);
      e.ValeurEntreprise = ReelItemHF("PARTICIP", po::Montant);
      const std::string creation = TexteItemHF("PARTICIP", pa::DateDebut);
      if (!EstVide(creation) && std::atol(creation.c_str()) + 50000 > std::atol(dateTravail.c_str()))
        e.DetenueCinqAns = false;
      e.BasePlusValues += ReelItemHF("PARTICIP", pa::Base55) - ReelItemHF("PARTICIP", pa::Base54);
      const std::string regime = TexteItemHF("PARTICIP", pa::RegimeTransmission);
      if (regime == "1") e.RegimeUn = true;
      if (regime == "2") e.Article41 = true;
      if (regime == "3") e.RegimeTrois = true;
      if (EstO(TexteItemHF("PARTICIP", pa::ConventionAssocies))) e.SousPacte = true;
      lignes.push_back(cle);
    }
    HLitSuivant("PARTICIP", "CODCLEF");
  }
  for (const std::string& cle : lignes) CalculePlusValuesImmobilierEntreprise(cle, p);

  // The spouse taking the whole estate in usufruct cannot meet article 41.
  if (e.Article41) {
    bool usufruitTotal = false;
    {
      const SavedBuffer garde("DONATION", "CODDON");
      const std::string conjoint = code + "4";
      HLitRecherche("DONATION", "CODDON", conjoint);
      while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, 10) == conjoint) {
        if (TexteItemHF("DONATION", don::Categorie) == "22003") usufruitTotal = true;
        HLitSuivant("DONATION", "CODDON");
      }
      if (usufruitTotal) {
        HLitRecherche("DONATION", "CODDON", code);
        while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, 9) == code) {
          if (TexteItemHF("DONATION", don::Categorie) >= "26000" &&
              ReelItemHF("DONATION", don::PremierTriple, 2) > 100)
            usufruitTotal = false;
          HLitSuivant("DONATION", "CODDON");
        }
      }
    }
    if (usufruitTotal) {
      if (!dejaUsufruitConjoint) {
        Informe(std::string("L'application de l'article 41 du CGI, n'autorise que les transmissions "
                            "d'entreprises individuelles en pleine propriété. ") +
                kSautLigne +
                "Le conjoint survivant ne peut donc recevoir l'usufruit de tout le patrimoine (y "
                "compris l'entreprise).");
        Informe(std::string("Pour solutionner cette incompatibilité, soit le conjoint cantonne son "
                            "émolument, ") +
                kSautLigne +
                "soit le de cujus prévoit un legs de l'entreprise en pleine propriété, en faveur du "
                "repreneur, " +
                kSautLigne +
                "soit on abandonne le bénéfice de l'article 41 du CGI (option retenue).");
        dejaUsufruitConjoint = true;
      }
      e.Article41 = false;
    }
  }

  if (e.EntreprisePresente && e.DetenueCinqAns)
    e.Fraction151Septies = FractionTaxable151Septies(e.RecettesVentes, e.RecettesServices);
  if (e.ValeurEntreprise > 0 && e.SousPacte)
    e.Fraction238Quindecies = FractionTaxable238Quindecies(e.ValeurEntreprise);

  const double g = e.PlusValueCourtTerme + e.PlusValueLongTerme + e.BasePlusValues;
  const double t = g + e.ImmobilierImposable;
  const double s = t * e.Fraction151Septies;
  const double q = g * e.Fraction238Quindecies + e.ImmobilierImposable;
  // Each relief reaches both terms alike; 238 quindecies leaves the buildings out.
  const double immobilierLongTerme = e.ImmobilierImposable - e.ImmobilierCourtTerme;
  const bool retient238 = s >= q;
  const double f = retient238 ? e.Fraction238Quindecies : e.Fraction151Septies;
  double courtTerme = e.PlusValueCourtTerme * f + e.ImmobilierCourtTerme * (retient238 ? 1 : f);
  double longTerme = (e.PlusValueLongTerme + e.BasePlusValues) * f + immobilierLongTerme * (retient238 ? 1 : f);
  if (e.Article41) {
    if (std::round(q) < std::round(t) || std::round(s) < std::round(t)) {
      if (s >= q) {
        if (!deja238)
          Informe("Les dispositions de l'article 41 du CGI ne se cumulent pas avec l'exonération "
                  "prévue par l'article 238 quindecies du CGI.  Pour bénéficier du régime 238 "
                  "quindecies, désélectionnez 'Application de l'art 41' dans la fiche participation.");
        deja238 = true;
      } else {
        if (!deja151)
          Informe("Les dispositions de l'article 41 du CGI ne se cumulent pas avec l'exonération "
                  "prévue par l'article 151 septies du CGI. Pour bénéficier du régime 151 septies, "
                  "désélectionnez 'Application de l'art 41' dans la fiche participation.");
        deja151 = true;
      }
    }
    e.PlusValueImposable = 0;
    courtTerme = longTerme = 0;
  } else {
    e.PlusValueImposable = s >= q ? q : s;
  }

  if (std::round(e.PlusValueCourtTerme + e.PlusValueLongTerme + e.ImmobilierImpotForfaitaire +
                 e.ImmobilierPrelevementsSociaux + e.BasePlusValues) < 0) {
    e.PlusValueCourtTerme = e.PlusValueLongTerme = e.ImmobilierImposable = e.BasePlusValues = 0;
  }

  // Short-term gains are the profit of the year that ends with the business
  // (CGI art. 39 duodecies, 201): on the household's scale above the year's
  // other business income, and they bear the self-employed contributions.
  // Long-term gains bear the flat rate and the levies on capital income.
  e.PlusValueCourtTermeImposable = courtTerme;
  e.PlusValueLongTermeImposable = longTerme;
  if (courtTerme > 0) {
    // The contributions of the year are charges of its profit: the profit P
    // is what the gain leaves once they are paid, P + contributions(P) being
    // the year's other profit with its contributions plus the gain.
    const CotisationsAnnee sans = CotisationsIndependantSur(code, e.RevenuAnnee);
    const double brut = e.RevenuAnnee + sans.deductibles + courtTerme;
    double benefice = e.RevenuAnnee + courtTerme;
    CotisationsAnnee avec = CotisationsIndependantSur(code, benefice);
    for (int i = 0; i < 100; ++i) {
      const double suivant = brut - avec.deductibles;
      const bool stable = std::fabs(suivant - benefice) < 0.005;
      benefice = suivant;
      avec = CotisationsIndependantSur(code, benefice);
      if (stable) break;
    }
    e.BeneficeCourtTerme = benefice - e.RevenuAnnee;
    e.CotisationsCourtTerme = avec.total - sans.total;
    e.ImpotCourtTerme = ImpotMenage(menage, e.RevenuAnnee + e.BeneficeCourtTerme) - ImpotMenage(menage, e.RevenuAnnee);
  }
  e.ImpotPlusValues = (DonneTauxForfaitaireIRCourant() + TauxPrelevementsPlusValuesProCourants()) * longTerme +
                      e.ImpotCourtTerme + e.CotisationsCourtTerme;
  // The tax and contributions on a common business's income are debts of the
  // community (Civil Code 1409): the estate of a first death bears half.
  const double partDette = e.Commune && !CalculSecondDeces ? 0.5 : 1.0;
  if (!e.Article41) ActifSuccessoral[11].Passif += static_cast<float>(std::fabs(e.ImpotPlusValues) * partDette);
}

void CalculePlusValuesImmobilierEntreprise(const std::string& cle, int personne) {
  std::string simulation;
  {
    const SavedBuffer garde("PARTICIP", "CODCLEF");
    if (LitEnregistrementExact("PARTICIP", "CODCLEF", cle))
      simulation = SupprimeBlancs(TexteItemHF("PARTICIP", pa::CleImmobilierEntreprise), 2);
  }
  REntreprisePersonne& e = TableEntreprisePersonne[personne];
  const std::string dateTravail = DonneDateDuJour(0);
  for (const BienImmobilierEntreprise& b : LitBiensImmobiliersEntreprise(simulation)) {
    if (b.ValeurActuelle == 0 && b.ValeurAcquisition == 0) continue;
    // The gain over the book value; its part above the acquisition price is
    // long-term and tapered with the years held, the depreciation taken back
    // is not.
    const double n = b.ValeurActuelle - b.ValeurNetteComptable;
    const double gain = std::max(0.0, n - b.Amortissement);
    const double taper = AbattementDetentionImmobilier(CalculeAge(b.DateAcquisition, dateTravail, 0));
    const double imposable = gain - gain * taper;
    e.ImmobilierTotal += n;
    e.ImmobilierCourtTerme += n - gain;
    e.ImmobilierImposable += (n - gain) + imposable;
    e.ImmobilierExonere = e.ImmobilierTotal - e.ImmobilierImposable;
    e.ImmobilierImpotForfaitaire = DonneTauxForfaitaireIRCourant() * e.ImmobilierImposable;
    e.ImmobilierPrelevementsSociaux = TauxPrelevementsPlusValuesProCourants() * e.ImmobilierImposable;
  }
}

}  // namespace velmora
