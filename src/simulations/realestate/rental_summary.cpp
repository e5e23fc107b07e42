#include "simulations/realestate/rental_summary.h"

#include <cmath>

#include "document/charts/chart.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/system/chart_program.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "simulations/realestate/rental_cash_flow.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

namespace {

constexpr size_t kLignesBilan = 10;
constexpr const char* kEditionOkapi = "OkapiWealthCo";
constexpr const char* kEuros = "euros";
constexpr const char* kLFCR = "\n\r";
constexpr const char* kCRLF = "\r\n";
constexpr const char* kNomGraphe = "VELMORA";
constexpr const char* kFichierGraphe = "VELMORA.WMF";

double Arrondi(double x) { return std::nearbyint(x); }

void Ajoute(std::vector<LigneBilan>& liste, const char* libelle, double montant,
            const std::string& couleur = {}) {
  if (liste.size() < kLignesBilan) liste.push_back({libelle, std::fabs(montant), couleur});
}

std::string M(double x) { return SepareMilliers(FormateReel(-1, 0, x)); }
std::string N(double x) { return SepareMilliers(FormateReel(1, 0, x)); }

std::string PhraseRevalorisation(double evolution) {
  return "En tenant compte d'une revalorisation annuelle de " + FormateReel(-1, -2, evolution) +
         " %," + " le bien possédé est évalué au terme de l'étude à ";
}

bool EstOkapi(const std::string& edition) { return edition == kEditionOkapi; }

}  // namespace

BilanOperation DresseBilanOperation(const CalculEtudeLocative& calcul,
                                    std::span<const REmpruntEtude> emprunts,
                                    const BuffersEmpruntsEtude* buffers, double economieIFI,
                                    const CouleursBilan& couleurs) {
  const RSimAcquisImmoNv& e = calcul.Etude;
  const GenerationEtude g = calcul.Generation();
  const bool rf = g == GenerationEtude::RF;
  const int derniere = calcul.NbAnnees() + 1;
  BilanOperation b;
  auto somme = [derniere](const ReelSimple (&colonne)[kAnneesEtude]) {
    double s = 0;
    for (int r = 1; r <= derniere; ++r) s += ValeurAnnee(colonne, r);
    return s;
  };
  // The tax effect over the study, a saving when negative.
  double effet = 0;
  for (int r = 1; r <= derniere; ++r) effet -= EconomieImpotAnneePrecedente(calcul, r + 1);
  effet -= economieIFI;

  double capital = 0, interets = 0, assurance = 0, adossement = 0;
  const std::string fin = MoisFinEtude(e);
  const std::string debut = CopyFrom(e.DATEACQ.Get(), 1, 6);
  if (g == GenerationEtude::Ancien) {
    // Its loans' periods are not read: the amounts borrowed alone.
    for (const REmpruntEtude& pret : emprunts) capital += pret.MTTEMP.Get();
  } else if (buffers != nullptr) {
    for (size_t k = 0; k < emprunts.size() && k < buffers->Echeances.size(); ++k) {
      const TabEcheancesEmprunt& pret = buffers->Echeances[k];
      const TabEpargneAdossee& contrat = buffers->Epargne[k];
      const std::string type = emprunts[k].TYPEEMP.Get();
      for (int p = 0; p < kMoisEmprunt; ++p) {
        if (!rf && type == "2") capital += pret.CapitalRembourse[p];
        if (pret.Mois[p].Get() > fin) continue;
        if (rf && type == "2") capital += pret.CapitalRembourse[p];
        interets += pret.Interets[p];
        assurance += pret.Assurance[p];
      }
      if (rf) continue;
      const int n = emprunts[k].NBECHEMP.Get() + emprunts[k].DIFFEMP.Get() + emprunts[k].FRANEMP.Get();
      if (type == "3" && n >= 1 && n <= kMoisEmprunt) capital += pret.CapitalRestant[n - 1];
      // What the backing contract gives back at term less what was paid in.
      double rachat = 0;
      for (int p = 0; p < kMoisEmprunt; ++p) {
        const std::string mois = contrat.Mois[p].Get();
        if (mois.empty() || mois > fin) continue;
        if (mois >= debut) rachat = contrat.ValeurRachatNette[p];
        adossement -= contrat.Versement[p];
      }
      adossement += rachat;
    }
  }
  double apports = static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get() + e.FRAISDOSSIER.Get() +
                   (g == GenerationEtude::Ancien ? 0.0f : e.ACQTRAV.Get());
  for (int r = 1; r <= kAnneesEtude; ++r) apports += ValeurAnnee(e.MTTTRAV, r);
  for (const REmpruntEtude& pret : emprunts) apports -= pret.MTTEMP.Get();

  // Each item keeps its cents, so that the totals are the rounded sums of
  // the amounts; an item that rounds to nothing is left out.
  const double loyers = somme(e.REVENUS);
  if (Arrondi(loyers) > 0) Ajoute(b.Recettes, "Loyers perçus", loyers, couleurs.Loyers);
  if (Arrondi(effet) < 0) Ajoute(b.Recettes, "Economie d'impôt", effet, couleurs.EconomieImpot);
  if (Arrondi(effet) > 0) Ajoute(b.Depenses, "Supplément d'impôt", effet);
  const std::pair<const char*, double> depenses[] = {
      {"Frais de gérance", somme(e.AGENCE)},
      {"Charges", somme(e.CHARGES)},
      {"Taxes", somme(e.FONCIER)},
      {rf ? "Capital Remboursé" : "Capital emprunté", capital},
      {"Intérêts remboursés", interets},
      {g == GenerationEtude::Ancien ? "" : "Assurance emprunt", assurance}};
  for (const auto& [libelle, montant] : depenses)
    if (*libelle != '\0' && Arrondi(montant) != 0) Ajoute(b.Depenses, libelle, montant);
  if (Arrondi(apports) > 0) Ajoute(b.Depenses, "Apports financiers", apports);
  if (Arrondi(apports) < 0) Ajoute(b.Recettes, "Financements externes", apports, couleurs.Financements);
  if (Arrondi(adossement) > 0) Ajoute(b.Recettes, "Gain sur adossement", adossement);
  if (Arrondi(adossement) < 0) Ajoute(b.Depenses, "Perte sur adossement", adossement);

  TotaliseBilan(b);
  b.ValeurTerme = ValeurTermeEtude(e);
  b.Evolution = e.EVOLBIEN.Get();
  b.TauxRendementInterne = e.TauxRendementInterne.Get();
  b.CapitalDu = e.CRDEMPRUNTS.Get();
  return b;
}

