/*
 * Prints the takeover studies that go through a holding company. RapportHolding reads the client
 * and the study's options, then prints the cover and the chapters whose flags ask for them.
 * CorpsHolding draws the chapters' tables: it finds a job row by code and number, cuts it into
 * cells with Coupe and places those cells in table rows. All its methods share that one set of
 * cells, so a table must be drawn before the next Coupe or VideCellules. The differences between
 * studies, such as widths, spacing and cell numbers, come from the variant tables.
 */
#include "reports/current/business/holding_integration_report.h"

#include <algorithm>
#include <cmath>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// A share or amount as the producer printed it ("12.5000 %", "150 000").
long double Valeur(const std::string& cellule) {
  // Without a "%" the whole text is kept. "12.5000 %" gives 12.5, and "150 000" loses its space
  // and gives 150000.
  return ConvertitEnReel(SupprimeEspaces(cellule.substr(0, cellule.find('%'))));
}

// The whole of the shares: four decimals tell parts apart, the whole has none.
bool Totalite(long double part) { return std::fabs(part - 100) < 0.00005L; }

}  // namespace

// The description found for the class is dereferenced at once, so `classe` must have an entry in
// the family's table.
RapportHolding::RapportHolding(const char* classe, const VarianteHolding& variante,
                               const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportAffaires(*DescriptionRapportAffairesDeClasse(classe), codeDocument, cleDossier,
                      codeClient, signets, rich, rtf, canevas),
      classe_(classe),
      variante_(variante) {}

CorpsHolding RapportHolding::Corps() {
  // Both variant lookups are dereferenced, so the class needs an entry in each table. The options
  // are those held at the time of the call, which is why ImprimeEtudeHolding reads them before it
  // runs a chapter.
  return CorpsHolding(*this, variante_, *VarianteRepriseDeClasse(classe_),
                      *VarianteRepriseHoldingDeClasse(classe_), OptionCalcul, ApportSoulte,
                      SansMezzanine);
}

// Callers raise k before the call, so the first row is number 1 and takes `impair`.
std::string CorpsHolding::Alterne(int k, const char* impair, const char* pair) {
  return k % 2 ? impair : pair;
}

// Ends the heading of each table below; it comes after the last heading row and before the first
// data row.
void CorpsHolding::BandesEntete(Tsimpression& s) {
  AjouteRangee(s, "TBG", {" "});
  AjouteRangee(s, "TBGC", {" ", " ", " ", " ", " ", " ", " "});
  AjouteRangee(s, "TBAN6", {" "});
}

// `w` must start with "/", because it is joined straight to the style's name: "EFH" and
// "/45,20/g,d" make "EFH/45,20/g,d".
void CorpsHolding::BandesFin(Tsimpression& s, const std::string& w) {
  AjouteRangee(s, "EFH" + w, {" "});
  AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  AjouteRangee(s, "FMG" + w, {""});
  AjouteRangee(s, "FBG" + w, {});
}

std::vector<std::string> CorpsHolding::Lignes(int numero1, bool depuisPremier) const {
  std::vector<std::string> r;
  // The rows carry a second number below the first. Unless depuisPremier is set, those under 1 are
  // left out, so that the buyers' and schedule loops receive detail rows only.
  for (const LigneTravail& l : LignesTravail(r_.CleInterfa, kLigneRepr, numero1))
    if (depuisPremier || l.numero2 >= 1) r.push_back(l.texte);
  return r;
}

bool CorpsHolding::Ligne(const std::string& code, int numero1, std::string& texte) const {
  const LigneAffaires l = LecteurAffaires(r_.CleInterfa).Ligne(code, numero1);
  // The caller's text is replaced even when no row is found, so the returned value, not the old
  // text, tells whether there is something to print.
  texte = l.texte;
  return l.trouvee;
}

std::string CorpsHolding::PremiereLigne(const std::string& code) const {
  const std::vector<LigneAffaires> lignes = LecteurAffaires(r_.CleInterfa).Groupe(code);
  // Calling front() on an empty vector is undefined, hence the test; a code without rows gives an
  // empty text.
  return lignes.empty() ? std::string() : lignes.front().texte;
}

// Keeps a paragraph in one piece. It counts the lines the text takes at the page's width, turns
// them into a height, and breaks the page first if the paragraph would end too low. With
// BasDesGraphes at 260 and four lines of 5, the limit is 240, or `seuil` if that is smaller.
void CorpsHolding::ParagrapheSurLaPage(Tsimpression& s, const std::string& texte, float seuil) {
  const float largeur = static_cast<float>(r_.LargeurPage) - r_.MargeGauche - r_.MargeDroite;
  // The count stops at the first empty line returned, and at 100 in any case, so the loop always
  // ends.
  int lignes = 0;
  while (lignes < 100 && !s.ExtraitLigne(texte, largeur, lignes + 1).empty()) ++lignes;
  const float hauteur = static_cast<float>(lignes * r_.Canevas->LineHeight());
  // Past the threshold, or too long to end above the footer.
  if (SautReprise(r_, s, std::min(seuil, r_.BasDesGraphes() - hauteur), v_))
    s.AppliqueStyle("TEXTE1");
  Paragraphe(s, texte);
}

// Cuts a row's text into the shared cells, replacing those of the previous row.
void CorpsHolding::Coupe(const std::string& texte, int nombre) {
  // The cut must come before the decimal commas are put in: with "12.5" already turned into
  // "12,5", the list would be split in the middle of the number.
  DecoupeListeVirgule(SupprimeBlancs(SansControlesReprise(texte), 3), cellules_, nombre);
  // The producer's cells are printed as they stand: their decimals as printed.
  for (std::string& c : cellules_) c = VirguleDecimale(c);
}

void CorpsHolding::Paragraphe(Tsimpression& s, const std::string& texte) {
  s.EcritTexte(texte, 0, "", 0);
}

void CorpsHolding::Sauts(int n) {
  for (int i = 0; i < n; ++i) r_.NouvelleLigne();
}

std::string CorpsHolding::PremiereCellule(int k) const {
  // For k = 3 this gives "Année 3" or plain "3", as the study's variant asks.
  return vh_.anneeEnClair ? "Année " + FormateEntier(k, 1) : FormateEntier(k, 1);
}

void CorpsHolding::Ouvre(Tsimpression& s, const std::string& section, int numero) {
  s.EcritEntetePied("1,1");
  ImprimeElementTrace(s, "Titre", "Reprise d'entreprise;" + section + ";DIVUVA");
  // Set after the title is drawn, so it governs what follows on the page.
  s.LimiteBas = 260;
  r_.AjouteSignet(section + ";" + r_.CodeDocument + ";" + std::to_string(numero));
}

// Runs a whole study. `chapitres` lists the chapters in print order, and the position of each in
// the list also decides which flag it obeys.
void RapportHolding::ImprimeEtudeHolding(
    const std::string& flags, const std::vector<void (RapportHolding::*)()>& chapitres) {
  // Makes the client's record current; the two field reads below depend on it.
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  NomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 4);
  PrenomClient = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 3);
  // Must be set before the first page is printed, because footer form F takes its name from here.
  // A client without a first name gets the surname alone, with no leading space.
  NomPiedF = PrenomClient.empty() ? NomClient : PrenomClient + " " + NomClient;
  // Gives the first cell of the first row of a code, without spaces, or an empty text when the job
  // has no such row.
  const auto premiere = [&](const char* code) {
    CellulesAffaires c{};
    const std::vector<LigneAffaires> lignes = Lignes().Groupe(code);
    DecoupeListeVirgule(SupprimeEspaces(lignes.empty() ? std::string() : lignes.front().texte),
                        c, 1);
    return c[0];
  };
  // Both options have to be known before any chapter runs, since Corps hands them to the body that
  // draws it.
  OptionCalcul = premiere(kLigneReprOption);
  ApportSoulte = premiere(kLigneReprSoulte);
  const Drapeaux drapeaux = DebutEtude(flags);
  AjouteSignet("IMP_Simulation : Reprise");
  // The cover is printed unless its flag is "N", whereas a chapter below needs an explicit "O"; an
  // empty flag therefore prints the cover but no chapter.
  if (drapeaux[2] != "N") {
    // Written here because the holding covers are described without an outline number, so the
    // cover adds no "Page de garde" entry itself.
    AjouteSignet("Page de garde;" + CodeDocument + ";1");
    ImprimePageDeGarde();
  }
  for (size_t i = 0; i < chapitres.size(); ++i) {
    // The first chapter answers to flag 3, the second to flag 4 and so on. Inserting a chapter in
    // the middle of the list shifts the flags of all those after it.
    if (drapeaux[3 + i] != "O") continue;
    NouvellePageSection();
    (this->*chapitres[i])();
  }
}

