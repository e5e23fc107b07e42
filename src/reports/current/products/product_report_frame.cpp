/*
 * Runs a product report from its description: ImprimeChapitres reads the option flags, switches to
 * the person or contract studied, calls the divider, then draws the chapters whose conditions
 * hold. The same test decides whether a chapter is drawn and whether the study enters the outline,
 * so the two stay in step. The steps share global state, chiefly CodeDossierCourant and the
 * current CLIENT record, which makes their order matter; the dossier code is restored at the end,
 * the record is not. NouvellePageRequise carries the need for a page break from the divider to the
 * chapters.
 */
#include "reports/current/products/product_report_frame.h"

#include <cstring>
#include <span>

#include "document/style/editions.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {

const char kComplementOptionsProduit[] = ",O,O,O,O";

std::string RemplaceMotifProduit(std::string texte, const std::string& motif, const std::string& par) {
  // The search resumes after the inserted text, so a replacement that itself contains the pattern
  // is not replaced again.
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + par.size()))
    texte.replace(p, motif.size(), par);
  return texte;
}

// A field outside the table, -1 included, counts as not set; callers for which -1 means "always"
// test for it first.
bool ChampOuiProduit(const ChampsOptions& d, int champ) {
  return champ >= 0 && champ < kChampsOptions && d[static_cast<size_t>(champ)] == "O";
}

// The 16-bit retirement age of the CLIENT record in the buffer.
int AgeRetraiteClientLu() {
  // Works on whatever record was read last, so the CLIENT read must come first. Item numbers start
  // at 1 while the items array starts at 0, hence the -1; without the file or its buffer the age
  // is 0.
  const FichierHF* f = TrouveFichierHF(items::client::kFichier);
  const uint8_t* tampon = TamponHF(items::client::kFichier);
  if (!f || !tampon) return 0;
  int16_t age = 0;
  std::memcpy(&age, tampon + f->items[items::client::AgeRetraite - 1].offset, sizeof age);
  return age;
}

}  // namespace

int OptionFiscaleEtude(const std::string& cle) {
  const LigneProduit l = LitLigneProduit(cle, kLigneContexteProduit, 0);
  return ConvertitEnEntier(SupprimeBlancs(l.cellules[0], 3));
}

std::string LibelleOptionFiscale(int option) {
  if (option == 1) return " Imposition à l'IR";
  if (option == 2) return " Le plus favorable entre l'IR et le PL";
  if (option == 4) return " Prélèvement forfaitaire unique de 12,8 % (7,5 % après huit ans)";
  return " Imposition au prélèvement libératoire";
}

std::vector<LigneProduit> PlaceLignesParNumero(std::vector<LigneProduit> lignes, int lignesMax,
                                               const std::string& code) {
  // With lignesMax 5 and rows numbered 1, 3 and 3, the result has three entries: row 1, an empty
  // one, and the first row 3; the second row 3 is reported. The list grows only to the highest
  // number accepted, so it can be shorter than lignesMax and callers must check its size.
  std::vector<LigneProduit> places;
  for (LigneProduit& l : lignes) {
    // A number of 0 or less wraps to a huge index here, but the range tests come first in the
    // condition below and reject the row before the index is used.
    const size_t i = static_cast<size_t>(l.numero - 1);
    if (l.numero < 1 || l.numero > lignesMax || (i < places.size() && places[i].trouvee)) {
      SignaleAnomalieRapport(code + " row " + std::to_string(l.numero) +
                             " has no line of its own in the table: ignored");
      continue;
    }
    if (places.size() <= i) places.resize(i + 1);
    places[i] = std::move(l);
  }
  return places;
}

bool CoupleRepond(ConditionCouple condition) {
  switch (condition) {
    case ConditionCouple::MariePacse:
      return SituationCouple == 1 || SituationCouple == 2;
    case ConditionCouple::MariePacseStatutN:
      return SituationCouple >= 1 && SituationCouple <= 3;
    case ConditionCouple::EnCouple:
      // Without household details the answer is no.
      return DetailClientCourant && DetailClientCourant->EnCouple();
    default:
      return true;
  }
}

GardeDossierCourant::GardeDossierCourant() : sauve_(CodeDossierCourant) {}
GardeDossierCourant::~GardeDossierCourant() { CodeDossierCourant = sauve_; }

std::string AvecDevises(const std::string& texte) {
  return RemplaceMotifProduit(RemplaceMotifProduit(texte, "{court}", DonneLibelleDevise(false)), "{long}",
                      DonneLibelleDevise(true));
}

