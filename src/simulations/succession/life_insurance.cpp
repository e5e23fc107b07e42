#include "simulations/succession/life_insurance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/benefipu.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/foncier.h"
#include "foundation/database/items/liquidit.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/prevpers.h"
#include "foundation/database/items/primeuni.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/business_figures.h"
#include "simulations/succession/estate_table.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace ben = items::benefipu;
namespace par = items::particip;
namespace po = items::poste;
namespace pru = items::primeuni;

namespace {

// Levies on contracts at death: from 1991-11-20 premiums after 70 pay
// duties; from 1998-10-13 capital before 70 pays the levy of its own.
const char kDatePrimesApres70[] = "19911120";
const char kDatePrelevement[] = "19981013";

std::vector<std::string> Cles(const std::string& fichier, const std::string& prefixe) {
  std::vector<std::string> cles;
  HLitRecherche(fichier, "CODCLEF", prefixe);
  while (!HEnDehors() && TexteCleHF(fichier, "CODCLEF").substr(0, prefixe.size()) == prefixe) {
    cles.push_back(TexteCleHF(fichier, "CODCLEF"));
    HLitSuivant(fichier, "CODCLEF");
  }
  return cles;
}

// The value the person's estate holds of the asset in the file's buffer.
double ValeurDansSuccession(const std::string& fichier, const std::string& cle, char chiffre) {
  if (RecalculeTransmissionsBien(fichier, cle) && !LitEnregistrementExact(fichier, "CODCLEF", cle)) return 0;
  double valeur = ReelItemHF(fichier, po::Montant);
  if (CharAt(cle, 9) == '3' ||
      (AcquetsCommuns && TexteItemHF(fichier, po::DateDebut) >= DateMariageCourante &&
       TexteItemHF(fichier, po::TypeAcquisition) < "33100"))
    valeur /= 2;
  const double v = CalculeValeurBienApresTransmissions(cle, std::string(1, chiffre), valeur) -
                   RecapTransmissions.Totaux[3];
  return AppliqueRetourBien(cle, v);
}

bool DuMenage(const std::string& cle, char chiffre) {
  const char t = CharAt(cle, 9);
  return t == chiffre || t == '3';
}

bool AUnMontant(const RCalculSuccessible& r) {
  return r.AssuranceVieHorsPrelevement != 0 || r.AssuranceVieApres70 != 0 || r.AssuranceVieTaxable != 0 ||
         r.CapitauxNets != 0 || r.Groupes[0].Capital != 0 || r.Groupes[2].Capital != 0 ||
         r.BaseAbattementGroupe1 != 0 || r.BaseAbattementGroupe3 != 0 || r.PrimesPrelevementsSociaux != 0 ||
         r.ValeurPrelevementsSociaux != 0;
}

// Shares the spouse row's contracts equally among the heirs with a share.
void PartageLigneConjoint(RCalculSuccessible& conjoint, int16_t n) {
  std::vector<int> lignes;
  for (int i = 1; i <= n; ++i) {
    const RCalculSuccessible& r = TableSuccessibles[i];
    if (&r != &conjoint && CharAt(r.Cle, 10) != '4' && r.Part > 0) lignes.push_back(i);
  }
  if (lignes.empty()) return;
  const float k = static_cast<float>(lignes.size());
  for (int i : lignes) {
    RCalculSuccessible& r = TableSuccessibles[i];
    r.AssuranceVieHorsPrelevement += conjoint.AssuranceVieHorsPrelevement / k;
    r.AssuranceVieApres70 += conjoint.AssuranceVieApres70 / k;
    r.AssuranceVieTaxable += conjoint.AssuranceVieTaxable / k;
    r.CapitauxNets += conjoint.CapitauxNets / k;
    r.Groupes[0].Capital += (conjoint.Groupes[0].Capital + conjoint.Groupes[2].Capital) / k;
    r.BaseAbattementGroupe1 += (conjoint.BaseAbattementGroupe1 + conjoint.BaseAbattementGroupe3) / k;
    r.PrimesPrelevementsSociaux += conjoint.PrimesPrelevementsSociaux / k;
    r.ValeurPrelevementsSociaux += conjoint.ValeurPrelevementsSociaux / k;
  }
  conjoint.Cle.clear();
  conjoint.AssuranceVieHorsPrelevement = conjoint.AssuranceVieApres70 = conjoint.AssuranceVieTaxable = 0;
  conjoint.CapitauxNets = conjoint.Groupes[0].Capital = conjoint.Groupes[2].Capital = 0;
  conjoint.BaseAbattementGroupe1 = conjoint.BaseAbattementGroupe3 = 0;
  conjoint.PrimesPrelevementsSociaux = conjoint.ValeurPrelevementsSociaux = 0;
}

}  // namespace