void TotaliseBilan(BilanOperation& b) {
  b.TotalRecettes = b.TotalDepenses = 0;
  for (const LigneBilan& l : b.Recettes) b.TotalRecettes += l.Montant;
  for (const LigneBilan& l : b.Depenses) b.TotalDepenses += l.Montant;
  b.Resultat = b.TotalRecettes - b.TotalDepenses;
}

std::string TexteTauxRendement(double taux) {
  const double pourcent = std::nearbyint(taux * 100);
  if (pourcent < 1 || pourcent > 99) return {};
  return "Le taux de rendement interne est de : " + FormateReel(1, 2, taux * 100) + " %.";
}

std::string PhraseConventionRendementLocatif() {
  return "Ce taux égalise, année par année, les sommes versées (apports, échéances, charges, taxes, "
         "impôt) et les sommes reçues (loyers, économies d'impôt), le bien étant compté au terme à sa "
         "valeur estimée, capitaux restants dus déduits.";
}

TextesBilan RedigeTextesBilan(const BilanOperation& b, double impotRevente,
                              const std::string& edition) {
  TextesBilan t;
  const std::string valeur = M(b.ValeurTerme) + " " + kEuros + ".";
  if (EstOkapi(edition)) {
    const std::string t0 = "RESULTAT : " + M(b.Resultat) + " " + kEuros + ".";
    const std::string tv = std::nearbyint(b.Evolution * 10) == 0
                               ? "Au terme de l'étude vous possédez un bien évalué à " + valeur
                               : PhraseRevalorisation(b.Evolution) + valeur;
    t.Bilan = t0 + kLFCR + tv;
    return t;
  }
  // Without a value at the term, the sentence that would give it is left out.
  if (std::nearbyint(b.ValeurTerme) != 0)
    t.Bilan = std::nearbyint(b.Evolution * 100) == 0
                  ? "Au terme de l'étude vous posséderez un bien évalué à " + valeur
                  : PhraseRevalorisation(b.Evolution) + kCRLF + valeur;
  const double e1 = b.ValeurTerme - b.CapitalDu + b.Resultat;
  if (e1 > 1)
    t.Bilan1 = "Votre enrichissement patrimonial sera de " + M(e1) + " " + kEuros + ", " +
               "correspondant à la différence entre la valeur du bien au terme (" + M(b.ValeurTerme) +
               "), et les capitaux restants dus additionnés du financement personnel (" +
               N(b.CapitalDu) + " + " + N(-b.Resultat) + ").";
  const double solde = b.ValeurTerme - impotRevente - b.CapitalDu;
  const double e2 = solde + b.Resultat;
  if (e2 > 1)
    t.Bilan2 = std::string("Votre enrichissement patrimonial sera de ") + kCRLF + M(e2) + " " +
               kEuros + ", correspondant au solde de cession (" + N(solde) + " " + kEuros +
               "), réduit du financement personnel (" + N(-b.Resultat) + " " + kEuros + ").";
  t.TauxRendement = TexteTauxRendement(b.TauxRendementInterne);
  return t;
}

