// The wizard's actions: preview, printing and the clean-up of print rows.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/dossier_lock.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/settings/edition.h"
#include "foundation/household/client_detail.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/forms/report_printer.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "wizard/print_dialog.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// Everything outside the option rows that a layout reads: the currency, the
// report family and its options, the colours, the numbering and the dossier.
std::string ReglagesMiseEnPage() {
  std::string r = DonneLibelleDevise(true) + '\n' + (ImpressionsActuelles ? "A" : "a") +
                  (AvecCoordonneesConseiller ? "C" : "c") + '\n' + CodeDossierCourant + '\n' +
                  CodeEdition + '\n' + std::to_string(ReglageNumerotation.Type) + '\n' +
                  ReglageNumerotation.Libelle + '\n' + ReglageNumerotation.Titre + '\n' +
                  MessagePied + '\n';
  auto couleur = [&r](const Rcouleur& c) {
    r += std::to_string(c.Couleur) + ',' + c.NumeroRtf + ',' + c.EntreeRtf + '\n';
  };
  for (const Rcouleur* c : {&CouleurBande1, &CouleurBande2, &ThemeCourant.Couleur, &RTF_G,
                            &RTF_OR, &RTF_CADRE, &RTF_FUSHIA})
    couleur(*c);
  r += std::to_string(ThemeCourant.Valeur) + ThemeCourant.Nom + '\n';
  for (const TThemeCouleur& c : ThemeCourant.Couleurs) couleur(c.Couleur);
  for (const std::string& t : ThemeCourant.Textes) r += t + '\n';
  for (const std::string& t : TableCouleursRtf) r += t + '\n';
  return r;
}

}  // namespace

void TForm1::ExecuteAction(const std::string& nomDonne) {
  // An import replacing the dossier waits for the action, and the action for
  // the import: a study is made of the whole household before or after it.
  std::optional<CalculExclusifDossier> dossierTenu;
  if (DossierPresent) {
    dossierTenu.emplace(DossierOuvert, "Un autre poste importe ou calcule ce dossier en ce moment : "
                                       "l'impression reprendra dès qu'il aura fini.");
    if (!ExisteEnregistrement("CLIENT", "CODCLI", DossierOuvert)) {
      Message(MessageKind::Error, "Le dossier " + DossierOuvert + " a été remplacé ou supprimé par "
                                  "un autre poste : l'étude n'est ni préparée ni enregistrée.");
      MarqueImpressionIncomplete("l'étude du dossier " + DossierOuvert);
      RecordLostOutput("l'étude du dossier " + DossierOuvert +
                       " n'est pas faite : le dossier a été remplacé ou supprimé entre-temps.");
      return;
    }
  }
  ActionEnCours = true;
  FixeDevise((*this)["RBT_euros"].checked ? "Euros" : "Francs");
  const std::string nom = MetEnMajuscules(nomDonne);
  ParseurRtf = std::make_unique<Trtf_parseur>();
  InitialiseJauge(0);
  AvanceJauge(0, "Attendez SVP...");
  (*this)["Panel18"].visible = false;
  (*this)["LAB_attente"].bold = false;
  (*this)["LAB_attente"].fontSize = 10;
  AffichePageAttente();
  ReglageNumerotation.Compteur = "0";
  DesactiveBoutonsEtapes(true);

  // An amount that is not a number prints blank and drops out of every
  // total: the adviser is told which record before reading the study, and
  // before a file or a printer gets it unread.
  const auto signaleMontantsNonFinis = [this] {
    MontantsNonFinisSignales = true;
    for (const std::string& ligne : MontantsNonFinisDuDossier(CopyFrom(CodeDossierCourant, 1, 8)))
      Message(MessageKind::Warning, ligne + " : l'étude l'imprime vide et ses totaux l'omettent. "
                                            "Corrigez-le dans le dossier.");
  };
  auto prepareSortie = [this, &signaleMontantsNonFinis] {
    if (!MontantsNonFinisSignales) signaleMontantsNonFinis();
    (*this)["Animate1"].running = true;
    PrepareChapitres(2);
    (*this)["Panel18"].visible = true;
  };
  if (nom == "VISUALISATION") {
    (*this)["Animate1"].running = true;
    NettoieInterfa();
    signaleMontantsNonFinis();
    PrepareChapitres(1);
    (*this)["Panel18"].visible = true;
    Visualise();
  } else if (nom == "IMPRIME") {
    prepareSortie();
    ImprimeDocuments();
  } else if (nom == "RTF1" || nom == "RTF2" || nom == "RTF3") {
    prepareSortie();
    ExporteWord(nom != "RTF2", nom == "RTF3");
  } else if (nom == "PDF" || nom == "PDF1" || nom == "PDF2" || nom == "PDF3") {
    if (AucunMailEnCours) {
      prepareSortie();
      const int mode = nom == "PDF" ? 0 : nom == "PDF1" ? 2 : nom == "PDF2" ? 1 : 3;
      ExportePdf(mode);
    } else {
      Message(MessageKind::Warning, "Un mail est en cours d'envoi, Patientez SVP.");
    }
  }
  DesactiveBoutonsEtapes(false);
  ActionEnCours = false;
}

