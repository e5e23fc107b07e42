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

void Timp_Notes_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  AjouteSignet("IMP_Notes");
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  if (drapeaux[kOptionPremierDrapeau] != "O") return;
  AjouteSignet("Entête de chapitre...;" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  s.ImprimeElement("INTERCALAIRE", "DIVUVA; NOTES ;" + NomDossierOuvert() + ";");
  NouvellePageRequise = true;
}

void Timp_Notes_V2::OuvrePageNotes(Tsimpression& s) {
  OuvreChapitre(s, kTitreNotes);
  s.LimiteBas = 230;
  AjouteSignet("Notes ;" + CodeDocument + ";2");
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) NouvelleLigne();
}

void Timp_Notes_V2::SautPageSiBesoin(Tsimpression& s, float seuil) {
  if (PositionY() <= seuil) return;
  NouvellePageChapitre(s);
  OuvrePageNotes(s);
}

void Timp_Notes_V2::ImprimeNotes() {
  Tsimpression s(this);
  OuvrePageNotes(s);
  LitLignesTravail(CleInterfa, kLigneNotes, [&](const LigneTravail& ligne) {
    const std::string texte = SupprimeBlancs(ligne.texte, 2);
    if (ligne.numero2 == 0) {
      s.AppliqueStyle("GARDE2");
      SautPageSiBesoin(s, 200);
      s.EcritTexte("", 0, "", 0);
      s.EcritTexte(std::string(63, '_'), 0, "", 0);
      s.EcritTexte("", 0, "", 0);
      s.EcritTexte(texte, 0, "", 0);
      s.EcritTexte("", 0, "", 0);
      s.EcritTexte("", 0, "", 0);
      return;
    }
    s.AppliqueStyle("TEXTE2");
    // A carriage return and the character after it separate the lines.
    int debut = 1;
    for (;;) {
      const std::string reste = CopyFrom(texte, debut);
      const int retour = FindPos("\r", reste);
      if (retour == 0) {
        s.EcritTexte(RemplaceCaractere(reste, "#", ","), 0, "", 0);
        SautPageSiBesoin(s, 230);
        break;
      }
      s.EcritTexte(RemplaceCaractere(CopyFrom(reste, 1, retour - 1), "#", ","), 0, "", 0);
      s.EcritTexte("", 0, "", 0);
      SautPageSiBesoin(s, 230);
      debut += retour + 1;
    }
  });
  FermeChapitre();
}

}  // namespace velmora
