// The print and export wizard, caption "Impression": a simulation module
// hands it a print code and the keys of a study; the wizard has the study's
// print rows written, turns the option rows into report objects, previews
// their pages and prints or exports them. Its logic runs on the headless
// form model, so a scenario or an interactive front end can drive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/base/report_document.h"
#include "document/base/rtf_writer.h"
#include "platform/canvas/report_canvas.h"
#include "platform/canvas/rich_text.h"
#include "platform/forms/form_model.h"

namespace velmora {

class TForm1;

// ---- Globals of the wizard --------------------------------------------------

// The wizard's instance while a module prints (the module assigns it).
extern TForm1* FormeImpression;
// True while no mail is being sent.
extern bool AucunMailEnCours;
// A business-sale synthesis is among the documents: printing leaves out the
// last page.
extern bool SyntheseCessionPresente;
// The report family (true: current layout); the same flag as the report
// engine's ImpressionsActuelles.
extern bool& NouvellesImpressions;
// Include the adviser's contact details; the same flag as the report
// engine's AvecCoordonneesConseiller.
extern bool& CoordonneesConseiller;
// Open the wizard as a normal window ("IMP_FENETRE").
extern bool FenetreNormale;
// Outline entries of the page list being added: a header or a page.
extern bool EnteteEnAjout;

void ReinitialiseGlobalesAssistant();

// The 68 print codes the entry accepts, in the order of its test.
const std::vector<std::string>& CodesImpressionAcceptes();

// An entry of the page list.
struct Tpage {
  int NumeroPage = 0;       // 0 for a document header
  std::string CodeDocument; // "TITRE" for a document header
  int Niveau = 0;
};

class TForm1 : public FormModel {
 public:
  TForm1();
  ~TForm1() override;

  // ---- Entry and lifecycle ----------------------------------------------------
  void LanceImpression(const std::string& typeImpression, const std::string& cleDonnees,
                       const std::string& cleImpression, const std::string& cleDonnees2,
                       void* objetSimulation);
  void FormCreate();
  void FormShow();
  // False when the close is refused.
  bool FormCloseQuery();
  void FormClose();
  void SBN_quitterClick();
  void AfficheOptionsImpression();
  void chkAnciennesImpClick();
  void chkInfoConsClick();
  void EncartaButton5Click();
  // The handler of unexpected errors while the form is shown.
  void Event1Exception(const std::string& message);

  // ---- Steps, wait page, help frames, keyboard -----------------------------
  void selectionmenu(const std::string& bouton);
  void AffichePage(int index);
  void AffichePageAttente();
  void InitialiseJauge(int maximum);
  void AvanceJauge(int pas, const std::string& texte);
  void ChangeAffichage(const std::string& mode);
  void AfficheCadreAide(const std::string& nom);
  void TAB_etape3Show();
  // True when the key was handled.
  bool Event1ShortCut(int touche);
  int PageCourante() const;

  // ---- Report objects ---------------------------------------------------------
  // texteWord: whether the documents also write the Word text (only a Word
  // file needs it), or record what it would be.
  void CreeDocuments(std::vector<std::unique_ptr<Timp_rtf_document>>& liste,
                     ReportCanvas* canevas, TexteWord texteWord = TexteWord::Avec);
  void GenereDocuments(std::vector<std::unique_ptr<Timp_rtf_document>>& liste);

  // ---- Actions, preview, printing --------------------------------------------
  void ExecuteAction(const std::string& nom);
  void Visualise();
  void ImprimeDocuments();
  void NettoieInterfa();
  // Generates the output documents (printing, files) into CanevasSortie, and
  // their Word text into ParseurRtf when texteWord. When nothing they depend
  // on changed, the preview's pages serve as they stand, and the Word text
  // is the one the preview's layout recorded.
  void GenereSortie(bool texteWord = false);
  // Whether the preview's pages are the output's as they stand.
  bool ApercuCommeSortie() const;
  // The pages of the last printing or file output.
  const ReportCanvas& PagesSortie() const { return SortieDeLApercu ? FluxApercu : CanevasSortie; }

  // ---- Page list and navigation -----------------------------------------------
  void ConstruitListePages();
  void PrepareChapitres(int mode);
  void treeview1Click();
  void treeview1ClickCheck(int index, bool etat);
  void treeview1DblClick();
  void SpeedButton4Click();  // next entry
  void SpeedButton1Click();  // previous entry
  void SpeedButton2Click();  // whole page
  void SpeedButton3Click();  // page width
  void Zoomavant1Click();
  void Zoomarriere1Click();
  void sbn_ecranClick();
  void AffichePageApercu(int numero);
  // How an entry of the page list is drawn: its height, then its font and
  // where its text starts.
  void treeview1MeasureItem(CheckListItem& e) const;
  void treeview1DrawItem(CheckListItem& e) const;
  // The splitter between the page list and the preview: painting it brings
  // the zoom back to the page width; dragging it shares the width between
  // the two.
  void Splitter1Paint();
  void Splitter1Mouse(MousePhase phase, int x, int y);
  // The floating panel of the full-screen display follows the mouse.
  void PanRetourMouse(MousePhase phase, int x, int y);
  // The object of an entry of the page list (index from 0).
  Tpage EntreePage(int index) const;