// ---- Informations générales ------------------------------------------------------

void CorpsHolding::ImprimeInformationsGenerales() {
  Tsimpression s(&r_);
  Ouvre(s, "Informations générales", 5);
  VideCellules();
  s.AppliqueStyle("TITRE GRAPHE");
  s.AppliqueStyle("S::GAUCHE");
  Sauts(2);
  Paragraphe(s, etude_.regime);
  Sauts(3);
  s.AppliqueStyle("TEXTE1");
  Paragraphe(s,
             "Généralement, l'objectif des repreneurs consiste à faire financer l'acquisition de "
             "la société cible par les bénéfices de celle-ci. Il faut donc qu'elle dégage un "
             "résultat conséquent afin que les capitaux apportés par les acquéreurs soient les "
             "plus faibles possibles. Bien entendu, parallèlement, la cible doit continuer de "
             "disposer de la trésorerie nécessaire pour financer sa croissance et rester "
             "performante.");
  // The buyers' table needs at least one detail row, and some variants also leave it out when the
  // study has a soulte.
  if (!(etude_.acquereursSaufSoulte && Soulte()) && !Lignes(1, false).empty())
    ImprimeAcquereurs(s);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(etude_.sautsApresTableaux);
  std::string resume;
  // Read once and kept as text, because the tables below cut it again to different lengths.
  // Without this row neither the company table nor the balance sheet is printed, though the
  // spacing remains.
  const bool avecResume = Ligne(kLigneRepr, 1, resume);
  if (avecResume) {
    // The variant decides both the table and the meaning of the cells: the two-sided table reads
    // up to 24 of them, the single one 20.
    if (etude_.cibleEtHolding) {
      VideCellules();
      Coupe(resume, 24);
      ImprimeCibleEtHolding(s);
    } else {
      Coupe(resume, 20);
      ImprimeCible(s);
    }
  }
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(etude_.sautsApresTableaux);
  if (avecResume) {
    // Cut afresh for the balance sheet, whose cell numbers come from the variant.
    Coupe(resume, 23);
    ImprimeBilan(s);
  }
  r_.FermeChapitre();
}

