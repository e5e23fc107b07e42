#include "exchange/z7k/z7k_export.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "exchange/declaration_files.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/adresses.h"
#include "foundation/database/items/biensdon.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/commente.h"
#include "foundation/database/items/communs.h"
#include "foundation/database/items/donateur.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/retrpers.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/rfoncier.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_choosers.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace velmora {

namespace {

// Items the export reads for another meaning than the one their lists give.
constexpr int kLigneExclusZ7K = 10;  // loans and debts: "O" left out

std::string SansBlancsZ7K(std::string_view t) { return SupprimeEspaces(t); }
std::string RogneZ7K(std::string_view t) { return SupprimeBlancs(t, 3); }
std::string EntierZ7K(double x) { return FormateReel(1, 0, x); }
bool ArrondiNulZ7K(double x) { return std::lround(x) == 0; }

// The first item of that kind and size from item `depuis`: the Z7K code
// (9), the time stamp (14) and the comment key (25) of a record.
int ItemZ7K(const std::string& fichier, int taille, int depuis = 2) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f) return 0;
  for (size_t i = static_cast<size_t>(depuis - 1); i < f->items.size(); ++i)
    if (f->items[i].symbole == 'T' && f->items[i].taille == taille) return static_cast<int>(i) + 1;
  return 0;
}

std::string TexteZ7K(const std::string& fichier, int item) {
  return item > 0 ? TexteItemHF(fichier, item) : std::string();
}

void LigneZ7K(std::ostream& f, std::string_view cle, std::string_view valeur) {
  f << cle << ';' << TexteValeurZ7K(valeur) << ";\r\n";
}
// The lines the file format leaves without their closing ";".
void LigneOuverteZ7K(std::ostream& f, std::string_view cle, std::string_view valeur) {
  f << cle << ';' << TexteValeurZ7K(valeur) << "\r\n";
}
void BlocZ7K(std::ostream& f, const char* debutFin, const char* section) {
  f << debutFin << section << ";;\r\n";
}

// Walks the client's rows of a file keyed by CODCLEF, in key order.
void ParcourtZ7K(const std::string& fichier, const std::string& dossier,
                 const std::function<void()>& traite) {
  HLitRecherche(fichier, "CODCLEF", dossier);
  while (!HEnDehors() && TexteItemHF(fichier, items::poste::CodeClient).substr(0, 8) == dossier) {
    // A walk that writes the row may move the buffer: keep the position.
    const std::string cle = TexteCleHF(fichier, "CODCLEF");
    traite();
    HLitRechercheOuSuivant(fichier, "CODCLEF", cle);
    if (!HEnDehors() && TexteCleHF(fichier, "CODCLEF") == cle) HLitSuivant(fichier, "CODCLEF");
  }
}

std::string CleLigneZ7K(const std::string& fichier) { return TexteCleHF(fichier, "CODCLEF"); }

void EnteteLigneZ7K(std::ostream& f, const std::string& fichier, const std::string& categorie,
                    const std::string& numero) {
  LigneZ7K(f, "CODEQOR", categorie + numero);
  LigneZ7K(f, "CODEZ7K", TexteZ7K(fichier, ItemZ7K(fichier, 9)));
  LigneZ7K(f, "CATEGORIE", RogneZ7K(categorie));
  LigneZ7K(f, "DESIGNATION", RogneZ7K(DesignationZ7K(TexteItemHF(fichier, items::poste::Libelle))));
  LigneZ7K(f, "PROPRIETAIRE", TexteItemHF(fichier, items::poste::CodeClient).substr(8, 1));
}

void LienBienZ7K(std::ostream& f, const std::string& lien) {
  if (lien.size() >= 17) LigneZ7K(f, "LIENBIEN", lien.substr(9, 8));
}

void EcritPersonneZ7K(std::ostream& f, bool client) {
  LigneZ7K(f, "CODEQOR", TexteItemHF("CLIENT", items::client::Horodatage));
  LigneZ7K(f, "CODEZ7K", TexteItemHF("CLIPART", items::clipart::CodeZ7K));
  if (client) {
    LigneZ7K(f, "DATECRE", SansBlancsZ7K(TexteItemHF("CLIENT", items::client::DateCreation)));
    LigneZ7K(f, "DATEMOD", SansBlancsZ7K(TexteItemHF("CLIENT", items::client::DateModification)));
    LigneZ7K(f, "DATESIT", SansBlancsZ7K(TexteItemHF("CLIPART", items::clipart::DateSituation)));
    LigneZ7K(f, "DATEPRECSIT", SansBlancsZ7K(TexteItemHF("CLIENT", items::client::SituationPrecedente)));
  }
  LigneZ7K(f, "CIVILITE", TexteItemHF("CLIENT", items::client::Civilite));
  LigneZ7K(f, "PRENOM", RogneZ7K(TexteItemHF("CLIENT", items::client::Prenom)));
  LigneZ7K(f, "NOM", RogneZ7K(TexteItemHF("CLIENT", items::client::Nom)));
  LigneZ7K(f, "DATENAISS", SansBlancsZ7K(TexteItemHF("CLIENT", items::client::DateNaissance)));
  LigneZ7K(f, "DEPTNAISS", SansBlancsZ7K(TexteItemHF("CLIPART", items::clipart::DepartementNaissance)));
  LigneZ7K(f, "LIEUNAISS", SansBlancsZ7K(TexteItemHF("CLIPART", items::clipart::CommuneNaissance)));
  LigneOuverteZ7K(f, "PROFESSION", TexteItemHF("CLIENT", items::client::LibelleProfession));
  LigneZ7K(f, "EXPERTCOMPTABLE", RogneZ7K(TexteItemHF("CLIPART", items::clipart::Expert)));
  LigneZ7K(f, "SUCCESSION1", EntierZ7K(ReelItemHF("CLIPART", items::clipart::DroitsSuccession, 0)));
  LigneZ7K(f, "SUCCESSION2", EntierZ7K(ReelItemHF("CLIPART", items::clipart::DroitsSuccession, 1)));
}

