/*
 * Prints the landscape synthesis that sets the sale simulations side by side, with a page of notes
 * after each table, and starts the budget chapter when its flag asks for it. Rows are read by code
 * into parallel lists holding one value per simulation, then cut into blocks of columns, each
 * block drawn as one table. Only the rank in a list ties values together, so a simulation must
 * hold the same rank under every code. The helpers for blocks, widths and chapter openings also
 * serve the budget chapter.
 */
#include "reports/current/business/sale_synthesis_report.h"

#include <algorithm>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/share_sale_rows.h"
#include "foundation/text/conversions.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {


// The i-th value of a list; empty past its end (a code with fewer rows).
std::string ValeurDeListe(const std::vector<std::string>& liste, int i) {
  return i < static_cast<int>(liste.size()) ? liste[static_cast<size_t>(i)] : std::string();
}

// A line of the table: its label, then the block's values.
std::vector<std::string> LigneSynthese(const std::string& libelle,
                                       const std::vector<std::string>& liste,
                                       std::pair<int, int> bloc, bool milliers = false) {
  // The result has one cell more than the block has simulations, which matches the columns
  // LargeursSynthese describes. Amounts are grouped by thousands only on request; otherwise the
  // text goes out as it was read.
  std::vector<std::string> cellules{libelle};
  for (int i = bloc.first; i < bloc.second; ++i)
    cellules.push_back(milliers ? SepareMilliers(ValeurDeListe(liste, i))
                                : ValeurDeListe(liste, i));
  return cellules;
}

std::vector<std::string> BlancsSynthese(std::pair<int, int> bloc) {
  // The extra cell is the label column: the block (6,8) gives three empty cells.
  return std::vector<std::string>(static_cast<size_t>(bloc.second - bloc.first + 1));
}

}  // namespace

// The notes page after each block of the assets table.
const char* const kNotesSynthese[6] = {
    "Ce tableau ne constitue en aucun cas un outil de comparaison entre les différentes "
    "simulations réalisées.",
    "Il doit être considéré comme une aide à la décision pour le cédant auquel il apporte les "
    "éléments nécessaires à la mise en œuvre de ses objectifs.",
    "La première partie est incontestable car elle met en évidence le coût certain de la "
    "cession.",
    "La seconde est théorique puisqu'elle estime les droits restants que les héritiers auraient "
    "à supporter en cas de décès survenant immédiatement après la cession.",
    "En effet, si le décès n'intervient que beaucoup plus tard, il est tout à fait possible "
    "qu'entre-temps une partie du nouveau patrimoine ait été consommé et qu'ainsi, les droits "
    "de succession soient diminués.",
    "L'impôt forfaitaire engendré par un contrat d'assurance vie, dont le capital souscrit est "
    "supérieur aux 152 500 € par bénéficiaire, peut s'amenuiser voire disparaître totalement, "
    "si les rachats partiels successifs sont supérieurs au rendement du contrat.",
};

// Tests for text, not for an amount: a single "0" in one of the six lists is enough to keep the
// duties. The answer governs both the table's duty lines and the notes, so the two stay in step.
bool DroitsDecesSynthese(const FamillesSynthese& f) {
  for (const auto* l : {&f.succession1, &f.succession2, &f.taxe1, &f.taxe2, &f.cumul1, &f.cumul2})
    for (const std::string& v : *l)
      if (!v.empty()) return true;
  return false;
}

std::vector<std::string> NotesSynthese(bool droitsDeces) {
  // The first three speak of the sale's cost, the others of the duties.
  constexpr size_t kNotesCout = 3;
  std::vector<std::string> notes;
  for (size_t i = 0; i < std::size(kNotesSynthese); ++i)
    if (droitsDeces || i < kNotesCout) notes.emplace_back(kNotesSynthese[i]);
  return notes;
}

