#include "simulations/succession/duties_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/succrese.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/scales_store.h"
#include "simulations/succession/transmission_row.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace clp = items::clipart;
namespace don = items::donation;
namespace su = items::succrese;

namespace {

using Ligne = std::vector<uint8_t>;

Ligne CopieTampon(const char* fichier) {
  const uint8_t* b = TamponHF(fichier);
  return Ligne(b, b + BufferSize(fichier));
}

void PoseTampon(const char* fichier, const Ligne& ligne) {
  std::copy(ligne.begin(), ligne.end(), TamponHF(fichier));
}

// Saves the row held in `ligne` over the stored row of its key.
void SauveLigne(const std::string& cle, const Ligne& ligne) {
  if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", cle)) return;
  PoseTampon("SUCCRESE", ligne);
  HModifie("SUCCRESE");
}

bool Manuel(const std::string& texte) { return MetEnMajuscules(texte) == "N"; }

double Somme3(const char* fichier, int item) {
  double s = 0;
  for (int k = 0; k < 3; ++k) s += ReelItemHF(fichier, item, k);
  return s;
}

void Ajoute(const char* fichier, int item, int k, double montant) {
  EcritReelItemHF(fichier, item, static_cast<float>(ReelItemHF(fichier, item, k) + montant), k);
}

// The allowance of an event with the disabled heir's supplement, the heir's
// row in the buffer.
bool Handicape(const std::string& date) {
  return EstO(TexteItemHF("SUCCRESE", su::Handicape)) &&
         TexteItemHF("SUCCRESE", su::DateHandicap) <= date;
}

double SommeDroitsDonations(const std::string& cle) {
  double total = 0;
  HLitRecherche("DONATION", "CODDON", cle);
  while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, cle.size()) == cle) {
    total += ReelItemHF("DONATION", don::Droits);
    HLitSuivant("DONATION", "CODDON");
  }
  return total;
}

struct Donation {
  std::string cle;
  std::string categorie;
  std::string date;
  double valeurs[3] = {};
  double exonerations[3] = {};
  bool sansDroits = false;
};

std::vector<Donation> LitDonations(const std::string& cle) {
  std::vector<Donation> dons;
  HLitRecherche("DONATION", "CODDAT", cle);
  while (!HEnDehors() && TexteItemHF("DONATION", don::Heritier) == cle) {
    Donation d;
    d.cle = TexteCleHF("DONATION", "CODDON");
    d.categorie = TexteItemHF("DONATION", don::Categorie);
    d.date = TexteItemHF("DONATION", don::Date);
    for (int k = 0; k < 3; ++k) {
      d.valeurs[k] = ReelItemHF("DONATION", don::Valeurs, k);
      d.exonerations[k] = ReelItemHF("DONATION", don::Exonerations, k);
    }
    d.sansDroits = (CharAt(cle, 10) == '4' && CopyFrom(d.categorie, 3, 3) == "999") ||
                   d.categorie == "20010" || d.categorie == "21010";
    dons.push_back(d);
    HLitSuivant("DONATION", "CODDAT");
  }
  return dons;
}

void EcritDroitsDonation(const std::string& cleDonation, double droits, bool ajoute) {
  if (!LitEnregistrementExact("DONATION", "CODDON", cleDonation)) return;
  const double avant = ajoute ? ReelItemHF("DONATION", don::Droits) : 0;
  EcritReelItemHF("DONATION", don::Droits, static_cast<float>(avant + droits));
  HModifie("DONATION");
}

// What the represented heir brings to its representative: its share
// components over the representatives, and the allowance each may take.
struct Representation {
  bool active = false;
  double abattement = 0;  // F
  std::string codeBareme;
};