  // ---- Parts built in their own units ----------------------------------------
  void CollecteDonnees(const std::string& typeImpression);
  void RemplitListeSimulations();
  void CollecteSimulationsCochees();
  // The pop-up menu of the two lists with ticks (the simulations, the page
  // list): its target list, then every row or the groups of the selected
  // header ticked or unticked.
  void PopupMenu1Popup(const std::string& liste);
  void CocheTout(bool coche);
  void CocheGroupe(bool coche);
  // A line of the simulations list: "#" lines are group headers.
  static void CheckListsimDrawItem(CheckListItem& e);
  // The about box, the mail account dialogs (manual, automatic).
  void Apropos1Click();
  void Button1Click();
  void Button4Click();
  // The mail button: the account first when none is set.
  void sb_mailClick();
  void ConstruitControlesAffichage();
  void RemplitDocumentsRecents();
  void ExporteWord(bool ouvrir, bool dossimel);
  void ExportePdf(int mode);
  void ChargeThemeCouleurs();
  void AppliqueThemeCouleurs();
  // Controls and handlers of the exports, the simulations list, the colour
  // theme and the numbering option (wizard_exports.cpp).
  void ConstruitControlesExports();
  void EnregistreWord(const std::string& action);
  // The PDF's file before it is written: chosen in a save dialog where the
  // front end has one, else the name field as it stands; an existing file
  // is replaced only once the user agrees. False: nothing to write.
  bool ChoisitFichierPdf();
  // The PDF's name field, each time the mail step opens from the preview:
  // a name that says whose study it is.
  void ProposeNomPdf();
  void ExportDossimel(const std::string& extension);
  void ChargeCorrespondants();

  // ---- Chapter choice of the wealth review (chapter_choice.cpp) --------------
  // The entry without a print code: the form stays on the chapter choice.
  void LanceEtudePatrimoniale();
  // Captions of the succession boxes, then the groups laid out in rows as
  // wide as the chapter area allows (every resize).
  void DisposeChapitres();
  void FormResize();
  // The groups' pop-up menu: the group it was opened on, then its items.
  void PopupMenu3Popup(const std::string& groupe);
  void Slectionnerlegroupe1Click();
  void Dslectionnerlegroupe2Click();
  void outslectionner2Click();
  void outdslectionner1Click();
  void CocheGroupeChapitres(const std::string& groupe, bool coche);
  // The dossier's restructuring simulations, and the one chosen.
  void RemplitListeRestructurations();
  void lsb_simulpatClick();
  // The ticks as flag texts in both CLIPART records of the household.
  void EcritDrapeauxChapitres();
  // The preview's hand-over: flags written, then the dossier print.
  void PrepareChapitresDossier();

  // ---- Fields -------------------------------------------------------------------
  std::vector<std::string> DrapeauxChapitres;  // "code=flags"
  std::vector<std::string> Signets;
  std::vector<std::unique_ptr<Timp_rtf_document>> DocumentsApercu;
  std::vector<std::unique_ptr<Timp_rtf_document>> DocumentsSortie;
  std::unique_ptr<Trtf_parseur> ParseurRtf;
  // The Word text the preview's layout recorded (its documents write into it).
  std::unique_ptr<Trtf_parseur> JournalApercu;
  // The pages of the preview and of the last printing or file output.
  ReportCanvas FluxApercu;
  ReportCanvas CanevasSortie;
  // The settings the preview was laid out with (empty: no preview to serve
  // as output), and whether the last output is the preview's pages.
  std::string ReglagesApercu;
  bool SortieDeLApercu = false;
  RichTextBlock rich;
  std::string ModeAffichage = "NORMAL";
  std::vector<std::string> Correspondants;
  std::string ErreurMail;
  bool ActionEnCours = false;
  // The open dossier as the wizard found it: a dossier in the store then and
  // gone at an action was replaced or deleted by another run meanwhile.
  std::string DossierOuvert;
  bool DossierPresent = false;
  std::string CadreAideCourant;
  int LargeurEcran = 1280;
  std::string CadreAide;           // name of the frame shown ("" none)
  std::string CadreAidePrecedent;  // the frame replaced last
  bool RaccourcisActifs = false;
  std::vector<std::string> ListeClesImpression;
  std::string TypeImpression;
  std::string CleDonnees;
  std::string CleDonnees2;
  std::string CleImpression;
  void* ObjetSimulation = nullptr;
  bool ImpressionDirecte = false;
  bool RetourListeSimulations = false;
  std::string GroupeSelectionne;
  // Print codes of the job without a report class, already reported.
  std::vector<std::string> CodesSignales;
  // Whether the adviser was told this time which of the dossier's amounts
  // print blank (each preview tells it; an output without one, once).
  bool MontantsNonFinisSignales = false;
  // Where the form was left when it closed (the module's current folder).
  std::string RepertoireDepart;
  bool FenetreMaximisee = false;
  int Hauteur = 741;
  std::string CiblePopup = "CheckListsim";
  int SaisieSeparateur = -1;
  bool GlisseRetour = false;
  int PriseRetour[2] = {0, 0};

 private:
  void ConstruitControles();
  void ConstruitControlesChapitres();
  void LieGestionnaires();
  void PeintEtapes();
  void DesactiveBoutonsEtapes(bool desactive);
  void AppliqueCoche(int index, bool etat);

  void SignaleClasseAbsente(const std::string& code);
};

// The screen width the wizard reads at creation (tests change it).
extern int LargeurEcranSysteme;

}  // namespace velmora