bool LitPersonneZ7K(const std::string& dossier, char personne) {
  const std::string code = dossier + personne;
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return false;
  if (!LitEnregistrementExact("CLIPART", "CODCLI", code)) HRaz("CLIPART");
  return true;
}

// ---- Assets ------------------------------------------------------------------

void EcritImmobilierZ7K(std::ostream& f, const std::string& fichier, const std::string& cle) {
  const bool usage = fichier == "IMMOBUSA";
  const int adresse = usage ? items::immobusa::Adresse : items::immorapp::Adresse;
  // A rental property's sixth item is its rent: its price lies further on.
  const int acquisition = usage ? items::immobusa::Montant2 : items::immorapp::ValeurAcquisition;
  const int exoneration = usage ? items::immobusa::ExonerationIFI : items::immorapp::ExonerationIFI;
  LigneZ7K(f, "ADRESSE", TexteItemHF(fichier, adresse));
  LigneZ7K(f, "CODEPOSTAL", TexteItemHF(fichier, adresse + 1));
  LigneZ7K(f, "VILLEADRESSE", TexteItemHF(fichier, adresse + 2));
  LigneZ7K(f, "VALACQ", EntierZ7K(ReelItemHF(fichier, acquisition)));
  LigneZ7K(f, "TYPEACQ", TexteItemHF(fichier, items::poste::TypeAcquisition));
  LigneZ7K(f, "EXONISF", TexteItemHF(fichier, exoneration));
  if (fichier != "IMMORAPP") return;
  LigneZ7K(f, "DATEACHEV", TexteItemHF(fichier, items::immorapp::DateConstruction));
  if (!LitEnregistrementExact("RFONCIER", "CODFONCIER", cle + "001")) return;
  const auto ligne = [](int n) { return EntierZ7K(ReelItemHF("RFONCIER", items::rfoncier::Lignes, n)); };
  LigneOuverteZ7K(f, "TYPEREVFONC", TexteItemHF("RFONCIER", items::rfoncier::Categorie));
  LigneOuverteZ7K(f, "REVFONCLOYERS", ligne(0));
  LigneOuverteZ7K(f, "REVFONCFRAIS", ligne(8));
  LigneOuverteZ7K(f, "REVFONCTRAVAUX", ligne(11));
  LigneOuverteZ7K(f, "REVFONCASSURANCE", ligne(16));
  LigneOuverteZ7K(f, "REVFONCTAXES", ligne(17));
  LigneOuverteZ7K(f, "REVFONCPROVISIONS", EntierZ7K(ReelItemHF("RFONCIER", items::rfoncier::Provisions)));
  LigneOuverteZ7K(f, "REVFONCREGUL", EntierZ7K(ReelItemHF("RFONCIER", items::rfoncier::Regularisation)));
  LigneOuverteZ7K(f, "REVFONCDEDUCTION", ligne(22));
  LigneOuverteZ7K(f, "REVFONCINTERETS", ligne(19));
}

