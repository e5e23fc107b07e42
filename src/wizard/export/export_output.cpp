#include "wizard/export/export_output.h"

#include <filesystem>
#include <set>
#include <string_view>

#include "foundation/database/print_rows.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "wizard/dialogs/message_boxes.h"

namespace velmora {
namespace {

std::set<std::string>& Ecrits() {
  static std::set<std::string> e;
  return e;
}

std::string Normalise(const std::string& natif) {
  std::string p = natif;
  if (p.empty() || p[0] != '/') p = CurrentFolder() + "/" + p;
  return std::filesystem::path(p).lexically_normal().string();
}

}  // namespace

std::string NomCompletExport(const std::string& nom) {
  return Utf8ToCp1252(Normalise(NativePath(nom)));
}

void RetientFichierEcrit(const std::string& cheminNatif) { Ecrits().insert(Normalise(cheminNatif)); }

bool FichierEcritParAssistant(const std::string& cheminNatif) {
  return Ecrits().count(Normalise(cheminNatif)) != 0;
}

void OublieFichiersEcrits() { Ecrits().clear(); }

bool OuvreFichierExporte(const std::string& cheminNatif) {
  if (!FichierEcritParAssistant(cheminNatif) || !RegularFileExists(cheminNatif)) return false;
  return OpenWithDesktop(Normalise(cheminNatif));
}

std::string AvecRaison(const std::string& message, const std::string& raison) {
  if (raison.empty()) return message;
  // A message ending on a file's name is a sentence of its own all the same.
  const bool finie = !message.empty() && std::string_view(".!?").find(message.back()) != std::string_view::npos;
  return message + (finie ? " " : ". ") + raison;
}

bool ImpressionEntierePour(const std::string& cheminNatif, const std::string& nomMontre) {
  const std::string& job = ImpressionIncomplete();
  if (job.empty()) return true;
  RecordFailedOutput(cheminNatif);
  const std::string& raison = RaisonImpressionIncomplete();
  MessageAssistant(GenreMessage::Erreur,
                   "Le fichier " + nomMontre + " n'est pas enregistré : " +
                       (raison.empty() ? "les lignes d'impression de " + job +
                                             " manquent, l'étude serait incomplète."
                                       : raison) +
                       " Le fichier précédent, s'il existait, est conservé." +
                       (raison.empty() ? " Préparez les éditions à nouveau." : ""));
  return false;
}

void SignaleSortieVide(const std::string& cheminNatif, const std::string& nomMontre) {
  RecordFailedOutput(cheminNatif);
  MessageAssistant(GenreMessage::Erreur,
                   "Le fichier " + nomMontre + " n'est pas enregistré : l'impression ne contient "
                   "rien (aucune étude n'est cochée, ou celles qui le sont n'ont pas pu être "
                   "imprimées). Le fichier précédent, s'il existait, est conservé.");
}

bool NomDeFichierPermis(const std::string& cheminNatif, const std::string& nomMontre) {
  const int refus = OutputNameRefusal(Normalise(cheminNatif));
  if (refus != kNameIsSystemObject && refus != kNameHasControlCharacter) return true;
  RecordFailedOutput(cheminNatif);
  MessageAssistant(GenreMessage::Erreur, "Le fichier " + nomMontre + " n'est pas enregistré : " +
                                             WriteFailureCause(refus) + ".");
  return false;
}

}  // namespace velmora