std::string RedigeTexteBilanNv(const BilanOperation& b, const std::string& edition) {
  if (EstOkapi(edition)) return RedigeTextesBilan(b, 0, edition).Bilan;
  const std::string valeur = M(b.ValeurTerme) + " " + kEuros + ".";
  const bool cout = b.TotalRecettes < b.TotalDepenses;
  const std::string debut =
      cout ? "Le coût de l'opération sur la période, s'élève à " + M(b.TotalDepenses - b.TotalRecettes) + " " +
                 kEuros + "."
           : "Le gain de l'opération sur la période, s'élève à " + M(b.Resultat) + " " + kEuros + ".";
  // Without a value at the term, the sentence that would give it is left out.
  if (std::nearbyint(b.ValeurTerme) == 0) return debut;
  const std::string fin =
      std::nearbyint(b.Evolution * 10) == 0
          ? "au terme de l'étude vous possédez un bien évalué à " + valeur
          : "en tenant compte d'une revalorisation annuelle de " + FormateReel(-1, -2, b.Evolution) + " %," +
                " le bien possédé est évalué au terme de l'étude à " + valeur;
  return debut + kLFCR + (cout ? "Cependant, " : "De plus, ") + fin;
}

std::vector<std::pair<std::string, std::string>> ScriptGrapheBilan(const BilanOperation& b,
                                                                   const CouleursBilan& couleurs,
                                                                   const std::string& dossier,
                                                                   bool financementNegatif) {
  std::vector<std::pair<std::string, std::string>> s;
  auto parametre = [&s](const std::string& v) { s.emplace_back("#PARAMETRES", v); };
  s.emplace_back("INIT", "!");
  parametre("IMPRIMESANSVOIR=1");
  parametre("DIMENSION=3");
  parametre("TYPEGRAPHE=5");
  parametre("LEGENDE=0");
  parametre("TYPEEXCENTRAGE=3");
  parametre("NOMGRAPHE=" + MetEnMajuscules(dossier + kNomGraphe));
  parametre("EXTENSIONGRAPHE=WMF");
  parametre("COULEURMUR=" + couleurs.Mur);
  parametre("DIMENSIONX=394");
  parametre("DIMENSIONY=170");
  s.emplace_back("#POLICES", "FONT=ARIAL");
  s.emplace_back("#POLICES", "TAILLEXY=20+20");
  parametre("DIMENSIONXY=180+100+5");
  parametre("CONTOURGRAPHE=1");
  // The colour table: the receipts' colours, then the personal financing's.
  std::vector<std::string> table;
  for (const LigneBilan& l : b.Recettes) table.push_back(l.Couleur);
  table.push_back(couleurs.FinancementPersonnel);
  auto tranche = [&](size_t i, double montant, double valeur) {
    const std::string m = FormateReel(1, 0, montant);
    s.emplace_back("#VALEURS", "#1 " + FormateReel(1, 0, valeur));
    s.emplace_back("#ETIQUETTES", m);
    const size_t n = (i - 1) % 8;
    s.emplace_back("#COULEURS", "#" + FormateEntier(static_cast<int>(i), 1) + " " +
                                    (n < table.size() ? table[n] : std::string()));
  };
  for (size_t i = 1; i <= b.Recettes.size(); ++i)
    tranche(i, b.Recettes[i - 1].Montant, b.Recettes[i - 1].Montant);
  const double manque = b.TotalDepenses - b.TotalRecettes;
  if (manque > 0) tranche(b.Recettes.size() + 1, manque, financementNegatif ? -manque : manque);
  s.emplace_back("FIN", "!");
  return s;
}

