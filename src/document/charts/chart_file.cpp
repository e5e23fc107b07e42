// The chart program of the screens: a script file of lines 'section','value'
// drawn into a picture file of the run's work folder.

#include <fstream>

#include "document/charts/chart.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

bool DessineGrapheFichier(const std::string& fichierScript, const std::string& workFolder,
                          std::string* message) {
  auto echec = [&](const std::string& texte) {
    if (message) *message = texte;
    return false;
  };
  std::ifstream in(fichierScript, std::ios::binary);
  if (!in) return echec("Script du graphique illisible : " + fichierScript);
  std::vector<std::string> script;
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // 'section','value': the value keeps any quote of its own.
    const size_t sep = ligne.find("','");
    if (ligne.size() < 2 || ligne[0] != '\'' || sep == std::string::npos ||
        ligne.back() != '\'')
      continue;
    const std::string section = ligne.substr(1, sep - 1);
    const std::string valeur = ligne.substr(sep + 3, ligne.size() - sep - 4);
    script.push_back(section + "=" + valeur);
  }
  Tgraphe graphe;
  const PicturePtr image = graphe.GenereGraphe(script);
  if (!image) return echec(graphe.MessageErreur());
  std::string nom = graphe.Modele().name.empty() ? "GRAPHE" : graphe.Modele().name;
  const std::string& ext = graphe.Modele().extension;
  if (!ext.empty()) nom += "." + ext;
  // Whatever the script names, the file stays inside the work folder.
  const std::string chemin = NativePathInside(workFolder, nom);
  if (chemin.empty()) return echec("Nom de graphique refusé : " + nom);
  const std::string png = image->PngBytes();
  if (!WriteFileNoFollow(chemin, png, WriteMode::Replace))
    return echec("Ecriture du graphique impossible : " + nom);
  return true;
}

}  // namespace velmora