Representation AjouteRepresente(Ligne& heritier, const std::string& date) {
  Representation rep;
  PoseTampon("SUCCRESE", heritier);
  const std::string cleRepresente = TexteItemHF("SUCCRESE", su::HeritierRepresente);
  if (EstVide(cleRepresente) || !LitEnregistrementExact("SUCCRESE", "CODSUCC", cleRepresente))
    return rep;
  rep.active = true;
  const Ligne represente = CopieTampon("SUCCRESE");
  const int16_t nb = ItemInt16("SUCCRESE", su::NbRepresentants);
  const double g = nb == 0 ? 1 : nb;
  const bool seconde = EstO(TexteItemHF("SUCCRESE", su::Renonce));

  std::string codeAbattement;
  DonneCodesBareme(date, TexteItemHF("SUCCRESE", su::Lien), "S", codeAbattement, rep.codeBareme);
  if (!seconde) {
    rep.abattement =
        (LitAbattement(codeAbattement, "0", date) - ReelItemHF("SUCCRESE", su::AbattementUtilise)) / g;
  } else {
    rep.abattement = (ReelItemHF("SUCCRESE", su::AbattementRestant) -
                      (Somme3("SUCCRESE", su::PartAjoutee) + ReelItemHF("SUCCRESE", su::AssuranceTaxable) -
                       ReelItemHF("SUCCRESE", su::AssuranceExoneree))) /
                     g;
  }
  rep.abattement = std::max(rep.abattement, 0.0);

  // Gather the represented amounts, then lay them onto the heir's row.
  double part[3], ajoutee[3], retiree[3], montants[8][2];
  PoseTampon("SUCCRESE", represente);
  for (int k = 0; k < 3; ++k) {
    part[k] = ReelItemHF("SUCCRESE", su::Part, k) / g;
    ajoutee[k] = seconde ? 0 : ReelItemHF("SUCCRESE", su::PartAjoutee, k) / g;
    retiree[k] = ReelItemHF("SUCCRESE", su::PartRetiree, k) / g;
  }
  const int items[8] = {34, 35, 36, 37, 38, 39, su::CapitauxNets, 0};
  for (int i = 0; i < 7; ++i)
    for (int k = 0; k < 2; ++k) montants[i][k] = seconde ? 0 : ReelItemHF("SUCCRESE", items[i], k) / g;
  const double partGlobale = ReelItemHF("SUCCRESE", su::PartAbattementGlobal) / g;

  PoseTampon("SUCCRESE", heritier);
  for (int k = 0; k < 3; ++k) {
    EcritReelItemHF("SUCCRESE", su::PartRepresentee, static_cast<float>(part[k]), k);
    Ajoute("SUCCRESE", su::Part, k, part[k]);
    if (!seconde) {
      EcritReelItemHF("SUCCRESE", su::AjouteeRepresentee, static_cast<float>(ajoutee[k]), k);
      Ajoute("SUCCRESE", su::PartAjoutee, k, ajoutee[k]);
    }
    EcritReelItemHF("SUCCRESE", su::RetireeRepresentee, static_cast<float>(retiree[k]), k);
    Ajoute("SUCCRESE", su::PartRetiree, k, retiree[k]);
  }
  if (!seconde)
    for (int i = 0; i < 7; ++i)
      for (int k = 0; k < 2; ++k) Ajoute("SUCCRESE", items[i], k, montants[i][k]);
  EcritReelItemHF("SUCCRESE", su::PartAbattementGlobal, static_cast<float>(partGlobale));
  heritier = CopieTampon("SUCCRESE");
  return rep;
}

}  // namespace