void EcritBiensFichierZ7K(std::ostream& f, const std::string& fichier, const std::string& dossier) {
  ParcourtZ7K(fichier, dossier, [&] {
    if (TexteItemHF(fichier, items::poste::Origine) == "V") return;
    const std::string cle = CleLigneZ7K(fichier);
    const double total = ReelItemHF(fichier, items::poste::Montant);
    RecalculeTransmissionsActif(fichier, cle);
    const double detenue = CalculeValeurBienApresTransmissions(cle, "3", total);
    const double us = RepartitionValeurBien[1], np = RepartitionValeurBien[2],
                 pp = RepartitionValeurBien[3];
    std::string categorie = TexteItemHF(fichier, items::poste::Rubrique);
    // A property company taxed as its partners are is rental real estate.
    if (fichier == "PARTICIP" && TexteItemHF(fichier, items::particip::FormeJuridique) == "01007" &&
        TexteItemHF(fichier, items::particip::SoumiseIS) != "O")
      categorie = "02005";
    BlocZ7K(f, "DEBUT", "BIEN");
    EnteteLigneZ7K(f, fichier, categorie, TexteItemHF(fichier, items::poste::Numero));
    LigneZ7K(f, "VALTOTALE", EntierZ7K(total));
    LigneZ7K(f, "VALDETENUE", EntierZ7K(detenue));
    if (!ArrondiNulZ7K(us) || !ArrondiNulZ7K(np)) {
      LigneZ7K(f, "VALEURUS", EntierZ7K(us));
      LigneZ7K(f, "VALEURNP", EntierZ7K(np));
      LigneZ7K(f, "VALEURPP", EntierZ7K(pp));
    }
    LigneZ7K(f, "DATEACQ", RogneZ7K(TexteItemHF(fichier, items::poste::DateDebut)));
    if (fichier == "PARTICIP") {
      namespace pa = items::particip;
      LigneZ7K(f, "VALSOCIETE", EntierZ7K(ReelItemHF(fichier, pa::ValeurSociete)));
      LigneZ7K(f, "NBREPARTTOTAL", std::to_string(ItemInt32(fichier, pa::NombreTitresTotal)));
      LigneZ7K(f, "NBREPARTDETENUES", std::to_string(ItemInt32(fichier, pa::NombreTitres)));
      LigneZ7K(f, "FORMEJURIDIQUE", TexteItemHF(fichier, pa::FormeJuridique));
      LigneZ7K(f, "DIRIGEANT", TexteItemHF(fichier, pa::Dirigeant));
    }
    LigneZ7K(f, "HORODATAGE", TexteZ7K(fichier, ItemZ7K(fichier, 14)));
    if (fichier == "IMMOBUSA" || fichier == "IMMORAPP") EcritImmobilierZ7K(f, fichier, cle);
    BlocZ7K(f, "FIN", "BIEN");
  });
}

// ---- Loans -------------------------------------------------------------------

bool EmpruntSaisiZ7K() {
  return TexteItemHF("EMPRUNTS", items::emprunts::Rubrique).substr(2) == "999";
}

std::string DateTermeZ7K(const LoanTerms& e) {
  int periodes = e.Duree;
  if (e.DureeEnEcheances != 1) periodes *= e.Periodicite == "32001" ? 12 : e.Periodicite == "32002" ? 4 : 1;
  std::string terme;
  if (e.Periodicite == "32001")
    AjouteMois(e.DateDebut, periodes, terme);
  else if (e.Periodicite == "32002")
    AjouteTrimestres(e.DateDebut, periodes, terme);
  else
    AjouteAnnees(e.DateDebut, periodes, terme);
  return terme.size() >= 6 ? terme.substr(4, 2) + "-" + terme.substr(0, 4) : "";
}

void EcritDettesFichierZ7K(std::ostream& f, const std::string& fichier, const std::string& dossier) {
  const bool emprunts = fichier == "EMPRUNTS";
  ParcourtZ7K(fichier, dossier, [&] {
    if (TexteItemHF(fichier, items::poste::Origine) == "V" || TexteItemHF(fichier, kLigneExclusZ7K) == "O") return;
    double valeur = ReelItemHF(fichier, items::poste::Montant);
    double annuite = std::fabs(ReelItemHF(fichier, items::poste::Montant2));
    double situation = 0;
    LoanTerms termes;
    if (emprunts) {
      termes = LitEmpruntTampon();
      if (EmpruntSaisiZ7K()) {
        annuite = valeur;
        valeur = ReelItemHF(fichier, items::emprunts::Montant4);
        situation = valeur;
      } else {
        double interets = 0, assurance = 0;
        AlloueTableauAmortissement();
        CalculeTableauAmortissement(DonneDateDuJour(0), annuite, situation, interets, assurance);
        CalculeTableauAmortissement(DonneDateReelle(), annuite, valeur, interets, assurance);
        LibereTableauAmortissement();
      }
    }
    if (ArrondiNulZ7K(valeur)) return;
    BlocZ7K(f, "DEBUT", "DETTE");
    EnteteLigneZ7K(f, fichier, TexteItemHF(fichier, items::poste::Rubrique),
                   TexteItemHF(fichier, items::poste::Numero));
    if (emprunts && !ArrondiNulZ7K(termes.Montant)) LigneZ7K(f, "VALINITIALE", EntierZ7K(termes.Montant));
    LigneZ7K(f, "VALACTUELLE", EntierZ7K(valeur));
    LigneZ7K(f, "ANNUITE", EntierZ7K(annuite));
    LigneZ7K(f, "DATEACQ", RogneZ7K(TexteItemHF(fichier, items::poste::DateDebut)));
    LigneZ7K(f, "DATETERME", emprunts ? DateTermeZ7K(termes) : "");
    LigneZ7K(f, "HORODATAGE", TexteZ7K(fichier, ItemZ7K(fichier, 14)));
    if (emprunts) {
      LigneZ7K(f, "VALSITUATION", EntierZ7K(situation));
      int periodes = termes.Duree;
      if (termes.DureeEnEcheances != 1)
        periodes *= termes.Periodicite == "32001" ? 12 : termes.Periodicite == "32002" ? 4 : 1;
      LigneZ7K(f, "DUREE", FormateEntier(periodes, 1));
      LigneZ7K(f, "DUREEDIFFERE", FormateEntier(termes.Differe, 1));
      LigneZ7K(f, "DUREEFRANCHISE", FormateEntier(termes.Franchise, 1));
      LigneZ7K(f, "PERIODICITE", termes.Periodicite);
      LigneZ7K(f, "TAUXEMPRUNT", FormateReel(1, 3, termes.Taux));
      LigneZ7K(f, "TAUXASSURANCE", FormateReel(1, 3, termes.TauxAssurance));
      LienBienZ7K(f, TexteItemHF(fichier, items::emprunts::CleLiee));
    }
    BlocZ7K(f, "FIN", "DETTE");
  });
}