void TForm1::Visualise() {
  AvanceJauge(0, "Début de la génération des impressions...");
  (*this)["treeview1"].items.clear();
  (*this)["treeview1"].selected = -1;
  Signets.clear();
  DocumentsApercu.clear();
  ReglagesApercu.clear();
  SortieDeLApercu = false;
  FluxApercu.Restart();
  JournalApercu.reset();
  CreeDocuments(DocumentsApercu, &FluxApercu, TexteWord::Journal);
  GenereDocuments(DocumentsApercu);
  // The record outlives the action's writer, for a Word file saved later.
  JournalApercu = std::move(ParseurRtf);
  ParseurRtf = std::make_unique<Trtf_parseur>(false);
  ReglagesApercu = ReglagesMiseEnPage();
  FormControl& apercu = (*this)["ScrollBox1"];
  apercu.canvas = &FluxApercu;
  apercu.page = FluxApercu.PageCount() > 0 ? 1 : 0;
  apercu.zoom = 100;
  SpeedButton3Click();
  ConstruitListePages();
}

bool TForm1::ApercuCommeSortie() const {
  if (ReglagesApercu.empty() || ReglagesApercu != ReglagesMiseEnPage()) return false;
  // A line with flags: the adviser unticked pages of its document.
  return std::all_of(DrapeauxChapitres.begin(), DrapeauxChapitres.end(),
                     [](const std::string& l) { return l.back() == '='; });
}

void TForm1::GenereSortie(bool texteWord) {
  DocumentsSortie.clear();
  CanevasSortie.Restart();
  // The preview laid out the same documents with the same options: its
  // pages are the output's, and its record gives the Word text.
  SortieDeLApercu = (!texteWord || (JournalApercu && JournalApercu->Journalise())) &&
                    ApercuCommeSortie();
  if (!ParseurRtf) ParseurRtf = std::make_unique<Trtf_parseur>(false);
  if (SortieDeLApercu) {
    *ParseurRtf = Trtf_parseur(texteWord);
    if (texteWord && !JournalApercu->Rejoue(*ParseurRtf)) SortieDeLApercu = false;
  }
  if (SortieDeLApercu) {
    DrapeauxChapitres.clear();
  } else {
    CreeDocuments(DocumentsSortie, &CanevasSortie, texteWord ? TexteWord::Avec : TexteWord::Sans);
    GenereDocuments(DocumentsSortie);
  }
  // A study without a cover is named by its first chapter, for its client.
  ReportCanvas& pages = SortieDeLApercu ? FluxApercu : CanevasSortie;
  CanvasDocumentInfo info;
  if (!pages.Outline().empty()) info.title = pages.Outline().front().title;
  if (DetailClientCourant) info.subject = DetailClientCourant->PrenomNom();
  pages.NameDocument(info);
}

void TForm1::ImprimeDocuments() {
  ChoixImpression choix;
  if (DemandeImpression(&choix)) {
    GenereSortie();
    int derniere = PagesSortie().PageCount();
    // The business-sale synthesis ends on a page that is not to be printed.
    if (SyntheseCessionPresente) --derniere;
    if (choix.premierePage <= derniere) {
      PrintRequest requete;
      requete.printer = choix.imprimante;
      requete.copies = choix.copies;
      requete.firstPage = choix.premierePage;
      requete.lastPage = derniere;
      if (!RepertoireTemporaire.empty())
        requete.pdfPath = NativePath(RepertoireTemporaire + "impression.pdf");
      if (!InstalledReportPrinter().Print(PagesSortie(), requete)) {
        RecordLostOutput("l'impression sur " + (choix.imprimante.empty() ? std::string("l'imprimante")
                                                                          : choix.imprimante) +
                         " n'a pas pu être faite.");
        Message(MessageKind::Error,
                "L'impression n'a pas pu être transmise à l'imprimante.");
      }
    }
  }
  selectionmenu("sbn_etape2");
}

void TForm1::NettoieInterfa() {
  // A print by code collected its rows before the wizard opened: what they
  // lack must still stop the file.
  if (!ImpressionDirecte) OublieImpressionIncomplete();
  if (!RetourListeSimulations) {
    // Only the jobs this run made: another run may be printing the same
    // dossier, and its rows are its own.
    for (const std::string& cle : ClesImpressionDonnees()) {
      const bool gardee = std::any_of(
          ListeClesImpression.begin(), ListeClesImpression.end(),
          [&](const std::string& k) { return CopyFrom(k, 1, 14) == CopyFrom(cle, 1, 14); });
      if (!gardee) LibereCleImpression(cle);
    }
  }
  // What killed runs left behind would otherwise stay for ever.
  BalaieClesAbandonnees();
  RetourListeSimulations = false;
}

}  // namespace velmora