void CorpsHolding::ImprimeAcquereurs(Tsimpression& s) {
  Sauts(etude_.sautsAvantAcquereurs);
  // Done before the table is opened, so that it starts on a new page rather than breaking just
  // below its headings.
  SautReprise(r_, s, 200, v_);
  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string w = etude_.largeursAcquereurs;
  AjouteRangee(s, "THG" + w, {" "});
  AjouteRangee(s, etude_.titreAcquereurs, {"LES REPRENEURS"});
  AjouteRangee(s, "TMG" + w, {""});
  AjouteRangee(s, "TMG" + w, {"Noms", "% de", "Apport de"});
  AjouteRangee(s, "TMG" + w, {"", "participation", "fonds propres"});
  BandesEntete(s);
  int k = 0;
  // Added up from the printed cells while the rows are drawn; whether the totals row uses these
  // sums depends on the variant.
  long double parts = 0, apports = 0;
  for (const std::string& l : Lignes(1, false)) {
    Coupe(l, 10);
    ++k;
    // A share within 0.00005 of 100 is printed as "100 %"; the others keep the decimals stored in
    // the row.
    AjouteRangee(s, Alterne(k, "L1", "L2") + w,
                 {SupprimeBlancs(C(0), 2), Totalite(Valeur(C(1))) ? "100 %" : SupprimeBlancs(C(1), 2),
                  SupprimeBlancs(C(2), 2)});
    parts += Valeur(C(1));
    apports += Valeur(C(2));
  }
  AjouteRangee(s, "EFH" + w, {" "});
  if (etude_.efhcAcquereursAvecW)
    AjouteRangee(s, "EFHC" + w, {" "});
  else
    AjouteRangee(s, "EFHC", {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  // Comes after the loop on purpose: one form of the totals cuts another row into the shared cells
  // and would overwrite the buyer being printed.
  AjouteRangee(s, "FMG" + w, TotauxAcquereursHolding(parts, apports));
  AjouteRangee(s, "FBG" + w, {});
}

// Makes the cells of the closing row: two forms print the sums passed in, the third ignores them
// and takes the totals stored in the summary row.
std::vector<std::string> CorpsHolding::TotauxAcquereursHolding(long double parts,
                                                               long double apports) {
  switch (vh_.totaux) {
    case TotauxAcquereurs::SommesPourcent:
      // Shares of 33.3333 and 66.6666 add up to 99.9999 and print as "99,9999 %"; a sum of 100
      // prints as "100 %", without decimals.
      return {"", VirguleDecimale(FormateReel(1, Totalite(parts) ? 0 : 4, static_cast<double>(parts))) + " %",
              SepareMilliers(FormateReel(1, 0, static_cast<double>(apports)))};
    case TotauxAcquereurs::SommesEntieres:
      return {"", TotalRepriseReel(static_cast<double>(parts)),
              TotalRepriseReel(static_cast<double>(apports))};
    case TotauxAcquereurs::LigneGenerale:
      break;
  }
  // Read after the buyers' rows, whose cells it replaces.
  std::string resume;
  // Cleared first, so that a job without the summary row prints blank totals and not the last
  // buyer's cells.
  VideCellules();
  if (Ligne(kLigneRepr, 1, resume)) Coupe(resume, 20);
  return {" ", C(10), C(11)};
}

void CorpsHolding::ImprimeCibleEtHolding(Tsimpression& s) {
  const bool soulte = Soulte();
  // A label of 55 and a figure of 20 make the 75 of each side's title, with a gap of 20 between
  // them; the two sets of widths must change together.
  const std::string w = "55,20,20,55,20/g,d,c,g,d";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + w, {" "});
  AjouteRangee(s, "TMG/75,20,75/c",
               {"INFORMATIONS RELATIVES A LA SOCIETE CIBLE", "",
                "INFORMATIONS RELATIVES A LA HOLDING"});
  AjouteRangee(s, "TMG/" + w, {" "});
  BandesEntete(s);
  // Each entry pairs one line about the target with one about the holding. The holding has fewer
  // lines, so the later entries use -1 to leave the right side empty. The row styles are written
  // in the table and must go on alternating when a line is added.
  const struct {
    const char* style;
    const char* libelle;
    int cellule;
    std::string libelleHolding;
    int celluleHolding;  // -1: empty
  } rangs[] = {
      {"L1/", "Valorisation de la cible", 0,
       soulte ? "Apport de fonds propres par les apporteurs"
              : "Apport de fonds propres par les repreneurs",
       5},
      {"L2/", "Chiffre d'affaires HT", 4,
       soulte ? "Apport des titres à la charge de la Soulte" : "Apport par le fonds d'investissement",
       soulte ? 7 : 6},
      {"L1/", "Résultat de l'exercice", 1, "Endettement à souscrire", 7},
      {"L2/", "Montant de l'IS", 10, "", -1},
      {"L1/", "Bénéfice net", 9, "", -1},
      // The share of the year's profit the target distributes, read as every
      // takeover study reads it: before the target's tax, which the option
      // of the study may take off before the dividends.
      {"L2/", "Bénéfice distribuable (avant IS)", 2, "", -1},
      {"L1/", "Evolution du résultat", 3, "", -1},
  };
  for (const auto& r : rangs)
    AjouteRangee(s, r.style + w,
                 {r.libelle, C(r.cellule), "", r.libelleHolding,
                  r.celluleHolding < 0 ? "" : C(r.celluleHolding)});
  for (const char* style : {"EFH/", "EFHC/", "FHG/", "FMG/"}) AjouteRangee(s, style + w, {" "});
  AjouteRangee(s, "FBG/" + w, {});
}

void CorpsHolding::ImprimeCible(Tsimpression& s) {
  const std::string w = "50,20/g,d";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/" + w, {" "});
  AjouteRangee(s, "TMG/70/c", {"INFORMATIONS RELATIVES A LA SOCIETE CIBLE"});
  AjouteRangee(s, "TMG/" + w, {" "});
  BandesEntete(s);
  // The cell numbers belong to this variant's summary row and differ from the two-sided table's:
  // the distributable profit is cell 1 here and cell 2 there.
  const std::pair<const char*, int> rangs[] = {
      {"Valorisation de la cible", 0},          {"Participation à acquérir", 6},
      // The dividends are what this profit leaves after the target's tax.
      {"Bénéfice distribuable (avant IS)", 1},  {"Evolution du bénéfice", 2},
      {"Chiffre d'affaires annuel", 3},         {"Apport de fonds propres au holding", 5},
      {"Montant de l'emprunt à souscrire", 7}};
  int k = 0;
  // k is raised before the call, so the first row is odd and takes "L1/".
  for (const auto& [libelle, cellule] : rangs)
    AjouteRangee(s, Alterne(++k, "L1/", "L2/") + w, {libelle, C(cellule)});
  for (const char* style : {"EFH/", "EFHC/", "FHG/", "FMG/"}) AjouteRangee(s, style + w, {" "});
  AjouteRangee(s, "FBG/" + w, {});
}

void CorpsHolding::ImprimeBilan(Tsimpression& s) {
  // Five cell numbers from the variant, in this order: participations, equity, debt, then the
  // totals of the assets and the liabilities.
  const int* b = etude_.bilan;
  // Each side takes 40 + 4 + 20 = 64, and with the gap of 1 the table is 129 wide, as the title
  // rows state. The string already holds its leading "/", so it is added to a style name as it is.
  const std::string w = "/40,4,20,1,40,4,20/g,c,c,c,g,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/129/c", {" "});
  AjouteRangee(s, "TMG/129/c", {"BILAN DU HOLDING"});
  AjouteRangee(s, "TMG/129/c", {""});
  AjouteRangee(s, "(T)(G90)(AG7),(T)(G100)(A7),(T)(G90)(AG7)/64,1,64/c,c,c",
               {"Actif", "", "Passif"});
  AjouteRangee(s, "TMG/129/c", {" "});
  BandesEntete(s);
  AjouteRangee(s,
               "(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),(L)(G90)(T8)()(RTF_NOIR),"
               "(L)(G100)(A7),(L)(G90)(T8)()(RTF_NOIR)" + w,
               {"Participations", ":", C(b[0]), "", "Fonds propres", ":", C(b[1])});
  // The assets have a single line, so the left side stays blank beside the debt.
  AjouteRangee(s,
               "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),"
               "(L)(G100)(A7),(L)(G94)(T8)()(RTF_NOIR)" + w,
               {"", "", "", "", "Endettement", ":", C(b[2])});
  for (const char* style : {"EFH", "EFHC", "FHG"}) AjouteRangee(s, style + w, {" "});
  AjouteRangee(s, "AGAG8" + w, {"", "", C(b[3]), "", "", "", C(b[4])});
  AjouteRangee(s, "FBG" + w, {});
}

