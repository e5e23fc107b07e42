// The wizard form's parts built on the units of src/wizard/collect,
// src/wizard/export and src/wizard/dialogs: data collection, list of
// simulations and batch, Word, PDF, mail and filing exports, correspondents,
// the list of exported documents, the colour theme and the numbering option.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/conversions.h"
#include "document/base/print_constants.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/page_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/simulation_list.h"
#include "wizard/dialogs/colour_theme.h"
#include "wizard/dialogs/colour_theme_form.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/dialogs/numbering.h"
#include "wizard/dialogs/numbering_form.h"
#include "wizard/export/correspondents.h"
#include "wizard/export/export_output.h"
#include "wizard/export/pdf_export.h"
#include "wizard/export/word_export.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// Lets the data collection drive the form through the VueCollecte interface. It keeps only a
// reference, so it must not outlive the form; the collecting methods below make one on the stack
// for a single call.
class VueFormulaire : public VueCollecte {
 public:
  explicit VueFormulaire(TForm1& f) : f_(f) {}
  void PrepareAttente(bool masqueEtapes) override {
    f_["bar"].position = 0;
    if (masqueEtapes) {
      f_["PAN_etape1"].visible = false;
      f_["sbn_etape1"].visible = false;
      f_["sbn_etape2"].visible = true;
    }
    f_.AffichePageAttente();
    f_["Animate1"].running = true;
    f_["LAB_attente"].caption = "Collecte des informations ...";
    // Painted explicitly, so that the waiting page can show while the collection is still running
    // inside the same call.
    f_.Repaint();
  }
  void PositionJauge(int position) override {
    f_["bar"].position = position;
    f_.Repaint();
  }
  void CliqueVisualiser() override { f_.selectionmenu("sbn_etape2"); }

 private:
  TForm1& f_;
};

// Gives the Word and PDF exports their output through the form: they ask for generation, saving or
// rendering, and read the reason of a failure from raison_. ExporteWord and ExportePdf each make
// one for a single call.
class SortieFormulaire : public SortieAssistant {
 public:
  explicit SortieFormulaire(TForm1& f) : f_(f) {}
  void GenereDocuments() override { f_.GenereSortie(true); }
  bool EnregistreRtf(const std::string& chemin) override {
    raison_.clear();
    // Without a writer this fails and leaves the reason empty; raison_ is cleared first so that a
    // reason from an earlier call is not shown for this one.
    return f_.ParseurRtf && f_.ParseurRtf->Enregistre(chemin, &raison_);
  }
  bool GenerePdf(const std::string& chemin) override {
    raison_.clear();
    // Must come before PagesSortie is read: GenereSortie restarts the output canvas and decides
    // whether the preview's pages serve as the output.
    f_.GenereSortie();
    // An empty study is refused before a file is written, and the reason stays empty; the caller
    // can tell this case by asking SortieVide.
    if (SortieVide()) return false;
    // The page list is written only after the PDF was rendered, and its own failure also makes the
    // whole export fail.
    return RenderPdf(f_.PagesSortie(), chemin, &raison_) &&
           WritePageListIfAsked(f_.PagesSortie(), chemin);
  }
  std::string RaisonEchec() const override { return raison_; }
  // One page with nothing drawn on it: what the report engine makes of no
  // study at all.
  bool SortieVide() const override {
    // Both tests are needed: a single page with something drawn on it is a real study, and a
    // canvas with no page at all is empty too.
    return f_.PagesSortie().PageCount() <= 1 && f_.PagesSortie().ItemCount() == 0;
  }
  void TexteAttente(const std::string& texte) override { f_.AvanceJauge(0, texte); }

 private:
  TForm1& f_;
  std::string raison_;
};

// The simulation of each line of the list, by the line's tag.
std::vector<TSim_param>& ParametresSimulations() {
  static std::vector<TSim_param> p;
  return p;
}

// Carries the result of the last ExportePdf past ExecuteAction, which returns nothing, to the mail
// button's callback.
bool& DernierPdfReussi() {
  static bool b = false;
  return b;
}