void CalculeDroitsHeritier(const std::string& mode, const std::string& cle) {
  if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", cle)) return;
  Ligne heritier = CopieTampon("SUCCRESE");
  const std::string lien = TexteItemHF("SUCCRESE", su::Lien);
  const char classe = CharAt(TexteItemHF("SUCCRESE", su::Classe), 1);
  const int nbEnfants = ItemInt16("SUCCRESE", su::NbEnfants);
  const std::string dateTravail = DonneDateDuJour(0);
  const int erreurs = ErreursCalculDroits;

  std::vector<EvenementTaxable> liste;
  const std::vector<Donation> dons = LitDonations(cle);
  for (const Donation& d : dons) {
    if (d.sansDroits) continue;
    std::string codeAbattement, codeBareme;
    DonneCodesBareme(d.date, lien, "D", codeAbattement, codeBareme);
    PoseTampon("SUCCRESE", heritier);
    double abattement = LitAbattement(codeAbattement, "0", d.date);
    // A disabled heir's allowance adds to his own, whatever the kinship
    // (CGI art. 779 II).
    if (Handicape(d.date)) abattement += LitAbattement(codeAbattement, "1", d.date);
    TranchesDroits tranches{};
    tranches[0].Largeur = static_cast<float>(abattement);
    LitTranchesBareme(codeBareme, d.date, tranches);
    const char* demembrements[3] = {"NP", "US", "PP"};
    const int elements[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
      EvenementTaxable e;
      e.Date = d.date;
      e.Code = d.categorie;
      e.CleDonation = d.cle;
      e.Demembrement = demembrements[i];
      e.Taxable = static_cast<float>(d.valeurs[elements[i]] - d.exonerations[elements[i]]);
      e.Tranches = tranches;
      e.Credit = static_cast<float>(ReductionFamille(nbEnfants, classe, d.date));
      liste.push_back(e);
    }
  }

  double abattementSuccession = 0;
  int succession = -1;
  if (mode == "S") {
    Representation rep;
    PoseTampon("SUCCRESE", heritier);
    if (!EstVide(TexteItemHF("SUCCRESE", su::HeritierRepresente)))
      rep = AjouteRepresente(heritier, dateTravail);
    PoseTampon("SUCCRESE", heritier);

    EvenementTaxable e;
    e.Date = dateTravail;
    double taxable = EstO(TexteItemHF("SUCCRESE", su::Renonce))
                         ? Somme3("SUCCRESE", su::PartAjoutee)
                         : Somme3("SUCCRESE", su::Part) + Somme3("SUCCRESE", su::PartAjoutee);
    if (!EstO(TexteItemHF("SUCCRESE", su::Renonce)))
      for (int k = 0; k < 3; ++k) taxable -= std::fabs(ReelItemHF("SUCCRESE", su::PartRetiree, k));
    taxable += ReelItemHF("SUCCRESE", su::AssuranceTaxable) - ReelItemHF("SUCCRESE", su::AssuranceExoneree) -
               ReelItemHF("SUCCRESE", su::Exoneration);
    e.Taxable = static_cast<float>(taxable);

    std::string codeAbattement, codeBareme;
    DonneCodesBareme(dateTravail, lien, "S", codeAbattement, codeBareme);
    // Brothers and sisters are taxed on their scale whether living or
    // represented.
    if (rep.active && dateTravail >= "20070101") codeBareme = rep.codeBareme;
    double abattement = LitAbattement(codeAbattement, "0", dateTravail);
    if (rep.active && rep.abattement > abattement) abattement = rep.abattement;
    const double partGlobale = ReelItemHF("SUCCRESE", su::PartAbattementGlobal);
    double slot0 = abattement + partGlobale;
    if (Handicape(dateTravail)) slot0 += LitAbattement(codeAbattement, "1", dateTravail);
    e.Tranches[0].Largeur = static_cast<float>(slot0);
    abattementSuccession = e.Tranches[0].Largeur;
    LitTranchesBareme(codeBareme, dateTravail, e.Tranches);
    e.Credit = static_cast<float>(ReductionFamille(nbEnfants, classe, dateTravail));
    liste.push_back(e);
    succession = static_cast<int>(liste.size()) - 1;
    PoseTampon("SUCCRESE", heritier);
    EcritReelItemHF("SUCCRESE", su::AbattementUtilise, static_cast<float>(abattementSuccession));
    heritier = CopieTampon("SUCCRESE");
  }
  // A scale the slots cannot hold: nothing is stored.
  if (ErreursCalculDroits != erreurs) {
    LitEnregistrementExact("SUCCRESE", "CODSUCC", cle);
    return;
  }

  for (const Donation& d : dons) EcritDroitsDonation(d.cle, 0, false);
  const std::vector<EvenementTaxable> copie = liste;

  auto calcule = [&](int p) {
    EvenementTaxable& ev = liste[p];
    const double periode = PeriodeRappel(ev.Date);
    for (int l = 0; l < p; ++l) {
      // Recalled until the gift's anniversary of the period (CGI 784): a
      // count of days by 365 would end it early by the leap days.
      std::string fin;
      AjouteAnnees(liste[l].Date, static_cast<int>(periode), fin);
      const bool ecoule = fin.empty() ? CalculeDureeAnnees(liste[l].Date, ev.Date, 0) >= periode
                                      : ev.Date >= fin;
      if (ecoule) continue;
      for (int k = 0; k < 8; ++k)
        ev.Tranches[k].Largeur = std::max(0.0f, ev.Tranches[k].Largeur - liste[l].Tranches[k].Largeur);
    }
    if (p == succession) {
      PoseTampon("SUCCRESE", heritier);
      double restant = ev.Tranches[0].Largeur;
      if (classe == '4' && ev.Taxable < restant) restant = ev.Taxable;
      EcritReelItemHF("SUCCRESE", su::AbattementRestant, static_cast<float>(restant));
      EcritReelItemHF("SUCCRESE", su::AbattementUtilise,
                      static_cast<float>(abattementSuccession - ev.Tranches[0].Largeur));
      heritier = CopieTampon("SUCCRESE");
    }
    float credit = ev.Credit;
    double droits = CalculeDroitsTranches(ev.Tranches, credit, ev.Taxable);
    ev.Credit = credit;
    droits = std::min(std::max(droits, 0.0), std::max(0.0, static_cast<double>(ev.Taxable)));
    ev.Droits = static_cast<float>(droits);
  };

  auto stocke = [&](int p) {
    const EvenementTaxable& ev = liste[p];
    if (p != succession) {
      if (!LitEnregistrementExact("DONATION", "CODDON", ev.CleDonation)) return;
      const bool entreprise = EstO(TexteItemHF("DONATION", don::Entreprise));
      const double coef = entreprise && ev.Demembrement == "NP"
                              ? 1
                              : CoefReductionDonation(cle, ev.Date, ev.Code, entreprise, ev.Demembrement);
      EcritDroitsDonation(ev.CleDonation, ev.Droits * coef, true);
      return;
    }
    const double droitsDonations = SommeDroitsDonations(cle);
    PoseTampon("SUCCRESE", heritier);
    double droits = ev.Droits;
    if (classe == '7') {
      EcritReelItemHF("SUCCRESE", su::Exoneration,
                      static_cast<float>(Somme3("SUCCRESE", su::Part) + Somme3("SUCCRESE", su::PartAjoutee)));
      droits = 0;
    }
    // Duties are owed in whole euros (CGI art. 1724): rounded once, here,
    // so that every total is the sum of the heirs' printed duties.
    EcritReelItemHF("SUCCRESE", su::Droits, static_cast<float>(std::round(std::max(droits, 0.0))));
    EcritReelItemHF("SUCCRESE", su::DroitsDonations, static_cast<float>(droitsDonations));
    heritier = CopieTampon("SUCCRESE");
    if (!Manuel(TexteItemHF("SUCCRESE", su::Manuel))) SauveLigne(cle, heritier);
  };

  const int n = static_cast<int>(liste.size());
  for (int p = 0; p < n; ++p) {
    if (liste[p].Date >= kReforme2011) continue;
    calcule(p);
    stocke(p);
  }
  for (int dernier = 0; dernier < n; ++dernier) {
    if (copie[dernier].Date < kReforme2011) continue;
    liste = copie;
    for (int p = 0; p <= dernier; ++p) {
      const std::string& dateN = liste[dernier].Date;
      if (dateN <= kFinTransition2011 && liste[p].Date < kReforme2011) {
        const double y = CalculeDureeAnnees(liste[p].Date, dateN, 0);
        const double facteur = y > 9 && y <= 10 ? 0.6 : y > 8 ? 0.7 : y > 7 ? 0.8 : y > 6 ? 0.9 : 1;
        if (y <= 10) liste[p].Taxable = static_cast<float>(liste[p].Taxable * facteur);
      }
      calcule(p);
      if (p == dernier) stocke(p);
    }
  }
  LitEnregistrementExact("SUCCRESE", "CODSUCC", cle);
}