// Each pair is a half-open range, first rank included and last excluded. With a block size of 6, n
// = 14 gives (0,6), (6,12) and (12,14). For n = 0 the list is empty and the callers' loops draw no
// table.
std::vector<std::pair<int, int>> BlocsSynthese(int n) {
  std::vector<std::pair<int, int>> blocs;
  for (int debut = 0; debut < n; debut += kSimulationsParBloc)
    blocs.emplace_back(debut, std::min(n, debut + kSimulationsParBloc));
  return blocs;
}

// Builds the widths and the alignments together so that both always have k + 1 entries: k = 2 with
// 'd' gives "50,30,30/g,d,d". The label column keeps its 'g' whatever the alignment asked for.
std::string LargeursSynthese(int k, char alignement) {
  std::string largeurs = "50", alignements = "/g";
  for (int i = 0; i < k; ++i) {
    largeurs += ",30";
    alignements += std::string(",") + alignement;
  }
  return largeurs + alignements;
}

// Takes cell n of each row. A row whose cell is empty still adds an empty string, which keeps the
// later simulations at their rank. The cells are created anew for each row, so nothing is carried
// over from the one before; n must be below kCellulesAffaires.
std::vector<std::string> ValeursSynthese(const LecteurAffaires& lignes, const std::string& code,
                                         int n) {
  std::vector<std::string> valeurs;
  for (const LigneAffaires& l : lignes.Groupe(code)) {
    CellulesAffaires c{};
    DecoupeListeVirgule(SupprimeBlancs(SupprimeBlancs(l.texte, 0), 2), c, kCellulesAffaires);
    valeurs.push_back(c[static_cast<size_t>(n)]);
  }
  return valeurs;
}

FamillesSynthese LitFamillesSynthese(const LecteurAffaires& lignes) {
  const auto liste = [&](const std::string& code) { return ValeursSynthese(lignes, code, 1); };
  // The rows of a person have the base code followed by 1 or 2, so the same constant serves both
  // people.
  const auto personne = [&](const char* code, int p) { return liste(code + std::to_string(p)); };
  FamillesSynthese f;
  f.libelles = liste(kLigneSynCessionLibelle);
  f.frais = liste(kLigneSynCessionFrais);
  f.donation = liste(kLigneSynCessionDroitsDonation);
  f.impots = liste(kLigneSynCessionImpot);
  f.cumul = liste(kLigneSynCessionCumul);
  f.succession1 = personne(kLigneSynCessionDroitsSuccession, 1);
  f.succession2 = personne(kLigneSynCessionDroitsSuccession, 2);
  f.taxe1 = personne(kLigneSynCessionTaxeAssuranceVie, 1);
  f.taxe2 = personne(kLigneSynCessionTaxeAssuranceVie, 2);
  f.cumul1 = personne(kLigneSynCessionCumulPersonne, 1);
  f.cumul2 = personne(kLigneSynCessionCumulPersonne, 2);
  f.reinvesti = liste(kLigneSynCessionAReinvestir);
  f.commentaires = liste(kLigneSynCessionCommentaire);
  return f;
}

// The base class receives the description found under this class's name. The lookup's result is
// dereferenced at once, so the name must have an entry there.
TImp_Synth_SimCess_V2::TImp_Synth_SimCess_V2(const std::string& codeDocument,
                                             const std::string& cleDossier,
                                             const std::string& codeClient,
                                             std::vector<std::string>* signets, RichTextBlock* rich,
                                             Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe::TImp_Synth_SimCess_V2), codeDocument,
                      cleDossier, codeClient, signets, rich, rtf, canevas) {}