std::string PrenomNomClient() {
  // With no current client, the name comes from a default-constructed TDetailClient, so callers
  // need no null test.
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : TDetailClient().PrenomNom();
}

// The PDF's name at first: whose study it is, without the characters a file
// name cannot hold.
std::string NomPdfParDefaut() {
  std::string nom = SupprimeBlancs("Étude " + PrenomNomClient(), 3);
  // Each forbidden character becomes a space, so "Étude A/B" gives "Étude A B.pdf". They are all
  // ASCII, so the bytes of an accented UTF-8 letter are never matched.
  for (char& c : nom)
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = ' ';
  return nom + ".pdf";
}

// The form "Ajouter" of a new correspondent.
class FormeAdresse : public FormModel {
 public:
  // The edits copy each change into modele, which is what the add button works on; the controls
  // themselves are not read back.
  FormeAdresse() : FormModel("TFRM_adresse", "Ajouter") {
    Add("Label1", ControlKind::Label, "", "Ajouter un correspondant");
    Add("Edit1", ControlKind::Edit, "", modele.Edit1);
    Add("Edit2", ControlKind::Edit, "", modele.Edit2);
    Add("SpeedButton1", ControlKind::Button, "", "Ajouter");
    Add("Button1", ControlKind::Button, "", "Annuler");
    OnChange("Edit1", [this](const std::string& t) { modele.Edit1 = t; });
    OnChange("Edit2", [this](const std::string& t) { modele.Edit2 = t; });
    OnClick("SpeedButton1", [this] {
      // The form closes only when the addition reports success, so a refused entry stays on screen
      // to be corrected.
      if (modele.SpeedButton1Click()) Close();
    });
    OnClick("Button1", [this] { Close(); });
  }
  TFRM_adresse modele;
};

}  // namespace