// ---- Notes -------------------------------------------------------------------

// The comment lines are filed under the exported dossier, whatever dossier
// the key was made in.
void EcritNoteZ7K(std::ostream& f, const std::string& dossierNote, const std::string& cleNote,
                  const std::string& titre) {
  if (SupprimeEspaces(cleNote).empty()) return;
  const std::string cle = AjusteLongueur(cleNote, 25);
  const std::string prefixe =
      cle.substr(0, 8) + AjusteLongueur(dossierNote, 8) + cle.substr(16, 6);
  std::string lignes;
  int nombre = 0;
  HLitRecherche("COMMENTE", "CODCOM", prefixe);
  while (!HEnDehors() && TexteCleHF("COMMENTE", "CODCOM").compare(0, prefixe.size(), prefixe) == 0) {
    lignes += TexteValeurZ7K(TexteItemHF("COMMENTE", items::commente::Texte));
    ++nombre;
    HLitSuivant("COMMENTE", "CODCOM");
  }
  if (nombre == 0) return;
  BlocZ7K(f, "DEBUT", "NOTE");
  LigneZ7K(f, "TITRENOTE", TexteValeurZ7K(titre).substr(0, 80));
  LigneZ7K(f, "LIGNENOTE", lignes);
  BlocZ7K(f, "FIN", "NOTE");
}

void NotesFichierZ7K(std::ostream& f, const std::string& fichier, const std::string& dossier,
                     const char* groupe) {
  AfficheChamp("MESSAGE1,3", groupe);
  const int itemNote = ItemZ7K(fichier, 25);
  std::vector<std::pair<std::string, std::string>> notes;
  ParcourtZ7K(fichier, dossier, [&] {
    if (fichier == "PARTICIP" && TexteItemHF(fichier, items::poste::Rubrique) == "60002" &&
        TexteItemHF(fichier, items::poste::CodeClient).substr(8, 1) != "1")
      return;
    std::string titre = RogneZ7K(TexteItemHF(fichier, items::poste::Libelle));
    if (titre.empty() &&
        LitEnregistrementExact("RUBRIQUE", "CODRUBR", TexteItemHF(fichier, items::poste::Rubrique)))
      titre = RogneZ7K(TexteItemHF("RUBRIQUE", items::rubrique::Libelle));
    notes.emplace_back(TexteZ7K(fichier, itemNote), titre);
  });
  for (const auto& [cle, titre] : notes) EcritNoteZ7K(f, dossier, cle, titre);
}

// The dossier files in the database folder, as the session set it.
void PointeDonneesZ7K() {
  if (RepertoireDonnees.empty()) return;
  HFerme("");
  HSubstRep("D:\\KORVAN", RepertoireDonnees);
}

}  // namespace

std::string TexteValeurZ7K(std::string_view texte) {
  std::string s;
  for (char c : texte) {
    if (c == '\r' || c == '\n') continue;
    s += c == ';' ? ' ' : c;
  }
  return s;
}

std::string DesignationZ7K(std::string_view texte) {
  std::string s = TexteValeurZ7K(texte);
  for (char& c : s)
    if (c == ',') c = ' ';
  return s;
}

void EcritSectionClientZ7K(std::ostream& f, const std::string& dossier) {
  if (!LitPersonneZ7K(dossier, '1')) return;
  BlocZ7K(f, "DEBUT", "CLIENT");
  if (RogneZ7K(CodeEdition) == "OKAPIWEALTHCO") {
    LigneZ7K(f, "NUMKORVANE", dossier);
    LigneZ7K(f, "NUMHN7416", SansBlancsZ7K(TexteItemHF("CLIPART", items::clipart::NumeroExterne)));
  }
  EcritPersonneZ7K(f, true);
  BlocZ7K(f, "FIN", "CLIENT");
}

void EcritSectionConjointZ7K(std::ostream& f, const std::string& dossier) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", dossier + "1")) return;
  const std::string s = MetEnMajuscules(TexteItemHF("CLIENT", items::client::SituationFamille));
  if (s != "M" && s != "P" && s != "N") return;
  if (!LitPersonneZ7K(dossier, '2')) return;
  BlocZ7K(f, "DEBUT", "CONJOINT");
  EcritPersonneZ7K(f, false);
  BlocZ7K(f, "FIN", "CONJOINT");
}