void TImp_Synth_SimCess_V2::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  // Without a current client the divider page gets an empty name, as the pointer may be null.
  ImprimeIntercalaire(drapeaux, DetailClientCourant ? DetailClientCourant->PrenomNom() : "");
  const auto paysage = [this] {
    // When no new page is called for, the chapter starts on the page already open. The test is
    // made again before each chapter, so the budget can follow the synthesis or stand alone.
    if (!NouvellePageRequise) return;
    Tsimpression s(this);
    s.SautPage(false, true, 10, 15);
  };
  // Any text selects its chapter: only an empty field leaves it out.
  if (!drapeaux[3].empty()) {
    paysage();
    ImprimeSynthese();
  }
  if (!drapeaux[4].empty()) {
    paysage();
    ImprimeSyntheseBudgetaire();
  }
  // No page break after the last chapter: the next study of the job opens
  // its own portrait page, and a break here would leave a blank one.
}

// Sets the footer, the title and the lower limit again, because it is called for the first page
// and for every continuation. The outline entry joins three fields with semicolons: text, document
// code and number, so "Synthèse" with number 2 ends in ";2".
void OuvreChapitreSynthese(LayoutReport& r, Tsimpression& s, const std::string& titre,
                           const std::string& signet, int numero) {
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", titre);
  s.LimiteBas = 240;
  r.AjouteSignet(signet + ";" + r.CodeDocument + ";" + std::to_string(numero));
}

// Draws the top of a table for both chapters. Each strategy name is spread over two rows, and only
// pieces 1 and 2 are asked for, so any text beyond them is not shown. The heading word and the
// caller's style go to the first row; the second always uses THG.
void TImp_Synth_SimCess_V2::EnteteBloc(Tsimpression& s, const std::string& wc,
                                       const std::vector<std::string>& libelles,
                                       std::pair<int, int> bloc, const std::string& styleLibelles,
                                       const std::string& entete, const std::string& bande) {
  AjouteRangee(s, "THG/" + wc, BlancsSynthese(bloc));
  for (int n = 1; n <= 2; ++n) {
    std::vector<std::string> cellules{n == 1 ? entete : ""};
    for (int i = bloc.first; i < bloc.second; ++i)
      cellules.push_back(s.ExtraitLigne(ValeurDeListe(libelles, i), 30, n));
    AjouteRangee(s, (n == 1 ? styleLibelles : std::string("THG")) + "/" + wc, cellules);
  }
  AjouteRangee(s, "TMG/" + wc, {" "});
  AjouteRangee(s, bande, {});
  AjouteRangee(s, "TBAN6", {});
}