void CalculeDroitsSuccession(const std::string& code) {
  struct Heritier {
    std::string cle;
    bool exclu = false;
    bool represente = false;
    bool manuel = false;
  };
  const int erreurs = ErreursCalculDroits;
  TransactionHF transaction;
  LitEnregistrementExact("CLIENT", "CODCLI", code);

  std::vector<Heritier> heritiers;
  std::vector<std::pair<std::string, Ligne>> gardes;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteCleHF("SUCCRESE", "CODSUCC").substr(0, code.size()) == code) {
    Heritier h;
    h.cle = TexteCleHF("SUCCRESE", "CODSUCC");
    h.exclu = EstO(TexteItemHF("SUCCRESE", su::Exclu)) ||
              EstO(TexteItemHF("SUCCRESE", su::Renonce));
    h.represente = !EstVide(TexteItemHF("SUCCRESE", su::HeritierRepresente));
    h.manuel = Manuel(TexteItemHF("SUCCRESE", su::Manuel));
    if (h.represente) gardes.emplace_back(h.cle, CopieTampon("SUCCRESE"));
    heritiers.push_back(h);
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  for (const Heritier& h : heritiers) {
    if (h.manuel || !LitEnregistrementExact("SUCCRESE", "CODSUCC", h.cle)) continue;
    EcritReelItemHF("SUCCRESE", su::PartAbattementGlobal, 0);
    HModifie("SUCCRESE");
  }

  auto passes = [&]() {
    for (const Heritier& h : heritiers) {
      if (!h.exclu) continue;
      CalculeDroitsHeritier("S", h.cle);
      if (ErreursCalculDroits != erreurs) return false;
    }
    for (const Heritier& h : heritiers) {
      if (!h.represente && h.exclu) continue;
      CalculeDroitsHeritier("S", h.cle);
      if (ErreursCalculDroits != erreurs) return false;
    }
    return true;
  };
  if (!passes()) return;
  RepartitAbattementGlobal(code);
  for (const auto& [cle, ligne] : gardes) {
    const bool manuel = std::any_of(heritiers.begin(), heritiers.end(),
                                    [&](const Heritier& h) { return h.cle == cle && h.manuel; });
    if (!manuel) SauveLigne(cle, ligne);
  }
  if (!passes()) return;

  double total = 0;
  for (const Heritier& h : heritiers) {
    if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", h.cle)) continue;
    TotalExonerationsSuccessibles += ReelItemHF("SUCCRESE", su::Exoneration);
    if ((SituationCouple == 1 || SituationCouple == 2) && !AttributionIntegrale &&
        !CalculSecondDeces && h.cle.substr(0, 10) == code + "4")
      DeduitDroitsTransmissionConjoint(code, ReelItemHF("SUCCRESE", su::Droits));
  }
  for (const Heritier& h : heritiers) {
    if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", h.cle)) continue;
    if (EstO(TexteItemHF("SUCCRESE", su::Exclu))) {
      const Ligne avant = CopieTampon("SUCCRESE");
      const double droitsDonations = SommeDroitsDonations(h.cle);
      PoseTampon("SUCCRESE", avant);
      EcritReelItemHF("SUCCRESE", su::Droits, 0);
      EcritReelItemHF("SUCCRESE", su::DroitsDonations, static_cast<float>(droitsDonations));
      if (!h.manuel) SauveLigne(h.cle, CopieTampon("SUCCRESE"));
    }
  }
  for (const Heritier& h : heritiers)
    if (LitEnregistrementExact("SUCCRESE", "CODSUCC", h.cle)) total += Somme3("SUCCRESE", su::Droits);
  if (!CalculSecondDeces && LitEnregistrementExact("CLIPART", "CODCLI", code)) {
    EcritReelItemHF("CLIPART", clp::DroitsSuccession, static_cast<float>(total));
    HModifie("CLIPART");
  }
  transaction.Valide();
}

}  // namespace velmora