void EcritSectionFoyerZ7K(std::ostream& f, const std::string& dossier) {
  if (!LitPersonneZ7K(dossier, '1')) return;
  const bool adresse = LitEnregistrementExact("ADRESSES", "CODADR", dossier + "001");
  const auto champAdresse = [&](int item) { return adresse ? RogneZ7K(TexteItemHF("ADRESSES", item)) : ""; };
  const std::string lignes = adresse ? TexteItemHF("ADRESSES", items::adresses::Lignes) : "";
  BlocZ7K(f, "DEBUT", "FOYER");
  for (int i = 0; i < 3; ++i)
    LigneZ7K(f, "ADRESSE" + std::to_string(i + 1),
             RogneZ7K(lignes.size() > static_cast<size_t>(70 * i) ? lignes.substr(static_cast<size_t>(70 * i), 70) : ""));
  LigneZ7K(f, "CODEPTT", champAdresse(items::adresses::CodePostal));
  LigneZ7K(f, "VILLE", champAdresse(items::adresses::Ville));
  LigneZ7K(f, "TELEPHONE", champAdresse(items::adresses::Telephone));
  LigneZ7K(f, "TELECOPIE", champAdresse(items::adresses::Telecopie));
  LigneZ7K(f, "EMAIL", champAdresse(items::adresses::Email));
  LigneZ7K(f, "SITFAMILIALE", TexteItemHF("CLIENT", items::client::SituationFamille));
  LigneZ7K(f, "DATEMARIAGE", RogneZ7K(TexteItemHF("CLIENT", items::client::DateMariage)));
  LigneZ7K(f, "REGMATRIMONIAL", SansBlancsZ7K(TexteItemHF("CLIENT", items::client::Regime)));
  LigneZ7K(f, "TMI", FormateReel(1, 4, ReelItemHF("CLIENT", items::client::TauxMarginal)));
  LigneZ7K(f, "NBPARTS", FormateReel(1, -1, ReelItemHF("CLIPART", items::clipart::NombreParts)));
  int charge = 0, mineurs = 0;
  const std::string aujourdhui = DonneDateDuJour(0);
  HLitRecherche("ENFANT", "CODENF", dossier);
  while (!HEnDehors() && TexteItemHF("ENFANT", items::enfant::Code).substr(0, 8) == dossier) {
    const int age = CalculeAge(TexteItemHF("ENFANT", items::enfant::DateNaissance), aujourdhui, 0);
    if (age < ItemInt16("ENFANT", items::enfant::AgeLimite)) {
      ++charge;
      if (age < 18) ++mineurs;
    }
    HLitSuivant("ENFANT", "CODENF");
  }
  LigneZ7K(f, "NBENFANTSIR", FormateEntier(charge, 1));
  LigneZ7K(f, "NBENFANTSISF", FormateEntier(mineurs, 1));
  BlocZ7K(f, "FIN", "FOYER");
}

void EcritSectionEnfantsZ7K(std::ostream& f, const std::string& dossier) {
  HLitRecherche("ENFANT", "CODENF", dossier);
  while (!HEnDehors() && TexteItemHF("ENFANT", items::enfant::Code).substr(0, 8) == dossier) {
    BlocZ7K(f, "DEBUT", "ENFANT");
    LigneZ7K(f, "CODEQOR", TexteItemHF("ENFANT", items::enfant::Numero));
    LigneZ7K(f, "CODEZ7K", TexteZ7K("ENFANT", ItemZ7K("ENFANT", 9)));
    LigneZ7K(f, "CIVILITE", TexteItemHF("ENFANT", items::enfant::Civilite));
    LigneZ7K(f, "PRENOM", RogneZ7K(TexteItemHF("ENFANT", items::enfant::Prenom)));
    LigneZ7K(f, "NOM", RogneZ7K(TexteItemHF("ENFANT", items::enfant::Nom)));
    LigneZ7K(f, "DATENAISS", RogneZ7K(TexteItemHF("ENFANT", items::enfant::DateNaissance)));
    LigneZ7K(f, "PARENT", TexteItemHF("ENFANT", items::enfant::Code).substr(8, 1));
    LigneZ7K(f, "AGEACHARGE", FormateEntier(ItemInt16("ENFANT", items::enfant::AgeLimite), 1));
    LigneZ7K(f, "SITFAMILIALE", TexteItemHF("ENFANT", items::enfant::Situation));
    LigneZ7K(f, "NBENFANTS", FormateEntier(ItemInt16("ENFANT", items::enfant::NbEnfants), 1));
    if (TexteItemHF("ENFANT", items::enfant::Predecede) == "O") {
      LigneZ7K(f, "PREDECEDE", "O");
      LigneZ7K(f, "DATEDECES", TexteItemHF("ENFANT", items::enfant::DateDeces));
    }
    BlocZ7K(f, "FIN", "ENFANT");
    HLitSuivant("ENFANT", "CODENF");
  }
}