// ---- The senior loan's schedule --------------------------------------------------

void CorpsHolding::ImprimeEcheancier(Tsimpression& s) {
  // The five widths add up to the 76 of the title rows.
  const std::string w = "/15,15,16,15,15/c,c,c,c,c";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG/76/c", {" "});
  AjouteRangee(s, "TMG/76/c", {etude_.titreAmortissement});
  AjouteRangee(s, "TMG/76/c", {" "});
  AjouteRangee(s, "TMG" + w, {"Période", "Intérêts", "Amort.", "Annuité", "Capital"});
  AjouteRangee(s, "TMG" + w, {"", "annuels", "annuels", "", "restant dû"});
  BandesEntete(s);
  int k = 0;
  // First number 2 holds the loan's schedule. Each row is cut twice: once raw for the period, once
  // through Coupe, which strips blanks, for the figures.
  for (const std::string& l : Lignes(2, false)) {
    // The period keeps its leading blanks.
    CellulesAffaires brut{};
    DecoupeListeVirgule(SansControlesReprise(l), brut, 10);
    Coupe(l, 10);
    ++k;
    // Starts on "L2", the reverse of the buyers' table.
    AjouteRangee(s, Alterne(k, "L2", "L1") + w,
                 {brut[0], SupprimeBlancs(C(1), 2), SupprimeBlancs(C(2), 2),
                  SupprimeBlancs(C(3), 2), SupprimeBlancs(C(4), 2)});
  }
  AjouteRangee(s, "EFH" + w, {" "});
  if (etude_.efhcAmortissement) AjouteRangee(s, "EFHC" + w, {" "});
  AjouteRangee(s, "FHG" + w, {" "});
  std::string totaux;
  // The totals row has no period, so its cells 0 and 1 are the interest and the repaid capital
  // that the detail rows hold in cells 1 and 2. Without that row the table closes on a blank line.
  if (Ligne(kLigneRepr, 2, totaux)) {
    Coupe(totaux, 10);
    AjouteRangee(s, "FMG" + w, {"", SupprimeBlancs(C(0), 2), SupprimeBlancs(C(1), 2)});
  } else {
    AjouteRangee(s, "FMG" + w, {" "});
  }
  AjouteRangee(s, "FBG" + w, {});
}

