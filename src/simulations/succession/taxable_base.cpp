#include "simulations/succession/taxable_base.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/items/benefipu.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/droitsuc.h"
#include "foundation/database/items/succrese.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/business_figures.h"
#include "simulations/succession/estate_table.h"
#include "simulations/succession/life_insurance.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace ben = items::benefipu;
namespace dnt = items::donation;
namespace dro = items::droitsuc;
namespace su = items::succrese;

namespace {

constexpr double kAbattementPrelevement = 152500;  // CGI art. 990 I, per beneficiary
constexpr double kAbattementApres70 = 30500;       // CGI art. 757 B, for all heirs

bool Manuel() { return MetEnMajuscules(TexteItemHF("SUCCRESE", su::Manuel)) == "N"; }
bool Conjoint(const RCalculSuccessible& r) { return CharAt(r.Cle, 10) == '4'; }

std::string Autre(const std::string& code) {
  std::string c = code;
  if (c.size() == 9) c[8] = c[8] == '1' ? '2' : '1';
  return c;
}

// The part of the estate an heir takes: a representative, whose row holds
// none yet, takes his share of the heir he represents (Civil Code art. 751).
double ProportionHeritier(const RCalculSuccessible& r, int16_t n) {
  if (r.Proportion != 0) return r.Proportion;
  std::string represente;
  {
    const SavedBuffer garde("SUCCRESE", "CODSUCC");
    if (LitEnregistrementExact("SUCCRESE", "CODSUCC", r.Cle))
      represente = SupprimeBlancs(TexteItemHF("SUCCRESE", su::HeritierRepresente), 3);
    if (represente.empty() || !LitEnregistrementExact("SUCCRESE", "CODSUCC", represente)) return 0;
    const int representants = ItemInt16("SUCCRESE", su::NbRepresentants);
    for (int i = 1; i <= n; ++i)
      if (TableSuccessibles[i].Cle == represente && representants > 0)
        return TableSuccessibles[i].Proportion / representants;
  }
  return 0;
}

// Shares of the list's assets among their designated beneficiaries. Without
// named shares (the heirs committing to keep company shares, who take them
// by the devolution), each takes his part of the estate.
void RepartitListe(const ListeBiensExoneres& liste, float RCalculSuccessible::*montant,
                   const std::string& code, int16_t n, bool lesDeux, bool retour, bool partsNommees = true) {
  const std::string autre = Autre(code);
  for (int e = 1; e <= liste.Nb(); ++e) {
    const std::string cleBien = liste[e].Cle;
    double valeur = liste[e].Valeur;
    if (retour) valeur = AppliqueRetourBien(cleBien, valeur);
    struct Designation {
      std::string heritier;
      double part;
    };
    std::vector<Designation> designations;
    HLitRecherche("BENEFIPU", "CODCLEF", cleBien);
    while (!HEnDehors() && TexteItemHF("BENEFIPU", ben::Bien) == cleBien) {
      const std::string heritier = TexteItemHF("BENEFIPU", ben::Heritier);
      if (heritier.substr(0, 9) == code || (lesDeux && heritier.substr(0, 9) == autre))
        designations.push_back({heritier, partsNommees ? ReelItemHF("BENEFIPU", ben::QuotePart) : 0.0});
      HLitSuivant("BENEFIPU", "CODCLEF");
    }
    const auto correspond = [&](const std::string& cle, const std::string& heritier) {
      if (cle == heritier) return true;
      if (!lesDeux || cle.size() < 9) return false;
      std::string c = cle;
      c[8] = c[8] == '1' ? '2' : '1';
      return c == heritier;
    };
    double rs = 1, rp = 1;
    for (const Designation& d : designations) {
      if (!(d.part * 10000 > 0)) continue;
      for (int i = 1; i <= n; ++i) {
        RCalculSuccessible& r = TableSuccessibles[i];
        if (!correspond(r.Cle, d.heritier)) continue;
        r.*montant += static_cast<float>(d.part * valeur);
        rs -= d.part;
        rp -= r.Proportion;
      }
    }
    for (const Designation& d : designations) {
      if (d.part * 10000 > 0) continue;
      for (int i = 1; i <= n; ++i) {
        RCalculSuccessible& r = TableSuccessibles[i];
        if (!correspond(r.Cle, d.heritier) || std::round(rp * 10000) == 0) continue;
        r.*montant += static_cast<float>(ProportionHeritier(r, n) / rp * (rs * valeur));
      }
    }
  }
}

// Above the threshold the upper rate of the date applies.
void ParametresPrelevement(const std::string& date, double& seuil, double& taux) {
  if (date >= "20140101") {
    seuil = 700000;
    taux = 0.3125;
    return;
  }
  seuil = 10000000000.0;
  taux = 0.25;
  HLitRecherche("DROITSUC", "CODDROIT", " 16");
  while (!HEnDehors() && TexteCleHF("DROITSUC", "CODDROIT").substr(0, 3) == " 16") {
    if (TexteItemHF("DROITSUC", dro::Debut) <= date && date <= TexteItemHF("DROITSUC", dro::Fin)) {
      seuil = ReelItemHF("DROITSUC", dro::BorneBasse);
      break;
    }
    HLitSuivant("DROITSUC", "CODDROIT");
  }
}

std::string LienHeritier(const std::string& cle) {
  return LitEnregistrementExact("SUCCRESE", "CODSUCC", cle) ? TexteItemHF("SUCCRESE", su::Lien) : "";
}

bool EnfantDirect(const RCalculSuccessible& r) {
  if (CharAt(r.Cle, 10) != '1') return false;
  const std::string lien = LienHeritier(r.Cle);
  return lien >= "10001" && lien < "10010";
}

}  // namespace