// Adds the export controls to the form and binds their handlers. The handlers capture this form,
// and most follow one pattern: put the file name in a control's caption, run ExecuteAction, which
// reads it back through ExporteWord or ExportePdf, then return to step 2.
void TForm1::ConstruitControlesExports() {
  TForm1& f = *this;
  // The units' message boxes are this form's while it exists.
  FixeAfficheurMessages({[this](GenreMessage g, const std::string& t) {
                           Message(g == GenreMessage::Erreur         ? MessageKind::Error
                                   : g == GenreMessage::Avertissement ? MessageKind::Warning
                                                                      : MessageKind::Information,
                                   t);
                         },
                         [this](const std::string& q) { return Question(q); }});
  // Step 1: the stored simulations, the colour swatch, the numbering option.
  f.Add("Simulation", ControlKind::Panel, "TAB_etape1", "Les simulations").visible = false;
  f.Add("Label_sim", ControlKind::Label, "Simulation");
  f.Add("Label_sim2", ControlKind::Label, "Simulation");
  f.Add("detail_sim", ControlKind::Button, "Simulation", "Détail ...");
  f.Add("EncartaButton14", ControlKind::Button, "TAB_etape1", "...");
  // Step 6: the list of simulations.
  f.Add("CheckListsim", ControlKind::CheckList, "TAB_etape6");
  f.Add("ListSimSuiv", ControlKind::Button, "TAB_etape6", "<<  revenir au choix des impressions");
  // Step 3: Word.
  f["EDT_WORD"].caption = "./impression.doc";
  f["EDT_WORD"].visible = false;
  f.Add("SDB_recherche_fichier", ControlKind::Button, "TAB_etape3", "...").visible = false;
  f.Add("BitBtn1", ControlKind::Button, "TAB_etape3", "Enregistrer le fichier sur votre disque");
  f.Add("BitBtn2", ControlKind::Button, "TAB_etape3", "Enregistrer et visualiser dans Word");
  f.Add("EncartaButton12", ControlKind::Button, "TAB_etape3", "Visualiser dans Word sans enregistrer");
  f.Add("TreeView2", ControlKind::List, "TAB_etape2");
  // Step 4: the filing product.
  f.Add("EDT_nomimpressionDOSSIMEL", ControlKind::Edit, "TAB_etape4", "Impression");
  f.Add("EncartaButton13", ControlKind::Button, "TAB_etape4", "Enregistrer le fichier PDF");
  f.Add("EncartaButton15", ControlKind::Button, "TAB_etape4", "Enregistrer le fichier RTF");
  // Step 5: the mail.
  f.Add("EDTNomPDF", ControlKind::Edit, "TAB_etape5", "impression.pdf");
  f.Add("SpeedButton5", ControlKind::Button, "TAB_etape5", "...");
  f.Add("Memo1", ControlKind::Edit, "TAB_etape5", kMessageParDefaut);
  f.Add("CLX_liste_personne", ControlKind::CheckList, "TAB_etape5");
  f.Add("EncartaButton3", ControlKind::Button, "TAB_etape5", "Ajouter correspondant");
  f.Add("EncartaButton7", ControlKind::Button, "TAB_etape5", "Supprimer correspondant");
  f.Add("EncartaButton6", ControlKind::Button, "TAB_etape5",
        "Enregistrer le fichier PDF et l'envoyer par mail  >>");
  f.Add("EncartaButton9", ControlKind::Button, "TAB_etape5", "Enregistrer le fichier PDF et l'ouvrir");
  f.Add("EncartaButton11", ControlKind::Button, "TAB_etape5",
        "Enregistrer le fichier PDF sans l'ouvrir");

  OnClick("detail_sim", [this] {
    AffichePage(6);
    (*this)["sbn_etape1"].enabled = true;
    (*this)["PAN_etape1"].enabled = true;
    // NettoieInterfa spares the jobs whose keys are in this list; once it is emptied, the jobs
    // collected earlier can be released at the next preview.
    ListeClesImpression.clear();
  });
  OnClick("ListSimSuiv", [this] {
    // Raised just for the page change: while it is set, NettoieInterfa releases none of this run's
    // print keys. It is lowered afterwards so that the next preview cleans up as usual.
    RetourListeSimulations = true;
    selectionmenu("sbn_etape1");
    RetourListeSimulations = false;
  });
  OnClick("Panel22", [this] { (*this)["Panel22"].colour = OuvreChoixCouleur(); });
  OnClick("EncartaButton14", [this] {
    {
      FormeNumerotation forme(CodeDossierCourant, PrenomNomClient());
      forme.ShowModal();
    }
    // Runs after the form is closed and destroyed, however it was closed. The label and the two
    // images all follow the returned state, so exactly one image is visible.
    const bool active = AppliqueNumerotation(CodeDossierCourant, PrenomNomClient());
    (*this)["Label25"].caption = TexteEtatNumerotation(active);
    (*this)["IMG_numoui"].visible = active;
    (*this)["img_numnon"].visible = !active;
  });
  // The two buttons differ only in the action: ExecuteAction calls ExporteWord with sansWord true
  // for RTF1 and false for RTF2.
  OnClick("BitBtn1", [this] { EnregistreWord("RTF1"); });
  OnClick("BitBtn2", [this] { EnregistreWord("RTF2"); });
  OnClick("EncartaButton12", [this] {
    (*this)["EDT_WORD"].caption = NomVisualisationTemporaire();
    // The temporary name has to be in EDT_WORD by now, since ExporteWord takes its path from that
    // caption. No save dialog and no replacement question are involved here.
    ExecuteAction("RTF2");
    selectionmenu("sbn_etape2");
  });
  OnClick("SDB_recherche_fichier", [this] {
    std::string fichier;
    if (SaveFile({"Exporter en Word", "impression.doc", "Documents Word|*.doc|Tous les fichiers|*.*"},
                 &fichier))
      (*this)["EDT_WORD"].caption = fichier;
  });
  OnSelect("TreeView2", [this](int i) {
    // The list is read again at each selection, so it may be shorter than the one displayed; the
    // range test below then gives an empty caption instead of reading past the end.
    const auto documents = ::velmora::RemplitDocumentsRecents();
    (*this)["TreeView2"].caption =
        i >= 0 && i < static_cast<int>(documents.size()) ? BulleDocument(documents[static_cast<size_t>(i)]) : "";
  });
  OnClick("SBN_dossimel", [this] {
    if (DonneDossierDepotDossimel().empty())
      Message(MessageKind::Information, "Vous ne possédez pas le logiciel DOSSIMEL pour QOR.");
    else
      selectionmenu("SBN_etape4");
  });
  OnClick("EncartaButton13", [this] { ExportDossimel(".pdf"); });
  OnClick("EncartaButton15", [this] { ExportDossimel(".rtf"); });
  // The mail step chooses its PDF's name; the PDF button only asks where to
  // save it, and the adviser stays on the preview. Each study starts from
  // its own name.
  OnClick("sb_mail", [this] {
    ChargeCorrespondants();
    ProposeNomPdf();
    selectionmenu("SBN_etape5");
  });
  OnClick("sb_pdf", [this] {
    ProposeNomPdf();
    // False means either a cancelled dialog or a refused replacement; in both cases no study is
    // generated and the page does not change.
    if (!ChoisitFichierPdf()) return;
    // Action names and export modes are numbered differently: ExecuteAction passes 0 for PDF, 2
    // for PDF1, 1 for PDF2 and 3 for PDF3.
    ExecuteAction("PDF1");
    selectionmenu("sbn_etape2");
  });
  OnClick("SpeedButton5", [this] {
    std::string fichier;
    if (SaveFile({"", (*this)["EDTNomPDF"].caption, "*.pdf"}, &fichier))
      (*this)["EDTNomPDF"].caption = fichier;
  });
  OnChange("Memo1", [this](const std::string& t) { (*this)["Memo1"].caption = t; });
  OnClick("EncartaButton3", [this] {
    FormeAdresse forme;
    forme.ShowModal();
    ChargeCorrespondants();
  });
  OnClick("EncartaButton7", [this] {
    FormControl& liste = (*this)["CLX_liste_personne"];
    if (liste.items.empty() || liste.selected < 0) return;
    std::vector<std::string> noms;
    for (const auto& item : liste.items) noms.push_back(item.text);
    // The selected index is a position in noms, so the names must be passed in the order of the
    // displayed items, without skipping one.
    SupprimeCorrespondants(noms, {liste.selected});
    ChargeCorrespondants();
  });
  OnClick("EncartaButton9", [this] {
    if (!ChoisitFichierPdf()) return;
    ExecuteAction("PDF2");
    selectionmenu("sbn_etape2");
  });
  OnClick("EncartaButton11", [this] {
    if (!ChoisitFichierPdf()) return;
    ExecuteAction("PDF1");
    selectionmenu("sbn_etape2");
  });
  OnClick("EncartaButton6", [this] {
    std::vector<std::string> coches;
    for (const auto& item : (*this)["CLX_liste_personne"].items)
      if (item.checked) coches.push_back(item.text);
    std::string nom = (*this)["EDTNomPDF"].caption;
    // The PDF is produced by the callback, when EnvoieMail asks for it. It captures nom by
    // reference, so the export uses the value nom holds at that moment, not the one read from the
    // caption above.
    EnvoieMail(nom, coches, (*this)["Memo1"].caption, PrenomNomClient(), [this, &nom] {
      (*this)["EDTNomPDF"].caption = nom;
      // Cleared first because ExecuteAction can return without reaching ExportePdf, for instance
      // when the dossier was replaced; a success left by an earlier export would otherwise be
      // taken for this one.
      DernierPdfReussi() = false;
      ExecuteAction("PDF");
      return DernierPdfReussi();
    });
    selectionmenu("sbn_etape2");
  });
}