void ListeFonciersExoneres(const std::string& code, double& totalA, double& totalB, double& totalC) {
  if (std::round(totalA) == 0) ListeFoncier03002.Vide();
  if (std::round(totalB) == 0) ListeFoncier0300506.Vide();
  if (std::round(totalC) == 0) ListeFoncier0300304.Vide();
  const char chiffre = CharAt(code, 9);
  for (const std::string& cle : Cles("FONCIER", CopyFrom(code, 1, 8))) {
    if (!DuMenage(cle, chiffre) || !LitEnregistrementExact("FONCIER", "CODCLEF", cle)) continue;
    const std::string rubrique = TexteItemHF("FONCIER", po::Rubrique);
    if (TexteItemHF("FONCIER", po::Origine) == "V") continue;
    if (rubrique != "03005" && rubrique != "03006" &&
        !EstO(TexteItemHF("FONCIER", items::foncier::BailLongTerme)))
      continue;
    const int genre = std::atoi(CopyFrom(rubrique, 3, 3).c_str());
    const double v = ValeurDansSuccession("FONCIER", cle, chiffre);
    const NewBienExonere bien{cle, static_cast<float>(v)};
    if (genre == 2) {
      totalA += v;
      ListeFoncier03002.Ajoute(bien);
    } else if (genre == 5 || genre == 6) {
      totalB += v;
      ListeFoncier0300506.Ajoute(bien);
    } else if (genre == 3 || genre == 4) {
      totalC += v;
      ListeFoncier0300304.Ajoute(bien);
    }
  }
}

void ListeBiensImmobiliersEntreprise(const std::string& code) {
  ListeImmobilierEntreprise.Vide();
  ListeFoncierEntreprise.Vide();
  const std::string menage = CopyFrom(code, 1, 8);
  const char chiffre = CharAt(code, 9);
  struct Bien {
    std::string cle;
    double valeur;
    bool residence;
  };
  std::vector<Bien> biens;
  for (const auto& [fichier, rubrique] : {std::pair<const char*, const char*>{"IMMOBUSA", "01003"},
                                          {"FONCIER", "03100"}}) {
    for (const std::string& cle : Cles(fichier, menage)) {
      if (!DuMenage(cle, chiffre) || CopyFrom(cle, 10, 5) != rubrique ||
          !LitEnregistrementExact(fichier, "CODCLEF", cle) || TexteItemHF(fichier, po::Origine) == "V")
        continue;
      biens.push_back({cle, ValeurDansSuccession(fichier, cle, chiffre), std::string(fichier) == "IMMOBUSA"});
    }
  }
  std::vector<std::string> simulations;
  HLitRecherche("PARTICIP", "CODCLEF", code);
  while (!HEnDehors() && TexteCleHF("PARTICIP", "CODCLEF").substr(0, 9) == code) {
    if (TexteItemHF("PARTICIP", par::FormeJuridique) == "01006" &&
        EstO(TexteItemHF("PARTICIP", par::ConventionAssocies)))
      simulations.push_back(SupprimeBlancs(TexteItemHF("PARTICIP", par::CleImmobilierEntreprise), 2));
    HLitSuivant("PARTICIP", "CODCLEF");
  }
  for (const std::string& simulation : simulations)
    for (const BienImmobilierEntreprise& e : LitBiensImmobiliersEntreprise(simulation))
      for (const Bien& b : biens)
        if (e.Cle == b.cle) {
          const NewBienExonere bien{b.cle, static_cast<float>(b.valeur)};
          if (b.residence) ListeImmobilierEntreprise.Ajoute(bien);
          else ListeFoncierEntreprise.Ajoute(bien);
        }
}