double CalculePrelevementAssuranceVie(double base, const std::string& date) {
  double seuil = 0, taux = 0;
  ParametresPrelevement(date, seuil, taux);
  if (base <= seuil) return 0.2 * std::max(base, 0.0);
  return 0.2 * seuil + (base - seuil) * taux;
}

void RecalculeExonerationsDonation(const std::string& cle) {
  std::vector<std::string> dons;
  HLitRecherche("DONATION", "CODDAT", cle);
  while (!HEnDehors() && TexteItemHF("DONATION", dnt::Heritier) == cle) {
    dons.push_back(TexteCleHF("DONATION", "CODDON"));
    HLitSuivant("DONATION", "CODDAT");
  }
  for (const std::string& don : dons) {
    if (!LitEnregistrementExact("DONATION", "CODDON", don)) continue;
    float valeurs[3];
    double t = 0;
    for (int k = 0; k < 3; ++k) t += valeurs[k] = ReelItemHF("DONATION", dnt::Valeurs, k);
    const std::string categorie = TexteItemHF("DONATION", dnt::CategorieExoneration);
    const std::string heritier = TexteItemHF("DONATION", dnt::Heritier);
    const std::string date = TexteItemHF("DONATION", dnt::Date);
    // The exempt part of each dismemberment, or nothing to write.
    double parts[3];
    bool ecrit = true;
    if (categorie == "31001" || categorie == "31002" || categorie == "31003") {
      const double e = categorie == "31003"
                           ? CalculeExonerationDonationFonciere(heritier, date, "D", static_cast<float>(t))
                           : CalculeExonerationDonation(heritier, date, "D", static_cast<float>(t));
      ecrit = std::round(t) != 0;
      for (int k = 0; k < 3; ++k) parts[k] = ecrit ? valeurs[k] / t * e : 0;
    } else if (categorie > "31100" && categorie <= "31199") {
      for (int k = 0; k < 3; ++k) parts[k] = valeurs[k] * 0.75;
    } else if (categorie > "31200" && categorie <= "31299") {
      for (int k = 0; k < 3; ++k) parts[k] = valeurs[k];
    } else {
      ecrit = false;
    }
    if (!LitEnregistrementExact("DONATION", "CODDON", don)) continue;
    if (ecrit)
      for (int k = 0; k < 3; ++k) EcritReelItemHF("DONATION", dnt::Exonerations, static_cast<float>(parts[k]), k);
    HModifie("DONATION");
  }
}