void TImp_Synth_SimCess_V2::ImprimeSynthese() {
  Tsimpression s(this);
  s.Paysage = true;
  OuvreChapitreSynthese(*this, s, kTitreSynthese, "Synthèse", 2);
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  // The dossier's first person.
  const std::string dossier = CodeDossierCourant;
  // A code ending in 1 is used as it stands; otherwise its first eight characters are kept and 1
  // is added, so "ABCDEFGH2" becomes "ABCDEFGH1". The empty test comes first because back() must
  // not be called on an empty string.
  HLitRecherche("CLIENT", "CODCLI",
                !dossier.empty() && dossier.back() == '1' ? dossier : dossier.substr(0, 8) + "1");

  const FamillesSynthese f = LitFamillesSynthese(Lignes());
  const bool droitsDeces = DroitsDecesSynthese(f);

  // The comment rows set the number of columns, so a simulation needs one, even empty, to appear
  // in the table.
  const std::vector<std::pair<int, int>> blocs =
      BlocsSynthese(static_cast<int>(f.commentaires.size()));
  for (size_t b = 0; b < blocs.size(); ++b) {
    const std::pair<int, int> bloc = blocs[b];
    const int k = bloc.second - bloc.first;
    // The three descriptors share their widths and differ only in alignment: wc for the heading
    // and closing rows, wd for the amounts, wg for the comments.
    const std::string wc = LargeursSynthese(k, 'c'), wd = LargeursSynthese(k, 'd'),
                      wg = LargeursSynthese(k, 'g');
    s.FixePlacement(3);
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte("PATRIMOINES RESTRUCTURES APRES CESSIONS ET REINVESTISSEMENTS", 0, "", 0);
    NouvelleLigne();
    s.EcritTexte("STRATEGIES ENVISAGEES", 0, "", 0);
    s.AppliqueStyle("TEXTE2");
    EnteteBloc(s, wc, f.libelles, bloc, "THG", "", "TBGC");

    const std::string l1 = "L1/" + wd;
    // Closes a group of lines with a blank row in the given style and then a spacer, so both steps
    // stay the same between groups.
    const auto separation = [&](const char* attributs) {
      AjouteRangee(s, std::string(attributs) + "/" + wd, {" "});
      AjouteRangee(s, kEcartSynthese, {});
    };
    AjouteRangee(s, l1, LigneSynthese("Frais", f.frais, bloc, true));
    AjouteRangee(s, l1, LigneSynthese("Droits de donation", f.donation, bloc, true));
    AjouteRangee(s, l1, LigneSynthese("Impôts PV (PS compris)", f.impots, bloc, true));
    AjouteRangee(s, l1, LigneSynthese("Cumul", f.cumul, bloc, true));
    separation("(L)(B)(K3)");
    AjouteRangee(s, l1, LigneSynthese("Réinvestissement", f.reinvesti, bloc, true));
    separation("(L)(B)(K3)()()");
    if (droitsDeces) {
      // Unlike the costs above, these values are printed as read, without grouping by thousands.
      // Each pair of lines gives the first person's, then the second's without a label.
      AjouteRangee(s, l1, LigneSynthese("Droits de succession restants", f.succession1, bloc));
      AjouteRangee(s, l1, LigneSynthese("", f.succession2, bloc));
      AjouteRangee(s, l1, LigneSynthese("Taxe forf. ass.-vie (990 I)", f.taxe1, bloc));
      AjouteRangee(s, l1, LigneSynthese("", f.taxe2, bloc));
      AjouteRangee(s, l1, LigneSynthese("Cumul", f.cumul1, bloc));
      AjouteRangee(s, l1, LigneSynthese("", f.cumul2, bloc));
      separation("(L)(B)(K3)()()");
    }

    // A comment line none of the block's comments reaches is left out: the
    // table then keeps to its landscape page.
    for (int n = 1; n <= 5; ++n) {
      std::vector<std::string> cellules{n == 1 ? "Commentaires" : ""};
      bool ecrite = n == 1;
      for (int i = bloc.first; i < bloc.second; ++i) {
        cellules.push_back(s.ExtraitLigne(ValeurDeListe(f.commentaires, i), 29, n));
        ecrite = ecrite || !cellules.back().empty();
      }
      if (ecrite) AjouteRangee(s, "L1/" + wg, cellules);
    }
    AjouteRangee(s, "L1/" + wg, {" "});
    for (const char* fin : {"EFH", "EFHC", "FHG", "FMG"})
      AjouteRangee(s, fin + ("/" + wc), BlancsSynthese(bloc));
    AjouteRangee(s, "FBG/" + wc, {});

    // The notes get a page of their own after every table, the last one included, and in another
    // text style, which is why TEXTE2 is set again before the next table.
    s.SautPage(true, true, 10, 15);
    s.AppliqueStyle("TEXTE4");
    NouvelleLigne();
    for (const std::string& note : NotesSynthese(droitsDeces)) {
      s.EcritTexte(note, 0, "", 0);
      NouvelleLigne();
    }

    // After the last block there is no further break, so the chapter ends on its notes page.
    if (b + 1 == blocs.size()) break;
    s.SautPage(false, true, 10, 15);
    // The continuation has its own outline text but keeps the chapter's number 2. The title comes
    // before the new table, whose column widths may differ when the last block is shorter.
    OuvreChapitreSynthese(*this, s, kTitreSynthese, kSignetSuiteSynthese, 2);
    s.AppliqueStyle("TEXTE2");
    s.NouveauTableau();
  }
}

}  // namespace velmora