void EcritLignesBilan(const std::string& cleImpression, const CodesLignesEtudeLocative& codes,
                      const BilanOperation& b) {
  auto ecrit = [&cleImpression](const char* code, const std::vector<LigneBilan>& liste) {
    int numero = 0;
    for (const LigneBilan& l : liste)
      EcritLigneInterfa(cleImpression, code, ++numero, 0, l.Libelle + "," + FormateReel(1, 2, l.Montant));
  };
  ecrit(codes.BilanRecettes, b.Recettes);
  ecrit(codes.BilanDepenses, b.Depenses);
  EcritLigneInterfa(cleImpression, codes.BilanResultat, 1, 0,
                    FormateReel(1, 2, b.Resultat) + "," + FormateReel(-1, 0, b.ValeurTerme) + "," +
                        FormateReel(-1, -2, b.Evolution) + "," +
                        FormateReel(1, 2, b.TauxRendementInterne * 100));
}

namespace {

void Montre(const char* etat, const std::string& champ) {
  EnvoieCommandeWD(std::string("ECRAN,SELECTION,") + etat + "," + champ);
}

void AfficheListe(const std::vector<LigneBilan>& liste, const char* libelle, const char* montant,
                  const char* total, double somme, bool espace, bool etats = true) {
  for (size_t i = 1; i <= kLignesBilan; ++i) {
    const std::string nn = FormateEntier(static_cast<int>(i), 2);
    const std::string champLibelle = std::string(libelle) + nn;
    const std::string champMontant = std::string(montant) + nn;
    if (i <= liste.size()) {
      AfficheChamp(champLibelle, liste[i - 1].Libelle);
      const std::string m = FormateReel(-1, 0, liste[i - 1].Montant);
      AfficheChamp(champMontant, espace ? SepareMilliers(m) : m);
      if (!etats) continue;
      Montre("-", champLibelle);
      Montre("-", champMontant);
    } else {
      AfficheChamp(champLibelle, "");
      AfficheChamp(champMontant, "");
      if (!etats) continue;
      Montre("I", champLibelle);
      Montre("I", champMontant);
    }
  }
  AfficheChamp(total, FormateReel(-1, 0, somme));
}

}  // namespace

CouleursBilan CouleursFenetreBilan() {
  LitCouleursEcran();
  return {CouleursEcran[9], CouleursEcran[10], CouleursEcran[11], CouleursEcran[13], CouleurMur};
}

namespace {

void AfficheLegende(size_t i, const std::string& couleur, const std::string& libelle) {
  const std::string k = FormateEntier(static_cast<int>(i), 1);
  Montre("+", "COULEUR" + k);
  Montre("+", "LEGENDE" + k);
  AfficheChamp("LEGENDECOULEUR", couleur);
  AfficheChamp("INDICELEGENDE", k);
  EnvoieCommandeWD("EXECUTE,BTN_COULEUR.CLI");
  AfficheChamp("LEGENDE" + k, libelle);
}

}  // namespace

void DessineGrapheBilan(const BilanOperation& b, const CouleursBilan& couleurs, bool financementNegatif) {
  VideLegendesBilan();
  if (!RepertoireTravailDisponible()) return;
  const std::string image = RepertoireTemporaire + kFichierGraphe;
  AfficheChamp("IMAGE1", image);
  std::vector<std::string> lignes;
  for (const auto& [section, valeur] : ScriptGrapheBilan(b, couleurs, RepertoireTemporaire, financementNegatif))
    if (section != "INIT" && section != "FIN") lignes.push_back(section + "=" + valeur);
  Tgraphe graphe;
  const PicturePtr dessin = graphe.GenereGraphe(lignes);
  const std::string chemin = NativePath(image);
  // Without a picture the window keeps its legends and shows none.
  if (dessin && !chemin.empty()) (void)WriteFileNoFollow(chemin, dessin->PngBytes(), WriteMode::Replace);
  AfficheLegendesBilan(b, couleurs, image);
}

