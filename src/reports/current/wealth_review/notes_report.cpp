#include "reports/current/wealth_review/notes_report.h"

#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

const char kTitreNotes[] = "NOTES ; ;DIVUVA";

void OuvrePageNotes(LayoutReport& r, Tsimpression& s) {
  r.OuvreChapitre(s, kTitreNotes);
  s.LimiteBas = 230;
  r.AjouteSignet("Notes ;" + r.CodeDocument + ";2");
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
}

}  // namespace

void Timp_Notes_V2::ImprimeChapitres(const std::string& flags) {
  const std::string dossierOuvert = CodeDossierCourant;
  Tsimpression s(this);
  s.ChargePolices();
  const Drapeaux drapeaux = LitDrapeaux(flags);
  ImprimeIntercalaire(drapeaux);
  if (NouvellePageRequise) NouvellePageChapitre(s);
  ImprimeNotes();
  CodeDossierCourant = dossierOuvert;
}

void ImprimeIntercalaireNotes(LayoutReport& r, const ChampsOptions& drapeaux) {
  r.AjouteSignet("IMP_Notes");
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (drapeaux[kOptionPremierDrapeau] != "O") return;
  r.AjouteSignet("Entête de chapitre...;" + r.CodeDocument + ";1");
  Tsimpression s(&r);
  LayoutReport::NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  ImprimeElementTrace(s, "INTERCALAIRE",
                      "DIVUVA; NOTES ;" + SansPointVirgule(LayoutReport::NomDossierOuvert()) + ";");
  r.NouvellePageRequise = true;
}

void SautPageNotesSiBesoin(LayoutReport& r, Tsimpression& s, float seuil) {
  if (r.PositionY() <= seuil) return;
  LayoutReport::NouvellePageChapitre(s);
  OuvrePageNotes(r, s);
}

void ImprimeChapitreNotes(LayoutReport& r, DispositionNotes d) {
  const bool ancienne = d == DispositionNotes::Ancienne;
  Tsimpression s(&r);
  const auto saut = [&] {
    if (ancienne)
      r.NouvelleLigne();
    else
      s.EcritTexte("", 0, "", 0);
  };
  OuvrePageNotes(r, s);
  // A note's next line runs on after the last one's text: a blank between.
  bool enSuite = false;
  LitLignesTravail(r.CleInterfa, kLigneNotes, [&](const LigneTravail& ligne) {
    std::string texte = SupprimeBlancs(ligne.texte, 2);
    const bool suite = enSuite;
    enSuite = false;
    if (ligne.numero2 == 0) {
      // The older layout breaks the page first, so a heading at the top of
      // a new page keeps its style.
      if (!ancienne) s.AppliqueStyle("GARDE2");
      SautPageNotesSiBesoin(r, s, 200);
      if (ancienne) s.AppliqueStyle("GARDE2");
      saut();
      s.EcritTexte(std::string(63, '_'), 0, "", 0);
      saut();
      s.EcritTexte(ancienne ? RemplaceCaractere(texte, "#", ",") : texte, 0, "", 0);
      saut();
      saut();
      return;
    }
    s.AppliqueStyle("TEXTE2");
    if (suite && !texte.empty() && texte.front() != ' ' && texte.front() != '\r') texte = " " + texte;
    // The current layout takes a carriage return and the character after it
    // as the line's end; the older one the carriage return alone.
    const int finLigne = ancienne ? 1 : 2;
    int debut = 1;
    for (;;) {
      const std::string reste = CopyFrom(texte, debut);
      const int retour = FindPos("\r", reste);
      if (retour == 0) {
        s.EcritTexte(RemplaceCaractere(reste, "#", ","), 0, "", 0);
        enSuite = !reste.empty();
        SautPageNotesSiBesoin(r, s, 230);
        break;
      }
      s.EcritTexte(RemplaceCaractere(CopyFrom(reste, 1, retour - 1), "#", ","), 0, "", 0);
      saut();
      SautPageNotesSiBesoin(r, s, 230);
      debut += retour - 1 + finLigne;
    }
  });
  r.FermeChapitre();
}

}  // namespace velmora