void TForm1::EnregistreWord(const std::string& action) {
  std::string fichier;
  const std::string dossier = DossierInitialSauvegarde();
  if (!SaveFile({"Exporter en Word", dossier + "impression.doc",
                 "Documents Word|*.doc|Tous les fichiers|*.*"},
                &fichier))
    return;
  // Asked as for the PDF: a study on disk is replaced only when the adviser
  // says so (the name as the export completes it).
  std::string nomWord = fichier;
  // An empty result means the name is accepted. With any other result the question is skipped and
  // the action still runs. The check works on a copy, so the caption receives the name exactly as
  // the dialog gave it.
  if (VerifieNomExportWord(nomWord, false).empty()) {
    const std::string complet = NomCompletExport(nomWord);
    if (RegularFileExists(NativePath(complet)) &&
        !Question("Le fichier " + complet + " existe déjà. Voulez-vous le remplacer ?"))
      return;
  }
  (*this)["EDT_WORD"].caption = fichier;
  // The caption must be set before this call, because the action has no file parameter and
  // ExporteWord reads EDT_WORD.
  ExecuteAction(action);
  selectionmenu("sbn_etape2");
  // Reached whatever the outcome of the action; only a cancelled dialog or a refused replacement
  // leaves the remembered folder unchanged.
  RetientDossierSauvegarde(fichier);
}