void VideLegendesBilan() {
  for (size_t k = 1; k <= 5; ++k) {
    const std::string n = FormateEntier(static_cast<int>(k), 1);
    Montre("+", "COULEUR" + n);
    Montre("+", "LEGENDE" + n);
    AfficheChamp("COULEUR" + n, "");
    AfficheChamp("LEGENDE" + n, "");
  }
}

void AfficheLegendesBilan(const BilanOperation& b, const CouleursBilan& couleurs,
                          const std::string& image) {
  for (size_t i = 1; i <= b.Recettes.size(); ++i)
    AfficheLegende(i, b.Recettes[i - 1].Couleur, b.Recettes[i - 1].Libelle);
  size_t tranches = b.Recettes.size();
  if (b.TotalDepenses > b.TotalRecettes)
    AfficheLegende(++tranches, couleurs.FinancementPersonnel, "Financement personnel");
  AfficheChamp("IMAGE1", image);
  for (size_t k = tranches + 1; k <= 5; ++k) {
    const std::string n = FormateEntier(static_cast<int>(k), 1);
    Montre("I", "COULEUR" + n);
    Montre("I", "LEGENDE" + n);
  }
}

void AfficheListesBilan(const BilanOperation& b, bool espace) {
  AfficheListe(b.Recettes, "LIBREC", "MTTREC", "TOTRECETTE", b.TotalRecettes, espace);
  AfficheListe(b.Depenses, "LIBDEP", "MTTDEP", "TOTDEPENSE", b.TotalDepenses, espace);
  const bool gain = b.Resultat > 0;
  Montre(gain ? "I" : "-", "LIBRESULTATREC");
  Montre(gain ? "I" : "-", "RESULTATREC");
  Montre(gain ? "-" : "I", "LIBRESULTATDEP");
  Montre(gain ? "-" : "I", "RESULTATDEP");
  AfficheChamp(gain ? "RESULTATDEP" : "RESULTATREC", FormateReel(-1, 0, std::fabs(b.Resultat)));
  AfficheChamp(gain ? "LIBRESULTATDEP" : "LIBRESULTATREC",
               gain ? "Gain sur opération" : "Financement personnel");
}

void AfficheBilanOperation(const BilanOperation& b, double impotRevente,
                           const CouleursBilan& couleurs) {
  AfficheListesBilan(b);

  const TextesBilan t = RedigeTextesBilan(b, impotRevente, CodeEdition);
  AfficheChamp("TEXTEBILAN", t.Bilan);
  if (EstOkapi(CodeEdition)) return;
  const double solde = b.ValeurTerme - impotRevente - b.CapitalDu;
  AfficheChamp("VALCESSION", FormateReel(1, 0, b.ValeurTerme));
  AfficheChamp("PLUSVALUE", FormateReel(1, 0, -impotRevente));
  AfficheChamp("CRDEMPRUNT", FormateReel(1, 0, -b.CapitalDu));
  AfficheChamp("SOLDECESSION", FormateReel(1, 0, solde));
  if (std::nearbyint(b.TotalDepenses) > 0) DessineGrapheBilan(b, couleurs);
  AfficheChamp("TEXTEBILAN1", t.Bilan1);
  AfficheChamp("TEXTEBILAN2", t.Bilan2);
  AfficheChamp("TEXTETRI", t.TauxRendement);
}

void AfficheBilanOperationNv(const BilanOperation& b) {
  AfficheListe(b.Recettes, "LIBREC", "MTTREC", "TOTRECETTE", b.TotalRecettes, false, false);
  AfficheListe(b.Depenses, "LIBDEP", "MTTDEP", "TOTDEPENSE", b.TotalDepenses, false, false);
  AfficheChamp("TEXTEBILAN", RedigeTexteBilanNv(b, CodeEdition));
  AfficheChamp("TEXTETRI", TexteTauxRendement(b.TauxRendementInterne));
}

}  // namespace velmora
