#include "reports/older/business/share_sale_synthesis_report.h"

#include <array>
#include <functional>
#include <utility>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/share_sale_rows.h"
#include "foundation/text/conversions.h"
#include "reports/current/business/sale_synthesis_report.h"
#include "wizard/report_class_list.h"

namespace velmora {
namespace {

// The notes' height under a table: an empty line and nine lines of text.
constexpr float kHauteurNotesSynthese = 37;

// A strategy's value of a family, empty past the family's last row.
std::string ValeurStrategie(const std::vector<std::string>& famille, int i) {
  return i < static_cast<int>(famille.size()) ? famille[static_cast<size_t>(i)] : std::string();
}

// The rows of one band: strategies [premier, dernier).
class BandeSynthese {
 public:
  BandeSynthese(Tsimpression& s, std::pair<int, int> bloc)
      : s_(s), bloc_(bloc), n_(bloc.second - bloc.first) {}

  // A row: its label (cell 1) and the strategies' cells from `valeur`.
  void Ligne(AttributSynthese a, char alignement, const std::string& libelle,
             const std::function<std::string(int)>& valeur) {
    std::vector<std::string> cellules{libelle};
    for (int i = bloc_.first; i < bloc_.second; ++i) cellules.push_back(valeur(i));
    AjouteRangee(s_, DescripteurSyntheseAncienne(a, n_, alignement), cellules);
  }
  void Ligne(AttributSynthese a, char alignement, const std::string& libelle,
             const std::vector<std::string>& famille, bool milliers = false) {
    Ligne(a, alignement, libelle, [&](int i) {
      return milliers ? SepareMilliers(ValeurStrategie(famille, i)) : ValeurStrategie(famille, i);
    });
  }
  // Every cell of the row, the label's and the strategies', without text.
  void ToutVide(AttributSynthese a, char alignement) {
    AjouteRangee(s_, DescripteurSyntheseAncienne(a, n_, alignement),
                 std::vector<std::string>(static_cast<size_t>(n_ + 1)));
  }
  void SansCellules(AttributSynthese a, char alignement) {
    AjouteRangee(s_, DescripteurSyntheseAncienne(a, n_, alignement), {});
  }
  // The strategies' names on the two heading lines, `entete` before the
  // first.
  void Noms(const std::vector<std::string>& noms, const std::string& entete) {
    ToutVide(AttributSynthese::H1, 'c');
    for (int ligne = 1; ligne <= 2; ++ligne)
      Ligne(AttributSynthese::H1, 'c', ligne == 1 ? entete : "",
            [&](int i) { return s_.ExtraitLigne(ValeurStrategie(noms, i), 30, ligne); });
    SansCellules(AttributSynthese::H2, 'c');
    Bande();
  }
  // The band under the headings.
  void Bande() { AjouteRangee(s_, "TBAN6", {}); }
  // A band between two parts of the body: a body row, since a heading row
  // there would make every row above it a heading that a continuation page
  // repeats.
  void Ecart() { AjouteRangee(s_, kEcartSynthese, {}); }
  // The closing rows, the Talmo edition's band among them.
  void Ferme() {
    const std::string c = LargeursSynthese(n_, 'c');
    AjouteRangee(s_, "EFH/" + c, {});
    if (EstEditionTalmo()) AjouteRangee(s_, "EFHC/" + c, {});
    AjouteRangee(s_, "FHG/" + c, {});
    AjouteRangee(s_, "FMG/" + c, std::vector<std::string>(static_cast<size_t>(n_ + 1)));
    AjouteRangee(s_, "FBG/" + c, {});
  }