void EcritSectionBiensZ7K(std::ostream& f, const std::string& dossier) {
  for (const char* fichier :
       {"IMMOBUSA", "IMMORAPP", "FONCIER", "PRIMEUNI", "LIQUIDIT", "VALMOBIL", "PARTICIP", "AUTREVAL"})
    EcritBiensFichierZ7K(f, fichier, dossier);
  // Pension rights: their value, held whole.
  ParcourtZ7K("RETRPERS", dossier, [&] {
    const double valeur = ReelItemHF("RETRPERS", items::poste::Montant);
    if (ArrondiNulZ7K(valeur)) return;
    BlocZ7K(f, "DEBUT", "BIEN");
    EnteteLigneZ7K(f, "RETRPERS", TexteItemHF("RETRPERS", items::retrpers::Rubrique),
                   TexteItemHF("RETRPERS", items::retrpers::Numero));
    LigneZ7K(f, "VALTOTALE", EntierZ7K(valeur));
    LigneZ7K(f, "VALDETENUE", EntierZ7K(valeur));
    LigneZ7K(f, "DATEACQ", RogneZ7K(TexteItemHF("RETRPERS", items::retrpers::DateDebut)));
    LigneZ7K(f, "HORODATAGE", TexteZ7K("RETRPERS", ItemZ7K("RETRPERS", 14)));
    BlocZ7K(f, "FIN", "BIEN");
  });
}

void EcritSectionDonationsZ7K(std::ostream& f, const std::string& dossier) {
  for (const char* fichier : {"IMMOBUSA", "IMMORAPP"}) {
    std::vector<std::string> biens;
    ParcourtZ7K(fichier, dossier, [&] { biens.push_back(CleLigneZ7K(fichier)); });
    for (const std::string& bien : biens) {
      std::vector<std::string> dons;
      HLitRecherche("BIENSDON", "CODCLEF", bien);
      while (!HEnDehors() && TexteItemHF("BIENSDON", items::biensdon::Bien) == bien) {
        dons.push_back(TexteCleHF("BIENSDON", "CODBIEN"));
        HLitSuivant("BIENSDON", "CODCLEF");
      }
      for (const std::string& don : dons) {
        if (!LitEnregistrementExact("BIENSDON", "CODBIEN", don)) continue;
        const std::string donataire = TexteItemHF("BIENSDON", items::biensdon::Heritier);
        const double epoque = ReelItemHF("BIENSDON", items::biensdon::ValeurBien);
        const double us = ReelItemHF("BIENSDON", items::biensdon::TroisiemeTriple, 0);
        const double np = ReelItemHF("BIENSDON", items::biensdon::TroisiemeTriple, 1);
        const double pp = ReelItemHF("BIENSDON", items::biensdon::TroisiemeTriple, 2);
        const std::string date = RogneZ7K(TexteItemHF("BIENSDON", items::biensdon::Date));
        const std::string horodatage = TexteZ7K("BIENSDON", ItemZ7K("BIENSDON", 14));
        BlocZ7K(f, "DEBUT", "DONATION");
        LigneZ7K(f, "CODEQOR", bien + donataire);
        if (LitEnregistrementExact("SUCCRESE", "CODSUCC", donataire)) {
          LigneZ7K(f, "NOMDONATAIRE", RogneZ7K(TexteItemHF("SUCCRESE", items::succrese::Nom)));
          LigneZ7K(f, "PRENOMDONATAIRE", RogneZ7K(TexteItemHF("SUCCRESE", items::succrese::Prenom)));
        } else {
          LigneZ7K(f, "DONATAIRE", "Donataire Inconnu");
        }
        LigneZ7K(f, "VALEPOQUE", EntierZ7K(epoque));
        LigneZ7K(f, "VALDONUS", EntierZ7K(us));
        LigneZ7K(f, "VALDONNP", EntierZ7K(np));
        LigneZ7K(f, "VALDONPP", EntierZ7K(pp));
        LigneZ7K(f, "DATEDON", date);
        LigneZ7K(f, "HORODATAGE", horodatage);
        LigneZ7K(f, "LIENBIEN", bien.substr(9, 8));
        BlocZ7K(f, "FIN", "DONATION");
      }
    }
  }
}

void EcritSectionDettesZ7K(std::ostream& f, const std::string& dossier) {
  EcritDettesFichierZ7K(f, "EMPRUNTS", dossier);
  EcritDettesFichierZ7K(f, "DETTES", dossier);
}

void EcritSectionRevenusZ7K(std::ostream& f, const std::string& dossier) {
  ParcourtZ7K("REVENUS", dossier, [&] {
    if (TexteItemHF("REVENUS", items::poste::Origine) == "V") return;
    const std::string categorie = TexteItemHF("REVENUS", items::revenus::Rubrique);
    const double valeur = categorie >= "40014" && categorie <= "40016"
                              ? ReelItemHF("REVENUS", items::poste::Montant2)
                              : ReelItemHF("REVENUS", items::poste::Montant);
    if (ArrondiNulZ7K(valeur)) return;
    BlocZ7K(f, "DEBUT", "REVENU");
    EnteteLigneZ7K(f, "REVENUS", categorie, TexteItemHF("REVENUS", items::revenus::Numero));
    LigneZ7K(f, "VALACTUELLE", EntierZ7K(valeur));
    LigneZ7K(f, "HORODATAGE", TexteZ7K("REVENUS", ItemZ7K("REVENUS", 14)));
    LienBienZ7K(f, TexteItemHF("REVENUS", items::revenus::CleLiee));
    BlocZ7K(f, "FIN", "REVENU");
  });
}