// ---- Timp_ReprH1_V2 ----------------------------------------------------------------

Timp_ReprH1_V2::Timp_ReprH1_V2(const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportHolding(classe::Timp_ReprH1_V2, kVarianteIntegration, codeDocument, cleDossier, codeClient,
                     signets, rich, rtf, canevas) {}

void Timp_ReprH1_V2::ImprimeEtude(const std::string& flags) {
  using C = void (RapportHolding::*)();
  // The order gives the chapters flags 3 to 6. The casts are needed because a pointer to a member
  // of a derived class does not convert to the base's type by itself; calling through it is valid
  // since the object is a Timp_ReprH1_V2.
  ImprimeEtudeHolding(
      flags, {static_cast<C>(&Timp_ReprH1_V2::ImprimeInformationsGenerales),
              static_cast<C>(&Timp_ReprH1_V2::ImprimeParametrageInvestissement),
              static_cast<C>(&Timp_ReprH1_V2::ImprimeCompteResultat),
              static_cast<C>(&Timp_ReprH1_V2::ImprimeRentabilite)});
}

void CorpsHolding::ImprimeParametrageInvestissement() {
  Tsimpression s(&r_);
  Ouvre(s, "Paramétrage de l'investissement", 4);
  s.AppliqueStyle("TEXTE1");
  Sauts(4);
  // Empties the cells left by an earlier chapter.
  VideCellules();
  const bool soulte = Soulte();
  std::string emprunt;
  // Without a soulte the senior and mezzanine loans stand side by side; with one only the senior
  // loan is shown. Each branch also settles sansMezzanine_, which decides on the note under the
  // table, while a missing loan row leaves it as it was.
  if (Ligne(kLigneReprEmprunt, 1, emprunt)) {
    Coupe(emprunt, 20);
    s.NouveauTableau();
    s.FixePlacement(3);
    if (!soulte) {
      // Each loan takes 43 + 20 = 63 with a gap of 40 between them, matching the widths of the
      // title rows.
      const std::string w = "/43,20,40,43,20/g,d,c,g,d";
      AjouteRangee(s, "THG" + w, {" "});
      AjouteRangee(s, "TMG/63,40,63/c",
                   {"CARACTERISTIQUES DE L'EMPRUNT", "", "CARACTERISTIQUES DE L'EMPRUNT"});
      AjouteRangee(s, "TMG/63,40,63/c", {"SENIOR", "", "MEZZANINE IN FINE(*)"});
      AjouteRangee(s, "TMG" + w, {"", "", "", "", ""});
      BandesEntete(s);
      AjouteRangee(s, "L1" + w, {"Montant emprunté", C(0), "", "Montant emprunté", C(3)});
      AjouteRangee(s, "L2" + w, {"Nombre d'échéances", C(1), "", "Nombre d'échéances", C(4)});
      AjouteRangee(s, "L1" + w, {"Périodicité", "annuelle", "", "Périodicité", "annuelle"});
      AjouteRangee(s, "L1" + w, {"Taux de l'emprunt", C(2), "", "Taux de l'emprunt", C(5)});
      AjouteRangee(s, "L1" + w, {" ", " ", " ", "Intérêts annuels", C(6)});
      AjouteRangee(s, "EFH" + w, {" "});
      AjouteRangee(s, "EFHC", {" "});
      AjouteRangee(s, "FHG" + w, {" "});
      AjouteRangee(s, "FMG" + w, {"", "", "", "", ""});
      AjouteRangee(s, "FBG" + w, {});
      // Cell 3 is the mezzanine amount. Its spaces go first so that a figure such as "150 000" is
      // converted whole; an amount of zero drops the note below.
      sansMezzanine_ = ConvertitEnEntier(SupprimeEspaces(C(3))) == 0;
    } else {
      const std::string w = "/45,20/g,d";
      AjouteRangee(s, "THG" + w, {" "});
      AjouteRangee(s, "TMG/65/c", {"CARACTERISTIQUES DE L'EMPRUNT"});
      AjouteRangee(s, "TMG/65/c", {"SENIOR"});
      AjouteRangee(s, "TMG" + w, {"", ""});
      BandesEntete(s);
      AjouteRangee(s, "L1" + w, {"Montant emprunté", C(0)});
      AjouteRangee(s, "L2" + w, {"Nombre d'échéances", C(1)});
      AjouteRangee(s, "L1" + w, {"Périodicité", "annuelle"});
      AjouteRangee(s, "L1" + w, {"Taux de l'emprunt", C(2)});
      AjouteRangee(s, "L1" + w, {" ", " "});
      AjouteRangee(s, "EFH" + w, {" "});
      AjouteRangee(s, "EFHC", {" "});
      AjouteRangee(s, "FHG" + w, {" "});
      AjouteRangee(s, "FMG" + w, {"", ""});
      AjouteRangee(s, "FBG" + w, {});
      sansMezzanine_ = true;
    }
  }
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(2);
  if (!sansMezzanine_) {
    if (Ligne(kLigneReprEmprunt, 1, emprunt)) {
      // The same row is cut again for the note: cell 7 is the premium, cell 8 the raised rate and
      // cell 5 the loan's own rate, as in the table.
      Coupe(emprunt, 10);
      s.AppliqueStyle("TEXTE1");
      // The premium is always in euros, whatever the currency setting.
      Paragraphe(s,
                 "(*) Il s'agit généralement d'obligations convertibles. En cas de non conversion "
                 "au terme prévu, le montant de la prime serait de " +
                     SepareMilliers(C(7)) + " €, " + " calculée à partir d'un taux majoré à " +
                     C(8) + " au lieu de " + C(5) + ".");
      Sauts(1);
    }
    Sauts(2);
  }
  // Comes after the note because it cuts the schedule's rows into the same cells.
  ImprimeEcheancier(s);
  s.AppliqueStyle("TITRE GRAPHE");
  Sauts(4);
  s.AppliqueStyle("TEXTE1");
  const char* senior =
      "La dette senior est un financement bancaire amortissable qui représente la majeure partie "
      "de l'endettement. C'est une dette prioritaire dont la maturité se situe généralement entre "
      "5 et 7 ans  avec des remboursements par  annuités constantes.";
  const char* mezzanine[] = {
      "La dette mezzanine ou junior est un financement hybride entre la dette senior et les fonds "
      "propres. Elle prend souvent la forme d'obligations convertibles, remboursables in fine et "
      "dont la maturité est comprise généralement entre 7 et 10 ans.",
      "A l'échéance, les investisseurs pourront convertir  leurs  obligations ou demander leur "
      "remboursement.",
      "Si l'entreprise s'est fortement valorisée, ils auront intérêt à convertir contre des "
      "actions à forte plus-value latente qu'ils concrétiseront par une vente aux repreneurs.",
      "Si par contre, l'entreprise s'est peu valorisée, les investisseurs demanderont le "
      "remboursement des obligations. Ils percevront en  sus, une  prime de non-conversion. "
      "Cette prime est en fait un rappel  d'intérêts accordé  depuis l'origine à un taux bonifié "
      "par rapport au taux de base.  "};
  // The style has to be TEXTE1 already, since the paragraph's lines are counted before it is
  // written.
  ParagrapheSurLaPage(s, senior);
  Sauts(2);
  if (!soulte) {
    // Each paragraph is measured by itself, so a page break falls between two of them and the text
    // need not move as one block.
    for (const char* p : mezzanine) {
      ParagrapheSurLaPage(s, p);
      Sauts(2);
    }
  }
  r_.FermeChapitre();
}

}  // namespace velmora