RapportProduit::RapportProduit(const DescriptionRapportProduit& description,
                               const std::string& codeDocument, const std::string& cleDossier,
                               const std::string& codeClient, std::vector<std::string>* signets,
                               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
    : CurrentLayoutReport(codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      description_(description) {}

void RapportProduit::ImprimePiedMode1(Tsimpression& s) {
  // Unless the description asks otherwise, the base class decides the footer; with
  // piedMode1SansEdition the mention and the second footer line are written directly.
  if (!description_.piedMode1SansEdition) {
    CurrentLayoutReport::ImprimePiedMode1(s);
    return;
  }
  const std::string nom = NomPiedMode1();
  EcritMentionPied(s, nom);
  s.AppliqueStyle("PIED2");
  EcritLignePied(nom, 2);
}

void OuvreChapitreAssuranceVie(LayoutReport& rapport, Tsimpression& s, const std::string& section,
                               const std::string& signet, float limiteBas) {
  rapport.OuvreChapitre(s, "SIMULATION ASSURANCE-VIE ; " + section + " ;DIVUVA");
  s.LimiteBas = limiteBas;
  rapport.AjouteSignet(signet);
}

void RapportProduit::OuvreChapitreProduit(Tsimpression& s, const std::string& titre,
                                          const std::string& signet, float limiteBas) {
  OuvreChapitre(s, titre);
  s.LimiteBas = limiteBas;
  AjouteSignet(signet);
}

void RapportProduit::BasculeDossier() {
  const std::string code =
      CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
  // A row without a client code leaves the open dossier in place; the steps below then describe
  // that dossier's person.
  if (!code.empty()) CodeDossierCourant = code;
  // Must follow the change of code and precede the retirement age, which is taken from the record
  // this read makes current.
  LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant);
  // The ninth character of the code is the person's digit: "ABCDEFGH2" gives "2".
  ChiffrePersonne = CopyFrom(CodeDossierCourant, 9, 1);
  AgeRetraite = AgeRetraiteClientLu();
}

// Handles only the preparations that come between the option row and the divider;
// BasculeAvantOptions, NumeroChapitre and Rachat are dealt with in ImprimeChapitres itself.
void RapportProduit::Prepare(const Drapeaux&) {
  switch (description_.preparation) {
    case PreparationProduit::BasculeNumeroClient:
      BasculeDossier();
      break;
    case PreparationProduit::DossierVideNumeroClient: {
      const std::string code =
          CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
      // Assigned even when empty, unlike in BasculeDossier: without a client code the chapters run
      // with no dossier open.
      CodeDossierCourant = code;
      break;
    }
    case PreparationProduit::SimulationEpargne:
      // Index 8 is the ninth character, the person's digit; the size test keeps the write inside
      // the string. ImprimeChapitres puts the original code back when it ends.
      if (SituationCouple == 1 && CodeDossierCourant.size() >= 9) CodeDossierCourant[8] = '3';
      break;
    default:
      break;
  }
}

bool RapportProduit::ChapitreImprimable(const Drapeaux& drapeaux,
                                        const ChapitreProduit& c) const {
  // Field -1 skips the flag test only; the household condition and ChampADire still apply.
  if (c.champ >= 0 && !ChampOuiProduit(drapeaux, c.champ)) return false;
  return CoupleRepond(c.couple) && ChampADire(c.champ);
}

// Judges by flags and conditions, not by bodies: a chapter silenced through Remplace still counts
// as something to print.
bool RapportProduit::RienAImprimer(const Drapeaux& drapeaux) const {
  if (description_.intercalaireToujours || ChampOuiProduit(drapeaux, kOptionPremierDrapeau))
    return false;
  for (const ChapitreProduit& c : description_.chapitres)
    if (ChapitreImprimable(drapeaux, c)) return false;
  return true;
}

void RapportProduit::PageIntercalaire(const std::string& texte) {
  AjouteSignet(description_.libelleSignet + ";" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  ImprimeElementTrace(s, description_.element, texte);
  // Makes the first chapter drawn after the divider start on a page of its own.
  NouvellePageRequise = true;
}

void RapportProduit::IntercalaireProduit(const Drapeaux& drapeaux) {
  // A study that prints no page keeps out of the outline.
  if (!RienAImprimer(drapeaux)) AjouteSignet(description_.titreSignet);
  // Done before the return below, so the CLIENT record is current even when no divider page is
  // drawn.
  LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant);
  if (!description_.intercalaireToujours && !ChampOuiProduit(drapeaux, kOptionPremierDrapeau)) return;
  std::string texte = description_.bandeau + NomDossierOuvert() + ";";
  for (const SectionProduit& l : description_.sections)
    if ((l.champ < 0 || ChampOuiProduit(drapeaux, l.champ)) && ChampADire(l.champ))
      texte += AvecDevises(l.texte);
  PageIntercalaire(texte);
}

void RapportProduit::IntercalairePersonnes(const Drapeaux& drapeaux) {
  if (!RienAImprimer(drapeaux)) AjouteSignet(description_.titreSignet);
  // Changes the report's own CodeDossier, not the global CodeDossierCourant, and does so before
  // the flag test, so it holds whether or not the page is drawn.
  if (description_.genre == GenreIntercalaire::Prevoyance) {
    const std::string code =
        CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
    if (!code.empty()) CodeDossier = code;
  }
  if (!ChampOuiProduit(drapeaux, kOptionPremierDrapeau)) return;
  // Without household details the names are empty, and the placeholders simply vanish from the
  // lines.
  const std::string client = DetailClientCourant ? DetailClientCourant->CivilitePrenomNom() : "";
  const std::string conjoint =
      DetailClientCourant ? DetailClientCourant->CivilitePrenomNomConjoint() : "";
  std::string texte = description_.bandeau + NomDossierOuvert() + ";";
  for (const SectionProduit& l : description_.sections) {
    if (!(l.champ < 0 || ChampOuiProduit(drapeaux, l.champ))) continue;
    // Lines are filtered by household too, so that the divider does not list a spouse's section
    // for a person alone.
    if (!CoupleRepond(l.couple) || !ChampADire(l.champ)) continue;
    texte += RemplaceMotifProduit(RemplaceMotifProduit(l.texte, "{client}", client), "{conjoint}", conjoint);
  }
  PageIntercalaire(texte);
}

void RapportProduit::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  switch (description_.genre) {
    case GenreIntercalaire::Produit:
      IntercalaireProduit(drapeaux);
      break;
    case GenreIntercalaire::NouvellePage: {
      const std::string code =
          CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
      if (!code.empty()) CodeDossier = code;
      if (!ChampOuiProduit(drapeaux, kOptionPremierDrapeau)) return;
      AjouteSignet(description_.titreSignet);
      Tsimpression s(this);
      NouvellePageChapitre(s);
      // The page has just been opened; leaving the request set would make the first chapter skip
      // to another one.
      NouvellePageRequise = false;
      break;
    }
    default:
      IntercalairePersonnes(drapeaux);
      break;
  }
}