void CalculeAssietteSuccessibles(const std::string& code, int16_t n) {
  const std::string aujourdhui = DonneDateDuJour(0);
  const std::string autre = Autre(code);

  // 1. The estate by class.
  for (RAssietteDroitsClasse& c : TableAssietteDroits) c = RAssietteDroitsClasse{};
  for (int i = 1; i < kLignesActifSuccessoral; ++i) {
    const LigneActifSuccessoral& a = ActifSuccessoral[i];
    TableAssietteDroits[i].Libelle = a.Libelle;
    TableAssietteDroits[i].ValeurNette = a.Actif - std::fabs(a.Passif) - std::fabs(a.Deduction);
  }

  // 2. Each heir's part of what is transmitted.
  RCalculSuccessible& total = TableSuccessibles[kLignesSuccessibles];
  total = RCalculSuccessible{};
  for (int i = 1; i < kLignesSuccessibles; ++i) {
    const RCalculSuccessible& r = TableSuccessibles[i];
    total.Part += r.Part;
    if (std::round(r.Legs) != 0) total.Legs += r.Legs;
    total.ExonerationDue += r.ExonerationDue;
  }
  const double masse = static_cast<double>(total.Part) + total.Legs - total.ExonerationDue;
  for (int i = 1; i <= kLignesSuccessibles; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    const double part = static_cast<double>(r.Part) + r.Legs - r.ExonerationDue;
    r.Proportion = std::round(part) != 0 && std::round(masse) != 0 ? static_cast<float>(part / masse) : 0;
  }

  // 3. Gifts' exempt parts.
  for (int i = 1; i <= n; ++i) RecalculeExonerationsDonation(TableSuccessibles[i].Cle);

  // 4. Rural assets and declared exemptions.
  double totalA = 0, totalB = 0, totalC = 0;
  ListeFonciersExoneres(code, totalA, totalB, totalC);
  double declarees = 0;
  const auto declare = [&](const std::string& personne) {
    if (!LitEnregistrementExact("CLIENT", "CODCLI", personne)) return;
    const int classes[3] = {1, 2, 6};
    for (int k = 0; k < 3; ++k) {
      const double v = ReelItemHF("CLIENT", items::client::ExonerationsDeclarees, k);
      declarees += v;
      TableAssietteDroits[classes[k]].Exoneration += static_cast<float>(v);
    }
  };
  declare(code);
  TableAssietteDroits[15].Exoneration += static_cast<float>(TotalAssuranceVieNonDenouee);
  if (AttributionIntegrale) {
    ListeFonciersExoneres(autre, totalA, totalB, totalC);
    declare(autre);
    LitEnregistrementExact("CLIENT", "CODCLI", code);
  }

  // 5 and 6. Business assets, then every list shared.
  ListeBiensImmobiliersEntreprise(code);
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    r.MontantListeA = r.MontantListeB = r.MontantListeC = 0;
    r.MontantListeD = r.MontantListeE = r.MontantListeF = 0;
  }
  // Lists A to C and E, F already hold the value left once returns are out.
  RepartitListe(ListeFoncier03002, &RCalculSuccessible::MontantListeA, code, n, false, false);
  RepartitListe(ListeFoncier0300506, &RCalculSuccessible::MontantListeB, code, n, false, false);
  RepartitListe(ListeFoncier0300304, &RCalculSuccessible::MontantListeC, code, n, AttributionIntegrale, false);
  RepartitListe(ListePactesEntreprise, &RCalculSuccessible::MontantListeD, code, n, AttributionIntegrale, true,
                false);
  RepartitListe(ListeImmobilierEntreprise, &RCalculSuccessible::MontantListeE, code, n, false, false);
  RepartitListe(ListeFoncierEntreprise, &RCalculSuccessible::MontantListeF, code, n, false, false);

  // 7 and 8. Exemptions.
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    const double b = CalculeExonerationDonation(r.Cle, aujourdhui, "S", r.MontantListeB);
    const double a = CalculeExonerationDonationFonciere(r.Cle, aujourdhui, "S", r.MontantListeA);
    const double c = 0.75 * r.MontantListeC, d = 0.75 * r.MontantListeD;
    const double e = 0.75 * r.MontantListeE, f = 0.75 * r.MontantListeF;
    TableAssietteDroits[3].Exoneration += static_cast<float>(a + b + c + f);
    TableAssietteDroits[8].Exoneration += static_cast<float>(d);
    TableAssietteDroits[1].Exoneration += static_cast<float>(e);
    r.ExonerationTotale =
        static_cast<float>(a + b + c + d + e + f + (declarees + TotalAssuranceVieNonDenouee) * r.Proportion);
  }

  // 9. Life insurance by beneficiary.
  n = RepartitAssurancesVie(code, n);
  NbSuccessiblesCalcul = n;

  // 11. A split clause: the spouse's usufruct, the children's bare ownership.
  std::string naissanceConjoint;
  for (int i = 1; i <= n; ++i)
    if (Conjoint(TableSuccessibles[i]) && LitEnregistrementExact("SUCCRESE", "CODSUCC", TableSuccessibles[i].Cle))
      naissanceConjoint = TexteItemHF("SUCCRESE", su::DateNaissance);
  const auto enfants = [&] {
    std::vector<int> e;
    for (int j = 1; j <= n; ++j)
      if (EnfantDirect(TableSuccessibles[j])) e.push_back(j);
    return e;
  };
  const double coef =
      CoefUsufruitBareme(static_cast<int16_t>(CalculeAge(naissanceConjoint, "", 0)), aujourdhui);
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& s = TableSuccessibles[i];
    if (!Conjoint(s) || !(s.Groupes[2].Capital > 1)) continue;
    const std::vector<int> e = enfants();
    if (e.empty()) continue;
    const double c = s.Groupes[2].Capital;
    const double base = s.BaseAbattementGroupe3;
    s.Groupes[2].Capital = static_cast<float>(c * coef);
    s.Groupes[2].AbattementUtilise =
        static_cast<float>(std::min(coef * kAbattementPrelevement, s.Groupes[2].Capital - 0.2 * base));
    const double k = static_cast<double>(e.size());
    for (int j : e) {
      RCalculSuccessible& r = TableSuccessibles[j];
      r.Groupes[1].Capital = static_cast<float>((1 - coef) * c / k);
      r.BaseAbattementGroupe2 = static_cast<float>((1 - coef) * base / k);
      r.Groupes[1].AbattementUtilise = static_cast<float>(
          std::min((1 - coef) * kAbattementPrelevement, r.Groupes[1].Capital - 0.2 * r.BaseAbattementGroupe2));
    }
  }
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& s = TableSuccessibles[i];
    if (!Conjoint(s) || !(s.PrimesApres70Demembrement > 1)) continue;
    const std::vector<int> e = enfants();
    if (e.empty()) continue;
    const double c2 = s.PrimesApres70Demembrement;
    s.PrimesApres70Demembrement = static_cast<float>(c2 * coef);
    for (int j : e) TableSuccessibles[j].NueProprieteApres70 = static_cast<float>((1 - coef) * c2 / e.size());
  }

  // 12 and 13. Premiums after seventy and their 30 500 allowance.
  double t = 0;
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    r.AssuranceVieTaxable += r.PrimesApres70Demembrement + r.NueProprieteApres70;
    if (!Conjoint(r)) t += r.AssuranceVieTaxable;
  }
  const double a70 = std::min(t, kAbattementApres70);
  if (a70 > 0)
    for (int i = 1; i <= n; ++i)
      if (!Conjoint(TableSuccessibles[i]))
        TableSuccessibles[i].PartAbattement30500 = static_cast<float>(TableSuccessibles[i].AssuranceVieTaxable / t * a70);

  // 14 and 15. The levy on capital before seventy, the social levies.
  const double taux = TauxPrelevementsSociauxCourants();
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    const float bases[3] = {r.BaseAbattementGroupe1, r.BaseAbattementGroupe2, r.BaseAbattementGroupe3};
    double b = 0;
    if (!(Conjoint(r) && aujourdhui >= "20070822")) {
      r.Groupes[0].AbattementUtilise = static_cast<float>(
          std::min(kAbattementPrelevement - r.Groupes[1].AbattementUtilise - r.Groupes[2].AbattementUtilise,
                   r.Groupes[0].Capital - 0.2 * bases[0]));
      for (int g = 0; g < 3; ++g)
        if (r.Groupes[g].Capital > 1)
          b += r.Groupes[g].Capital - 0.2 * bases[g] - r.Groupes[g].AbattementUtilise;
    }
    const double l = CalculePrelevementAssuranceVie(b, aujourdhui);
    for (int g = 0; g < 3; ++g) {
      RCalculSuccessible::Groupe& gr = r.Groupes[g];
      if (b >= 1 && gr.Capital > 1)
        gr.Prelevement = static_cast<float>((gr.Capital - 0.2 * bases[g] - gr.AbattementUtilise) / b * l);
      gr.CapitalNet = gr.Capital - gr.Prelevement;
    }
    const double gain = static_cast<double>(r.ValeurPrelevementsSociaux) - r.PrimesPrelevementsSociaux;
    r.PrelevementsSociaux = gain > 0 ? static_cast<float>(gain * taux) : 0;
  }

  // 16. The bare ownership of a split clause is shown with the usufruct.
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& s = TableSuccessibles[i];
    if (!(std::round(s.Groupes[2].Capital) > 1)) continue;
    for (int j = 1; j <= n; ++j) {
      RCalculSuccessible::Groupe& g2 = TableSuccessibles[j].Groupes[1];
      if (!(std::round(g2.Capital) > 1)) continue;
      s.Groupes[2].Capital += g2.Capital;
      s.Groupes[2].CapitalNet += g2.CapitalNet;
      s.Groupes[2].Prelevement += g2.Prelevement;
      g2.Capital = g2.CapitalNet = g2.Prelevement = 0;
    }
  }

  // 17. Sums per heir and totals.
  total.AssuranceVieHorsPrelevement = total.AssuranceVieApres70 = total.AssuranceVieTaxable = 0;
  total.CapitauxNets = total.Prelevements = total.PrelevementsSociaux = 0;
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    r.CapitauxNets = r.Groupes[0].CapitalNet + r.Groupes[1].CapitalNet + r.Groupes[2].CapitalNet;
    r.Prelevements = r.Groupes[0].Prelevement + r.Groupes[1].Prelevement + r.Groupes[2].Prelevement;
    total.AssuranceVieHorsPrelevement += r.AssuranceVieHorsPrelevement;
    total.AssuranceVieApres70 += r.AssuranceVieApres70;
    total.AssuranceVieTaxable += r.AssuranceVieTaxable;
    total.CapitauxNets += r.CapitauxNets;
    total.Prelevements += r.Prelevements;
    total.PrelevementsSociaux += r.PrelevementsSociaux;
  }

  // 18. The heirs' items.
  for (int i = 1; i <= n; ++i) {
    RCalculSuccessible& r = TableSuccessibles[i];
    if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", r.Cle)) continue;
    if (r.Part - r.ExonerationDue - r.ExonerationTotale < 0) r.ExonerationDue -= r.ExonerationTotale;
    EcritReelItemHF("SUCCRESE", su::Exoneration, std::max(r.ExonerationDue, 0.0f));
    EcritReelItemHF("SUCCRESE", su::AssuranceHorsPrelevement, r.AssuranceVieHorsPrelevement);
    EcritReelItemHF("SUCCRESE", su::AssuranceApres70, r.AssuranceVieApres70);
    EcritReelItemHF("SUCCRESE", su::AssuranceTaxable, r.AssuranceVieTaxable);
    EcritReelItemHF("SUCCRESE", su::CapitauxNets, r.CapitauxNets);
    EcritReelItemHF("SUCCRESE", su::Prelevements, r.Prelevements);
    EcritReelItemHF("SUCCRESE", su::AssuranceExoneree, r.PartAbattement30500);
    EcritReelItemHF("SUCCRESE", su::PartRetiree, r.ExonerationTotale);
    EcritReelItemHF("SUCCRESE", su::PartExoneree, 0);
    TableAssietteDroits[7].ValeurNette += r.AssuranceVieTaxable;
    TableAssietteDroits[7].Exoneration += r.PartAbattement30500;
    if (!Manuel()) HModifie("SUCCRESE");
  }

  // 19. Totals of the classes.
  RAssietteDroitsClasse& somme = TableAssietteDroits[kLignesActifSuccessoral];
  somme = RAssietteDroitsClasse{};
  for (int i = 1; i < kLignesActifSuccessoral; ++i) {
    somme.ValeurNette += TableAssietteDroits[i].ValeurNette;
    somme.Exoneration += TableAssietteDroits[i].Exoneration;
  }
  AfficheChamp("PASS,6", "X");
}

}  // namespace velmora
