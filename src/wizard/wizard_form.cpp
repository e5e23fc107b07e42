#include "wizard/wizard_form.h"

#include <algorithm>

#include "document/base/print_constants.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "wizard/colours.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/dialogs/numbering.h"
#include "wizard/wizard_settings.h"

namespace velmora {

TForm1* FormeImpression = nullptr;
bool AucunMailEnCours = true;
bool SyntheseCessionPresente = false;
bool& NouvellesImpressions = ImpressionsActuelles;
bool& CoordonneesConseiller = AvecCoordonneesConseiller;
bool FenetreNormale = false;
bool EnteteEnAjout = false;
int LargeurEcranSysteme = 1280;

void ReinitialiseGlobalesAssistant() {
  FormeImpression = nullptr;
  AucunMailEnCours = true;
  SyntheseCessionPresente = false;
  NouvellesImpressions = true;
  CoordonneesConseiller = false;
  FenetreNormale = false;
  EnteteEnAjout = false;
  LargeurEcranSysteme = 1280;
}

const std::vector<std::string>& CodesImpressionAcceptes() {
  static const std::vector<std::string> codes = {
      "IMPVELMIR",  "IMPSIMISF",  "IMPSIMPNF",  "IMPSIMAVN",  "IMPVELMOR",  "IMPVELMORRF",
      "IMPSIMSCI",  "IMPSYNCOMP", "IMPRACH",    "IMPPPRP",    "IMPPPRV",    "IMPPURP",
      "IMPPURV",    "IMPPPCT",    "IMPPUCT",    "IMPVLIB",    "IMPVLIBRV",  "IMPMADEL",
      "IMPMADEL3",  "IMPPPVE",    "IMPPUVE",    "IMPPUVU",    "IMPPROJ",    "IMPEMPR",
      "IMPSIMLMP",  "IMPSIMNLMP", "IMPSIMNBIC", "IMPPLUVAIR", "IMPPLUVAIM", "IMPPROJP",
      "IMPARTICI",  "IMPARTICI2", "IMPSIMTMP",  "IMPKDECES",  "IMPREVTMP",  "IMPREVIAG",
      "IMPNOTES",   "IMPPDIFF",   "IMPDOCU",    "IMPSIMCES",  "IMPSIMCIR",  "IMPSIMCFD",
      "IMPSIMFAM",  "IMPSIMPP",   "IMPSIMH1",   "IMPSIMMIS",  "IMPSIMH2",   "IMPSIMEI",
      "IMPSYNCE",   "IMPCEIMM1",  "IMPCEIMM2",  "IMPCEIMM3",  "IMPCESSEI",  "IMPCESSEIG",
      "IMPSELARL",  "IMPSELARL2", "IMPSELARL3", "IMPBIC",     "IMPBICV",    "IMPBICS",
      "IMPSELDEMBR", "IMPPROJPAT", "IMPPROJBUD", "IMPSIMUBF", "IMPPROJECT", "IMPTALMO",
      "IMPNEWPER",  "IMPPERP",    "IMPSYFI"};
  return codes;
}

namespace {


bool Edition(const char* nom) { return MetEnMajuscules(SupprimeBlancs(CodeEdition, 3)) == nom; }

}  // namespace

TForm1::TForm1() : FormModel("Form1", "Impression") {
  ConstruitControles();
  LieGestionnaires();
  ConstruitControlesExports();
  ConstruitControlesAffichage();
  ConstruitControlesChapitres();
  OnShow = [this] { FormShow(); };
  OnCloseQuery = [this] { return FormCloseQuery(); };
  OnError = [this](const std::string& m) { Event1Exception(m); };
  OnKey = [this](int k) { return Event1ShortCut(k); };
  FormCreate();
  DossierOuvert = CopyFrom(SupprimeBlancs(CodeDossierCourant, 3), 1, 9);
  DossierPresent = !DossierOuvert.empty() && ExisteEnregistrement("CLIENT", "CODCLI", DossierOuvert);
}

TForm1::~TForm1() {
  FixeAfficheurMessages({});
  if (FormeImpression == this) FormeImpression = nullptr;
}

void TForm1::ConstruitControles() {
  auto& f = *this;
  f.Add("Panel1", ControlKind::Panel).colour = kCouleurColonne;
  f.Add("Panel2", ControlKind::Panel);
  f.Add("Panel11", ControlKind::Panel, "Panel1");
  f.Add("Image12", ControlKind::Picture, "Panel11");
  f.Add("LAB_titre", ControlKind::Label, "Panel11");
  struct Etape {
    const char* panneau;
    const char* bouton;
    const char* libelle;
  };
  const Etape etapes[] = {
      {"PAN_etape1", "sbn_etape1", "Choix des impressions"},
      {"PAN_etape2", "sbn_etape2", "Visualiser"},
      {"PAN_etape3", "SBN_etape3", "Exporter les impressions vers Word"},
      {"PAN_etape5", "SBN_etape5", "Envoyer les impressions par mail"},
      {"PAN_etape4", "SBN_etape4", "Exporter l'édition dans DOSSIMEL"},
  };
  for (const Etape& e : etapes) {
    FormControl& p = f.Add(e.panneau, ControlKind::Panel, "Panel1");
    p.colour = kCouleurColonne;
    p.visible = false;
    p.height = 48;
    f.Add(e.bouton, ControlKind::Button, e.panneau, e.libelle).fontColour = kBlanc;
  }
  f["PAN_etape1"].visible = true;
  f["PAN_etape1"].colour = kBlanc;
  f["sbn_etape1"].fontColour = kCouleurColonne;
  f.Add("PAN_reduit", ControlKind::Panel, "Panel1").colour = kCouleurColonne;
  f.Add("PAN_change", ControlKind::Panel, "PAN_reduit");
  f.Add("PAN_quitter", ControlKind::Panel, "Panel1").colour = kCouleurColonne;
  f.Add("SBN_quitter", ControlKind::Button, "PAN_quitter", "Quitter");

  f.Add("Panel10", ControlKind::Panel);
  f.Add("Page", ControlKind::Pages, "Panel10");
  const char* pages[] = {"TAB_etape1", "TAB_etape2", "TAB_etape3", "TAB_etape4",
                         "TAB_etape5", "TABattente", "TAB_etape6"};
  for (const char* p : pages) f.Add(p, ControlKind::Panel, "Page").visible = false;
  f["TAB_etape1"].visible = true;
  f["Page"].width = 795;
  for (const char* p : pages) f[p].width = 795;

  // Step 1: report options and the buttons under the chapters.
  f.Add("chkAnciennesImp", ControlKind::CheckBox, "TAB_etape1", "Anciennes impressions");
  f.Add("chkInfoCons", ControlKind::CheckBox, "TAB_etape1",
        "Inclure les coordonnées du conseiller");
  f.Add("Label23", ControlKind::Label, "TAB_etape1");
  f.Add("Image14", ControlKind::Picture, "TAB_etape1");
  f.Add("Panel22", ControlKind::Panel, "TAB_etape1");
  f.Add("Label25", ControlKind::Label, "TAB_etape1");
  f.Add("IMG_numoui", ControlKind::Picture, "TAB_etape1");
  f.Add("img_numnon", ControlKind::Picture, "TAB_etape1");
  f.Add("Label6", ControlKind::Label, "TAB_etape1");
  f.Add("RBT_euros", ControlKind::Radio, "TAB_etape1", "Impression en euros").checked = true;
  f.Add("RBT_francs", ControlKind::Radio, "TAB_etape1", "Impression en francs");
  f.Add("SpeedButton7", ControlKind::Button, "TAB_etape1", "Choix impressions");
  f.Add("ScrollBox3", ControlKind::Panel, "TAB_etape1").scrolls = true;
  // The buttons under the chapters come with them (ConstruitControlesChapitres).
  f.Add("SBN_dossimel", ControlKind::Button, "TAB_etape2", "Classer dans Dossimel");
  f.Add("btImpressionPErso", ControlKind::Button, "Panel2", "Mes impressions");
  f.Add("btPPTPerso", ControlKind::Button, "Panel2", "Mes présentations");

  // Step 2: toolbar, page list, preview.
  f.Add("Panel5", ControlKind::Panel, "TAB_etape2");
  f.Add("Panel6", ControlKind::Panel, "TAB_etape2");
  f.Add("Panel8", ControlKind::Panel, "TAB_etape2");
  f.Add("sb_imprimme", ControlKind::Button, "Panel6", "Imprime les documents...");
  f.Add("sb_word", ControlKind::Button, "Panel6", "Word");
  f.Add("sb_mail", ControlKind::Button, "Panel6", "Mail");
  f.Add("sb_pdf", ControlKind::Button, "Panel6", "PDF");
  f.Add("sbn_ecran", ControlKind::Button, "Panel6", "Plein écran");
  f.Add("sbn_fin", ControlKind::Button, "Panel6", "Quitter");
  f.Add("SpeedButton2", ControlKind::Button, "Panel6", "Visualisez la page entière.");
  f.Add("SpeedButton3", ControlKind::Button, "Panel6", "Visualisez la page sur sa largeur");
  f.Add("Zoomavant1", ControlKind::Button, "Panel6", "Zoom avant +");
  f.Add("Zoomarriere1", ControlKind::Button, "Panel6", "Zoom arrière -");
  f.Add("Pleincran1", ControlKind::Button, "Panel6", "Plein écran");
  f.Add("treeview1", ControlKind::CheckList, "Panel8").colour = 12315135;
  f.Add("SpeedButton4", ControlKind::Button, "Panel8", "Suivant");
  f.Add("SpeedButton1", ControlKind::Button, "Panel8", "Précédent");
  FormControl& apercu = f.Add("ScrollBox1", ControlKind::Preview, "TAB_etape2");
  apercu.width = 780;
  apercu.height = 700;
  apercu.canvas = &FluxApercu;
  f.Add("PanRetour", ControlKind::Panel, "", "   Sortir du plein écran").visible = false;
  f.Add("SpeedButton8", ControlKind::Button, "PanRetour");
  f.Add("SpeedButton9", ControlKind::Button, "PanRetour");

  // Steps 3 to 5: the exports (their units add what they need).
  f.Add("EDT_WORD", ControlKind::Edit, "TAB_etape3");
  for (const char* p : {"TAB_etape3", "TAB_etape4", "TAB_etape5"})
    f.Add(std::string("EncartaButton10_") + p, ControlKind::Button, p,
          "<<  Revenir à la visualisation");

  // Wait page.
  f.Add("LAB_attente", ControlKind::Label, "TABattente", "Patientez SVP ....").width = 735;
  f.Add("Animate1", ControlKind::Animation, "TABattente");
  f.Add("Panel18", ControlKind::Panel, "TABattente").width = 735;
  FormControl& bar = f.Add("bar", ControlKind::Gauge, "Panel18");
  bar.colour = kCouleurColonne;
  bar.width = 728;
}

void TForm1::LieGestionnaires() {
  for (const char* b : {"sbn_etape1", "SBN_etape3", "SBN_etape4", "SBN_etape5"})
    OnClick(b, [this, b] { selectionmenu(b); });
  OnClick("sbn_etape2", [this] { selectionmenu("sbn_etape2"); });
  OnClick("ENBUT_1", [this] { selectionmenu("sbn_etape2"); });
  OnClick("SpeedButton7", [this] { selectionmenu("sbn_etape1"); });
  for (const char* p : {"TAB_etape3", "TAB_etape4", "TAB_etape5"})
    OnClick(std::string("EncartaButton10_") + p, [this] { selectionmenu("sbn_etape2"); });
  for (const char* b : {"SBN_quitter", "sbn_fin", "ENBUT_9"})
    OnClick(b, [this] { SBN_quitterClick(); });
  OnClick("btImpressionPErso", [this] { Close(); });
  OnClick("btPPTPerso", [this] { Close(); });
  OnClick("EncartaButton5", [this] { EncartaButton5Click(); });
  OnCheck("chkAnciennesImp", [this](bool) { chkAnciennesImpClick(); });
  OnCheck("chkInfoCons", [this](bool) { chkInfoConsClick(); });
  OnClick("sb_imprimme", [this] { ExecuteAction("IMPRIME"); });
  OnClick("sb_word", [this] { selectionmenu("SBN_etape3"); });
  OnClick("sb_mail", [this] { selectionmenu("SBN_etape5"); });
  OnClick("sb_pdf", [this] { ExecuteAction("PDF"); });
  OnClick("SBN_dossimel", [this] { selectionmenu("SBN_etape4"); });
  OnSelect("treeview1", [this](int) { treeview1Click(); });
  OnCheckItem("treeview1", [this](int i, bool etat) { treeview1ClickCheck(i, etat); });
  OnClick("SpeedButton4", [this] { SpeedButton4Click(); });
  OnClick("SpeedButton8", [this] { SpeedButton4Click(); });
  OnClick("SpeedButton1", [this] { SpeedButton1Click(); });
  OnClick("SpeedButton9", [this] { SpeedButton1Click(); });
  OnClick("SpeedButton2", [this] { SpeedButton2Click(); });
  OnClick("SpeedButton3", [this] { SpeedButton3Click(); });
  OnClick("Zoomavant1", [this] { Zoomavant1Click(); });
  OnClick("Zoomarriere1", [this] { Zoomarriere1Click(); });
  OnClick("sbn_ecran", [this] { sbn_ecranClick(); });
  OnClick("Pleincran1", [this] { sbn_ecranClick(); });
}

// ---- Entry -----------------------------------------------------------------------

void TForm1::LanceImpression(const std::string& typeImpression, const std::string& cleDonnees,
                             const std::string& cleImpression, const std::string& cleDonnees2,
                             void* objetSimulation) {
  const auto& codes = CodesImpressionAcceptes();
  if (std::find(codes.begin(), codes.end(), typeImpression) == codes.end()) {
    Message(MessageKind::Error, "Aucune impression n'est sélectionnée ! ");
    return;
  }
  TypeImpression = typeImpression;
  CleDonnees = cleDonnees;
  CleDonnees2 = cleDonnees2;
  CleImpression = cleImpression;
  ObjetSimulation = objetSimulation;
  ListeClesImpression.push_back(cleImpression);
  ShowModal();
}

// ---- Creation, show, close ----------------------------------------------------------

void TForm1::FormCreate() {
  RepertoireDepart = CurrentFolder();
  AfficheOptionsImpression();
  // The reports name the household from this snapshot of the open dossier.
  DetailClientCourant = std::make_unique<TDetailClient>();
  SyntheseCessionPresente = false;
  // The swatch shows the "Lignes" colour of the theme in the current layout.
  (*this)["Panel22"].colour = NouvellesImpressions ? ThemeCourant.Couleurs[2].Couleur.Couleur
                                                   : ThemeCourant.Couleur.Couleur;
  AucunMailEnCours = true;
  ParseurRtf = std::make_unique<Trtf_parseur>();
  FixeDevise("Euros");
  RemplitListeRestructurations();
  RetourListeSimulations = false;
  ImpressionDirecte = false;
  RemplitListeSimulations();
  ActionEnCours = false;
  LargeurEcran = LargeurEcranSysteme;
  const bool numerotation =
      AppliqueNumerotation(CodeDossierCourant, DetailClientCourant->PrenomNom());
  (*this)["Label25"].caption = TexteEtatNumerotation(numerotation);
  (*this)["IMG_numoui"].visible = numerotation;
  (*this)["img_numnon"].visible = !numerotation;
  ChangeAffichage(LargeurEcran < 1000 ? "800X600" : "NORMAL");
  (*this)["SpeedButton7"].visible = false;
  if (Edition("TAMSEL")) {
    (*this)["SBN_dossimel"].visible = false;
    (*this)["SBN_dossimel"].enabled = false;
  }
  (*this)["Label6"].caption +=
      "\n\rVous pouvez sélectionner plusieurs impressions en effectuant un clic droit, dans "
      "les groupes d'impressions.";
}

void TForm1::FormShow() {
  TParamDTA param;
  std::string valeur;
  param.LitParametre("IMP_FENETRE", valeur);
  FenetreNormale = valeur == "1";
  valeur.clear();
  param.LitParametre("IMP_COORDGESTION", valeur);
  CoordonneesConseiller = valeur == "1";
  if (Edition("TALMO")) {
    (*this)["btImpressionPErso"].visible = false;
    (*this)["btPPTPerso"].visible = false;
  }
  (*this)["chkInfoCons"].checked = CoordonneesConseiller;
  const std::string modifie = MetEnMajuscules(LitSysQor("Impression", "Modifie", "NON"));
  auto couleurTheme = [](int32_t valeur, const std::string& entree) {
    ThemeCourant.Couleur.Couleur = valeur;
    ThemeCourant.Couleur.NumeroRtf = "9";
    ThemeCourant.Couleur.EntreeRtf = entree;
    TableCouleursRtf[8] = entree;
  };
  // Access to Word and mail follows the edition (and the sub-user) only.
  if (Edition("OKAPIWEALTHCO")) {
    TParamDTA p;
    std::string sousUtilisateur;
    p.LitParametre("SSUSER", sousUtilisateur);
    if (MetEnMajuscules(SupprimeBlancs(sousUtilisateur, 3)) != "AFFILIE") {
      (*this)["sb_word"].visible = false;
      (*this)["sb_mail"].visible = false;
    }
    (*this)["Image14"].visible = false;
    (*this)["Label23"].visible = false;
    (*this)["Panel22"].visible = false;
    couleurTheme(164, ";\\red164\\green000\\blue000;");
  }
  if (modifie != "OUI" && Edition("TAMSEL")) {
    (*this)["SBN_dossimel"].visible = false;
    couleurTheme(4210688, ";\\red000\\green128\\blue064;");
  }
  if (Edition("TALMO")) couleurTheme(16777215, ";\\red255\\green255\\blue255");
  (*this)["PAN_etape1"].enabled = false;
  AffichePage(0);
  RaccourcisActifs = true;
  FenetreMaximisee = !(Edition("TALMO") || FenetreNormale);
  if (!FenetreMaximisee) Hauteur = 787;
  ParseurRtf = std::make_unique<Trtf_parseur>();
  ModeAffichage = "NORMAL";
  // The couple-status letter of the dossier's client record (item 13).
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  const bool client = !HEnDehors() && !CodeDossierCourant.empty() &&
                      TexteCleHF("CLIENT", "CODCLI") == CodeDossierCourant;
  const std::string situation =
      client ? CopyFrom(TexteItemHF("CLIENT", items::client::SituationFamille), 1, 1) : "";
  const bool couple = situation == "M" || situation == "P";
  for (const char* c : {"CBX_SUCC2", "CBX_SUCC3", "CBX_SUCC4"}) (*this)[c].visible = couple;
  // Shown maximised or at its height: the chapter groups follow the width.
  FormResize();
  CollecteDonnees(TypeImpression);
}

bool TForm1::FormCloseQuery() {
  if (ActionEnCours) return false;
  if (!AucunMailEnCours) {
    Message(MessageKind::Information, "Un mail est en cours d'envoi, Patientez SVP.");
    if (!RepertoireDepart.empty()) ChangeCurrentFolder(RepertoireDepart);
    return false;
  }
  FormClose();
  return true;
}

void TForm1::FormClose() {
  AffichePageAttente();
  (*this)["Panel18"].visible = false;
  (*this)["Animate1"].running = true;
  (*this)["LAB_attente"].caption =
      "Suppression des fichiers temporaires, patientez s'il vous plaît ...";
  Repaint();
  NettoieInterfa();
  HFerme("INTERFA");
  if (!RepertoireDepart.empty()) ChangeCurrentFolder(RepertoireDepart);
  DrapeauxChapitres.clear();
  Signets.clear();
  DocumentsApercu.clear();
  DocumentsSortie.clear();
  FluxApercu.Restart();
  CanevasSortie.Restart();
  ReglagesApercu.clear();
  SortieDeLApercu = false;
  ParseurRtf.reset();
  JournalApercu.reset();
  SyntheseCessionPresente = false;
}

void TForm1::SBN_quitterClick() {
  if (AucunMailEnCours)
    Close();
  else
    Message(MessageKind::Information, "Un mail est en cours d'envoi, Patientez SVP.");
}

void TForm1::EncartaButton5Click() {
  OpenWithDesktop(InstallFolder() + "/AideTechnique/Imprimer_le_dossier_ouvert.htm");
}

// ---- Report options ---------------------------------------------------------------

void TForm1::chkAnciennesImpClick() {
  TParamDTA param;
  const bool anciennes = (*this)["chkAnciennesImp"].checked;
  param.EcritParametreEnFinDeRun("IMPRESSIONS2015", anciennes ? "2" : "1");
  NouvellesImpressions = !anciennes;
  AfficheOptionsImpression();
}

void TForm1::chkInfoConsClick() {
  TParamDTA param;
  const bool avec = (*this)["chkInfoCons"].checked;
  param.EcritParametre("IMP_COORDGESTION", avec ? "1" : "2");
  CoordonneesConseiller = avec;
  AfficheOptionsImpression();
}

void TForm1::AfficheOptionsImpression() {
  (*this)["chkAnciennesImp"].checked = !NouvellesImpressions;
  (*this)["Label23"].caption = NouvellesImpressions
                                   ? "Modifier le thème d'impression."
                                   : "Actuellement le thème de couleur de l'impression est";
  ChargeThemeCouleurs();
  AppliqueThemeCouleurs();
  (*this)["chkInfoCons"].checked = CoordonneesConseiller;
  (*this)["chkInfoCons"].visible = !Edition("TALMO") && NouvellesImpressions;
}

void TForm1::Event1Exception(const std::string& message) {
  Message(MessageKind::Error,
          "Erreur interne lors de l'impression : " + message +
              ".\n\rVérifiez qu'une imprimante est déclarée et qu'elle est prête à imprimer. Si "
              "cette erreur persiste contactez le service technique");
  // The close must not be refused by an action cut short by the error.
  ActionEnCours = false;
  Close();
}

}  // namespace velmora
