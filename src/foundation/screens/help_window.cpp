#include "foundation/screens/help_window.h"

#include <array>
#include <cstring>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// Commercial, technical and computer support, for one edition and the rest.
struct NumerosAssistance {
  const char* commercial;
  const char* metier;
  const char* informatique;
};
constexpr NumerosAssistance kNumerosTamsel = {"01 84 60 10 10", "01 84 60 10 20",
                                              "01 84 60 10 30"};
constexpr NumerosAssistance kNumerosStandard = {"01 84 60 20 10", "01 84 60 20 20",
                                                "01 84 60 20 30"};

// A document of the installation opened on the desktop; when it is missing
// or nothing opens it, the adviser is told where it is expected.
void OuvreDocument(const std::string& quoi, const std::string& chemin) {
  std::string natif = NativePath(chemin);
  if (!natif.empty() && natif[0] != '/') natif = CurrentFolder() + "/" + natif;
  const std::string montre = Utf8ToCp1252(natif);
  if (!RegularFileExists(natif)) {
    EnvoieCommandeWD("INFO," + TexteSurPourCommande(quoi + " n'est pas installé : il est attendu dans " +
                                                    montre + "."));
    return;
  }
  if (!OpenWithDesktop(natif))
    EnvoieCommandeWD("INFO," + TexteSurPourCommande(quoi + " n'a pas pu être ouvert ; il se trouve dans " +
                                                    montre + "."));
}

std::string DossierProgramme() {
  std::string dossier = InstallFolder();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

void AfficheAssistance() {
  EnvoieCommandeWD("OUVRE,ASSISTANCE.wdw");
  const NumerosAssistance& n = CodeEdition == "TAMSEL" ? kNumerosTamsel : kNumerosStandard;
  AfficheChamp("LIB_TelCom", n.commercial);
  AfficheChamp("LIB_TelMet", n.metier);
  AfficheChamp("LIB_TelInf", n.informatique);
  EnvoieCommandeWD("ECRAN,SAISIE");
  EnvoieCommandeWD("FERME");
}

}  // namespace

std::string NormaliseSujetAide(std::string_view texte) {
  // "ê" stays: the help files name their topics with it.
  static const char kRemplaces[] = " \xE0\xE2\xE4\xE9\xE8\xEB\xEC\xEE\xEF\xF2\xF4\xF6\xF9\xFB\xFC\xE7/'.:,;";
  std::string s(texte);
  for (char& c : s)
    if (c != '\0' && std::strchr(kRemplaces, c) != nullptr) c = '_';
  return s;
}

void AfficheAide(std::string_view message) {
  std::array<std::string, 5> pieces;
  DecoupeListeSeparateur(message, pieces, ";", 5);
  std::string sujet = CopyFrom(pieces[0], 1, 128);
  std::string sujet1 = CopyFrom(pieces[1], 1, 128);
  const std::string& theme = pieces[3];
  if (SupprimeEspaces(sujet1).empty()) sujet1 = "INDEX";
  if (sujet.empty()) sujet = "AIDE CONTEXTUELLE";
  sujet = NormaliseSujetAide(sujet);
  sujet1 = NormaliseSujetAide(sujet1);

  EnvoieCommandeWD("OUVRE,ASSISTE.WDW");
  AfficheChamp("LETOPIC", sujet);
  AfficheChamp("LETOPIC1", sujet1);
  AfficheChamp("REPSOURCES", DossierProgramme());
  EnvoieCommandeWD("ECRAN,SELECTION,+,officiel");
  if (CodeEdition == "TAMSEL") {
    EnvoieCommandeWD("ECRAN,SELECTION,+,FISCAL");
    EnvoieCommandeWD("ECRAN,SELECTION,+,COMPTABLE");
  } else {
    AfficheChamp("USER1", "");
    EnvoieCommandeWD("ECRAN,SELECTION,I,FISCAL");
    EnvoieCommandeWD("ECRAN,SELECTION,I,COMPTABLE");
  }
  EnvoieCommandeWD("ECRAN,SELECTION,+,FONDDOC");
  EnvoieCommandeWD("ECRAN,SELECTION,+,LIB_FONDDOC");
  if (CheminGuide.empty() || TitreProduit == "TRAMBLINE") {
    EnvoieCommandeWD("ECRAN,SELECTION,I,GUIDEUTIL");
    EnvoieCommandeWD("ECRAN,SELECTION,I,LIB_GUIDEUTIL");
  }
  AfficheChamp("MODE", kModeAide);
  AfficheChamp("THEME", theme);

  while (true) {
    EnvoieCommandeWD("ECRAN,SAISIE");
    const std::string reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse == "GUI") {
      OuvreDocument("Le guide utilisateur", CheminGuide);
      break;
    }
    if (reponse == "FAQ") {
      OuvreDocument("Le document des questions fréquentes", kDocumentFAQ);
      break;
    }
    if (reponse == "FDO") {
      OuvreDocument("Le fonds documentaire", kDocumentFondsDocumentaire);
      break;
    }
    if (reponse == "FDA") {
      EnvoieCommandeWD("OUVRE,ATTENTE.wdw");
      const bool ouverte = OpenWithDesktop(kPageDocumentationEnLigne);
      EnvoieCommandeWD("FERME");
      if (!ouverte)
        EnvoieCommandeWD("INFO," + TexteSurPourCommande(std::string("La documentation en ligne se trouve à l'adresse ") +
                                                        kPageDocumentationEnLigne + "."));
      break;
    }
    if (reponse == "TEL") {
      AfficheAssistance();
      continue;
    }
    if (reponse == "ESC") break;
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