void EcritSectionChargesZ7K(std::ostream& f, const std::string& dossier) {
  for (const std::string fichier : {"EMPRUNTS", "DETTES", "DEPENSES", "IMPOTS"}) {
    ParcourtZ7K(fichier, dossier, [&] {
      if (TexteItemHF(fichier, items::poste::Origine) == "V") return;
      const bool dette = fichier == "EMPRUNTS" || fichier == "DETTES";
      if (dette && TexteItemHF(fichier, kLigneExclusZ7K) == "O") return;
      double montant = ReelItemHF(fichier, items::poste::Montant);
      if (fichier == "EMPRUNTS") {
        double annuite = 0, capital = 0, interets = 0, assurance = 0;
        AlloueTableauAmortissement();
        CalculeTableauAmortissement(DonneDateDuJour(0), annuite, capital, interets, assurance);
        LibereTableauAmortissement();
        montant = ArrondiNulZ7K(capital) ? 0 : annuite;
      } else if (fichier == "DETTES") {
        montant = std::fabs(ReelItemHF(fichier, items::poste::Montant2));
      }
      if (ArrondiNulZ7K(montant)) return;
      BlocZ7K(f, "DEBUT", "CHARGE");
      EnteteLigneZ7K(f, fichier, TexteItemHF(fichier, items::poste::Rubrique),
                     TexteItemHF(fichier, items::poste::Numero));
      LigneZ7K(f, "VALACTUELLE", EntierZ7K(montant));
      LigneZ7K(f, "HORODATAGE", TexteZ7K(fichier, ItemZ7K(fichier, 14)));
      if (fichier == "EMPRUNTS") LienBienZ7K(f, TexteItemHF(fichier, items::emprunts::CleLiee));
      if (fichier == "IMPOTS") LienBienZ7K(f, TexteItemHF(fichier, items::impots::CleLiee));
      BlocZ7K(f, "FIN", "CHARGE");
    });
  }
}

void EcritSectionNotesZ7K(std::ostream& f, const std::string& dossier) {
  if (LitEnregistrementExact("CLIPART", "CODCLI", dossier + "1"))
    EcritNoteZ7K(f, dossier, TexteZ7K("CLIPART", ItemZ7K("CLIPART", 25)), "Régime matrimonial");
  std::vector<std::pair<std::string, std::string>> enfants;
  HLitRecherche("ENFANT", "CODENF", dossier);
  while (!HEnDehors() && TexteItemHF("ENFANT", items::enfant::Code).substr(0, 8) == dossier) {
    enfants.emplace_back(TexteZ7K("ENFANT", ItemZ7K("ENFANT", 25)),
                         RogneZ7K(TexteItemHF("ENFANT", items::enfant::Prenom)) + " " +
                             RogneZ7K(TexteItemHF("ENFANT", items::enfant::Nom)));
    HLitSuivant("ENFANT", "CODENF");
  }
  for (const auto& [cle, titre] : enfants) EcritNoteZ7K(f, dossier, cle, titre);
  const auto personnes = [&](const char* fichier, const char* cleFichier, int itemNom, int itemPrenom,
                             bool prenomDabord, const char* groupe) {
    AfficheChamp("MESSAGE1,3", groupe);
    std::vector<std::pair<std::string, std::string>> notes;
    HLitRecherche(fichier, cleFichier, dossier);
    while (!HEnDehors() &&
           TexteItemHF(fichier, items::communs::CodeClient).substr(0, 8) == dossier) {
      const std::string nom = RogneZ7K(TexteItemHF(fichier, itemNom));
      const std::string prenom = RogneZ7K(TexteItemHF(fichier, itemPrenom));
      notes.emplace_back(TexteZ7K(fichier, ItemZ7K(fichier, 25)),
                         prenomDabord ? prenom + " " + nom : nom + " " + prenom);
      HLitSuivant(fichier, cleFichier);
    }
    for (const auto& [cle, titre] : notes) EcritNoteZ7K(f, dossier, cle, titre);
  };
  personnes("SUCCRESE", "CODSUCC", items::succrese::Nom, items::succrese::Prenom, true, "SUCCESSIBLES");
  personnes("DONATEUR", "CODDONAT", items::donateur::Nom, items::donateur::Prenom, false, "DONATEURS");
  const std::pair<const char*, const char*> groupes[] = {
      {"IMMOBUSA", "IMMOBILIER D'USAGE"},   {"IMMORAPP", "IMMOBILIER DE RAPPORT"},
      {"FONCIER", "PATRIMOINE FONCIER"},    {"VALMOBIL", "VALEURS MOBILIERES"},
      {"LIQUIDIT", "LIQUIDITES"},           {"PRIMEUNI", "ASSURANCE-VIE"},
      {"AUTREVAL", "VALEURS DIVERSES"},     {"PARTICIP", "PATRIMOINE PROFESSIONNEL ET DROITS SOCIAUX"},
      {"REVENUS", "REVENUS"},               {"DETTES", "DETTES ET ENGAGEMENTS"},
      {"DEPENSES", "DEPENSES D'USAGE"},     {"EMPRUNTS", "EMPRUNTS"},
      {"IMPOTS", "IMPÔTS ET TAXES"}};
  for (const auto& [fichier, groupe] : groupes) NotesFichierZ7K(f, fichier, dossier, groupe);
}

