#include "reports/current/wealth_review/review_frame.h"

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/conversions.h"
#include "foundation/text/page_numbers.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/report_canvas.h"

namespace velmora {

namespace {
const char kPiedPages[] = "Page <%page%>/<%nbpage%>";
}  // namespace

void WealthReviewReport::ImprimeEntete(int) {
  Tsimpression s(this);
  s.AppliqueStyle("ENTETE1");
  EcritLigneEntete("", 1);
  EcritLigneEntete("", 2);
  s.AppliqueStyle("TEXTE1");
}

std::string WealthReviewReport::NomDossierOuvert() {
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : "";
}

void WealthReviewReport::EcritMentionPied(Tsimpression& s, const std::string& droite) {
  // The mention shares its line with a text at the right in "PIED2". Written
  // in a header style (14 points) it would run off the page over that text,
  // and the longer mention of one edition runs into a long dossier name even
  // at the footer's own size: it keeps its style but takes the largest size
  // that leaves the right-hand text its room.
  const std::string style = s.StyleCourant;
  s.AppliqueStyle("PIED2");
  const double largeurDroite =
      Canevas->TextWidth(ResolvePageCount(RemplaceChamps(droite, false), 999));
  s.AppliqueStyle(style);
  const double place = Canevas->PageWidth() - Canevas->MarginLeft() - Canevas->MarginRight() -
                       largeurDroite - kEcartPied;
  const std::string mention = MentionPiedPage();
  CanvasFont police = Canevas->Font();
  while (police.size > kTailleMinimalePied && TextWidthMm(police, mention) > place) --police.size;
  if (police.size != Canevas->Font().size) {
    FixeTaille(static_cast<int>(police.size));
    s.TailleAppliquee = static_cast<int>(police.size);
    Canevas->AdjustLineHeight();
  }
  EcritLignePied(mention, 1);
}

void WealthReviewReport::ImprimePiedMode1(Tsimpression& s) {
  if (ImprimePiedOkapiWealthCo(this)) return;
  EcritMentionPied(s, NomDossierOuvert());
  s.AppliqueStyle("PIED2");
  EcritLignePied(NomDossierOuvert(), 2);
}

void WealthReviewReport::ImprimePied(int mode) {
  Tsimpression s(this);
  s.AppliqueStyle(StyleDebutPied());
  switch (mode) {
    case 1:
      ImprimePiedMode1(s);
      break;
    case 2:
    case 12:
    case 22:
      EcritLignePied("", 1);
      EcritLignePied("", 2);
      break;
    case 11: {
      if (ImprimePiedOkapiWealthCo(this)) break;
      const double y = Canevas->Y();
      EcritMentionPied(s, ReglageNumerotation.Libelle);
      s.AppliqueStyle("PIED2");
      EcritLignePied(ReglageNumerotation.Libelle, 2);
      Canevas->SetY(y + 5);
      Rtf->NouveauParagraphe();
      const std::string numero =
          NumerotationGlobaleSuivante(ReglageNumerotation.Compteur, ReglageNumerotation.Type);
      EcritLignePied(ReglageNumerotation.Titre + " - <%page;" + numero + "%>", 2);
      Canevas->SetY(y);
      break;
    }
    default:
      if (ImprimePiedOkapiWealthCo(this)) break;
      EcritMentionPied(s, kPiedPages);
      s.AppliqueStyle("PIED2");
      EcritLignePied(kPiedPages, 2);
      break;
  }
  s.AppliqueStyle("TEXTE1");
}

void WealthReviewReport::NouvellePageChapitre(Tsimpression& s) { s.SautPage(false, false, 10, 15); }

void WealthReviewReport::ImprimeIntercalaireCadre(const Drapeaux& drapeaux,
                                                  const std::string& titreRapport,
                                                  const std::string& titreChapitre,
                                                  const std::vector<std::string>& sections) {
  AjouteSignet("IMP_" + titreRapport);
  if (drapeaux[kOptionPremierDrapeau] != "O") return;
  AjouteSignet("Entête de chapitre;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte = "DIVUVA;" + titreChapitre + ";" + NomDossierOuvert() + ";";
  for (const std::string& section : sections) texte += section + ";";
  s.ImprimeElement("INTERCALAIRE", texte);
  NouvellePageRequise = true;
}

void WealthReviewReport::OuvreChapitre(Tsimpression& s, const std::string& titre) {
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  s.ImprimeElement("Titre", titre);
}

void WealthReviewReport::FermeChapitre() {
  MentionFinChapitre(this, 275);
  NouvellePageRequise = true;
}

}  // namespace velmora