int16_t RepartitAssurancesVie(const std::string& code, int16_t n) {
  std::string naissance;
  if (LitEnregistrementExact("CLIENT", "CODCLI", code)) naissance = TexteItemHF("CLIENT", items::client::DateNaissance);
  const char chiffre = CharAt(code, 9);
  const std::string dateTravail = DonneDateDuJour(0);
  const double prelevements = TauxPrelevementsSociauxCourants();
  const bool partage = CalculSecondDeces || AttributionIntegrale;

  struct Designation {
    std::string contrat;
    std::string heritier;
    double part;
  };
  std::vector<Designation> designations;
  HLitRecherche("BENEFIPU", "CODBENEF", code);
  while (!HEnDehors() && TexteItemHF("BENEFIPU", ben::Heritier).substr(0, 9) == code) {
    const std::string contrat = TexteItemHF("BENEFIPU", ben::Bien);
    const std::string famille = CopyFrom(contrat, 10, 2);
    // A lapsed clause's capital is in the estate: no beneficiary takes it apart.
    if ((famille == "05" || famille == "07" || famille == "32") &&
        !ClauseCaduque(code, contrat, TexteItemHF("BENEFIPU", ben::Heritier)))
      designations.push_back(
          {contrat, TexteItemHF("BENEFIPU", ben::Heritier), ReelItemHF("BENEFIPU", ben::QuotePart)});
    HLitSuivant("BENEFIPU", "CODBENEF");
  }

  bool ajoute = false;
  for (const Designation& d : designations) {
    int ligne = 0;
    for (int i = 1; i <= n && !ligne; ++i)
      if (TableSuccessibles[i].Cle == d.heritier) ligne = i;
    const bool conjoint = CharAt(d.heritier, 10) == '4';
    if (!ligne && partage && conjoint) {
      if (n >= kLignesSuccessibles - 1) {
        ++ErreursCalculDroits;  // more heirs than the table holds
        continue;
      }
      ligne = ++n;
      TableSuccessibles[ligne] = RCalculSuccessible{};
      TableSuccessibles[ligne].Cle = d.heritier;
      ajoute = true;
    }
    if (!ligne) continue;
    RCalculSuccessible& r = TableSuccessibles[ligne];
    const std::string famille = CopyFrom(d.contrat, 10, 2);
    const auto age = [&](const std::string& date) {
      return CalculeAge(naissance, EstVide(date) ? dateTravail : date, 0);
    };
    const auto date = [&](const std::string& t) { return EstVide(t) ? dateTravail : SupprimeBlancs(t, 2); };

    if (famille == "07") {
      if (!LitEnregistrementExact("PRIMEUNI", "CODCLEF", d.contrat)) continue;
      const double valeur = ReelItemHF("PRIMEUNI", po::Montant);
      const double primes = ReelItemHF("PRIMEUNI", pru::Primes);
      const char titulaire = CharAt(d.contrat, 9);
      const auto part = [&](double montant) {
        if (titulaire == chiffre)
          return CalculeValeurBienApresTransmissions(d.contrat, std::string(1, chiffre), montant);
        if (titulaire == '3' && !(CalculSecondDeces && !AttributionIntegrale)) return montant;
        return 0.0;
      };
      double q = part(valeur);
      if (EstO(TexteItemHF("PRIMEUNI", pru::ExonerationPrelevements)) && valeur > primes) {
        r.PrimesPrelevementsSociaux += static_cast<float>(primes * d.part);
        r.ValeurPrelevementsSociaux += static_cast<float>(valeur * d.part);
        q -= prelevements * (valeur - primes);
      }
      q *= d.part;
      const std::string souscription = date(TexteItemHF("PRIMEUNI", pru::DateSouscription));
      const int a = age(souscription);
      const bool demembre = EstO(TexteItemHF("PRIMEUNI", pru::ClauseDemembree)) && conjoint;
      const bool abattement = EstO(TexteItemHF("PRIMEUNI", pru::Abattement));
      const bool apres70 = a >= 70 && souscription > kDatePrimesApres70;
      if (souscription < kDatePrelevement || a >= 70) {
        if (apres70) r.AssuranceVieApres70 += static_cast<float>(q);
        else r.AssuranceVieHorsPrelevement += static_cast<float>(q);
      } else if (demembre) {
        r.Groupes[2].Capital += static_cast<float>(q);
        if (abattement) r.BaseAbattementGroupe3 += static_cast<float>(q);
      } else {
        r.Groupes[0].Capital += static_cast<float>(q);
        if (abattement) r.BaseAbattementGroupe1 += static_cast<float>(q);
      }
      if (apres70) {
        const double p = part(std::min(primes, valeur)) * d.part;
        if (demembre) r.PrimesApres70Demembrement += static_cast<float>(p);
        else r.AssuranceVieTaxable += static_cast<float>(p);
      }
    } else if (famille == "05") {
      if (!LitEnregistrementExact("LIQUIDIT", "CODCLEF", d.contrat)) continue;
      double valeur = ReelItemHF("LIQUIDIT", po::Montant);
      if (SupprimeBlancs(TexteItemHF("LIQUIDIT", items::liquidit::Titulaire), 2) == "3") valeur /= 2;
      const double q =
          CalculeValeurBienApresTransmissions(d.contrat, std::string(1, chiffre), valeur) * d.part;
      const std::string souscription = date(TexteItemHF("LIQUIDIT", pru::DateSouscription));
      const int a = age(souscription);
      if (souscription < kDatePrelevement || a >= 70) {
        if (a >= 70 && souscription > kDatePrimesApres70) {
          r.AssuranceVieApres70 += static_cast<float>(q);
          r.AssuranceVieTaxable += static_cast<float>(q);
        } else {
          r.AssuranceVieHorsPrelevement += static_cast<float>(q);
        }
      } else if (EstO(TexteItemHF("LIQUIDIT", items::liquidit::Groupe3))) {
        r.Groupes[2].Capital += static_cast<float>(q);
      } else {
        r.Groupes[0].Capital += static_cast<float>(q);
      }
    } else {
      if (!LitEnregistrementExact("PREVPERS", "CODCLEF", d.contrat)) continue;
      const double q = ReelItemHF("PREVPERS", items::prevpers::Capitaux) * d.part;
      const std::string souscription = date(TexteItemHF("PREVPERS", items::prevpers::DateSouscription));
      if (age(souscription) >= 70 && souscription > kDatePrimesApres70) {
        r.AssuranceVieApres70 += static_cast<float>(q);
        r.AssuranceVieTaxable += static_cast<float>(q);
      } else {
        r.AssuranceVieHorsPrelevement += static_cast<float>(q);
      }
    }
  }

  if (partage && ajoute)
    for (int i = 1; i <= n; ++i)
      if (CharAt(TableSuccessibles[i].Cle, 10) == '4' && AUnMontant(TableSuccessibles[i]))
        PartageLigneConjoint(TableSuccessibles[i], n);
  return n;
}

}  // namespace velmora
