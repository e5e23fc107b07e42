#include "simulations/disposal/land_holding_screens.h"

#include <array>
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
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/foncier.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/rfoncier.h"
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
#include "simulations/disposal/holding_links.h"
#include "simulations/disposal/holding_loans.h"
#include "simulations/succession/donor_screens.h"
#include "simulations/succession/gift_screens.h"

namespace velmora {

namespace {

namespace fo = items::foncier;
namespace rfo = items::rfoncier;

constexpr const char kChapitreFoncier[] = "LE FONCIER";

std::string ChampFoncier(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}
float ReelChampFoncier(const std::string& nom) {
  return static_cast<float>(ConvertitEnReel(ChampFoncier(nom)));
}

std::string RubriqueFonciere(const std::string& cle) { return CopyFrom(cle, 10, 5); }

const char* GenreFoncier(const std::string& rubrique) {
  if (rubrique == "03001") return "Terrains à bâtir";
  if (rubrique == "03002") return "Les terres agricoles";
  if (rubrique == "03003") return "Les forêts";
  if (rubrique == "03004") return "Le groupement forestier";
  if (rubrique == "03005") return "Le groupement foncier agricole";
  if (rubrique == "03006") return "Le groupement foncier viticole";
  return "LE FONCIER";
}

// The rental-income statement of the holding (same key); its category, or
// "35901" when there is none.
bool LitStatement(const std::string& cle) {
  return LitEnregistrementExact("RFONCIER", "CODCLEF", cle);
}
std::string CategorieStatement(const std::string& cle) {
  const SavedBuffer garde("RFONCIER", "CODCLEF");
  if (!LitStatement(cle)) return "35901";
  const std::string c = TexteItemHF("RFONCIER", rfo::Categorie);
  return EstVide(c) ? "35901" : c;
}

void RafraichitRevenusStatement(const std::string& cle) {
  if (CategorieStatement(cle) != "35901") {
    const SavedBuffer garde("RFONCIER", "CODCLEF");
    if (LitStatement(cle)) {
      const float net = ReelItemHF("RFONCIER", rfo::Lignes, 6) - ReelItemHF("RFONCIER", rfo::Lignes, 18) -
                        ReelItemHF("RFONCIER", rfo::Lignes, 19);
      AfficheChamp("REVFONC", FormateReel(-8, 0, net));
      AfficheChamp("MONTANT4", FormateReel(-8, 0, ReelItemHF("RFONCIER", rfo::Lignes, 17)));
    }
  }
  AfficheChamp("CATEG", ArgumentCommande(LibelleAnnexe(CategorieStatement(cle))));
}

void MontreGroupeIFIFoncier(bool visible, const std::string& cle) {
  EnvoieCommandeWD(visible ? "ECRAN,SELECT,+,GRP_IFI" : "ECRAN,SELECT,I,GRP_IFI");
  if (!visible) return;
  const RSelectionIFI& s = SelectionsIFI[kIFIFoncier];
  const int i = IndiceSelectionIFI(s, CopyFrom(cle, 10, 8));
  AfficheChamp("VALIFI", i > 0 ? FormateReel(1, 0, ValeurSelectionIFI(s, i)) : "");
}

// The income or tax row of the holding: the old row goes, a new one comes
// while the amount is not nil.
void RefaitLigneFonciere(int lien, const std::string& fichier, const std::string& rubrique,
                         const std::string& cle, float montant) {
  SupprimeLigneCle(fichier, CleLienFoncier(lien));
  FixeLienFoncier(lien, "", "");
  if (montant == 0) return;
  const std::string libelle = TexteItemHF("FONCIER", fo::Libelle);
  const std::string origine = TexteItemHF("FONCIER", fo::Origine);
  const std::string nouvelle =
      PrepareLigneLiee(fichier, CopyFrom(cle, 1, 9), rubrique, libelle, montant, "FONCIER", cle);
  EcritTexteItemHF(fichier, items::poste::Origine, origine);
  HAjoute(fichier);
  FixeLienFoncier(lien, fichier, nouvelle);
}

void StockeEmpruntsFonciers(const std::string& cle) {
  const std::vector<std::string> lies = ClesLignesDossier("EMPRUNTS", cle, [&] {
    return CleLieeAuBien(AjusteLongueur(CleLienLigne("EMPRUNTS"), 17), cle);
  });
  if (TexteItemHF("FONCIER", fo::Emprunt) == "O") {
    const std::string origine = TexteItemHF("FONCIER", fo::Origine);
    const std::vector<uint8_t> garde(TamponHF("FONCIER"), TamponHF("FONCIER") + BufferSize("FONCIER"));
    for (const std::string& k : lies) {
      if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", k)) continue;
      FixeLienLigne("EMPRUNTS", "FONCIER", cle);
      EcritTexteItemHF("EMPRUNTS", items::emprunts::Origine, origine);
      HModifie("EMPRUNTS");
    }
    std::memcpy(TamponHF("FONCIER"), garde.data(), garde.size());
    FixeLienFoncier(kLienFoncierEmprunt, "EMPRUNTS", "");
  } else if (!EstVide(FichierLienFoncier(kLienFoncierEmprunt))) {
    for (const std::string& k : lies) SupprimeLigneCle("EMPRUNTS", k);
    FixeLienFoncier(kLienFoncierEmprunt, "", "");
  }
}

// The holding's loans, then its loan flag as the list leaves them.
void EmpruntsDuFoncier(const std::string& cle, TravailFoncier& t) {
  if (!ListeEmpruntsBien) return;
  const DefautsEmpruntBien defauts{TexteItemHF("FONCIER", fo::Libelle),
                                   TexteItemHF("FONCIER", fo::DateDebut), "FONCIER"};
  int16_t nombre = 0;
  std::string reponse;
  ListeEmpruntsBien(defauts, cle, nombre, "", reponse);
  const std::string drapeau = nombre > 0 ? "O" : "N";
  AfficheChamp("EMPRUNT", drapeau);
  const std::vector<uint8_t> tampon(TamponHF("FONCIER"), TamponHF("FONCIER") + BufferSize("FONCIER"));
  if (!LitEnregistrementExact("FONCIER", "CODCLEF", cle)) {
    std::memcpy(TamponHF("FONCIER"), tampon.data(), tampon.size());
    return;
  }
  EcritTexteItemHF("FONCIER", fo::Emprunt, drapeau);
  FixeLienFoncier(kLienFoncierEmprunt, drapeau == "O" ? "EMPRUNTS" : "", "");
  TransactionHF groupe;
  HModifie("FONCIER");
  if (groupe.Valide()) {
    t.initiale.assign(TamponHF("FONCIER"), TamponHF("FONCIER") + BufferSize("FONCIER"));
  } else {
    EnvoieCommandeWD("ERREUR,Le bien foncier n'a pas pu être enregistré : rien n'est modifié.");
  }
}

}  // namespace

std::string FichierLienFoncier(int lien) {
  return MetEnMajuscules(SupprimeBlancs(ItemSubText("FONCIER", fo::FichiersLies, 9 * lien, 8), 3));
}
std::string CleLienFoncier(int lien) { return ItemSubText("FONCIER", fo::ClesLiees, 18 * lien, 17); }
void FixeLienFoncier(int lien, const std::string& fichier, const std::string& cle) {
  SetItemSubText("FONCIER", fo::FichiersLies, 9 * lien, 8, fichier);
  SetItemSubText("FONCIER", fo::ClesLiees, 18 * lien, 17, cle);
}

TravailFoncier ChargeFoncier(const std::string& cle) {
  TravailFoncier t;
  t.trouve = LitEnregistrementExact("FONCIER", "CODCLEF", cle);
  if (!t.trouve) {
    // The caller's prepared record stays: the failed read cleared it.
  }
  const std::vector<uint8_t> image(TamponHF("FONCIER"), TamponHF("FONCIER") + BufferSize("FONCIER"));
  const bool emprunts = !ClesLignesDossier("EMPRUNTS", cle, [&] {
                           return AjusteLongueur(CleLienLigne("EMPRUNTS"), 17) == AjusteLongueur(cle, 17);
                         }).empty();
  std::memcpy(TamponHF("FONCIER"), image.data(), image.size());
  EcritTexteItemHF("FONCIER", fo::Emprunt, emprunts ? "O" : "N");
  if (EstVide(TexteItemHF("FONCIER", fo::Donation))) EcritTexteItemHF("FONCIER", fo::Donation, "N");
  if (EstVide(TexteItemHF("FONCIER", fo::Drapeau78))) EcritTexteItemHF("FONCIER", fo::Drapeau78, "N");
  t.initiale = image;
  return t;
}

void AfficheRendementFoncier() {
  const long double valeur = ConvertitEnReel(ChampFoncier("MONTANT"));
  const long double revenu = ConvertitEnReel(ChampFoncier("MONTANT2"));
  const long double taxe = ConvertitEnReel(ChampFoncier("MONTANT4"));
  const double rendement =
      ArrondiEntier(static_cast<double>(valeur)) == 0 ? 0 : static_cast<double>((revenu - taxe) / valeur * 100);
  AfficheChamp("RENDMOYEN", "Rendement annuel avant impôt.:" + FormateReel(-6, 2, rendement) + " %");
}

void AfficheFoncier(const std::string& cle) {
  const std::string rubrique = RubriqueFonciere(cle);
  AfficheChamp("LIBELLE", ArgumentCommande(TexteItemHF("FONCIER", fo::Libelle)));
  AfficheChamp("MONTANT", FormateReel(-8, 0, ReelItemHF("FONCIER", fo::Valeur)));
  AfficheChamp("MONTANT2", FormateReel(-8, 0, ReelItemHF("FONCIER", fo::RevenuAnnuel)));
  AfficheChamp("MONTANT3", FormateReel(-8, 0, ReelItemHF("FONCIER", fo::Montant3)));
  AfficheChamp("DATEDEB", TexteItemHF("FONCIER", fo::DateDebut));
  AfficheChamp("EMPRUNT", TexteItemHF("FONCIER", fo::Emprunt));
  AfficheChamp("DONATION", TexteItemHF("FONCIER", fo::Donation));
  if (TexteItemHF("FONCIER", fo::Donation) == "N") EnvoieCommandeWD("ECRAN,SELECTION,I,BDONATION");
  std::string exo = TexteItemHF("FONCIER", fo::ExonerationIFI);
  if (exo != "O" && exo != "N") exo = rubrique == "03100" ? "O" : "N";
  EcritTexteItemHF("FONCIER", fo::ExonerationIFI, exo);
  AfficheChamp("EXONISF", exo);
  MontreGroupeIFIFoncier(exo == "N", cle);
  std::string acq = TexteItemHF("FONCIER", fo::TypeAcquisition);
  if (EstVide(acq)) acq = "33003";
  AfficheChamp("TYPACQ", ArgumentCommande(LibelleAnnexe("33" + CopyFrom(acq, 3, 3))));
  AfficheChamp("LIBRUB", ArgumentCommande(LibelleRubriqueBien(rubrique)));
  AfficheChamp("PROPRI", ArgumentCommande(LibelleProprietaire(CopyFrom(cle, 1, 9))));
  if (rubrique < "03004" || rubrique > "03006") {
    AfficheChamp("LIBELLE1", "Taxe foncière");
    AfficheChamp("LIBELLE4", "euros");
    EnvoieCommandeWD("ECRAN,SELECTION,+,MONTANT4");
    AfficheChamp("MONTANT4", FormateReel(-8, 0, ReelItemHF("FONCIER", fo::TaxeFonciere)));
  } else {
    AfficheChamp("LIBELLE1", "");
    AfficheChamp("LIBELLE4", "");
    EnvoieCommandeWD("ECRAN,SELECTION,I,MONTANT4");
  }
  const char* question = nullptr;
  if (rubrique == "03002" || rubrique == "03005" || rubrique == "03006")
    question = "Bien donné à bail à long terme ?";
  if (rubrique == "03003" || rubrique == "03004") question = "Exploitation pour plus de 30 ans ?";
  if (question) {
    AfficheChamp("LIBELLE2", question);
    AfficheChamp("LIBELLE3", "(O/N)");
    EnvoieCommandeWD("ECRAN,SELECTION,+,BAILLT");
    AfficheChamp("BAILLT", TexteItemHF("FONCIER", fo::BailLongTerme));
  } else {
    AfficheChamp("LIBELLE2", "");
    AfficheChamp("LIBELLE3", "");
    EnvoieCommandeWD("ECRAN,SELECTION,I,BAILLT");
  }
  RafraichitRevenusStatement(cle);
  if (rubrique == "03100") EnvoieCommandeWD("ECRAN,SELECTION,I,GRPREVENU");
  AfficheRendementFoncier();
}

bool EnregistreFoncier(std::string& cle, const std::string& mode, TravailFoncier& t) {
  using G = ZoneSaisie::Genre;
  if (!ZonesDossierLisibles("FONCIER", "",
                            {{"MONTANT", "Valeur", G::Reel, fo::Valeur},
                             {"MONTANT2", "Revenu annuel", G::Reel, fo::RevenuAnnuel},
                             {"MONTANT3", "Autre montant"},
                             {"MONTANT4", "Taxe foncière annuelle", G::Reel, fo::TaxeFonciere},
                             {"DATEDEB", "Date d'acquisition", G::Date},
                             {"VALIFI", "Valeur retenue à l'IFI"}}))
    return false;
  const std::string rubrique = RubriqueFonciere(cle);
  EcritTexteItemHF("FONCIER", fo::Libelle, CopyFrom(ChampFoncier("LIBELLE"), 1, 30));
  EcritReelItemHF("FONCIER", fo::Valeur, ReelChampFoncier("MONTANT"));
  EcritReelItemHF("FONCIER", fo::RevenuAnnuel, ReelChampFoncier("MONTANT2"));
  EcritReelItemHF("FONCIER", fo::Montant3, ReelChampFoncier("MONTANT3"));
  EcritReelItemHF("FONCIER", fo::TaxeFonciere, ReelChampFoncier("MONTANT4"));
  EcritTexteItemHF("FONCIER", fo::DateDebut, CopyFrom(ChampFoncier("DATEDEB"), 1, 8));
  EcritTexteItemHF("FONCIER", fo::Emprunt, CopyFrom(MetEnMajuscules(ChampFoncier("EMPRUNT")), 1, 1));
  EcritTexteItemHF("FONCIER", fo::BailLongTerme, CopyFrom(MetEnMajuscules(ChampFoncier("BAILLT")), 1, 1));
  EcritTexteItemHF("FONCIER", fo::Donation, CopyFrom(MetEnMajuscules(ChampFoncier("DONATION")), 1, 1));
  EcritTexteItemHF("FONCIER", fo::ExonerationIFI, CopyFrom(MetEnMajuscules(ChampFoncier("EXONISF")), 1, 1));
  DecoupeCodClef(TamponHF("FONCIER"), cle);
  std::vector<uint8_t> image(TamponHF("FONCIER"), TamponHF("FONCIER") + BufferSize("FONCIER"));
  const auto remet = [&] { std::memcpy(TamponHF("FONCIER"), image.data(), image.size()); };
  const auto garde = [&] { image.assign(TamponHF("FONCIER"), TamponHF("FONCIER") + BufferSize("FONCIER")); };

  TransactionHF groupe;
  // The statement follows the holding's key; one is made for a new holding.
  bool statement = false;
  for (const std::string& k : ClesLignesDossier("RFONCIER", cle, [&] {
         return CopyFrom(TexteCleHF("RFONCIER", "CODCLEF"), 10, 8) == CopyFrom(cle, 10, 8);
       })) {
    if (!LitEnregistrementExact("RFONCIER", "CODCLEF", k)) continue;
    statement = true;
    if (AjusteLongueur(k, 17) == AjusteLongueur(cle, 17)) continue;
    EcritTexteItemHF("RFONCIER", rfo::CleBien, cle);
    HModifie("RFONCIER");
  }
  if (!statement) {
    HRaz("RFONCIER");
    EcritTexteItemHF("RFONCIER", rfo::CleBien, cle);
    EcritTexteItemHF("RFONCIER", rfo::Numero, "001");
    EcritTexteItemHF("RFONCIER", rfo::Categorie, "35901");
    EcritReelItemHF("RFONCIER", rfo::Lignes, ReelItemHF("FONCIER", fo::TaxeFonciere), 17);
    EcritTexteItemHF("RFONCIER", rfo::Marqueur, "E");
    HAjoute("RFONCIER");
  }
  NettoieBiensDonnes(cle, cle, TexteItemHF("FONCIER", fo::Donation));
  NettoieBiensRecus(cle, cle, TexteItemHF("FONCIER", fo::TypeAcquisition));
  remet();
  RSelectionIFI& s = SelectionsIFI[kIFIFoncier];
  const float valIFI = TexteItemHF("FONCIER", fo::ExonerationIFI) == "O" ? 0.0f : ReelChampFoncier("VALIFI");
  AffecteValeurSelectionIFI(s, CopyFrom(cle, 10, 8), valIFI);
  EnregistreSelectionIFIFoncier(CopyFrom(cle, 1, 8));
  remet();
  RefaitLigneFonciere(kLienFoncierRevenu, "REVENUS", "40004", cle, ReelItemHF("FONCIER", fo::RevenuAnnuel));
  garde();
  RefaitLigneFonciere(kLienFoncierImpot, "IMPOTS", "51003", cle, ReelItemHF("FONCIER", fo::TaxeFonciere));
  garde();
  StockeEmpruntsFonciers(cle);
  EcritTexteItemHF("FONCIER", fo::Marque, "E");
  garde();
  const bool existe = LitEnregistrementExact("FONCIER", "CODCLEF", cle);
  if (!existe) HRaz("FONCIER");
  remet();
  if (existe && mode != "NEW") {
    HModifie("FONCIER");
  } else if (existe) {
    HModifie("FONCIER");
  } else {
    HAjoute("FONCIER");
  }
  garde();
  const bool change = t.initiale.size() != image.size() ||
                      std::memcmp(t.initiale.data(), image.data(), image.size()) != 0;
  if (change) MarqueDateModifClient(CopyFrom(cle, 1, 8), DonneDateReelle());
  remet();
  if (!groupe.Valide()) {
    EnvoieCommandeWD("ERREUR,Le bien foncier n'a pas pu être enregistré : rien n'est modifié.");
    return false;
  }
  t.initiale = image;
  (void)rubrique;
  return true;
}

void SaisitFoncier(std::string& cle, const std::string& modeIn, std::string& reponse) {
  std::string mode = CopyFrom(modeIn, 1, 3);
  // The selection walks the land file: it comes before the holding's load.
  SynchroniseSelectionIFIFoncier(CopyFrom(cle, 1, 8));
  TravailFoncier t = ChargeFoncier(cle);
  EnvoieCommandeWD("OUVRE,SAIFONCI.WDW");
  AfficheFoncier(cle);
  if (mode == "DST") {
    EnvoieCommandeWD("ECRAN,SELECTION,-,*");
    reponse = ConfirmeSuppression("");
    EnvoieCommandeWD("FERME");
    return;
  }
  bool fin = false;
  while (!fin) {
    AfficheIndicateurCommentaire(TexteItemHF("FONCIER", fo::CleCommentaire));
    EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
    reponse = CopyFrom(ReponseWD, 1, 3);
    const auto controle = [&] {
      return ControleTypeAcquisitionFoncier(cle) &&
             (EstVide(ChampFoncier("DATEDEB")) || ControleChampDate("DATEDEB"));
    };
    if (reponse == "ESC") {
      fin = true;
    } else if (reponse == "TF0") {
      fin = controle() && EnregistreFoncier(cle, mode, t);
    } else if (reponse == "TF5") {
      if (controle() && EnregistreFoncier(cle, mode, t)) {
        mode = "UPD";
        EmpruntsDuFoncier(cle, t);
      }
    } else if (reponse == "PGU") {
      EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
    } else if (reponse == "PGD") {
      EnvoieCommandeWD("ECRAN,PREMIER,EMPRUNT");
    } else if (reponse == "TF1") {
      AfficheAide(std::string(GenreFoncier(RubriqueFonciere(cle))) + ";" + kChapitreFoncier);
    } else if (reponse == "NOT") {
      std::string note = TexteItemHF("FONCIER", fo::CleCommentaire);
      if (EstVide(note)) note = "FONCIER  " + cle;
      SaisieCommentaire(note, "Darvole");
      EcritTexteItemHF("FONCIER", fo::CleCommentaire, note);
    } else if (reponse == "ACQ") {
      std::string code;
      ChoisitCodeAnnexe33("", TexteItemHF("FONCIER", fo::TypeAcquisition), 1, code);
      if (!EstVide(code)) EcritTexteItemHF("FONCIER", fo::TypeAcquisition, code);
      AfficheChamp("TYPACQ", ArgumentCommande(LibelleAnnexe(TexteItemHF("FONCIER", fo::TypeAcquisition))));
      if (TexteItemHF("FONCIER", fo::TypeAcquisition) >= "33101") {
        std::string r;
        GereListeBiensRecus(TexteItemHF("FONCIER", fo::TypeAcquisition), "", cle, r,
                            TamponHF("FONCIER"), "FONCIER");
      }
    } else if (reponse == "DON") {
      EcritTexteItemHF("FONCIER", fo::Donation, CopyFrom(MetEnMajuscules(ChampFoncier("DONATION")), 1, 1));
      if (TexteItemHF("FONCIER", fo::Donation) == "O") {
        std::string r;
        GereListeBiensDonnes("", cle, "FONCIER", r, TamponHF("FONCIER"));
      }
    } else if (reponse == "IFI") {
      EcritTexteItemHF("FONCIER", fo::ExonerationIFI, CopyFrom(MetEnMajuscules(ChampFoncier("EXONISF")), 1, 1));
      MontreGroupeIFIFoncier(TexteItemHF("FONCIER", fo::ExonerationIFI) == "N", cle);
    } else if (reponse == "PRO") {
      const std::string ancienne = cle;
      std::string libelle;
      ChoisitDetenteur(CopyFrom(cle, 1, 9), cle, 3, libelle);
      AfficheChamp("PROPRI", ArgumentCommande(libelle));
      NettoieBiensRecus(ancienne, cle, TexteItemHF("FONCIER", fo::TypeAcquisition));
      NettoieBiensDonnes(ancienne, cle, TexteItemHF("FONCIER", fo::Donation));
    } else if (reponse == "*P*") {
      AfficheRendementFoncier();
    } else if (reponse == "BUD") {
      if (CategorieStatement(cle) != "35901") {
        const SavedBuffer garde("RFONCIER", "CODCLEF");
        if (LitStatement(cle)) {
          const auto m = [](int i) { return ReelItemHF("RFONCIER", rfo::Lignes, i); };
          AfficheChamp("MONTANT2", FormateReel(-8, 0, m(6) - (m(18) - m(17) - m(11) - m(22))));
        }
      }
    } else if (reponse == "CAT") {
      std::string r, code;
      ChoisitCodeAnnexe("", CategorieStatement(cle), r, code);
      if (EnregistreFoncier(cle, "UPD", t) && LitStatement(cle)) {
        EcritTexteItemHF("RFONCIER", rfo::Categorie, code);
        HModifie("RFONCIER");
      }
    }
    if (!fin) RafraichitRevenusStatement(cle);
  }
  EnvoieCommandeWD("FERME");
  if (reponse != "ESC") EcritIndicateurClient(cle, "N");
}

void CreeFoncierUsagePro(const std::string& client, std::string& cle) {
  cle = NouveauNumeroCodClef(AjusteLongueur(client, 9) + "03100", TamponHF("FONCIER"), "FONCIER");
  HRaz("FONCIER");
  std::string reponse;
  SaisitFoncier(cle, "NEW", reponse);
  if (reponse == "ESC") {
    cle.clear();
    return;
  }
  const std::string rubriqueNumero = CopyFrom(cle, 10, 8);
  for (const std::string& k : ClesLignesDossier("FONCIER", client, [&] {
         return CopyFrom(TexteCleHF("FONCIER", "CODCLEF"), 10, 8) == rubriqueNumero;
       }))
    cle = k;
}

void ModifieFoncier(std::string& cle) {
  std::string reponse;
  SaisitFoncier(cle, "UPD", reponse);
  const std::string rubriqueNumero = CopyFrom(cle, 10, 8);
  for (const std::string& k : ClesLignesDossier("FONCIER", cle, [&] {
         return CopyFrom(TexteCleHF("FONCIER", "CODCLEF"), 10, 8) == rubriqueNumero;
       }))
    cle = k;
}

void SupprimeFoncier(const std::string& cleIn) {
  std::string cle = cleIn;
  std::string reponse;
  SaisitFoncier(cle, "DST", reponse);
  if (reponse != "TF0" && reponse != "RET") return;
  if (!LitEnregistrementExact("FONCIER", "CODCLEF", cle)) return;
  TransactionHF groupe;
  SupprimeParPrefixe("BIENSDON", "CODBIEN", cle);
  SupprimeParPrefixe("BIENRECU", "CODRECU", cle);
  const std::string revenu = CleLienFoncier(kLienFoncierRevenu);
  const std::string impot = CleLienFoncier(kLienFoncierImpot);
  const bool emprunts = TexteItemHF("FONCIER", fo::Emprunt) == "O";
  SupprimeLigneCle("REVENUS", revenu);
  SupprimeLigneCle("IMPOTS", impot);
  if (emprunts) {
    for (const std::string& k : ClesLignesDossier("EMPRUNTS", cle, [&] {
           return CleLieeAuBien(AjusteLongueur(CleLienLigne("EMPRUNTS"), 17), cle);
         }))
      SupprimeLigneCle("EMPRUNTS", k);
  }
  for (const std::string& k : ClesLignesDossier("RFONCIER", cle, [&] {
         return CopyFrom(TexteCleHF("RFONCIER", "CODCLEF"), 10, 8) == CopyFrom(cle, 10, 8);
       }))
    SupprimeLigneCle("RFONCIER", k);
  SupprimeLigneCle("FONCIER", cle);
  MarqueDateModifClient(CopyFrom(cle, 1, 8), DonneDateReelle());
  if (!groupe.Valide())
    EnvoieCommandeWD("ERREUR,Le bien foncier n'a pas pu être supprimé : rien n'est modifié.");
}

void ChoisitFoncierUsagePro(const std::string& client, std::string& cle) {
  const std::string dossier = CopyFrom(client, 1, 8);
  SynchroniseSelectionIFIFoncier(dossier);
  EnvoieCommandeWD("OUVRE,LSTFONCI.WDW");
  cle.clear();
  for (;;) {
    std::vector<std::string> lignes(1), cles(1);
    bool tropNombreux = false;
    for (const std::string& k : ClesLignesDossier("FONCIER", dossier, [&] {
           return TexteItemHF("FONCIER", fo::Rubrique) >= "03100";
         })) {
      if (static_cast<int>(cles.size()) > kMaxFonciersListe) {
        tropNombreux = true;
        break;
      }
      if (!LitEnregistrementExact("FONCIER", "CODCLEF", k)) continue;
      std::string libelle = TexteItemHF("FONCIER", fo::Libelle);
      const std::string origine = TexteItemHF("FONCIER", fo::Origine);
      if (origine == "A") libelle = "Simulation acquisition";
      if (origine == "V") libelle = "Simulation Vente";
      if (EstVide(libelle)) libelle = " ";
      const float valeur = ReelItemHF("FONCIER", fo::Valeur);
      const std::string rubrique = LibelleRubriqueBien(TexteItemHF("FONCIER", fo::Rubrique));
      const double apres = CalculeValeurBienApresTransmissions(k, "3", valeur);
      std::string detenteur = CharAt(k, 9) == '3' ? LibelleDetentionCommune(CopyFrom(k, 1, 9))
                                                  : CopyFrom(LibelleProprietaire(CopyFrom(k, 1, 9)), 1, 8);
      lignes.push_back(CelluleSurePourCommande(ArgumentCommande(libelle)) + "\t" +
                       CelluleSurePourCommande(rubrique) + "\t" + FormateReel(-8, 0, valeur) + "\t" +
                       FormateReel(-8, 0, apres) + "\t" + CelluleSurePourCommande(detenteur));
      cles.push_back(k);
    }
    if (tropNombreux)
      EnvoieCommandeWD(
          "ERREUR,Le dossier compte plus de 100 biens fonciers : les suivants ne sont pas listés.");
    if (lignes.size() == 1) {
      lignes.push_back(std::string(128, ' '));
      cles.push_back("");
    }
    const std::string titre = "Foncier à usage professionnel : affichage";
    AfficheChamp("TITRE", titre);
    EnvoieCommandeWD("WINDOWS,TCOURANT," + titre);
    std::string reponse;
    int choisie = 1;
    for (;;) {
      ChoisitDansTableVision(1, static_cast<int>(lignes.size()) - 1, lignes, "",
                             std::string("SAIFONCI;") + kChapitreFoncier, 1, choisie, reponse);
      if (reponse == "RET" || reponse == "TF0" || reponse == "ESC" || reponse == "INS" ||
          reponse == "DEL" || reponse == "TF6" || reponse == "TF7")
        break;
    }
    const std::string choix = choisie >= 1 && choisie < static_cast<int>(cles.size()) ? cles[choisie] : "";
    if (reponse == "INS") {
      std::string nouvelle;
      CreeFoncierUsagePro(dossier + "1", nouvelle);
      if (!nouvelle.empty()) {
        cle = nouvelle;
        break;
      }
    } else if (reponse == "DEL" && !choix.empty()) {
      SupprimeFoncier(choix);
    } else if (reponse == "ESC") {
      break;
    } else if ((reponse == "RET" || reponse == "TF0") && !choix.empty()) {
      cle = choix;
      break;
    }
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
