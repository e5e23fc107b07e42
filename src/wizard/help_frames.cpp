/*
 * Holds the wizard's help frames as a constant table and turns one row at a time into form
 * controls. A caller looks a row up by page name, then has the frame built: a frame, an outer
 * panel, an inner panel and a label, nested in that order and named from the row's class. Removing
 * and recolouring take only the class, because the control names can be worked out again from it.
 * No state is kept here between calls; the form alone holds what was built.
 */
#include "wizard/help_frames.h"

#include "wizard/colours.h"

namespace velmora {
namespace {

// Shared by both panels and the label, so that the text sits on one plain block of colour.
constexpr int32_t kCouleurCadre = 5701935;

// The four numbers after the height place the inner panel: left, top, width, height. In "ETAPE1"
// the frame is 219 high and its inner panel is 185 by 143 at (18, 9).
const CadreAideModele kCadres[] = {
    {"ETAPE1", "TFRM_aide1", 219, 18, 9, 185, 143,
     "Cochez les chapitres à imprimer, puis cliquez sur le bouton \"Préparer les éditions\". "
     "Ne sélectionnez pas les chapitres non traités dans le logiciel.\r\n\r\nAstuce : \r\nEn "
     "cliquant avec le bouton droit de la souris, vous pourrez sélectionner plusieurs "
     "chapitres en un seul clic."},
    {"ETAPE2", "TFRM_aide2", 170, 21, 1, 179, 172,
     "Cochez les simulations que vous souhaitez ajouter au dossier d'impression, puis cliquez "
     "sur le bouton \"Revenir au choix des impressions\".\r\n\r\nAstuce :\r\nEn cliquant avec "
     "le bouton droit de la souris, vous pouvez sélectionner plusieurs simulations en un seul "
     "clic."},
    {"ETAPE3", "TFRM_aide3", 243, 11, 9, 195, 237,
     "Cliquez sur les titres des pages (à gauche) pour visualiser le contenu. Pour envoyer les "
     "pages sélectionnées sur l'imprimante, cliquez sur le bouton \"Imprime les documents...\" "
     "(au-dessus de l'aperçu).\r\n\r\nAstuce 1 : \r\nVous pouvez empêcher "
     "l'impression de certaines pages en décochant les cases situées à gauche des titres de "
     "pages\r\n\r\nAstuce 2 : \r\nEn cliquant avec le bouton droit de la souris, vous pouvez "
     "sélectionner ou désélectionner plusieurs pages en un seul clic."},
    {"ETAPE4", "TFRM_aide4", 170, 18, 9, 185, 144,
     "Cliquez sur le bouton \"Enregistrer et visualiser dans Word\" pour exporter "
     "simplement votre édition sous Word. \r\n\r\nAstuce : \r\nVous pouvez archiver votre "
     "édition en lui donnant un nom ET en l'enregistrant sur votre disque."},
    // The filing page's own help: the Word page's names buttons it has not.
    {"CLASSEMENT", "TFRM_aide6", 170, 18, 9, 185, 144,
     "Donnez un nom à votre édition, puis cliquez sur le bouton \"Enregistrer le fichier PDF\" "
     "ou sur le bouton \"Enregistrer le fichier RTF\" pour l'enregistrer avec les documents du "
     "dossier."},
    {"ETAPE5", "TFRM_aide5", 267, 18, 9, 185, 257,
     "Vous pouvez envoyer votre édition par mail en sélectionnant un destinataire dans votre "
     "liste de correspondants. L'édition est envoyée au format PDF, c'est-à-dire que votre "
     "correspondant doit posséder un lecteur de fichiers PDF (il en existe de gratuits) "
     "pour pouvoir lire ou imprimer l'édition transmise.\r\n\r\nRemarque : \r\nVotre "
     "compte mail doit être configuré lors de la première utilisation de ce module. Utilisez "
     "prioritairement la configuration automatique. Si vous souhaitez configurer manuellement "
     "votre compte mail, reportez-vous aux paramètres de configuration transmis par votre "
     "fournisseur internet."},
};

// The label's name differs for one class. Building, removing and recolouring all ask for it here,
// so the three agree on which control they mean.
std::string NomLabel(const std::string& classe) {
  return classe + (classe == "TFRM_aide2" ? ".Label1" : ".Label21");
}

}  // namespace

// The match is exact and case-sensitive. The result points into the constant table: the caller
// must not free it, and must test it for null before handing the row to CreeCadreAide, which takes
// a reference.
const CadreAideModele* TrouveCadreAide(const std::string& nom) {
  for (const CadreAideModele& c : kCadres)
    if (nom == c.nom) return &c;
  return nullptr;
}

// Goes from the outside in, since each control names the one before it as its parent. Each control
// is completely set before the next Add, so no earlier reference is used after a later one.
void CreeCadreAide(FormModel& form, const CadreAideModele& m, const std::string& parent) {
  const std::string classe = m.classe;
  FormControl& cadre = form.Add(classe, ControlKind::Frame, parent);
  cadre.width = 214;
  cadre.height = m.hauteur;
  FormControl& haut = form.Add(classe + ".P_etape1", ControlKind::Panel, classe);
  haut.colour = kCouleurCadre;
  haut.width = 214;
  // The first frame's panel stops 2 short of its frame (217 against 219); in the others it fills
  // the whole height.
  haut.height = classe == "TFRM_aide1" ? 217 : m.hauteur;
  FormControl& p25 = form.Add(classe + ".Panel25", ControlKind::Panel, classe + ".P_etape1");
  p25.colour = kCouleurCadre;
  p25.left = m.panneauGauche;
  p25.top = m.panneauHaut;
  p25.width = m.panneauLargeur;
  p25.height = m.panneauHauteur;
  FormControl& label = form.Add(NomLabel(classe), ControlKind::Label, classe + ".Panel25", m.texte);
  label.colour = kCouleurCadre;
  label.fontColour = kBlanc;
  label.width = classe == "TFRM_aide1" ? 184 : m.panneauLargeur;
  label.height = classe == "TFRM_aide1" ? 139 : m.panneauHauteur;
}

// Children go before their parents, the reverse of the order in which they were added.
void LibereCadreAide(FormModel& form, const std::string& classe) {
  form.Remove(NomLabel(classe));
  form.Remove(classe + ".Panel25");
  form.Remove(classe + ".P_etape1");
  form.Remove(classe);
}

// Has to run after CreeCadreAide, which sets the ordinary colour. A control that is not on the
// form is skipped, and the label's font colour stays white.
void RecolorieCadreAide(FormModel& form, const std::string& classe, const std::string& edition) {
  if (edition != "TAMSEL") return;
  for (const std::string& nom : {classe + ".P_etape1", classe + ".Panel25", NomLabel(classe)})
    if (FormControl* c = form.Find(nom)) c->colour = kCouleurTamsel;
}

}  // namespace velmora
