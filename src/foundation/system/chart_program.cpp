#include "foundation/system/chart_program.h"

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/system/files.h"
#include "foundation/system/processes.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

std::array<std::string, 16> CouleursEcran;
std::string CouleurMur;

namespace {

constexpr const char* kChampsCouleursEcran[16] = {
    "CNOIR",        "CBLEUFONCE",    "CVERTFONCE",  "CCYANFONCE",
    "CROUGEFONCE",  "CMAGENTAFONCE", "CJAUNEFONCE", "CGRISCLAIR",
    "CGRISFONCE",   "CBLEUCLAIR",    "CVERTCLAIR",  "CCYANCLAIR",
    "CROUGECLAIR",  "CMAGENTACLAIR", "CJAUNECLAIR", "CBLANC"};

// The platform's own message box in the original; here it reaches the user
// through the host like every other message.
void MontreMessage(std::string_view texte) {
  EnvoieCommandeWD("ERREUR," + std::string(texte));
}

void ProblemeGrapheur() { MontreMessage("Problème d'exécution du grapheur !"); }

// A line break in a step would add lines of its own to the script.
std::string SurUneLigne(std::string_view texte) {
  std::string s(texte);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace

void ReinitialiseCouleursEcran() {
  for (int i = 0; i < 16; ++i) CouleursEcran[i] = std::to_string(i);
  CouleurMur = "7";
}

void LitCouleursEcran() {
  // A window without the colour fields answers nothing: the colour known
  // stays, as an empty one would stop the chart program.
  const auto lit = [](const char* champ, std::string& couleur) {
    std::string lue;
    RecupereChamp(champ, 0, lue);
    if (!lue.empty()) couleur = lue;
  };
  for (int i = 0; i < 16; ++i) lit(kChampsCouleursEcran[i], CouleursEcran[i]);
  lit("CCOULEURMUR", CouleurMur);
}

std::string FichierScriptGrapheur() {
  if (RepertoireTemporaire.empty()) return std::string();
  return NativePath(RepertoireTemporaire + "fichier1.txt");
}

void PiloteGrapheur(std::string_view commande, std::string_view valeur) {
  const std::string script = FichierScriptGrapheur();
  if (commande == "INIT") {
    LitCouleursEcran();
    if (script.empty() || !WriteFileNoFollow(script, "", WriteMode::Replace)) ProblemeGrapheur();
    return;
  }
  if (commande == "TERMINE" || commande == "FIN") {
    if (script.empty()) return ProblemeGrapheur();
    if (CheminProgrammeExterne(kProgrammeGrapheur).empty())
      return MontreMessage("Erreur sur lancement du grapheur");
    if (!LanceEtAttendArguments(kProgrammeGrapheur, {script}))
      MontreMessage("Erreur sur lancement du grapheur");
    return;
  }
  if (script.empty() ||
      !WriteFileNoFollow(script,
                         "'" + SurUneLigne(commande) + "','" + SurUneLigne(valeur) + "'\r\n",
                         WriteMode::Append))
    ProblemeGrapheur();
}

}  // namespace velmora
