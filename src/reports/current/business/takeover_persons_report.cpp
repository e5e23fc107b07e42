/*
 * Runs the takeover study for natural persons and prints its general-information chapter.
 * ImprimeEtude first reads from the job rows which buyers borrow and whether the
 * PrelevementLiberatoire option applies, then DebutReprise prints the opening and returns the
 * flags that choose the chapters. The chapters belong to CorpsReprisePP, a short-lived object that
 * Corps() builds at each call around the report, its layout variant and the current option. The
 * option must therefore be set before a sheet is printed, and EmpruntFiche before the fields are
 * counted.
 */
#include "reports/current/business/takeover_persons_report.h"

#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "wizard/report_class_list.h"

namespace velmora {

// One code gathers a buyer's sheet, loan, tax reductions and schedule, so n = 3 leads to all the
// rows printed about buyer 3.
std::string CodeFicheReprise(int n) { return std::string(kLigneRepr) + std::to_string(n); }

// Sheets and schedules alternate after the general information's 3: buyer 1 gets 4 and 5, buyer 2
// gets 6 and 7.
int CorpsReprisePP::NumeroFiche(int n) { return n == kAcquereurs ? 21 : 2 * n + 2; }
int CorpsReprisePP::NumeroTableau(int n) { return n == kAcquereurs ? 22 : 2 * n + 3; }

Timp_ReprPP_V2::Timp_ReprPP_V2(const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe::Timp_ReprPP_V2), codeDocument,
                      cleDossier, codeClient, signets, rich, rtf, canevas) {}

// The variant is dereferenced untested, so this class must keep its row in kVariantesReprise. The
// option is copied at this moment: a later change reaches only the next body built.
CorpsReprisePP Timp_ReprPP_V2::Corps() {
  return CorpsReprisePP(*this, *VarianteRepriseDeClasse(classe::Timp_ReprPP_V2), PrelevementLiberatoire);
}

void CorpsReprisePP::Ouvre(Tsimpression& s, const std::string& titre, const std::string& signet,
                           int numero) {
  OuvreChapitreReprise(r_, s, titre, signet, numero, 3, "TITRE GRAPHE", v_.mentionEdition);
}

void Timp_ReprPP_V2::ImprimeEtude(const std::string& flags) {
  // Both results are cleared first, so a second run on the same object, or a job without these
  // rows, keeps nothing from an earlier one.
  PrelevementLiberatoire = false;
  EmpruntFiche.fill("");
  const LecteurAffaires lignes = Lignes();
  // The loan list is taken under whatever numbers it was written with.
  const std::vector<LigneAffaires> liste = lignes.Groupe(kLigneReprEmprunts);
  if (!liste.empty()) {
    // The first row of the group is the one used. A list cut into "O", "N", "O" marks buyers 1 and
    // 3 as borrowers; an empty cell gives an empty flag, which counts as no loan.
    const LigneAffaires& emprunts = liste.front();
    // Cut as stored: each cell's first character is the buyer's flag.
    std::array<std::string, kAcquereurs> c{};
    DecoupeListeVirgule(emprunts.texte, c, kAcquereurs);
    for (int n = 0; n < kAcquereurs; ++n)
      EmpruntFiche[static_cast<size_t>(n)] = c[static_cast<size_t>(n)].substr(0, 1);
  }
  const LigneAffaires plib = lignes.Ligne(kLigneReprPLib);
  // Blanks go before the cut, so a padded "O" still matches. A missing row leaves the option off.
  PrelevementLiberatoire =
      plib.trouvee && CellulesReprise(SupprimeEspaces(plib.texte), kCellulesAffaires)[1] == "O";

  const Drapeaux drapeaux = DebutReprise(*this, flags);
  // The bound protects the array, because the field number climbs with the loans: ten borrowers
  // use fields 6 to 24.
  const auto choisi = [&](int champ) { return champ < kCellulesAffaires && drapeaux[static_cast<size_t>(champ)] == "O"; };
  if (choisi(4)) {
    NouvellePageSection();
    ImprimeInformationsGenerales();
  }
  if (choisi(5)) {
    NouvellePageSection();
    ImprimeFiche(1);
  }
  // A schedule takes a field only when its buyer borrows; the next sheet
  // then takes the field it would have had.
  int champ = 6;
  // If buyer 1 borrows and buyer 2 does not, field 6 is schedule 1, field 7 sheet 2 and field 8
  // sheet 3. If neither borrows, field 6 is already sheet 2. The count advances even when a
  // chapter is not chosen, otherwise every later flag would select the wrong one.
  for (int n = 1; n <= kAcquereurs; ++n) {
    if (EmpruntFiche[static_cast<size_t>(n - 1)] == "O") {
      if (choisi(champ)) {
        NouvellePageSection();
        ImprimeTableauAmortissement(n);
      }
      ++champ;
    }
    // Sheet 1 was handled under field 5, so each turn offers the next buyer's sheet and the tenth
    // has none left to offer.
    if (n < kAcquereurs) {
      if (choisi(champ)) {
        NouvellePageSection();
        ImprimeFiche(n + 1);
      }
      ++champ;
    }
  }
}

