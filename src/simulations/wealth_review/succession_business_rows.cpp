// The tax summary of the death of a sole proprietor, in sentences and
// formulas the succession study prints under its figures.
#include <cmath>
#include <string>

#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "simulations/succession/business_figures.h"
#include "simulations/wealth_review/succession_chapters.h"

namespace velmora {
namespace {

// Amount in the installation's currency, grouped by three, empty for 0.
std::string EntrepD(double x) { return SepareMilliers(FormateMontantDevise(-1, 0, static_cast<float>(x))); }
// The same, not grouped.
std::string EntrepM(double x) { return FormateMontantDevise(1, 0, static_cast<float>(x)); }
// Grouped by three, empty for 0.
std::string EntrepG(double x) { return SepareMilliers(FormateReel(-9, 0, x)); }
std::string EntrepW(double x) { return FormateReel(1, 0, x); }

// The reports put the commas back.
void EntrepEcritPhrase(const std::string& cle, int n1, int n2, const std::string& texte) {
  EcritLigneInterfa(cle, kLigneSuccFiscalite, n1, n2, RemplaceCaractere(texte, ",", ";"));
}

bool EntrepPositif(double x) { return std::round(x) > 0; }

// The terms of a pair of formulas (income tax, social levies): one mark of
// the first term serves both.
struct EntrepTermesFormule {
  std::string ir, ps;
  bool ecrit = false;
  void Ajoute(double vir, double vps) {
    const std::string sep = ecrit ? " + " : "";
    ir += sep + EntrepD(std::round(vir));
    ps += sep + EntrepD(std::round(vps));
    ecrit = true;
  }
};

struct EntrepFormulesExoneration {
  std::string ir, ps;
};

void EcritPlusValues(const std::string& cle, const FiscaliteDecesEntrepreneur& f) {
  const std::string euro = DonneLibelleDevise(false);
  const double p1 = f.PlusValueActifs, p2 = f.PlusValueFonds, p4 = f.PlusValueStocks;
  const double pr = f.PlusValueImmobilierIR, ps = f.PlusValueImmobilierPS;
  if (std::round(p1) + std::round(p2) + std::round(f.PlusValueImmobilierBrute) + std::round(p4) <= 0) return;
  if (f.Cessation) {
    EntrepEcritPhrase(cle, 12, 0,
                "Le décès du chef d'une entreprise individuelle entraîne la cessation d'activité de "
                "celle-ci. Tous les revenus, ainsi que les plus-values jusqu'ici latentes, deviennent "
                "immédiatement imposables.");
    EntrepEcritPhrase(cle, 16, 0,
                "Lorsque le décès entraîne la disparition de l'entreprise individuelle, la succession "
                "supporte en sus les indemnités de préavis, de licenciement et de congés payés.");
  }
  const double total = std::round(p1) + std::round(p2) + std::round(pr) + std::round(p4);
  EntrepEcritPhrase(cle, 12, 1,
              std::string(f.Article41 ? "En vertu de l'article 41 du CGI, la plus-value est en sursis "
                                        "d'imposition. Cependant, la plus-value s'élèverait à "
                                      : "La plus-value s'élève à ") +
                  EntrepG(total) + " €, correspondant à :");
  const struct {
    double valeur;
    const char* texte;
  } postes[] = {
      {p1, ") La valeur commerciale des actifs corporels et la valeur nette des actifs (valeur résiduelle) : "},
      {p2, ") La valeur actuelle et la valeur d'origine du fonds de commerce : "},
      {pr, ") La plus-value sur l'immobilier d'exploitation : "},
      {p4, ") Les gains réalisés sur les stocks : "},
  };
  int k = 0;
  for (const auto& p : postes) {
    if (!EntrepPositif(p.valeur)) continue;
    ++k;
    EntrepEcritPhrase(cle, 12, k + 1, "   " + FormateEntier(k, 1) + p.texte + EntrepG(p.valeur) + " €.");
  }
  const double x1 = f.TaxableIR, x2 = f.TaxablePS;
  const bool exoneration = f.Cessation && !f.Article41;
  if (x1 + x2 <= 0) {
    if (exoneration)
      EcritLigneInterfa(cle, kLigneSuccFiscalite, 12, k + 2,
                        "Conformément aux dispositions de l'art. 151 septies du CGI, il y a exonération "
                        "totale des plus-values.");
    return;
  }
  if (exoneration) {
    // Article 151 septies: the fraction of the gains still taxed by the receipts.
    EntrepTermesFormule t151;
    if (EntrepPositif(p1)) t151.Ajoute(p1, p1);
    if (EntrepPositif(p2)) t151.Ajoute(p2, p2);
    if (EntrepPositif(pr + ps)) t151.Ajoute(pr, ps);
    if (EntrepPositif(p4)) t151.Ajoute(p4, p4);
    double k151 = 1;
    EntrepFormulesExoneration f151;
    const double r1 = f.RecettesVentes, r2 = f.RecettesServices;
    if (r1 < 250000 && r2 < 90000) {
      k151 = 0;
      f151.ir = "Plus-value taxable : ( " + t151.ir + " ) * 0 = 0";
      f151.ps = "Prélèvements sociaux : ( " + t151.ps + " ) * 0 = 0";
    } else {
      double k1 = 1, k2 = 1;
      if (r1 > 250000) k1 = r1 >= 350000 ? 1 : (r1 - 250000) / 100000;
      if (r2 > 90000) k2 = r2 >= 126000 ? 1 : (r2 - 90000) / 36000;
      const bool partiel1 = std::round(k1 * 100) < 100, partiel2 = std::round(k2 * 100) < 100;
      int choix = 0;
      if (partiel1 && partiel2) choix = k1 > k2 ? 1 : 2;
      else if (partiel1) choix = 1;
      else if (partiel2) choix = 2;
      if (choix != 0) {
        const double r = choix == 1 ? r1 : r2;
        const double seuil = choix == 1 ? 250000 : 90000, pas = choix == 1 ? 100000 : 36000;
        k151 = choix == 1 ? k1 : k2;
        const std::string fraction =
            " ) * [ ( " + EntrepM(r) + " - " + EntrepM(seuil) + " ) / " + EntrepM(pas) + " ]";
        f151.ir = "Plus-value taxable : ( " + t151.ir + fraction + " = " + EntrepD(std::round(x1));
        f151.ps = "Prélèvements sociaux : ( " + t151.ps + fraction + " = " + EntrepD(std::round(x2));
      }
    }
    // Article 238 quindecies: the fraction by the business's value; the
    // real-estate gain stays out of it.
    double k238 = 1;
    EntrepFormulesExoneration f238;
    const double v = f.ValeurEntreprise;
    if (v > 0 && f.Option238Quindecies && v <= 1000000) {
      EntrepTermesFormule t;
      if (EntrepPositif(p1)) t.Ajoute(p1, p1);
      if (EntrepPositif(p2)) t.Ajoute(p2, p2);
      if (EntrepPositif(p4)) t.Ajoute(p4, p4);
      if (v < 500000) {
        k238 = 0;
        f238.ir = "Plus-value taxable : ( " + t.ir + " ) * 0] ";
        f238.ps = "Prélèvements sociaux : ( " + t.ps + " ) * 0] ";
      } else {
        k238 = (v - 500000) / 500000;
        const std::string fraction =
            " ) * [ ( " + EntrepW(v) + " - " + EntrepW(500000) + " ) / " + EntrepW(500000) + " ] ]";
        f238.ir = "Plus-value taxable : [ ( " + t.ir + fraction;
        f238.ps = "Prélèvements sociaux : [ ( " + t.ps + fraction;
      }
      if (EntrepPositif(pr + ps)) {
        const std::string debut = t.ecrit ? " + (" : "(";
        f238.ir += debut + EntrepG(pr) + ")";
        f238.ps += debut + EntrepG(ps) + ")";
      }
      const std::string fin = v < 500000 ? " €." : "";
      f238.ir += " = " + EntrepG(x1) + fin;
      f238.ps += " = " + EntrepG(x2) + fin;
    }
    if (std::round(k151 * 100) < 100 || std::round(k238 * 100) < 100) {
      const double s151 = k151 * (p1 + p2 + pr + p4) + k151 * (p1 + p2 + ps + p4);
      const double s238 = k238 * (p1 + p2 + p4) + pr + k238 * (p1 + p2 + p4) + ps;
      const bool choix238 = s238 <= s151;
      EcritLigneInterfa(cle, kLigneSuccFiscalite, 13, 0,
                        choix238 ? "Application de l'article 238 quindecies du CGI."
                                 : "Application de l'article 151 septies du CGI.");
      const EntrepFormulesExoneration& retenue = choix238 ? f238 : f151;
      EcritLigneInterfa(cle, kLigneSuccFiscalite, 13, 1, retenue.ir);
      EcritLigneInterfa(cle, kLigneSuccFiscalite, 13, 2, retenue.ps);
    }
  }
  const double tauxIR = DonneTauxForfaitaireIRCourant();
  const double tauxPS = TauxPrelevementsPlusValuesProCourants();
  const double courtTerme = f.TaxableCourtTerme;
  const double longTermeIR = x1 - courtTerme, longTermePS = x2 - courtTerme;
  const bool distingue = EntrepPositif(courtTerme);
  // The short-term gain first: the flat rate's sentence and the levies' go together.
  if (distingue) {
    EntrepEcritPhrase(cle, 14, 0,
                "La plus-value à court terme de " + EntrepG(courtTerme) + " " + euro +
                    " est un bénéfice de l'année : elle majore les cotisations sociales de l'exploitant, CSG et "
                    "CRDS comprises, de " + EntrepD(f.CotisationsCourtTerme) + " " + euro + ".");
    EntrepEcritPhrase(cle, 14, 1,
                "Nette des cotisations déductibles, soit " + EntrepG(f.BeneficeCourtTerme) + " " + euro +
                    ", elle majore l'impôt sur le revenu au barème de " + EntrepD(f.ImpotCourtTerme) + " " + euro +
                    ".");
  }
  if (EntrepPositif(longTermeIR + longTermePS)) {
    EntrepEcritPhrase(cle, 14, distingue ? 2 : 0,
                std::string(distingue ? "La Plus-value à long terme taxée à " : "La Plus-value taxée à ") +
                    FormateReel(-1, 1, 100 * tauxIR) + " % occasionne un supplément d'impôt de " +
                    EntrepD(tauxIR * longTermeIR) + " " + euro + ".");
    EntrepEcritPhrase(cle, 15, 0,
                "Les prélèvements sociaux taxés à " + FormateReel(-1, 1, 100 * tauxPS) +
                    " % représentent un montant de " + EntrepD(tauxPS * longTermePS) + " " + euro + ".");
  }
  EntrepEcritPhrase(cle, 16, 0,
              "La fiscalité globale des plus-values est égale à " +
                  EntrepD(tauxIR * longTermeIR + tauxPS * longTermePS + f.ImpotCourtTerme + f.CotisationsCourtTerme) +
                  " " + euro + ".");
}

}  // namespace

FiscaliteDecesEntrepreneur FiscaliteDecesEntreprise(char personne) {
  const REntreprisePersonne& e = TableEntreprisePersonne[personne == '2' ? 2 : 1];
  FiscaliteDecesEntrepreneur f;
  // The computation keeps the loans and the key-person capital inside the
  // income of each kind of holding: only the extra tax is known apart.
  for (double s : e.SurcroitImpot) f.SurcroitIR1 += s;
  f.PlusValueActifs = e.PlusValueCourtTerme;
  f.PlusValueFonds = e.PlusValueLongTerme;
  f.PlusValueStocks = e.BasePlusValues;
  f.PlusValueImmobilierBrute = e.ImmobilierTotal;
  f.PlusValueImmobilierIR = e.ImmobilierImposable;
  f.PlusValueImmobilierPS = e.ImmobilierImposable;
  f.TaxableIR = e.PlusValueImposable;
  f.TaxablePS = e.PlusValueImposable;
  f.TaxableCourtTerme = e.PlusValueCourtTermeImposable;
  f.BeneficeCourtTerme = e.BeneficeCourtTerme;
  f.ImpotCourtTerme = e.ImpotCourtTerme;
  f.CotisationsCourtTerme = e.CotisationsCourtTerme;
  f.RecettesVentes = e.RecettesVentes;
  f.RecettesServices = e.RecettesServices;
  f.ValeurEntreprise = e.ValeurEntreprise;
  f.Article41 = e.Article41;
  f.Option238Quindecies = e.SousPacte;
  f.Cessation = e.EntreprisePresente;
  return f;
}

void EcritFiscaliteEntrepreneur(const std::string& cle, const FiscaliteDecesEntrepreneur& f) {
  const std::string euro = DonneLibelleDevise(false);
  const double hommeCle = f.HommeCleIR1 + f.HommeCleIR2;
  if (EntrepPositif(f.EmpruntsIR + f.EmpruntsIR1 + f.EmpruntsIR2 + hommeCle)) {
    std::string texte;
    if (EntrepPositif(f.EmpruntsIR + f.EmpruntsIR1)) {
      texte = "Les " + EntrepD(f.EmpruntsIR) + " " + euro + " d'emprunts remboursés";
      if (EntrepPositif(hommeCle)) texte += ", et les " + EntrepD(hommeCle) + " " + euro + " de garantie homme-clé, ";
    } else {
      texte = "Les " + EntrepD(hommeCle) + " " + euro + " de garantie homme-clé";
    }
    EntrepEcritPhrase(cle, 10, 0, texte + " entrent dans le revenu imposable du chef d'entreprise.");
    EntrepEcritPhrase(cle, 10, 1,
                "Ce revenu exceptionnel majore l'IR de " + EntrepD(f.SurcroitIR1 + f.SurcroitIR2) + " " +
                    euro + ".");
  }
  if (f.EmpruntsIS + f.HommeCleIS > 0) {
    std::string texte;
    if (EntrepPositif(f.EmpruntsIS)) {
      texte = "Les " + EntrepD(f.EmpruntsIS) + " " + euro + " d'emprunts remboursés";
      if (EntrepPositif(f.HommeCleIS))
        texte += ", et les " + EntrepD(f.HommeCleIS) + " " + euro + " de garantie homme-clé, ";
    } else {
      texte = "Les " + EntrepD(f.HommeCleIS) + " " + euro + " de garantie homme-clé ";
    }
    EntrepEcritPhrase(cle, 11, 0, texte + " génèrent " + EntrepD(f.ImpotSocietes) + " " + euro + " d'IS exceptionnel.");
  }
  EcritPlusValues(cle, f);
}

}  // namespace velmora