void TForm1::ProposeNomPdf() { (*this)["EDTNomPDF"].caption = NomPdfParDefaut(); }

// Settles the PDF's name in EDTNomPDF and returns true when the export may go on. Where dialogs do
// not choose files, the caption's own name is used, but the replacement question is still asked.
bool TForm1::ChoisitFichierPdf() {
  std::string nom = NomSortiePdf((*this)["EDTNomPDF"].caption);
  if (FilesChosenInDialogs()) {
    // A name that already holds a folder is proposed as it is, while a bare "a.pdf" is put behind
    // DossierInitialSauvegarde().
    const bool dossierDonne = nom.find_first_of("/\\") != std::string::npos;
    std::string fichier;
    if (!SaveFile({"Enregistrer l'étude en PDF", dossierDonne ? nom : DossierInitialSauvegarde() + nom,
                   "Documents PDF|*.pdf"},
                  &fichier))
      return false;
    // Passed through NomSortiePdf again, because the adviser may have typed a different name in
    // the dialog.
    nom = NomSortiePdf(fichier);
    RetientDossierSauvegarde(fichier);
  }
  (*this)["EDTNomPDF"].caption = nom;
  const std::string complet = NomCompletExport(nom);
  // The question is asked only when the file exists. By then the caption already holds the new
  // name, so it stays there even after a refusal.
  return !RegularFileExists(NativePath(complet)) ||
         Question("Le fichier " + complet + " existe déjà. Voulez-vous le remplacer ?");
}

// Both formats share the path building and the error message, then part: the path goes into the
// caption that their own export reads, EDTNomPDF for ".pdf" and EDT_WORD for any other extension.
void TForm1::ExportDossimel(const std::string& extension) {
  std::string erreur;
  const std::string chemin =
      CheminDepotDossimel(CodeDossierCourant, (*this)["EDT_nomimpressionDOSSIMEL"].caption, extension,
                          erreur);
  // The RTF name is checked only once the path was built without error, so the first error found
  // is the one shown.
  if (erreur.empty() && extension == ".rtf") erreur = VerifieNomRtfDossimel(chemin);
  if (!erreur.empty()) {
    Message(MessageKind::Error, erreur);
    return;
  }
  if (extension == ".pdf") {
    (*this)["EDTNomPDF"].caption = chemin;
    ExecuteAction("PDF3");
  } else {
    (*this)["EDT_WORD"].caption = chemin;
    // RTF3 is the one Word action for which ExecuteAction passes dossimel as true; it also keeps
    // sansWord true.
    ExecuteAction("RTF3");
  }
  selectionmenu("sbn_etape2");
}

void TForm1::ChargeCorrespondants() {
  FormControl& liste = (*this)["CLX_liste_personne"];
  liste.items.clear();
  // The old index could point past the end of the reloaded list or at another person. The ticks
  // are lost too, since the items are made anew.
  liste.selected = -1;
  for (const auto& nom : charge_personne()) liste.items.emplace_back().text = nom;
}