void CorpsReprisePP::ImprimeInformationsGenerales() {
  Tsimpression s(&r_);
  Ouvre(s, "Reprise d'entreprise;Informations générales;DIVUVA", "Informations générales", 3);
  ParagrapheReprise(s, "Mise en place du financement d'une entreprise à l'IS par des personnes physiques");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  ParagrapheReprise(s, 
      "Généralement, l'objectif des repreneurs consiste à faire financer l'acquisition de la "
      "société cible par les bénéfices de celle-ci. Il faut donc qu'elle dégage un résultat "
      "conséquent afin que les capitaux apportés par les acquéreurs soient les plus faibles "
      "possibles. Bien entendu, parallèlement, la cible doit continuer de disposer de la "
      "trésorerie nécessaire pour financer sa croissance et rester performante.");
  NouvelleLigne();
  NouvelleLigne();
  s.AppliqueStyle("TITRE GRAPHE");
  for (int i = 0; i < 3; ++i) NouvelleLigne();

  SautReprise(r_, s, 200, v_);
  const std::string w = "/20,20,20/c,c,c";
  OuvreTableauReprise(s, w, "LES REPRENEURS", 60);
  AjouteRangee(s, "TMG" + w, {""});
  AjouteRangee(s, "TMG" + w, {"", "Apport de"});
  AjouteRangee(s, "TMG" + w, {"Noms", "fonds propres", "participation"});
  BandesReprise(s);
  const LecteurAffaires lignes = Lignes();
  const std::vector<LigneAffaires> acquereurs = lignes.Numerotees(kLigneRepr, 2);
  // Rows beyond the tenth buyer are ignored. The style takes a rank counted from 1, hence the
  // shift.
  for (size_t i = 0; i < acquereurs.size() && i < static_cast<size_t>(kAcquereurs); ++i) {
    const CellulesReprise c(acquereurs[i].texte, 10);
    AjouteRangee(s, StyleLigneReprise(static_cast<int>(i) + 1) + w,
                 {SupprimeBlancs(c[1], 2), SupprimeBlancs(c[3], 2), SupprimeBlancs(c[4], 2)});
  }
  FermeTableauReprise(s, w, true, {});
  NouvelleLigne();
  NouvelleLigne();
  s.AppliqueStyle("TEXTE1");
  // One line less than the tables' usual gap: the target's table has a row
  // for its profit after tax and the page keeps its sentences.
  for (int i = 0; i < 5; ++i) NouvelleLigne();

  const LigneAffaires cible = lignes.Ligne(kLigneRepr, 1);
  // Declared outside the test because the sentences below read it too: without a target row its
  // cells are empty and neither sentence is printed.
  CellulesReprise c;
  if (cible.trouvee) {
    c = CellulesReprise(cible.texte, 7);
    TableauCibleReprise(s, {{"Valorisation de la cible", c[1]},
                            {"Bénéfice distribuable (avant IS)", c[2]},
                            // What the buyers' dividends come from.
                            {"Bénéfice distribuable (après IS)", c[5]},
                            {"Evolution du bénéfice", c[3]},
                            {"Chiffre d'affaires", c[4]}});
  }
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 4; ++i) NouvelleLigne();
  if (c[6] == "O")
    ParagrapheReprise(s, "Les dividendes reçus ont été calculés proportionnellement aux participations.");
  NouvelleLigne();
  // This depends on the target row's own cell, not on the option that picks the tables in the
  // buyers' sheets.
  if (c[7] == "O")
    ParagrapheReprise(s, "La fiscalité des dividendes repose sur les prélèvements libératoires");
  r_.FermeChapitre();
}

}  // namespace velmora
