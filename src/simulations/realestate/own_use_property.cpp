/*
 * Enters, saves, lists and deletes the own-use properties of a household, and refreshes the
 * buildings held in a company's entries. The record buffer of IMMOBUSA is the shared state: the
 * window's values are written to it and the links are read from it, so images of it are taken and
 * put back around reads that could replace them. SaisitImmobilierUsage loads the record, shows it,
 * then acts on the window's replies until a save or a cancel. The save and the deletion each group
 * their rows in one transaction. The last function installs the services used for company
 * property.
 */
#include "simulations/realestate/own_use_property.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/dossier/choosers.h"
#include "calc/dossier/client_codes.h"
#include "calc/dossier/client_helpers.h"
#include "calc/dossier/comments.h"
#include "calc/dossier/dossier_codes.h"
#include "calc/record_access.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/foncier.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/fixed_column_list.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/holding_links.h"
#include "simulations/realestate/dossier_loans_list.h"
#include "simulations/succession/donor_screens.h"
#include "simulations/succession/gift_screens.h"

namespace velmora {
namespace {

namespace iu = items::immobusa;
namespace fo = items::foncier;

constexpr const char kFichier[] = "IMMOBUSA";
constexpr const char kChapitreAide[] = "L'IMMOBILIER D'USAGE";
// A key has 17 characters: the household's code (1 to 8), the holder digit (9), the rubric (10 to
// 14) and a number (15 to 17). This is the rubric of professional-use property.
constexpr const char kRubriquePro[] = "01003";
// The three slots of the record's link fields. SaisitImmobilierUsage, the save and the deletion
// all rely on these positions, so changing one would misread stored records.
constexpr int kLienTaxeFonciere = 0;
constexpr int kLienTaxeHabitation = 1;
constexpr int kLienEmprunts = 2;

// The property as loaded: a save that changes it dates the household's change.
std::vector<uint8_t> ImageChargee;

std::vector<uint8_t> Image() {
  return {TamponHF(kFichier), TamponHF(kFichier) + BufferSize(kFichier)};
}
// The image must come from Image(): its size is the number of bytes copied over the buffer.
void Remet(const std::vector<uint8_t>& image) {
  std::memcpy(TamponHF(kFichier), image.data(), image.size());
}

std::string Champ(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}
float ReelChamp(const std::string& nom) { return static_cast<float>(ConvertitEnReel(Champ(nom))); }
std::string Lettre(const std::string& nom) { return MetEnMajuscules(CopyFrom(Champ(nom), 1, 1)); }
std::string Item(int item) { return TexteItemHF(kFichier, item); }

std::string Rubrique(const std::string& cle) { return CopyFrom(cle, 10, 5); }

// File names sit 9 characters apart with 8 used, so slot 2 starts at offset 18; the keys below sit
// 18 apart with 17 used, which puts slot 2 at offset 36.
std::string FichierLien(int lien) {
  return MetEnMajuscules(SupprimeBlancs(ItemSubText(kFichier, iu::FichiersLies, 9 * lien, 8), 3));
}
std::string CleLien(int lien) { return ItemSubText(kFichier, iu::ClesLiees, 18 * lien, 17); }
// Name and key are set together, since a slot is read as a pair; two empty texts free it.
void FixeLien(int lien, const std::string& fichier, const std::string& cle) {
  SetItemSubText(kFichier, iu::FichiersLies, 9 * lien, 8, fichier);
  SetItemSubText(kFichier, iu::ClesLiees, 18 * lien, 17, cle);
}

// The household's loans whose linked asset is the property whatever its
// holder digit.
std::vector<std::string> EmpruntsLies(const std::string& cle) {
  return ClesLignesDossier("EMPRUNTS", cle, [&] {
    return CleLieeAuBien(AjusteLongueur(CleLienLigne("EMPRUNTS"), 17), AjusteLongueur(cle, 17));
  });
}

// "O" for a professional-use property unless "N" was chosen; "N" for the
// others unless "O" was.
std::string ExonerationParDefaut(const std::string& rubrique, const std::string& exo) {
  if (rubrique == kRubriquePro) return exo == "N" ? "N" : "O";
  return exo == "O" ? "O" : "N";
}

// The selection is found by rubric and number, without the holder digit. A property that has no
// selection yet shows an empty value rather than 0.
void MontreGroupeIFI(bool visible, const std::string& cle) {
  EnvoieCommandeWD(visible ? "ECRAN,SELECT,+,GRP_IFI" : "ECRAN,SELECT,I,GRP_IFI");
  if (!visible) return;
  const RSelectionIFI& s = SelectionsIFI[kIFIImmoUsage];
  const int i = IndiceSelectionIFI(s, CopyFrom(cle, 10, 8));
  AfficheChamp("VALIFI", i > 0 ? FormateReel(-8, 0, ValeurSelectionIFI(s, i)) : "");
}

// A tax row of the property (link slot, rubric): the old row goes, keeping
// its number, and a new one comes while the amount is not nil. A slot that
// names another file is left alone.
void RefaitTaxe(int lien, const std::string& rubrique, const std::string& cle, float montant) {
  const std::string fichier = FichierLien(lien);
  if (!fichier.empty() && fichier != "IMPOTS") return;
  std::string garde;
  const std::string ancienne = CleLien(lien);
  // The kept key joins the property's present first nine characters to the old rubric and number,
  // so a tax row numbered 002 under holder 1 becomes 002 under holder 2 when the property changes
  // hands.
  if (SupprimeLigneCle("IMPOTS", ancienne)) garde = CopyFrom(cle, 1, 9) + CopyFrom(ancienne, 10, 8);
  // The slot is freed before the amount is tested, so that a nil amount leaves no link to the
  // deleted row.
  FixeLien(lien, "", "");
  if (montant == 0) return;
  const std::string origine = Item(iu::Origine);
  const std::string libelle = Item(iu::Libelle);
  // The new row's key: the one freed, or the next free number.
  std::string nouvelle = PrepareLigneLiee("IMPOTS", CopyFrom(cle, 1, 9), rubrique, libelle, montant,
                                          kFichier, AjusteLongueur(cle, 17));
  // The old number is reused when the old row had the same rubric; otherwise the number just
  // prepared stands.
  if (!garde.empty() && CopyFrom(garde, 10, 5) == rubrique) {
    nouvelle = garde;
    DecoupeCodClef(TamponHF("IMPOTS"), nouvelle);
  }
  EcritTexteItemHF("IMPOTS", items::impots::Origine, origine);
  HAjoute("IMPOTS");
  FixeLien(lien, "IMPOTS", nouvelle);
}

// With the flag at "O" the loans are linked again to the property's present key and take its
// origin; with another value they are deleted, provided the slot names EMPRUNTS. The caller
// gathers the list and settles the user's choice beforehand.
void StockeEmprunts(const std::string& cle, const std::vector<std::string>& lies) {
  if (Item(iu::Emprunt) == "O") {
    const std::string origine = Item(iu::Origine);
    const std::vector<uint8_t> garde = Image();
    for (const std::string& k : lies) {
      if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", k)) continue;
      FixeLienLigne("EMPRUNTS", kFichier, AjusteLongueur(cle, 17));
      EcritTexteItemHF("EMPRUNTS", items::emprunts::Origine, origine);
      HModifie("EMPRUNTS");
    }
    // The image goes back before the link is set: in the other order it would wipe the link out.
    // The slot names the file with an empty key, as one property can have several loans.
    Remet(garde);
    FixeLien(kLienEmprunts, "EMPRUNTS", "");
  } else if (FichierLien(kLienEmprunts) == "EMPRUNTS") {
    for (const std::string& k : lies) SupprimeLigneCle("EMPRUNTS", k);
    FixeLien(kLienEmprunts, "", "");
  }
}

// The stored key of the property whose rubric and number are those of the
// key, among the household's.
void CleStockee(const std::string& dossier, std::string& cle) {
  // The holder digit is left out because it can change in the window, so the key the caller knew
  // may no longer be the stored one. When no row matches, the key stays as it was.
  const std::string rubriqueNumero = CopyFrom(cle, 10, 8);
  for (const std::string& k : ClesLignesDossier(kFichier, dossier, [&] {
         return CopyFrom(TexteCleHF(kFichier, "CODCLEF"), 10, 8) == rubriqueNumero;
       })) {
    cle = k;
    return;
  }
}

// Resets the same eight fields that CopieEntree copies; a field added to the entries must be added
// to both, or a moved entry would mix two buildings.
void ViderEntree(RBiensImmobiliersEntreprise& b, int i) {
  b.CodClef[i].Set("");
  b.Libelle[i].Set("");
  b.DateAcquisition[i].Set("");
  b.Valeur[i].Set(0);
  b.DureeAmortissement[i].Set(0);
  b.Amortissement[i].Set(0);
  b.ValeurActuelle[i].Set(0);
  b.ValeurNetteComptable[i].Set(0);
}

void CopieEntree(RBiensImmobiliersEntreprise& b, int de, int vers) {
  b.CodClef[vers] = b.CodClef[de];
  b.Libelle[vers] = b.Libelle[de];
  b.DateAcquisition[vers] = b.DateAcquisition[de];
  b.Valeur[vers] = b.Valeur[de];
  b.DureeAmortissement[vers] = b.DureeAmortissement[de];
  b.Amortissement[vers] = b.Amortissement[de];
  b.ValeurActuelle[vers] = b.ValeurActuelle[de];
  b.ValeurNetteComptable[vers] = b.ValeurNetteComptable[de];
}

// Entry i from its property or land record; cleared when the record is gone.
void RafraichitEntree(RBiensImmobiliersEntreprise& b, int i) {
  const std::string cle = b.CodClef[i].Get();
  // Characters 10 and 11 tell the source: "01" is own-use property, "03" land. An entry with
  // another prefix keeps its figures as they stand.
  const std::string famille = CopyFrom(cle, 10, 2);
  const char* fichier = famille == "01" ? kFichier : famille == "03" ? fo::kFichier : nullptr;
  if (!fichier) return;
  const SavedBuffer garde(fichier, "CODCLEF");
  if (!LitEnregistrementExact(fichier, "CODCLEF", cle)) {
    ViderEntree(b, i);
    return;
  }
  const bool usage = famille == "01";
  std::string date = TexteItemHF(fichier, usage ? int(iu::DateDebut) : int(fo::DateDebut));
  // A missing acquisition date becomes today's, which gives zero years of depreciation in
  // ActualiseBiensImmobiliersEntreprise.
  if (EstVide(date)) date = DonneDateDuJour(0);
  b.Libelle[i].Set(TexteItemHF(fichier, usage ? int(iu::Libelle) : int(fo::Libelle)));
  b.DateAcquisition[i].Set(date);
  // The two files keep the acquisition value in different items: Montant2 for own-use property,
  // Montant3 for land.
  b.Valeur[i].Set(ReelItemHF(fichier, usage ? int(iu::Montant2) : int(fo::Montant3)));
  b.ValeurActuelle[i].Set(ReelItemHF(fichier, usage ? int(iu::Montant) : int(fo::Valeur)));
}

}  // namespace

// Leaves the property in the buffer. When the key is not stored, the earlier buffer content is put
// back, so a caller creating a property must clear the buffer first.
void ChargeImmobilierUsage(const std::string& cle) {
  const std::vector<uint8_t> avant = Image();
  if (!LitEnregistrementExact(kFichier, "CODCLEF", AjusteLongueur(cle, 17))) Remet(avant);
  // Taken before the flags below are set, so a stored record whose flags differ from them counts
  // as changed at the next save.
  ImageChargee = Image();
  const std::vector<uint8_t> image = Image();
  const std::string bien = AjusteLongueur(cle, 17);
  // The loan flag is worked out again from the loans present rather than trusted from the record.
  // The match here is on the full key, holder digit included.
  const bool emprunts = !ClesLignesDossier("EMPRUNTS", cle, [&] {
                           return AjusteLongueur(CleLienLigne("EMPRUNTS"), 17) == bien;
                         }).empty();
  Remet(image);
  EcritTexteItemHF(kFichier, iu::Emprunt, emprunts ? "O" : "N");
  if (EstVide(Item(iu::Donation))) EcritTexteItemHF(kFichier, iu::Donation, "N");
  if (EstVide(Item(iu::MonumentHistorique))) EcritTexteItemHF(kFichier, iu::MonumentHistorique, "N");
}

// Also writes to the buffer: the default exemption and the default acquisition type are stored
// there, so ChargeImmobilierUsage must have run and a later save keeps them.
void AfficheImmobilierUsage(const std::string& cle) {
  const std::string rubrique = Rubrique(cle);
  AfficheChamp("LIBELLE", ArgumentCommande(Item(iu::Libelle)));
  AfficheChamp("MONTANT", FormateReel(-8, 0, ReelItemHF(kFichier, iu::Montant)));
  AfficheChamp("MONTANT2", FormateReel(-8, 0, ReelItemHF(kFichier, iu::Montant2)));
  AfficheChamp("MONTANT3", FormateReel(-8, 0, ReelItemHF(kFichier, iu::Montant3)));
  AfficheChamp("MONTANT4", FormateReel(-8, 0, ReelItemHF(kFichier, iu::Montant4)));
  AfficheChamp("DATEDEB", Item(iu::DateDebut));
  AfficheChamp("ADR1", ArgumentCommande(Item(iu::Adresse)));
  AfficheChamp("CODPTT", ArgumentCommande(Item(iu::CodePostal)));
  AfficheChamp("VILLE", ArgumentCommande(Item(iu::Ville)));
  AfficheChamp("EMPRUNT", Item(iu::Emprunt));
  AfficheChamp("MONHIST", Item(iu::MonumentHistorique));
  AfficheChamp("DONATION", Item(iu::Donation));
  // The donation button is inactive while the flag is "N".
  if (Item(iu::Donation) == "N") EnvoieCommandeWD("ECRAN,SELECTION,I,BDONATION");
  const std::string exo = ExonerationParDefaut(rubrique, Item(iu::ExonerationIFI));
  EcritTexteItemHF(kFichier, iu::ExonerationIFI, exo);
  AfficheChamp("EXONISF", exo);
  // The wealth-tax value is shown for a property that is not exempt, and hidden otherwise.
  MontreGroupeIFI(exo == "N", cle);
  AfficheChamp("LIBRUB", ArgumentCommande(LibelleRubriqueBien(rubrique)));
  std::string acq = Item(iu::TypeAcquisition);
  if (EstVide(acq)) {
    acq = "33001";
    EcritTexteItemHF(kFichier, iu::TypeAcquisition, acq);
  }
  // The label key is rebuilt from "33" and characters 3 to 5 of the type: "33001" gives "33" +
  // "001".
  AfficheChamp("TYPACQ", ArgumentCommande(LibelleAnnexe("33" + CopyFrom(acq, 3, 3))));
  AfficheChamp("PROPRI", ArgumentCommande(LibelleProprietaire(CopyFrom(cle, 1, 9))));
}

// Checks the fields, moves them to the buffer, then updates gifts, wealth-tax selection, taxes,
// loans and the property itself inside one transaction. Gives false when a field cannot be read or
// the transaction fails, and the window then stays open with what was typed.
bool EnregistreImmobilierUsage(const std::string& cleIn, const std::string& mode) {
  using G = ZoneSaisie::Genre;
  if (!ZonesDossierLisibles(kFichier, "",
                            {{"MONTANT", "Valeur actuelle", G::Reel, iu::Montant},
                             {"MONTANT2", "Valeur d'acquisition", G::Reel, iu::Montant2},
                             {"DATEDEB", "Date d'acquisition", G::Date},
                             {"MONTANT3", "Taxe foncière", G::Reel, iu::Montant3},
                             {"MONTANT4", "Taxe d'habitation", G::Reel, iu::Montant4},
                             {"VALIFI", "Valeur retenue à l'IFI"}}))
    return false;
  const std::string cle = AjusteLongueur(cleIn, 17);
  // Texts are cut to the lengths stored: 30 characters for the label, address and town, 5 for the
  // postal code and 8 for the date.
  EcritTexteItemHF(kFichier, iu::Libelle, CopyFrom(Champ("LIBELLE"), 1, 30));
  EcritReelItemHF(kFichier, iu::Montant, ReelChamp("MONTANT"));
  EcritReelItemHF(kFichier, iu::Montant2, ReelChamp("MONTANT2"));
  EcritReelItemHF(kFichier, iu::Montant3, ReelChamp("MONTANT3"));
  EcritReelItemHF(kFichier, iu::Montant4, ReelChamp("MONTANT4"));
  EcritTexteItemHF(kFichier, iu::DateDebut, CopyFrom(Champ("DATEDEB"), 1, 8));
  EcritTexteItemHF(kFichier, iu::Adresse, CopyFrom(Champ("ADR1"), 1, 30));
  EcritTexteItemHF(kFichier, iu::CodePostal, CopyFrom(Champ("CODPTT"), 1, 5));
  EcritTexteItemHF(kFichier, iu::Ville, CopyFrom(Champ("VILLE"), 1, 30));
  EcritTexteItemHF(kFichier, iu::Emprunt, Lettre("EMPRUNT"));
  EcritTexteItemHF(kFichier, iu::MonumentHistorique, Lettre("MONHIST"));
  EcritTexteItemHF(kFichier, iu::Donation, Lettre("DONATION"));
  EcritTexteItemHF(kFichier, iu::ExonerationIFI, Lettre("EXONISF"));
  // The key goes into the buffer last, as the caller's key may differ from the loaded one after a
  // change of holder.
  DecoupeCodClef(TamponHF(kFichier), cle);

  // Gathered once, before the transaction, and used both for the question below and by
  // StockeEmprunts.
  const std::vector<std::string> lies = EmpruntsLies(cle);
  // Loans go with their property only when the user says so.
  if (Item(iu::Emprunt) == "N" && FichierLien(kLienEmprunts) == "EMPRUNTS" && !lies.empty()) {
    EnvoieCommandeWD("OUINON,Supprimer les emprunts liés à ce bien ?");
    // An answer other than 1 sets the flag back to "O", so that StockeEmprunts links the loans
    // again instead of deleting them.
    if (ValeurRetourWD != 1) EcritTexteItemHF(kFichier, iu::Emprunt, "O");
  }
  // From here on the image holds the property as it will be written. Each step that alters the
  // buffer must be followed by garde(), or the next Remet would undo it.
  std::vector<uint8_t> image = Image();
  const auto garde = [&] { image = Image(); };

  TransactionHF groupe;
  NettoieBiensDonnes(cle, cle, Item(iu::Donation));
  NettoieBiensRecus(cle, cle, Item(iu::TypeAcquisition));
  Remet(image);
  RSelectionIFI& s = SelectionsIFI[kIFIImmoUsage];
  const std::string code = CopyFrom(cle, 10, 8);
  const bool exonere = Item(iu::ExonerationIFI) == "O";
  // A property without a selection is first given one. The second call, made once it has its
  // place, sets the final value: 250 000 entered on an exempt property is stored as 0.
  if (IndiceSelectionIFI(s, code) == 0) AffecteValeurSelectionIFI(s, code, ReelChamp("VALIFI"));
  if (IndiceSelectionIFI(s, code) > 0)
    AffecteValeurSelectionIFI(s, code, exonere ? 0.0f : ReelChamp("VALIFI"));
  EnregistreSelectionIFIImmoUsage(CodeDossierCourant.empty() ? CopyFrom(cle, 1, 8)
                                                             : CodeDossierCourant);
  Remet(image);
  RefaitTaxe(kLienTaxeFonciere, "51003", cle, ReelItemHF(kFichier, iu::Montant3));
  // Keeps the link RefaitTaxe has just set; without it the Remet before the write would bring back
  // the old tax key.
  garde();
  RefaitTaxe(kLienTaxeHabitation, "51004", cle, ReelItemHF(kFichier, iu::Montant4));
  garde();
  StockeEmprunts(cle, lies);
  EcritTexteItemHF(kFichier, iu::Marque, "E");
  garde();
  // Finding the record loads it over the entered values, hence the Remet that follows. The answer
  // also keeps "NEW" from adding a second row under a key already stored.
  const bool existe = LitEnregistrementExact(kFichier, "CODCLEF", cle);
  Remet(image);
  if (mode == "NEW" && !existe)
    HAjoute(kFichier);
  else
    HModifie(kFichier);
  // The comparison covers the whole record, links included. A save that alters nothing leaves the
  // household's change date alone.
  const bool change = ImageChargee.size() != image.size() ||
                      std::memcmp(ImageChargee.data(), image.data(), image.size()) != 0;
  if (change) MarqueDateModifClient(CopyFrom(cle, 1, 8), DonneDateReelle());
  EcritIndicateurClient(CopyFrom(cle, 1, 8), "N");
  Remet(image);
  if (!groupe.Valide()) {
    EnvoieCommandeWD("ERREUR,Le bien n'a pas pu être enregistré : rien n'est modifié.");
    return false;
  }
  // Updated after the commit, so a failed save is still compared with what was loaded.
  ImageChargee = image;
  return true;
}

// Runs the window for a key and gives back its last reply. "NEW" and "UPD" save from here; "DST"
// only asks for confirmation and the caller deletes. For a new property the buffer must be cleared
// beforehand.
void SaisitImmobilierUsage(const std::string& cleIn, const std::string& modeIn,
                           std::string& codeRetour) {
  std::string cle = AjusteLongueur(cleIn, 17);
  std::string mode = CopyFrom(modeIn, 1, 3);
  SynchroniseSelectionIFIImmoUsage(CopyFrom(cle, 1, 8));
  ChargeImmobilierUsage(cle);
  EnvoieCommandeWD("OUVRE,SAIIMUSA.WDW");
  AfficheImmobilierUsage(cle);
  // The flags at opening are kept because the window overwrites them in the buffer, and a cancel
  // needs the former values.
  const std::string donationChargee = Item(iu::Donation);
  const std::string acquisitionChargee = Item(iu::TypeAcquisition);
  std::string cleChargee;
  EnvoieCommandeWD("ECRAN,SELECTION,-,LIBRUB");
  // Stays empty for a new property, which is how a cancel knows that there is no loaded state to
  // go back to.
  if (mode == "UPD") cleChargee = cle;
  if (mode == "DST") {
    EnvoieCommandeWD("ECRAN,SELECTION,-,*");
    codeRetour = ConfirmeSuppression("");
    EnvoieCommandeWD("FERME");
    return;
  }
  const std::string rubrique = Rubrique(cle);
  for (;;) {
    AfficheIndicateurCommentaire(Item(iu::CleCommentaire));
    EnvoieCommandeWD("ECRAN,SAISIE");
    codeRetour = CopyFrom(ReponseWD, 1, 3);
    // A reference to codeRetour, so the caller receives the reply that ended the loop.
    const std::string& r = codeRetour;
    if (r == "PGU") {
      EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
    } else if (r == "PGD") {
      EnvoieCommandeWD("ECRAN,PREMIER,MONTANT4");
    } else if (r == "NOT") {
      // The file name, the household's code and "1" make 17 characters, so characters 18 to 25 of
      // the former comment key keep their place in the new one.
      std::string note = "IMMOBUSA" + CopyFrom(cle, 1, 8) + "1" + CopyFrom(Item(iu::CleCommentaire), 18, 8);
      SaisieCommentaire(note, "DARVOLE");
      EcritTexteItemHF(kFichier, iu::CleCommentaire, note);
    } else if (r == "TF1") {
      const char* sujet = rubrique == "01001"   ? "Résidences principales"
                          : rubrique == "01002" ? "Résidences secondaires"
                                                : "IMMOBILIER";
      AfficheAide(std::string(sujet) + ";" + kChapitreAide);
    } else if (r == "ACQ") {
      std::string code;
      ChoisitCodeAnnexe33("", "33" + CopyFrom(Item(iu::TypeAcquisition), 3, 3), 2, code);
      // An empty choice keeps the type already set.
      if (!EstVide(code)) EcritTexteItemHF(kFichier, iu::TypeAcquisition, code);
      const std::string libelle = LibelleAnnexe("33" + CopyFrom(Item(iu::TypeAcquisition), 3, 3));
      AfficheChamp("TYPACQ", ArgumentCommande(libelle));
      if (EstVide(libelle)) EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
      const std::string acq = Item(iu::TypeAcquisition);
      // Codes have five digits, so comparing them as text follows their numeric order: "33001"
      // opens nothing, while "33101" and above open the list of received property.
      if (acq >= "33101") {
        std::string reponse;
        const std::string aide = acq == "33101" || acq == "33103"
                                     ? std::string("Démembrement de propriété;") + kChapitreAide
                                     : "";
        GereListeBiensRecus(acq, aide, cle, reponse, TamponHF(kFichier), kFichier);
      }
    } else if (r == "DON") {
      // The flag is read from the window first, since the buffer still holds the value from before
      // the user's change.
      EcritTexteItemHF(kFichier, iu::Donation, Lettre("DONATION"));
      if (Item(iu::Donation) == "O") {
        std::string reponse;
        GereListeBiensDonnes("", cle, kFichier, reponse, TamponHF(kFichier));
      }
    } else if (r == "IFI") {
      EcritTexteItemHF(kFichier, iu::ExonerationIFI, CopyFrom(Champ("EXONISF"), 1, 1));
      MontreGroupeIFI(Item(iu::ExonerationIFI) == "N", cle);
    } else if (r == "PRO") {
      const std::string ancienne = cle;
      std::string libelle;
      ChoisitDetenteur(CopyFrom(cle, 1, 9), cle, 3, libelle);
      AfficheChamp("PROPRI", ArgumentCommande(libelle));
      // The rows of received and given property are filed under the property's key, so both the
      // old and the new key are passed on once the holder has changed.
      NettoieBiensRecus(ancienne, cle, Item(iu::TypeAcquisition));
      NettoieBiensDonnes(ancienne, cle, Item(iu::Donation));
    } else if (r == "ESC") {
      if (!cleChargee.empty()) {
        NettoieBiensRecus(cleChargee, cle, acquisitionChargee);
        NettoieBiensDonnes(cleChargee, cle, donationChargee);
      }
      break;
    } else if (r == "TF0") {
      // The checks run from left to right and stop at the first refusal, so nothing is written
      // until the type and the date are accepted. An empty date passes.
      if (ControleTypeAcquisitionImmoUsage(cle) &&
          (EstVide(Champ("DATEDEB")) || ControleChampDate("DATEDEB")) &&
          EnregistreImmobilierUsage(cle, mode))
        break;
    } else if (r == "TF5") {
      // The property is saved before its loans are opened, so that they have a stored record to
      // belong to. A refusal returns to the window.
      if (!ControleTypeAcquisitionImmoUsage(cle) || !EnregistreImmobilierUsage(cle, mode)) continue;
      // Label, date and file are left in shared variables as defaults for the loans entered next.
      LibelleEmpruntDefaut = Item(iu::Libelle);
      DateEmpruntDefaut = Item(iu::DateDebut);
      FichierEmpruntDefaut = kFichier;
      int16_t nombre = 0;
      std::string reponse;
      GereListeEmprunts(cle, nombre, "", reponse);
      const std::string drapeau = nombre > 0 ? "O" : "N";
      AfficheChamp("EMPRUNT", drapeau);
      // The record now exists, so later saves in this window must modify it.
      mode = "UPD";
      const std::vector<uint8_t> image = Image();
      // The stored record is read again and only its loan flag and link are changed. If it cannot
      // be read, the image is put back so the window keeps its values.
      if (LitEnregistrementExact(kFichier, "CODCLEF", cle)) {
        EcritTexteItemHF(kFichier, iu::Emprunt, drapeau);
        if (drapeau == "O") FixeLien(kLienEmprunts, "EMPRUNTS", "");
        HModifie(kFichier);
        // The new reference for changes is the record just written; otherwise the next save would
        // count the loan flag as a change.
        ImageChargee = Image();
      } else {
        Remet(image);
      }
    }
  }
  // The household's indicator went with the save, in its transaction.
  EnvoieCommandeWD("FERME");
}

// Takes the next number for the household and rubric, then clears the buffer so that the window
// opens on an empty property. The key comes back empty after a cancel.
void CreeImmobilierUsagePro(const std::string& codeClient, std::string& cle) {
  cle = NouveauNumeroCodClef(AjusteLongueur(codeClient, 9) + kRubriquePro, TamponHF(kFichier),
                             kFichier);
  HRaz(kFichier);
  std::string reponse;
  SaisitImmobilierUsage(cle, "NEW", reponse);
  if (reponse == "ESC") {
    cle.clear();
    return;
  }
  // The holder may have been changed in the window, so the key is looked up again by rubric and
  // number.
  CleStockee(codeClient, cle);
}

// The key is an in-out value: it follows a change of holder made in the window.
void ModifieImmobilierUsage(std::string& cle) {
  std::string reponse;
  SaisitImmobilierUsage(cle, "UPD", reponse);
  CleStockee(CodeDossierCourant.empty() ? cle : CodeDossierCourant, cle);
}

// Shows the property for confirmation, then deletes it with its gift rows, taxes and loans in one
// transaction. Replies other than "TF0" and "RET" leave everything in place.
void SupprimeImmobilierUsage(const std::string& cleIn) {
  const std::string cle = AjusteLongueur(cleIn, 17);
  HRaz(kFichier);
  std::string reponse;
  SaisitImmobilierUsage(cle, "DST", reponse);
  if (reponse != "TF0" && reponse != "RET") return;
  // Read again because showing the property wrote defaults into the buffer; the links below must
  // be the stored ones.
  if (!LitEnregistrementExact(kFichier, "CODCLEF", cle)) return;
  TransactionHF groupe;
  SupprimeParPrefixe("BIENSDON", "CODBIEN", cle);
  SupprimeParPrefixe("BIENRECU", "CODRECU", cle);
  // Both tax keys are taken before the first row is deleted, while the buffer still holds the
  // property. A slot naming another file gives an empty key.
  const std::string taxeFonciere = FichierLien(kLienTaxeFonciere) == "IMPOTS" ? CleLien(kLienTaxeFonciere) : "";
  const std::string taxeHabitation = FichierLien(kLienTaxeHabitation) == "IMPOTS" ? CleLien(kLienTaxeHabitation) : "";
  // Loans are deleted when the slot and the flag agree; the list then ignores the holder digit, as
  // in the save.
  const bool emprunts = FichierLien(kLienEmprunts) == "EMPRUNTS" && Item(iu::Emprunt) == "O";
  SupprimeLigneCle("IMPOTS", taxeFonciere);
  SupprimeLigneCle("IMPOTS", taxeHabitation);
  if (emprunts)
    for (const std::string& k : EmpruntsLies(cle)) SupprimeLigneCle("EMPRUNTS", k);
  SupprimeLigneCle(kFichier, cle);
  MarqueDateModifClient(CopyFrom(cle, 1, 8), DonneDateReelle());
  EcritIndicateurClient(CopyFrom(cle, 1, 8), "N");
  if (!groupe.Valide())
    EnvoieCommandeWD("ERREUR,Le bien n'a pas pu être supprimé : rien n'est modifié.");
}

// The outer loop rebuilds the list after an action, and the inner one waits for a usable reply.
// The key comes back filled for a chosen or newly created property, and empty after "ESC".
void ChoisitImmobilierUsagePro(const std::string& codeClient, std::string& cle) {
  const std::string dossier = CopyFrom(codeClient, 1, 8);
  cle = codeClient;
  const std::string titre = "Immobilier d'usage professionnel : affichage";
  EnvoieCommandeWD("OUVRE,LSTIMUSA.WDW");
  for (;;) {
    // Element 0 is a filler, so that table row 1 matches cles[1].
    std::vector<std::string> lignes(1), cles(1);
    bool tropNombreux = false;
    for (const std::string& k : ClesLignesDossier(kFichier, dossier, [&] {
           return TexteItemHF(kFichier, iu::Rubrique) == kRubriquePro;
         })) {
      // The size counts the filler: with the maximum of rows listed it is one above the limit, so
      // the stop comes when a further property turns up.
      if (static_cast<int>(cles.size()) > kMaxImmobiliersUsageListe) {
        tropNombreux = true;
        break;
      }
      if (!LitEnregistrementExact(kFichier, "CODCLEF", k)) continue;
      std::string libelle = CopyFrom(Item(iu::Libelle), 1, 30);
      // A property that comes from a simulation shows its origin instead of its own label.
      if (Item(iu::Origine) == "A") libelle = "Simulation acquisition";
      if (Item(iu::Origine) == "V") libelle = "Simulation Vente";
      if (EstVide(libelle)) libelle = " ";
      const float valeur = ReelItemHF(kFichier, iu::Montant);
      const std::string rubrique = LibelleRubriqueBien(Item(iu::Rubrique));
      const double apres = CalculeValeurBienApresTransmissions(k, "3", valeur);
      const std::string detenteur = CharAt(k, 9) == '3'
                                        ? LibelleDetentionCommune(CopyFrom(k, 1, 9))
                                        : CopyFrom(LibelleProprietaire(CopyFrom(k, 1, 9)), 1, 9);
      lignes.push_back(CelluleSurePourCommande(ArgumentCommande(libelle)) + "\t" +
                       CelluleSurePourCommande(rubrique) + "\t" + FormateReel(-8, 0, valeur) +
                       "\t" + FormateReel(-8, 0, apres) + "\t" +
                       CelluleSurePourCommande(detenteur) + "\t");
      cles.push_back(k);
    }
    if (tropNombreux)
      EnvoieCommandeWD("ERREUR,Le dossier compte plus de " +
                       std::to_string(kMaxImmobiliersUsageListe) +
                       " biens d'usage professionnel : les suivants ne sont pas listés.");
    if (lignes.size() == 1) {
      // An empty list still gets one blank row; its empty key makes the test below refuse it as a
      // choice.
      lignes.push_back(std::string(128, ' '));
      cles.push_back("");
    }
    AfficheChamp("TITRE", titre);
    EnvoieCommandeWD("WINDOWS,TCOURANT," + titre);
    std::string reponse;
    int choisie = 1;
    for (;;) {
      ChoisitDansTableVision(1, static_cast<int>(lignes.size()) - 1, lignes, "", "SAIIMUSA", 1,
                             choisie, reponse);
      const bool avecCle = choisie >= 1 && choisie < static_cast<int>(cles.size()) &&
                           !cles[static_cast<size_t>(choisie)].empty();
      // Without a property under the cursor, creation and leaving are the only replies let
      // through.
      if (!avecCle && reponse != "INS" && reponse != "ESC") continue;
      if (reponse == "RET" || reponse == "TF0" || reponse == "ESC" || reponse == "INS" ||
          reponse == "DEL" || reponse == "TF5" || reponse == "TF6")
        break;
    }
    const std::string choix =
        choisie >= 1 && choisie < static_cast<int>(cles.size()) ? cles[static_cast<size_t>(choisie)] : "";
    cle = choix;
    if (reponse == "INS") {
      std::string nouvelle;
      CreeImmobilierUsagePro(codeClient, nouvelle);
      // A creation closes the list with the new key; a cancelled one falls through and the list is
      // shown again.
      if (!nouvelle.empty()) {
        cle = nouvelle;
        break;
      }
    } else if (reponse == "DEL" && !choix.empty()) {
      SupprimeImmobilierUsage(choix);
    } else if (reponse == "ESC") {
      cle.clear();
      break;
    } else if ((reponse == "RET" || reponse == "TF0") && !choix.empty()) {
      break;
    }
  }
  EnvoieCommandeWD("FERME");
}

// Counts in years of 360 days and months of 30, a 31st counting as the 30th. From 20200115 to
// 20230715 is 1,260 days, or 3.5 years. An acquisition date without a year, or later than the
// other date, gives 0.
double AnneesAmortissement(const std::string& acquisition, const std::string& date) {
  const auto partie = [](const std::string& d, int debut, int longueur) {
    return ConvertitEnEntier(CopyFrom(d, debut, longueur));
  };
  const auto jours360 = [&partie](const std::string& d) {
    return partie(d, 1, 4) * 360 + partie(d, 5, 2) * 30 + std::min(partie(d, 7, 2), 30);
  };
  if (partie(acquisition, 1, 4) <= 0) return 0;
  return std::max(0, jours360(date) - jours360(acquisition)) / 360.0;
}

void ActualiseBiensImmobiliersEntreprise(RBiensImmobiliersEntreprise& b) {
  constexpr int n = kNbBiensImmobiliersEntreprise;
  // A building named twice keeps its first entry; the later key is emptied and its place is closed
  // up below. Keys are compared without their blanks.
  for (int a = 0; a < n - 1; ++a)
    for (int c = a + 1; c < n; ++c) {
      const std::string k = SupprimeBlancs(b.CodClef[c].Get(), 3);
      if (!k.empty() && k == SupprimeBlancs(b.CodClef[a].Get(), 3)) b.CodClef[c].Set("");
    }
  const std::string aujourdhui = DonneDateDuJour(0);
  for (int i = 0; i < n; ++i) {
    if (!EstVide(b.CodClef[i].Get())) RafraichitEntree(b, i);
    // One position a pass; the entry moved up is read at once, so that no
    // entry keeps the figures of a record it no longer names.
    if (EstVide(b.CodClef[i].Get()) && i < n - 1) {
      // Keys A, empty, B, C become A, B, C, empty in one call. With two gaps in a row, as in A,
      // empty, empty, B, the last one moves up a single place and needs another call to reach A.
      CopieEntree(b, i + 1, i);
      ViderEntree(b, i + 1);
      if (!EstVide(b.CodClef[i].Get())) RafraichitEntree(b, i);
    }
    const int periode = b.DureeAmortissement[i].Get();
    const float valeur = b.Valeur[i].Get();
    float amortissement = 0;
    // A period of 0 means no depreciation and avoids the division.
    if (periode != 0) {
      const double annees = AnneesAmortissement(b.DateAcquisition[i].Get(), aujourdhui);
      // Straight-line and capped at the value: 200,000 over 20 years gives 35,000 after 3.5 years,
      // so 165,000 net; from the 20th year on the net value is 0.
      amortissement = static_cast<float>(std::min<double>(valeur, annees * valeur / periode));
    }
    b.Amortissement[i].Set(amortissement);
    b.ValeurNetteComptable[i].Set(valeur - amortissement);
  }
}

// Fills three function slots of ImmobilierEntreprise, so that its users reach this code without
// calling it by name; it has to run before they use those slots.
void EnregistreServicesImmobilierUsage() {
  ImmobilierEntreprise.Actualise = ActualiseBiensImmobiliersEntreprise;
  ImmobilierEntreprise.ChoisitUsagePro = ChoisitImmobilierUsagePro;
  ImmobilierEntreprise.ModifieUsage = ModifieImmobilierUsage;
}

}  // namespace velmora