 private:
  Tsimpression& s_;
  std::pair<int, int> bloc_;
  int n_;
};

// The band's heading texts, each on its line.
void TitresBande(LayoutReport& r, Tsimpression& s, const char* titre) {
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte(titre, 0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte("STRATEGIES ENVISAGEES", 0, "", 0);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  s.FixePlacement(3);
}

void OuvreChapitreSyntheseAncien(LayoutReport& r, Tsimpression& s, const char* titre,
                                 const char* signet, int numero) {
  s.Paysage = true;
  OuvreChapitreSynthese(r, s, titre, signet, numero);
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.NouvelleLigne();
}

// The bands of a chapter; every band after the first on a new landscape
// page opened with the title and the continuation's outline entry.
void BandesSynthese(LayoutReport& r, Tsimpression& s, int strategies, const char* titre,
                    const char* suite, const std::function<void(std::pair<int, int>)>& bande) {
  const std::vector<std::pair<int, int>> blocs = BlocsSynthese(strategies);
  for (size_t b = 0; b < blocs.size(); ++b) {
    if (b > 0) {
      // The continuation leaves the opening's two lines under its title.
      s.SautPage(false, true, 10, 15);
      OuvreChapitreSyntheseAncien(r, s, titre, suite, 2);
      s.NouveauTableau();
    }
    bande(blocs[b]);
  }
}


}  // namespace

std::string DescripteurSyntheseAncienne(AttributSynthese a, int n, char alignement) {
  // The label column's prefix, then the strategies'. The rules between the
  // body's parts (S1, S2) are body rows: a heading row there would make
  // every row above it a heading that a continuation page repeats.
  static const std::array<std::pair<const char*, const char*>, 7> kPrefixes = {{
      {"(T)(G90)(AG7)(1d)(", "(T)(G90)(AG7)(1d)("},
      {"(T)(G90)(A3)(1bd)(", "(T)(G90)(A3)(1bd)("},
      {"(L)(G90)(A8)(1d)(", "(L)(G94)(A8)(1d)("},
      {"(L)(G86)(A8)(1d)(", "(L)(G90)(A8)(1d)("},
      {"(L)(G86)(AG7)(1d)(", "(L)(G90)(AG7)(1d)("},
      {"(L)(G86)(A3)(1bd)(", "(L)(G90)(A3)(1bd)("},
      {"(L)(G90)(A3)(1bd)(", "(L)(G94)(A3)(1bd)("},
  }};
  constexpr const char* kCouleur = "RTF_COULEUR)";
  const auto& [libelle, strategie] = kPrefixes[static_cast<size_t>(a)];
  std::string d = std::string(libelle) + kCouleur;
  for (int i = 0; i < n; ++i) d += std::string(",") + strategie + kCouleur;
  return d + "/" + LargeursSynthese(n, alignement);
}

TImp_Synth_SimCess::TImp_Synth_SimCess(const std::string& codeDocument,
                                       const std::string& cleDossier,
                                       const std::string& codeClient,
                                       std::vector<std::string>* signets, RichTextBlock* rich,
                                       Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffairesAncien(classe::TImp_Synth_SimCess, codeDocument, cleDossier, codeClient, signets,
                            rich, rtf, canevas) {}

void TImp_Synth_SimCess::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  ImprimeIntercalaire(drapeaux);
  const std::pair<int, void (TImp_Synth_SimCess::*)()> chapitres[] = {
      {3, &TImp_Synth_SimCess::ImprimeSynthese},
      {4, &TImp_Synth_SimCess::ImprimeSyntheseBudgetaire}};
  for (const auto& [champ, imprime] : chapitres) {
    // Any text selects the chapter.
    if (drapeaux[static_cast<size_t>(champ)].empty()) continue;
    if (NouvellePageRequise) {
      Tsimpression s(this);
      s.SautPage(false, true, 10, 15);
    }
    (this->*imprime)();
  }
  // The next study of the job opens its own portrait page.
}

void TImp_Synth_SimCess::ImprimeSynthese() {
  using A = AttributSynthese;
  Tsimpression s(this);
  OuvreChapitreSyntheseAncien(*this, s, kTitreSynthese, "Synthèse", 2);
  const FamillesSynthese f = LitFamillesSynthese(LecteurAffaires(CleInterfa));
  const bool droitsDeces = DroitsDecesSynthese(f);

  BandesSynthese(*this, s, static_cast<int>(f.commentaires.size()), kTitreSynthese,
                 kSignetSuiteSynthese, [&](std::pair<int, int> bloc) {
    NouvelleLigne();
    TitresBande(*this, s, "PATRIMOINES RESTRUCTURES APRES CESSIONS ET REINVESTISSEMENTS");
    BandeSynthese b(s, bloc);
    b.Noms(f.libelles, "");
    // An amount's line, then an empty one of the same shade.
    const auto montant = [&](A a, const char* libelle, const std::vector<std::string>& f) {
      b.Ligne(a, 'd', libelle, f, true);
      b.ToutVide(a, 'd');
    };
    montant(A::R1, "Frais", f.frais);
    montant(A::R2, "Droits de donation", f.donation);
    montant(A::R1, "Impôts PV (PS compris)", f.impots);
    montant(A::R3, "Cumul", f.cumul);
    b.SansCellules(A::S1, 'd');
    b.Ecart();
    montant(A::R1, "Réinvestissement", f.reinvesti);
    b.SansCellules(A::S2, 'd');
    b.Ecart();
    // Each person's line as stored, the second empty for a single person.
    const auto personnes = [&](A a, const char* libelle, const std::vector<std::string>& p1,
                               const std::vector<std::string>& p2) {
      b.Ligne(a, 'd', libelle, p1);
      b.Ligne(a, 'd', "", p2);
    };
    if (droitsDeces) {
      personnes(A::R2, "Droits de succession restants", f.succession1, f.succession2);
      personnes(A::R1, "Taxe forf. ass.-vie (990 I)", f.taxe1, f.taxe2);
      personnes(A::R3, "Cumul", f.cumul1, f.cumul2);
      b.SansCellules(A::S1, 'd');
      b.Ecart();
    }
    for (int ligne = 1; ligne <= 5; ++ligne)
      b.Ligne(A::R2, 'g', ligne == 1 ? "Commentaires" : "", [&](int i) {
        return s.ExtraitLigne(ValeurStrategie(f.commentaires, i), 29, ligne);
      });
    b.SansCellules(A::R2, 'g');
    b.Ferme();

    // The notes run on under the table; when their lines would reach the
    // footer they open the next landscape page, under the title.
    if (PositionY() > BasDesGraphes() - kHauteurNotesSynthese) s.SautPage(true, true, 10, 15);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    for (std::string texte : NotesSynthese(droitsDeces)) {
      // This layout's fourth note has no blank before its full stop.
      if (texte.ends_with(" .")) texte.erase(texte.size() - 2, 1);
      s.EcritTexte(texte, 0, "", 0);
      NouvelleLigne();
    }
  });
}

void TImp_Synth_SimCess::ImprimeSyntheseBudgetaire() {
  using A = AttributSynthese;
  Tsimpression s(this);
  OuvreChapitreSyntheseAncien(*this, s, kTitreBudget, "Synthèse budgétaire", 3);
  const LecteurAffaires lignes(CleInterfa);
  // Cell n (from 0) of each row of the client (IWPARSYN2) and of the
  // partner (IWPARSYN3), at most 15 cells taken.
  constexpr int kCellulesBudget = 15;
  std::array<std::vector<std::string>, kCellulesBudget> client, partenaire;
  for (int n = 0; n < kCellulesBudget; ++n) {
    partenaire[static_cast<size_t>(n)] = ValeursSynthese(lignes, kLigneSynCessionRevenus2, n);
    client[static_cast<size_t>(n)] = ValeursSynthese(lignes, kLigneSynCessionRevenus1, n);
    if (n == 0) continue;  // the strategies' names
    for (std::string& v : partenaire[static_cast<size_t>(n)]) v = SepareMilliers(v);
    for (std::string& v : client[static_cast<size_t>(n)]) v = SepareMilliers(v);
  }
  bool deuxiemes = false;
  for (const std::string& nom : partenaire[0]) deuxiemes = deuxiemes || !nom.empty();

  BandesSynthese(*this, s, static_cast<int>(client[0].size()), kTitreBudget,
                 "Synthèse budgétaire", [&](std::pair<int, int> bloc) {
    TitresBande(*this, s, "REVENUS RESTRUCTURES APRES CESSIONS ET REINVESTISSEMENTS");
    BandeSynthese b(s, bloc);
    b.Noms(client[0], "Revenus");
    const auto ligne = [&](A a, const char* libelle, int cellule, bool deuxieme = false) {
      b.Ligne(a, 'd', libelle, client[static_cast<size_t>(cellule - 1)]);
      if (deuxieme && deuxiemes) b.Ligne(a, 'd', "", partenaire[static_cast<size_t>(cellule - 1)]);
    };
    ligne(A::R1, "Mobiliers", 5, true);
    ligne(A::R2, "Fonciers", 4, true);
    ligne(A::R1, "Professionnels", 2, true);
    ligne(A::R2, "Retraite", 3, true);
    ligne(A::R1, "Assurance-Vie / Capitalisation", 6, true);
    ligne(A::R2, "Autres revenus", 7, true);
    b.Ecart();
    ligne(A::R3, "Cumul", 8);
    b.SansCellules(A::S1, 'd');
    b.Ecart();
    ligne(A::R1, "IR", 9);
    ligne(A::R2, "IFI", 10);
    ligne(A::R1, "Autres Impôts", 11);
    b.Ecart();
    ligne(A::R3, "Cumul", 12);
    b.SansCellules(A::S1, 'd');
    b.Ecart();
    b.SansCellules(A::R2, 'd');
    ligne(A::R3, "Total Net", 13);
    b.SansCellules(A::S1, 'd');
    b.Ferme();
  });
  // A retirement line left empty says why.
  EcritNotesAffaires(*this, s, lignes, kLigneSynCessionNoteRetraite);
}

}  // namespace velmora
