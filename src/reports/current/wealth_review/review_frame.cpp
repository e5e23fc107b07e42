#include "reports/current/wealth_review/review_frame.h"

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/conversions.h"
#include "foundation/text/page_numbers.h"

namespace velmora {

std::string MentionPiedPage() {
  return EstEditionTalmo()
             ? "Le présent document reprend l'ensemble des informations que vous nous avez "
               "communiquées, il est non contractuel et ne saurait avoir valeur d'expertise."
             : "Le présent document reprend l'ensemble des informations que vous nous avez "
               "communiquées, il ne saurait avoir valeur d'expertise.";
}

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

void WealthReviewReport::ImprimePiedMode1(Tsimpression& s) {
  if (ImprimePiedOkapiWealthCo(this)) return;
  EcritLignePied(MentionPiedPage(), 1);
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
      EcritLignePied(MentionPiedPage(), 1);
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
      EcritLignePied(MentionPiedPage(), 1);
      s.AppliqueStyle("PIED2");
      EcritLignePied("Page <%page%>/<%nbpage%>", 2);
      break;
  }
  s.AppliqueStyle("TEXTE1");
}

WealthReviewReport::Drapeaux WealthReviewReport::LitDrapeaux(const std::string& flags) const {
  Drapeaux champs;
  HLitRecherche("INTERFA", "CODINT", CleInterfa + "IWTYPIMP");
  // No flags row and no argument: an empty flag set, not the leftovers of
  // the failed search.
  std::string texte = flags;
  if (texte.empty() && !HEnDehors()) texte = RInterfa.TexteComplet.Get();
  DecoupeListeVirgule(SupprimeEspaces(texte), champs, 64);
  return champs;
}

void WealthReviewReport::NouvellePageChapitre(Tsimpression& s) { s.SautPage(false, false, 10, 15); }

void WealthReviewReport::ImprimeIntercalaireCadre(const Drapeaux& drapeaux,
                                                  const std::string& titreRapport,
                                                  const std::string& titreChapitre,
                                                  const std::vector<std::string>& sections) {
  AjouteSignet("IMP_" + titreRapport);
  if (drapeaux[2] != "O") return;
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

void WealthReviewReport::LitLignes(
    const std::string& code, bool trimAll,
    const std::function<void(const std::string&, int, int)>& ligne) {
  const std::string cle = CleInterfa + code;
  HLitRecherche("INTERFA", "CODINT", cle);
  while (!HEnDehors()) {
    const std::string lu = RInterfa.CleImpression.Get() + RInterfa.CODMOT.Get();
    if ((trimAll ? SupprimeBlancs(lu, 3) : SupprimeEspaces(lu)) != cle) break;
    ligne(RInterfa.TexteComplet.Get(), ConvertitEnEntier(RInterfa.Numero1.Get()),
          ConvertitEnEntier(RInterfa.Numero2.Get()));
    HLitSuivant("INTERFA", "CODINT");
  }
}

}  // namespace velmora