void RapportProduit::ImprimeChapitres(const std::string& flags) {
  // Every class gives the open dossier back as it found it, however its
  // chapters end.
  GardeDossierCourant garde;
  Tsimpression s(this);
  s.ChargePolices();
  // This switch has to precede the reading of the options; the other preparations wait until the
  // flags are known.
  if (description_.preparation == PreparationProduit::BasculeAvantOptions) BasculeDossier();
  std::string texte = flags;
  // Flags passed by the caller replace the job's option row. The complement is added only to the
  // row: "O,N" becomes "O,N,O,O,O,O".
  if (texte.empty()) {
    texte = LitLigneProduit(CleInterfa, kLigneOptions, 0).texte;
    if (description_.complementOptions) texte += kComplementOptionsProduit;
  }
  const Drapeaux drapeaux = DecoupeOptions(texte);
  if (description_.preparation != PreparationProduit::BasculeAvantOptions) Prepare(drapeaux);

  // Decides only whether the divider is called; ImprimeIntercalaire may still add just an outline
  // entry, or nothing, when its own flag is not set.
  bool appelIntercalaire = true;
  switch (description_.genre) {
    case GenreIntercalaire::NouvellePage:
      appelIntercalaire = ChampOuiProduit(drapeaux, kOptionPremierDrapeau);
      break;
    case GenreIntercalaire::Prevoyance:
      appelIntercalaire = UnDrapeauOui(drapeaux, 2, 4);
      break;
    case GenreIntercalaire::Retraite:
      appelIntercalaire = UnDrapeauOui(drapeaux, 2, 6);
      break;
    default:
      appelIntercalaire =
          !description_.intercalaireSiChamp2 || ChampOuiProduit(drapeaux, kOptionPremierDrapeau);
      break;
  }
  if (appelIntercalaire) ImprimeIntercalaire(drapeaux);

  // The count starts at 1 and is raised before each chapter drawn, so the first one has level 2.
  if (description_.preparation == PreparationProduit::NumeroChapitre) NumeroChapitre = 1;
  // Comes after the divider, which may read CLIENT for the open dossier and would otherwise
  // displace the contract's client. The first nine characters of the contract code are the
  // client's: "ABCDEFGH1234" gives "ABCDEFGH1".
  if (description_.preparation == PreparationProduit::Rachat) {
    CodeProduitRachat = CodeClientDeLigne(CleInterfa, kLigneRachat, false, 12, CodeDossier);
    LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(CodeProduitRachat, 1, 9));
    LitEnregistrementExact("RACHPART", "CODPROD", CodeProduitRachat);
  }

  for (const ChapitreProduit& c : description_.chapitres) {
    if (!ChapitreImprimable(drapeaux, c)) continue;
    const std::function<void()>* remplacement = nullptr;
    for (const auto& r : remplacements_)
      if (r.first == c.corps) remplacement = &r.second;
    // An empty replacement or a missing body is passed over before the page break and the count,
    // so it leaves neither a blank page nor a gap in the numbering.
    if (remplacement ? !*remplacement : !c.corps) continue;
    if (NouvellePageRequise) s.SautPage(false, c.paysage, 10, 15);
    if (description_.preparation == PreparationProduit::NumeroChapitre) ++NumeroChapitre;
    if (remplacement)
      (*remplacement)();
    else
      c.corps(*this);
  }
}

// Keeps one entry per body: a second call for the same body overrides the first. The driver holds
// a pointer into this list while a chapter draws, so replacements must be set before the chapters
// run.
void RapportProduit::Remplace(CorpsProduit corps, std::function<void()> dessin) {
  for (auto& r : remplacements_)
    if (r.first == corps) {
      r.second = std::move(dessin);
      return;
    }
  remplacements_.emplace_back(corps, std::move(dessin));
}

}  // namespace velmora
