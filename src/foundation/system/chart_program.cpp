#include "foundation/system/chart_program.h"

#include <fcntl.h>
#include <unistd.h>

#include "foundation/system/files.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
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

void ProblemeGrapheur() { MontreMessage("Probleme sur éxécution du grapheur !"); }

bool EcritTout(int fd, const std::string& texte) {
  size_t fait = 0;
  while (fait < texte.size()) {
    const ssize_t n = write(fd, texte.data() + fait, texte.size() - fait);
    if (n <= 0) return false;
    fait += static_cast<size_t>(n);
  }
  return true;
}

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
  for (int i = 0; i < 16; ++i) RecupereChamp(kChampsCouleursEcran[i], 0, CouleursEcran[i]);
  RecupereChamp("CCOULEURMUR", 0, CouleurMur);
}

std::string FichierScriptGrapheur() {
  if (RepertoireTemporaire.empty()) return std::string();
  return NativePath(RepertoireTemporaire + "fichier1.txt");
}

void PiloteGrapheur(std::string_view commande, std::string_view valeur) {
  const std::string script = FichierScriptGrapheur();
  if (commande == "INIT") {
    LitCouleursEcran();
    const int fd = script.empty() ? -1 : OpenNoFollow(script, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return ProblemeGrapheur();
    if (close(fd) != 0) ProblemeGrapheur();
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
  const int fd = script.empty() ? -1 : OpenNoFollow(script, O_WRONLY | O_CREAT | O_APPEND);
  if (fd < 0) return ProblemeGrapheur();
  const bool ok = EcritTout(fd, "'" + SurUneLigne(commande) + "','" + SurUneLigne(valeur) + "'\r\n");
  if (close(fd) != 0 || !ok) ProblemeGrapheur();
}

}  // namespace velmora