bool EcritFichierZ7K(const std::string& dossier, const std::string& nomFichier,
                     const std::string& cleClient) {
  SituationCouple = 0;
  PointeDonneesZ7K();
  if (!LitEnregistrementExact("CLIENT", "CODCLI", cleClient)) return false;
  const std::string chemin = NativePathInside(dossier, nomFichier);
  if (chemin.empty()) return false;
  // Gathered first: the export is replaced whole, or not at all.
  std::ostringstream f;

  std::string horodatage = TexteItemHF("CLIENT", items::client::Horodatage);
  if (EstVide(horodatage)) {
    horodatage = DonneHorodatage();
    EcritTexteItemHF("CLIENT", items::client::Horodatage, horodatage);
    HModifie("CLIENT");
  }
  const std::string s = MetEnMajuscules(TexteItemHF("CLIENT", items::client::SituationFamille));
  SituationCouple = s == "M" ? 1 : s == "N" ? 3 : s == "P" ? 2 : 0;
  // The sections follow the exported client, not whatever dossier is open.
  const std::string code = cleClient.substr(0, 8);
  if (SituationCouple == 1 || SituationCouple == 2)
    for (char p : {'2', '3'})
      if (LitEnregistrementExact("CLIENT", "CODCLI", code + p)) {
        EcritTexteItemHF("CLIENT", items::client::Horodatage, horodatage);
        HModifie("CLIENT");
      }

  // Both ends carry the client's own outside number.
  const auto numeroExterne = [&] {
    return LitEnregistrementExact("CLIPART", "CODCLI", code + "1")
               ? SansBlancsZ7K(TexteItemHF("CLIPART", items::clipart::NumeroExterne))
               : std::string();
  };
  f << "DEBUTDOSSIER;" << TexteValeurZ7K(numeroExterne()) << ";\r\n";
  EcritSectionClientZ7K(f, code);
  EcritSectionConjointZ7K(f, code);
  EcritSectionFoyerZ7K(f, code);
  EcritSectionEnfantsZ7K(f, code);
  EcritSectionBiensZ7K(f, code);
  EcritSectionDonationsZ7K(f, code);
  EcritSectionDettesZ7K(f, code);
  EcritSectionRevenusZ7K(f, code);
  EcritSectionChargesZ7K(f, code);
  EcritSectionNotesZ7K(f, code);
  f << "FINDOSSIER;" << TexteValeurZ7K(numeroExterne()) << ";\r\n";
  if (!CodeDossierCourant.empty()) LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant);
  std::string raison;
  if (!WriteOutputFile(chemin, f.str(), &raison)) {
    EnvoieCommandeWD("ERREUR," + raison);
    return false;
  }
  return true;
}

bool ExporteDossierZ7K(const std::string& cleClient) {
  PointeDonneesZ7K();
  TParamDTA parametres;
  std::string dossier;
  parametres.LitParametre("INTERFACEZ7K", dossier);
  AfficheChamp("REPDEPOT", dossier);
  if (EstVide(dossier)) {
    EnvoieCommandeWD(
        "INFO,Le répertoire qui recevra les dossiers à interfacer entre Darvole et le système Z7K n'a "
        "pas été défini, veuillez le préciser svp");
    const std::string titre = "Choisir un répertoire d'exportation vers Z7K";
    std::string initial = dossier;
    // A command too long for the host starts from the current folder.
    if (CommandeChoixRepertoireHote(initial, titre).size() > 250)
      initial = SystemPath(std::filesystem::current_path().string()) + "\\";
    dossier = ChoisitRepertoireHote(initial, titre);
    parametres.EcritParametre("INTERFACEZ7K", dossier);
  }
  const std::string code = cleClient.substr(0, 8);
  const std::string natif = EstVide(dossier) || RepertoireAvecCaractereControle(dossier)
                                ? std::string()
                                : NativePath(SupprimeBlancs(dossier, 3));
  std::error_code erreur;
  if (natif.empty() || !std::filesystem::is_directory(natif, erreur) || !CodeClientSur(code, false)) {
    if (natif.empty() || !std::filesystem::is_directory(natif, erreur)) parametres.EcritParametre("INTERFACEZ7K", "");
    return false;
  }
  return EcritFichierZ7K(natif, "QORZ7K_" + code + ".TXT", cleClient);
}

}  // namespace velmora