void TForm1::CollecteDonnees(const std::string& typeImpression) {
  // Stored in the member first, as the context below is built from TypeImpression and not from the
  // parameter.
  TypeImpression = typeImpression;
  VueFormulaire vue(*this);
  ContexteCollecte c{TypeImpression, CleDonnees, CleDonnees2, CleImpression,
                     ObjetSimulation, ListeClesImpression, ImpressionDirecte};
  ::velmora::CollecteDonnees(c, vue);
}

// Rebuilds the visible list and the parameter table together, because each line's tag is an index
// into that table; refilling one without the other would link lines to the wrong simulations.
void TForm1::RemplitListeSimulations() {
  TypeImpression.clear();
  ListeClesImpression.clear();
  const ListeSimulations liste = ::velmora::RemplitListeSimulations();
  auto& params = ParametresSimulations();
  params.clear();
  FormControl& l = (*this)["CheckListsim"];
  l.items.clear();
  for (const auto& ligne : liste.lignes) {
    CheckListItem item;
    item.text = ligne.texte;
    item.header = ligne.entete;
    if (ligne.param) {
      // Taken before push_back, so the size is the index the parameter is about to get: a heading
      // followed by two simulations gets the tags -1, 0 and 1.
      item.tag = static_cast<int>(params.size());
      item.code = ligne.param->Nature;
      params.push_back(*ligne.param);
    } else {
      item.tag = -1;
    }
    // Called before the item is copied into the list; a later change to this local item would not
    // reach the displayed line.
    CheckListsimDrawItem(item);
    l.items.push_back(item);
  }
  // With no simulation the panel keeps its state, which is hidden from its creation until a first
  // list is found.
  if (liste.nbSimulations > 0) {
    (*this)["Label_sim"].caption = liste.labelSim;
    (*this)["Label_sim2"].caption = liste.labelSim2;
    (*this)["Simulation"].visible = true;
  }
}

// Turns the displayed lines back into simulations through their tags. Unticked lines and headings
// are passed on as well, with their flags, so the collecting function does the choosing.
void TForm1::CollecteSimulationsCochees() {
  std::vector<LigneSimulation> lignes;
  const auto& params = ParametresSimulations();
  for (const auto& item : (*this)["CheckListsim"].items) {
    LigneSimulation l{item.text, item.header, item.checked, std::nullopt};
    // A heading, tagged -1, fails this test and keeps its empty param; the upper bound also stops
    // a tag that no longer fits the table.
    if (item.tag >= 0 && item.tag < static_cast<int>(params.size()))
      l.param = params[static_cast<size_t>(item.tag)];
    lignes.push_back(l);
  }
  VueFormulaire vue(*this);
  ::velmora::CollecteSimulationsCochees(lignes, ListeClesImpression, vue,
                                        (*this)["Label_sim2"].caption);
}

void TForm1::RemplitDocumentsRecents() {
  FormControl& arbre = (*this)["TreeView2"];
  arbre.items.clear();
  for (const auto& d : ::velmora::RemplitDocumentsRecents()) arbre.items.emplace_back().text = d.Noeud;
}

void TForm1::ExporteWord(bool sansWord, bool dossimel) {
  // The export calls back into this object, which calls GenereSortie on the form, so the study is
  // generated during the export and not before it.
  SortieFormulaire sortie(*this);
  ::velmora::ExporteWord(sansWord, dossimel, (*this)["EDT_WORD"].caption, sortie);
}

void TForm1::ExportePdf(int mode) {
  SortieFormulaire sortie(*this);
  // Each export overwrites the stored result, whichever button started it.
  DernierPdfReussi() =
      ::velmora::ExportePdf(mode, (*this)["EDTNomPDF"].caption, sortie, (*this)["Memo1"].caption);
}

// The leading :: selects the namespace's function; without it the name would find this member,
// which would call itself endlessly.
void TForm1::ChargeThemeCouleurs() { ::velmora::ChargeThemeCouleurs(); }
void TForm1::AppliqueThemeCouleurs() { ::velmora::AppliqueThemeCouleurs(); }

}  // namespace velmora
