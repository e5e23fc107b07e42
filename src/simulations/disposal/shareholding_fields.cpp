/*
 * Carries a shareholding between its working record and the input screen, in both directions. The
 * record holds the same company twice, once per person, and most screen fields follow suit with a
 * suffix 1 or 2. AfficheParticipation fills the whole screen, AdapteEcranParticipation redraws
 * what depends on the legal form once another is chosen, and LitEcranParticipation reads the
 * fields back into the record. Display is not read-only: defaults and forced values are written
 * into the record as the screen is drawn, and later steps rely on them. The last functions
 * describe the numeric fields and handle the table of the business's buildings.
 */
#include "simulations/disposal/shareholding_fields.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/rfoncier.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/holding_links.h"
#include "simulations/disposal/shareholding_store.h"
#include "simulations/succession/donor_screens.h"

namespace velmora {
namespace {

// The copy avoids reading a float through a pointer that may not be aligned for one.
float ReelSimpleA(const uint8_t* p) {
  float f;
  std::memcpy(&f, p, 4);
  return f;
}

std::string ChampPart(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return v;
}
float ReelPart(const std::string& nom) { return static_cast<float>(ConvertitEnReel(ChampPart(nom))); }
// Keeps the first letter in upper case, so "oui" reads as "O" and an empty field as an empty flag.
std::string DrapeauChamp(const std::string& nom) { return CopyFrom(MetEnMajuscules(ChampPart(nom)), 1, 1); }
std::string FormatA(double v) { return FormateReel(-9, 0, v); }
// Shares are stored as fractions and shown as percentages: 0.25 appears as 25.
// LitEcranParticipation divides by 100 on the way back, so both sides must change together.
std::string FormatC(float f) { return FormateReel(-6, 5, static_cast<double>(f) * 100); }
std::string FormatD(float f) { return FormateReel(1, 3, static_cast<double>(f) * 100); }
void SelectionChamp(const std::string& mode, const std::string& champ) {
  EnvoieCommandeWD("ECRAN,SELECTION," + mode + "," + champ);
}
std::string OuiNonDefaut(const std::string& v, const std::string& defaut) {
  return v == "O" || v == "N" ? v : defaut;
}
std::string SuffixePersonne(int n) { return std::to_string(n); }
// In a holding's key, characters 1 to 8 are the dossier, 9 the person and 10 to 17 the asset,
// whose first five are its rubric. The asset part is what the IFI selections, RFONCIER and the
// linked incomes are matched on.
std::string CodeIFIParts(const std::string& cle) { return CopyFrom(cle, 10, 8); }
bool EstEI(const RParticip& p) { return p.FRMJUR.Get() == "01006"; }

// Fills two lists in step: CMB_FRMJUR shows the labels and LST_FRMJUR holds the codes at the same
// rank. A row added to one without the other would make FormeJuridiqueChoisie return the wrong
// code.
void AfficheFormesJuridiques(const RParticip& p1) {
  EnvoieCommandeWD("LISTE,SUPPRIME,CMB_FRMJUR,*");
  EnvoieCommandeWD("LISTE,SUPPRIME,LST_FRMJUR,*");
  int rang = 0, choisi = 0;
  HLitRecherche("ANNEXE", "CODTRI", "01");
  while (!HEnDehors()) {
    const std::string famille = TexteItemHF("ANNEXE", items::annexe::Famille);
    const std::string numero = TexteItemHF("ANNEXE", items::annexe::Numero);
    // The walk follows the CODTRI key, so the first row of another family ends the legal forms.
    if (famille != "01") break;
    // The row numbered 000 is not offered and must not advance the rank, or the selection below
    // would fall one row too far.
    if (numero != "000") {
      ++rang;
      if (famille + numero == p1.FRMJUR.Get()) choisi = rang;
      EnvoieCommandeWD(
          "LISTE,AJOUTE,CMB_FRMJUR=" +
          ArgumentCommande(SupprimeBlancs(TexteItemHF("ANNEXE", items::annexe::Libelle), 3)));
      EnvoieCommandeWD("LISTE,AJOUTE,LST_FRMJUR=" + famille + numero);
    }
    HLitSuivant("ANNEXE", "CODTRI");
  }
  if (choisi > 0) EnvoieCommandeWD("LISTE,SELECT,+,CMB_FRMJUR," + std::to_string(choisi));
}

// The code of the legal form chosen in the combo, empty when none.
std::string FormeJuridiqueChoisie() {
  EnvoieCommandeWD("LISTE,SELECT,?,CMB_FRMJUR");
  // ValeurRetourWD carries the answer to the command just sent, so it is copied before another
  // command goes out. Ranks start at 1; anything lower means that nothing is chosen.
  const int rang = ValeurRetourWD;
  if (rang < 1) return "";
  std::string forme;
  EnvoieCommandeWD("LISTE,SELECT,+,LST_FRMJUR," + std::to_string(rang));
  LitSelectionListe("LST_FRMJUR", 1, forme);
  return forme;
}

// Form 01007 is the exception here: its agreement and GARHOMCLE fields are reset to "N" or 0 and
// put in mode I. The other forms get them in mode +, the share of the agreement just when CONVPART
// is "O", and the second person's fields just for a couple.
void AfficheSCI(TravailParticipation& t, bool couple) {
  RParticip& p1 = t.personne[0];
  RParticip& p2 = t.personne[1];
  if (p1.FRMJUR.Get() != "01007") {
    AfficheChamp("SCI", "N");
    for (const char* c : {"GARHCLELIB", "CONVPART1"}) SelectionChamp("+", c);
    if (p1.CONVPART.Get() == "O") {
      SelectionChamp("+", "PARTCONVPART1");
      SelectionChamp("+", "LIBCONVPART1");
    }
    for (const char* c : {"LIB1CONV_1", "GARHOMCLE1", "HS5LIB18_2"}) SelectionChamp("+", c);
    if (couple) {
      SelectionChamp("+", "CONVPART2");
      if (p2.CONVPART.Get() == "O") {
        SelectionChamp("+", "PARTCONVPART2");
        SelectionChamp("+", "LIBCONVPART2");
      }
      SelectionChamp("+", "GARHOMCLE2");
      SelectionChamp("+", "HS5LIB101_2");
    }
    // The regime fields concern a company whose XIS is not "O"; AdapteEcranParticipation clears
    // them in the opposite case.
    if (p1.XIS.Get() != "O") {
      for (const char* c : {"REGLIB", "REGIME", "BREGFISCAL"}) SelectionChamp("+", c);
      AfficheChamp("REGIME", ArgumentCommande(LibelleAnnexe(p1.REGIME.Get())));
    }
    return;
  }
  AfficheChamp("SCI", "O");
  AfficheChamp("CONVPART1", "N");
  AfficheChamp("CONVPART2", "N");
  for (const char* c : {"GARHOMCLE1", "GARHOMCLE2", "PARTCONVPART1", "PARTCONVPART2"}) AfficheChamp(c, "0");
  for (const char* c : {"CMB_ACTIVITE", "HS5LIB13_3", "CONVPART1", "PARTCONVPART1", "LIBCONVPART1",
                        "CONVPART2", "PARTCONVPART2", "LIBCONVPART2", "LIB1CONV_1", "GARHOMCLE1",
                        "GARHOMCLE2", "GARHCLELIB", "HS5LIB18_2", "HS5LIB101_2"})
    SelectionChamp("I", c);
}

// Splits the screen between form 01006, described by its assets, debts and stock, and the other
// forms, described by a company value and a number of shares. With adapte true the user has just
// changed the form, so XIS is also forced to "N" for 01006.
void AfficheEntreprise(TravailParticipation& t, bool adapte) {
  RParticip& p1 = t.personne[0];
  const std::string f = p1.FRMJUR.Get();
  if (!EstEI(p1)) {
    for (const char* c : {"HS5LIB13", "HS5LIB13_1", "HS5LIB13_2"}) AfficheChamp(c, "Valeur vénale de la société");
    for (const char* c : {"VALACQ", "VALNET", "VALACT", "VALOR", "STOT1", "STOT2", "PLUSVALUES"}) AfficheChamp(c, "");
    SelectionChamp("I", "EINDIVIDU");
    SelectionChamp("I", "VALACT");
    AfficheChamp("DISPO", p1.DISPO.Get());
    // ART151 is not stored: it stands for DISPO equal to "3", and LitEcranParticipation turns it
    // back into "3" or "1" for these forms.
    AfficheChamp("ART151", p1.DISPO.Get() == "3" ? "O" : "N");
    // These two forms force XIS to "O". It is set in the record as well as on the screen because
    // AfficheDividendes, called later, decides from the record.
    if (f == "01003" || f == "01008") {
      EnvoieCommandeWD("ECRAN, SELECTION, -, GRPXIS");
      p1.XIS.Set("O");
      AfficheChamp("XIS", "O");
    } else {
      EnvoieCommandeWD("ECRAN, SELECTION, +, GRPXIS");
    }
    EnvoieCommandeWD("Ecran, SelectionChamp, i, ongl5");
    EnvoieCommandeWD("Ecran, SelectionChamp, +, GRPNBTITRTOT");
    EnvoieCommandeWD("Ecran, SelectionChamp, +, GRPNBTITRE");
  } else {
    for (const char* c : {"HS5LIB13", "HS5LIB13_1", "HS5LIB13_2"})
      AfficheChamp(c, "Valeur cession actifs (hors immeubles)");
    EnvoieCommandeWD("ECRAN,SELECTION,-, GRENTIND");
    SelectionChamp("+", "EINDIVIDU");
    if (adapte) SelectionChamp("+", "VALACT");
    SelectionChamp("-", "STOT1");
    SelectionChamp("-", "STOT2");
    SelectionChamp("I", "Hs5lib5");
    // With acq 100, net 60, val 150 and vor 30, VALACT shows 50, STOT1 40, STOT2 50 - 30 = 20 and
    // PLUSVALUES 40 + 20 = 60. The asset value val is MONTANT3, the same field that holds the
    // company value for the other forms.
    const double acq = p1.VALACQ.Get(), net = p1.VALNET.Get(), val = p1.MONTANT3.Get(), vor = p1.VALOR.Get();
    AfficheChamp("VALACQ", FormateReel(-10, 0, acq));
    AfficheChamp("VALNET", FormateReel(-10, 0, net));
    AfficheChamp("VALACT", FormateReel(-10, 0, val - acq));
    AfficheChamp("VALOR", FormateReel(-10, 0, vor));
    AfficheChamp("STOT1", FormateReel(-10, 0, acq - net));
    AfficheChamp("STOT2", FormateReel(-10, 0, val - acq - vor));
    AfficheChamp("PLUSVALUES", FormateReel(-10, 0, (acq - net) + (val - acq - vor)));
    AfficheChamp("DISPO", p1.DISPO.Get());
    AfficheChamp("ART151", p1.DISPO.Get() == "3" ? "O" : "N");
    // The amount is a four-byte float at byte 20 of the line, so a line that is not empty must
    // hold at least 24 bytes. An empty line, meaning no debt or claim, shows 0.
    const auto lu = [](const std::vector<uint8_t>& l) {
      return l.empty() ? 0.0 : static_cast<double>(ReelSimpleA(l.data() + 20));
    };
    AfficheChamp("DETTES_CLI", FormateReel(10, 0, lu(t.dettes[0])));
    AfficheChamp("CREANCES_CLI", FormateReel(10, 0, lu(t.creances[0])));
    AfficheChamp("DETTES_CON", FormateReel(10, 0, lu(t.dettes[1])));
    AfficheChamp("CREANCES_CON", FormateReel(10, 0, lu(t.creances[1])));
    AfficheChamp("VALORISTOCK", FormateReel(1, 0, p1.VALORISTOCK.Get()));
    AfficheChamp("VALCESSTOCK", FormateReel(1, 0, p1.VALCESSTOCK.Get()));
    // Worked out for display and not read back: a stock booked at 10 000 and sold for 12 000 shows
    // 2 000.
    AfficheChamp("VALPROSTOCK", FormateReel(1, 0, p1.VALCESSTOCK.Get() - p1.VALORISTOCK.Get()));
    AfficheChamp("NBTITRETOTAL", "");
    for (const char* c : {"REGLIB", "REGIME", "BREGFISCAL"}) SelectionChamp("+", c);
    EnvoieCommandeWD("Ecran, SelectionChamp, +, ongl5");
    EnvoieCommandeWD("Ecran, SelectionChamp, i, GRPNBTITRTOT");
    EnvoieCommandeWD("Ecran, SelectionChamp, i, GRPXIS");
    EnvoieCommandeWD("Ecran, SelectionChamp, i, GRPNBTITRE");
    if (adapte) {
      p1.XIS.Set("N");
      AfficheChamp("XIS", "N");
    }
  }
  // Form 01006 comes through here too, so this block completes both branches above.
  if (f != "01003" && f != "01007" && f != "01008") {
    EnvoieCommandeWD("ECRAN, SELECTION, -, GRENTIND");
    EnvoieCommandeWD("ECRAN, SELECTION, +, PRESTATION");
    EnvoieCommandeWD("ECRAN, SELECTION, +, VENTE");
    AfficheChamp("VENTE", FormateReel(1, 0, p1.VENTE.Get()));
    AfficheChamp("PRESTATION", FormateReel(1, 0, p1.PRESTATION.Get()));
  }
}

// XIS decides which income the holding yields: dividends when it is "O", property income
// otherwise. The fields of the other kind are blanked, so no figure from the earlier choice stays
// on the screen.
void AfficheDividendes(TravailParticipation& t, const std::string& cle, bool couple, bool foncier) {
  const RParticip& p1 = t.personne[0];
  if (p1.XIS.Get() != "O") {
    for (const char* c : {"HS5LIB26", "MONTANT61", "HS5LIB27", "MONTANT62"}) SelectionChamp("I", c);
    AfficheChamp("MONTANT61", "");
    AfficheChamp("MONTANT62", "");
    SelectionChamp("+", "FONCIER");
    // AdapteEcranParticipation passes false so that changing the form does not replace property
    // figures already on the screen with those of the database.
    if (!foncier) return;
    // Property income is filed under the household, so the person digit of the holding's key gives
    // way to 3 for a couple and 1 otherwise.
    const std::string foyer = CopyFrom(cle, 1, 8) + (couple ? "3" : "1");
    std::string categorie;
    if (LitEnregistrementExact("RFONCIER", "CODCLEF", foyer + CopyFrom(cle, 10, 8))) {
      categorie = TexteItemHF("RFONCIER", items::rfoncier::Categorie);
      const float net = ReelItemHF("RFONCIER", items::rfoncier::Lignes, 6) -
                        ReelItemHF("RFONCIER", items::rfoncier::Lignes, 18) -
                        ReelItemHF("RFONCIER", items::rfoncier::Lignes, 19);
      AfficheChamp("REVFONC1", FormatA(net));
    }
    AfficheChamp("CATEG", ArgumentCommande(LibelleAnnexe(categorie)));
    float revenu = 0;
    HLitRecherche("REVENUS", "CODCLEF", foyer + "40003");
    // Fourteen characters are the nine of the household and the five of rubric 40003; the loop
    // ends at the first key beyond them.
    while (!HEnDehors() && TexteCleHF("REVENUS", "CODCLEF").compare(0, 14, foyer + "40003") == 0) {
      // Several incomes can share the rubric, so the right one is found by the asset part of its
      // linked key. The first match wins, and with none REVFONC shows 0.
      if (CopyFrom(TexteItemHF("REVENUS", items::revenus::CleLiee), 10, 8) ==
          CopyFrom(cle, 10, 8)) {
        revenu = ReelItemHF("REVENUS", items::revenus::Montant);
        break;
      }
      HLitSuivant("REVENUS", "CODCLEF");
    }
    AfficheChamp("REVFONC", FormatA(revenu));
    return;
  }
  SelectionChamp("+", "HS5LIB26");
  SelectionChamp("+", "MONTANT61");
  AfficheChamp("MONTANT61", FormatA(p1.MONTANT6.Get()));
  if (couple) {
    SelectionChamp("+", "HS5LIB27");
    SelectionChamp("+", "MONTANT62");
    AfficheChamp("MONTANT62", FormatA(t.personne[1].MONTANT6.Get()));
  }
  SelectionChamp("I", "FONCIER");
  for (const char* c : {"CATEG", "REVFONC", "REVFONC1"}) AfficheChamp(c, "");
}

// Both records are normalised in either case. With seulementPersonne2 true, person 1's two values
// are not rewritten on the screen, though the mode of the share field is still set.
void AfficheConventions(TravailParticipation& t, bool seulementPersonne2) {
  for (int n = 1; n <= 2; ++n) {
    RParticip& p = t.personne[n - 1];
    p.CONVPART.Set(OuiNonDefaut(p.CONVPART.Get(), "N"));
    if (!seulementPersonne2 || n == 2) AfficheChamp("CONVPART" + SuffixePersonne(n), p.CONVPART.Get());
    if (p.CONVPART.Get() == "O") {
      // For form 01006 the share is not asked for; LitEcranParticipation then records it as the
      // whole, 1.0.
      const std::string mode = EstEI(t.personne[0]) ? "I" : "+";
      SelectionChamp(mode, "PARTCONVPART" + SuffixePersonne(n));
      SelectionChamp(mode, "LIBCONVPART" + SuffixePersonne(n));
    }
    if (!seulementPersonne2 || n == 2) AfficheChamp("PARTCONVPART" + SuffixePersonne(n), FormatD(p.PARTCONVPART.Get()));
  }
}

void AfficheSansSimulation(const TravailParticipation& t, const std::string& cle) {
  std::string nom;
  // The first nine characters of the key are the client's code. When no such client exists the
  // name stays empty and the legal form alone decides.
  if (LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(cle, 1, 9)))
    nom = TexteItemHF("CLIENT", items::client::Nom);
  if (CharAt(nom, 1) == '(' || EstEI(t.personne[0])) {
    SelectionChamp("I", "ART151");
    SelectionChamp("I", "BTSIM");
  }
}

}  // namespace

// Works in two stages: labels and amounts are shown for the type, then the fields that the type
// does not use are blanked. The order matters, since type 08007 first gets a gross label that the
// second stage removes.
void AfficheTypeRevenu(RParticip& p, int n) {
  const std::string s = SuffixePersonne(n);
  if (EstVide(p.TYPREV.Get())) p.TYPREV.Set("08100");
  const std::string type = p.TYPREV.Get();
  AfficheChamp("TYPREV" + s, ArgumentCommande(LibelleAnnexe(type)));
  // Characters 3 to 5 give the number: "08002" gives 2 and the default "08100" gives 100, which
  // matches no label.
  const int numero = ConvertitEnEntier(CopyFrom(type, 3, 3));
  if (numero == 1 || numero == 7) {
    AfficheChamp("LIB1MTT4" + s, "Revenu annuel net");
    AfficheChamp("LIB1MTT5" + s, "Revenu annuel brut");
  } else if (numero == 2 || numero == 3 || numero == 4 || numero == 6) {
    AfficheChamp("LIB1MTT4" + s, "Bénéfice (fiscal) annuel");
    AfficheChamp("LIB1MTT5" + s, "Rémunération annuelle (budget)");
  } else if (numero == 5) {
    AfficheChamp("LIB1MTT4" + s, "Revenu annuel net");
  }
  if (EstVide(p.AGA.Get())) p.AGA.Set("N");
  AfficheChamp("AGA" + s, p.AGA.Get());
  if (type == "08001") {
    // For 08001 a missing amount is deduced from the other, net being 78 % of gross: a net of 7
    // 800 gives a gross of 10 000, and the reverse. Two zeros stay zero. The result goes into the
    // record, not just on the screen.
    if (p.MONTANT5.Get() == 0) p.MONTANT5.Set(static_cast<float>(static_cast<long double>(p.MONTANT4.Get()) / 0.78L));
    if (p.MONTANT4.Get() == 0) p.MONTANT4.Set(static_cast<float>(static_cast<long double>(p.MONTANT5.Get()) * 0.78L));
  }
  AfficheChamp("MONTANT4" + s, FormatA(p.MONTANT4.Get()));
  AfficheChamp("MONTANT5" + s, FormatA(p.MONTANT5.Get()));
  const bool brut = type == "08001" || type == "08002" || type == "08003" || type == "08004" || type == "08006";
  const bool aga = type == "08002" || type == "08003" || type == "08004" || type == "08006";
  // Blanking changes the screen and leaves the record alone until LitEcranParticipation reads the
  // fields back.
  if (!brut) {
    SelectionChamp("I", "MONTANT5" + s);
    AfficheChamp("LIB1MTT5" + s, "");
    AfficheChamp("MONTANT5" + s, "");
  }
  if (type == "08100") {
    SelectionChamp("I", "MONTANT4" + s);
    SelectionChamp("I", "MONTANT5" + s);
    for (const std::string c : {"LIB1MTT4", "MONTANT4", "LIB1MTT5", "MONTANT5"}) AfficheChamp(c + s, "");
  }
  if (!aga) {
    SelectionChamp("I", "AGA" + s);
    for (const std::string c : {"LIB1AGA", "LIB2AGA", "AGA"}) AfficheChamp(c + s, "");
  }
}

// Recomputes both persons' amounts from what is on the screen, without changing the record, so the
// shares are percentages here and not the stored fractions.
void RepartitValeurParticipation(const TravailParticipation& t, const std::string& courant) {
  const long double v = ConvertitEnReel(ChampPart("MONTANT3"));
  const long double c1 = ConvertitEnReel(ChampPart("COEFF1")) / 100;
  const long double c2 = ConvertitEnReel(ChampPart("COEFF2")) / 100;
  // The name is padded to ten characters before the comparison, so MONTANT33 does not match. The
  // copies are refreshed just when the main value is the field being edited.
  if (AjusteLongueur(courant, 10) == "MONTANT3  ") {
    AfficheChamp("MONTANT333", FormateReel(-8, 0, static_cast<double>(v)));
    AfficheChamp("MONTANT33", FormateReel(-8, 0, static_cast<double>(v)));
  }
  long double m1 = v * c1, m2 = v * c2;
  // NUMFAM "3" is joint ownership, so each person gets half of the joint part. With a value of 100
  // 000 and shares of 30 and 20 %, both show 25 000 instead of 30 000 and 20 000.
  if (t.personne[0].NUMFAM.Get() == "3") m1 = m2 = v * (c1 + c2) / 2;
  AfficheChamp("MONTANT1", FormateReel(-8, 0, static_cast<double>(m1)));
  AfficheChamp("MONTANT11", FormateReel(-8, 0, static_cast<double>(m1)));
  AfficheChamp("MONTANT2", FormateReel(-8, 0, static_cast<double>(m2)));
  AfficheChamp("MONTANT22", FormateReel(-8, 0, static_cast<double>(m2)));
}

void AfficheParticipation(TravailParticipation& t, const std::string& cle) {
  const bool couple = DossierEnCouple();
  RParticip& p1 = t.personne[0];
  RParticip& p2 = t.personne[1];
  AfficheFormesJuridiques(p1);
  if (!couple) SelectionChamp("I", "CONJOINT");
  for (const char* c : {"Libelle1", "Montant33", "Coeff11", "Coeff22", "Propri11", "Propri22", "Montant11",
                        "Montant22"})
    EnvoieCommandeWD(std::string("Ecran,SelectionChamp,-,") + c);
  const std::string libelle = ArgumentCommande(p1.LIBELLE.Get());
  AfficheChamp("LIBELLE", libelle);
  AfficheChamp("LIBELLE1", libelle);
  AfficheChamp("ENTINDIV", EstEI(p1) || EstEI(p2) ? "1" : "0");
  AfficheChamp("COEFF1", FormatC(p1.COEFF.Get()));
  AfficheChamp("COEFF11", FormatC(p1.COEFF.Get()));
  AfficheChamp("COEFF2", FormatC(p2.COEFF.Get()));
  AfficheChamp("COEFF22", FormatC(p2.COEFF.Get()));
  // Both records describe one company, so a total of shares known for one person is given to the
  // other, and the code below can then use person 1's total for both.
  if (p1.NBTITRETOTAL.Get() > 0 && p2.NBTITRETOTAL.Get() < 1) p2.NBTITRETOTAL.Set(p1.NBTITRETOTAL.Get());
  if (p2.NBTITRETOTAL.Get() > 0 && p1.NBTITRETOTAL.Get() < 1) p1.NBTITRETOTAL.Set(p2.NBTITRETOTAL.Get());
  AfficheChamp("NBTITRETOTAL", std::to_string(p1.NBTITRETOTAL.Get()));
  if (p1.NBTITRETOTAL.Get() < 1) {
    for (const char* c : {"LIBTITRE", "NBTITRE1", "NBTITRE2"}) SelectionChamp("I", c);
  } else {
    for (RParticip* p : {&p1, &p2}) {
      // The share is a float, so 1 000 shares at 25.5 % may come out a hair under 255; rounding to
      // nearest avoids losing one, as truncation would. A negative result is stored as 0.
      const double n = std::nearbyint(static_cast<double>(p1.NBTITRETOTAL.Get()) * p->COEFF.Get());
      p->NBTITRE.Set(n < 0 ? 0 : static_cast<int32_t>(n));
    }
  }
  // The default "1" is shown but not stored, so tests of NUMFAM further down still see an empty
  // value.
  AfficheChamp("NUMFAM", EstVide(p1.NUMFAM.Get()) ? "1" : p1.NUMFAM.Get());
  EnvoieCommandeWD("EXECUTE,CALCULE_VALDETENUE");
  AfficheChamp("MONTANT3", FormatA(p1.MONTANT3.Get()));
  AfficheChamp("MONTANT33", FormatA(p2.MONTANT3.Get()));
  AfficheChamp("LIBELLE11", libelle);
  AfficheChamp("MONTANT333", FormatA(p1.MONTANT3.Get()));
  for (int n = 1; n <= 2; ++n) {
    RParticip& p = t.personne[n - 1];
    // Anything but "O" becomes "N", which also covers records where the flag was left empty.
    p.DONATION.Set(p.DONATION.Get() == "O" ? "O" : "N");
    AfficheChamp("DONATION" + SuffixePersonne(n), p.DONATION.Get());
    if (p.DONATION.Get() == "N") SelectionChamp("I", "BDONAT" + SuffixePersonne(n));
  }
  for (int n = 1; n <= 2; ++n) {
    RParticip& p = t.personne[n - 1];
    AfficheChamp("EMPRUNT" + SuffixePersonne(n), p.EMPRUNT.Get());
    AfficheChamp("DATEDEB" + SuffixePersonne(n), p.DATEDEB.Get());
    if (EstVide(p.DIRIGEANT.Get())) p.DIRIGEANT.Set("N");
    AfficheChamp("DIRIGEANT" + SuffixePersonne(n), p.DIRIGEANT.Get());
  }
  // The same split as in RepartitValeurParticipation, from stored fractions: shares of 0.3 and 0.2
  // of 100 000 held jointly give 25 000 each. Keep the two in agreement, or the amounts would
  // change as soon as a field is edited.
  double m1 = static_cast<double>(p1.MONTANT3.Get()) * p1.COEFF.Get();
  double m2 = static_cast<double>(p2.MONTANT3.Get()) * p2.COEFF.Get();
  if (p1.NUMFAM.Get() == "3") {
    const double s = static_cast<double>(p1.COEFF.Get()) + p2.COEFF.Get();
    m1 = s * p1.MONTANT3.Get() / 2;
    m2 = s * p2.MONTANT3.Get() / 2;
  }
  AfficheChamp("MONTANT1", FormatA(m1));
  AfficheChamp("MONTANT11", FormatA(m1));
  AfficheChamp("MONTANT2", FormatA(m2));
  AfficheChamp("MONTANT22", FormatA(m2));
  AfficheChamp("GARHOMCLE1", FormatA(p1.GARHOMCLE.Get()));
  AfficheChamp("GARHOMCLE2", FormatA(p2.GARHOMCLE.Get()));
  AfficheSCI(t, couple);
  AfficheChamp("XIS", p1.XIS.Get());
  for (int n = 1; n <= 2; ++n) {
    RParticip& p = t.personne[n - 1];
    // This flag defaults to "O", unlike the other exemption flags below, which default to "N".
    p.EXONISF.Set(p.EXONISF.Get() == "N" ? "N" : "O");
    AfficheChamp("EXONISF" + SuffixePersonne(n), p.EXONISF.Get());
    const std::string groupe = "GRP_IFI" + SuffixePersonne(n);
    if (p.EXONISF.Get() == "N") {
      EnvoieCommandeWD("ECRAN,SELECT,+," + groupe);
      const RSelectionIFI& s = SelectionsIFI[n == 1 ? kIFIParticip1 : kIFIParticip2];
      // Each person has a separate selection list. An index of 0 or less means that the asset is
      // not in it, and VALIFI is then left alone.
      const int i = IndiceSelectionIFI(s, CodeIFIParts(cle));
      if (i > 0) AfficheChamp("VALIFI" + SuffixePersonne(n), FormateReel(1, 0, ValeurSelectionIFI(s, i)));
    } else {
      EnvoieCommandeWD("ECRAN,SELECT,I," + groupe);
    }
    TexteCourt<1>* autres[] = {&p.EXOIFI2, &p.EXOIFI3, &p.EXOIFI4, &p.EXOIFI5};
    for (int k = 0; k < 4; ++k) {
      autres[k]->Set(autres[k]->Get() == "O" ? "O" : "N");
      // The four flags interleave the two persons in the field names: person 1 has EXONISF3, 5, 7
      // and 9, person 2 has EXONISF4, 6, 8 and 10. LitEcranParticipation uses the same formula.
      AfficheChamp("EXONISF" + std::to_string(3 + 2 * k + (n - 1)), autres[k]->Get());
    }
    p.EXONISF885IBIS.Set(p.EXONISF885IBIS.Get() == "O" ? "O" : "N");
    p.EXONISF885IQUATER.Set(p.EXONISF885IQUATER.Get() == "O" ? "O" : "N");
    AfficheChamp("EXONISF885IBIS" + SuffixePersonne(n), p.EXONISF885IBIS.Get());
    AfficheChamp("COEFF885IBIS" + SuffixePersonne(n), FormatD(p.COEFF885IBIS.Get()));
    AfficheChamp("EXONISF885IQUATER" + SuffixePersonne(n), p.EXONISF885IQUATER.Get());
    AfficheChamp("COEFF885IQUATER" + SuffixePersonne(n), FormatD(p.COEFF885IQUATER.Get()));
  }
  AfficheChamp("LIBRUB", ArgumentCommande(LibelleRubriqueBien(CopyFrom(cle, 10, 5))));
  for (int n = 1; n <= (couple ? 2 : 1); ++n) {
    const RParticip& p = t.personne[n - 1];
    const std::string code = CopyFrom(cle, 1, 8) + SuffixePersonne(n);
    const std::string nom = ArgumentCommande(p.NUMFAM.Get() == "3" ? LibelleDetentionCommune(code)
                                                                   : LibelleProprietaire(code));
    AfficheChamp("PROPRI" + SuffixePersonne(n), nom);
    AfficheChamp("PROPRI" + SuffixePersonne(n) + SuffixePersonne(n), nom);
  }
  // This must precede AfficheDividendes, because it may set XIS to "O" in the record, on which the
  // choice between dividends and property income depends.
  AfficheEntreprise(t, false);
  AfficheTypeRevenu(p1, 1);
  AfficheTypeRevenu(p2, 2);
  AfficheDividendes(t, cle, couple, true);
  AfficheConventions(t, false);
  AfficheSansSimulation(t, cle);
  EnvoieCommandeWD("EXECUTE,GEREISF.CLIC");
}

void AdapteEcranParticipation(TravailParticipation& t, const std::string& cle) {
  RParticip& p1 = t.personne[0];
  RParticip& p2 = t.personne[1];
  // The form is copied to both persons before anything is redrawn, since the functions below read
  // it from the record and not from the list.
  const std::string forme = FormeJuridiqueChoisie();
  p1.FRMJUR.Set(forme);
  p2.FRMJUR.Set(forme);
  AfficheChamp("ENTINDIV", EstEI(p1) ? "1" : "0");
  AfficheSCI(t, DossierEnCouple());
  const std::string f = p1.FRMJUR.Get();
  // Decided on XIS as it stood before AfficheEntreprise, which may change it.
  const bool sansRegime = (f != "01007" && p1.XIS.Get() == "O") || f == "01003" || f == "01008";
  AfficheEntreprise(t, true);
  // Comes after AfficheEntreprise because that call puts the regime fields in mode + for form
  // 01006 and would undo this.
  if (sansRegime) {
    SelectionChamp("I", "REGLIB");
    AfficheChamp("REGIME", "");
    SelectionChamp("I", "REGIME");
    SelectionChamp("I", "BREGFISCAL");
    p1.REGIME.Set("");
    p2.REGIME.Set("");
  }
  AfficheConventions(t, true);
  AfficheSansSimulation(t, cle);
  // AfficheEntreprise leaves the group alone for these three forms, so it has to be removed here
  // if the previous form was showing it.
  if (f == "01003" || f == "01007" || f == "01008") EnvoieCommandeWD("ECRAN, SELECTION, i, GRENTIND");
  // XIS is read back from the screen after AfficheEntreprise may have forced it, and given to both
  // persons before the dividends are redrawn from it.
  const std::string xis = CopyFrom(ChampPart("XIS"), 1, 1);
  p1.XIS.Set(xis);
  p2.XIS.Set(xis);
  AfficheDividendes(t, cle, DossierEnCouple(), false);
}

// The counterpart of AfficheParticipation. Fields that exist once on the screen are copied to both
// persons. The property income is returned instead of stored, since it belongs to the household's
// incomes and not to this record.
float LitEcranParticipation(TravailParticipation& t, const std::string& cle) {
  RParticip& p1 = t.personne[0];
  RParticip& p2 = t.personne[1];
  p1.FRMJUR.Set(FormeJuridiqueChoisie());
  p2.FRMJUR.Set(p1.FRMJUR.Get());
  // REGIME and TAUXIS are not read from the screen here; person 2 takes what person 1's record
  // already holds.
  p2.REGIME.Set(p1.REGIME.Get());
  p2.TAUXIS.Set(p1.TAUXIS.Get());
  const bool ei = EstEI(p1);
  const std::string libelle = CopyFrom(ChampPart("LIBELLE"), 1, 30);
  const int32_t titres = ConvertitEnEntier(SupprimeEspaces(ChampPart("NBTITRETOTAL")));
  const std::string xis = DrapeauChamp("XIS");
  for (int n = 1; n <= 2; ++n) {
    RParticip& p = t.personne[n - 1];
    const std::string s = SuffixePersonne(n);
    p.LIBELLE.Set(libelle);
    p.LIBELLE2.Set(libelle);
    p.COEFF.Set(static_cast<float>(ConvertitEnReel(ChampPart("COEFF" + s)) / 100));
    p.NBTITRETOTAL.Set(titres);
    p.NBTITRE.Set(ConvertitEnEntier(SupprimeEspaces(ChampPart("NBTITRE" + s))));
    // Person 2's company value has its own field, MONTANT33; MONTANT3D receives the same figure as
    // MONTANT3.
    const float valeur = ReelPart(n == 1 ? "MONTANT3" : "MONTANT33");
    p.MONTANT3.Set(valeur);
    p.MONTANT3D.Set(valeur);
    p.MONTANT.Set(ReelPart("MONTANT" + s));
    p.DONATION.Set(DrapeauChamp("DONATION" + s));
    p.EMPRUNT.Set(DrapeauChamp("EMPRUNT" + s));
    p.DATEDEB.Set(CopyFrom(ChampPart("DATEDEB" + s), 1, 8));
    p.DIRIGEANT.Set(DrapeauChamp("DIRIGEANT" + s));
    p.GARHOMCLE.Set(ReelPart("GARHOMCLE" + s));
    p.CONVPART.Set(DrapeauChamp("CONVPART" + s));
    // Form 01006 with an agreement counts as fully covered whatever the field holds. Otherwise the
    // percentage is turned into a fraction, 40 becoming 0.4.
    p.PARTCONVPART.Set(ei && p.CONVPART.Get() == "O"
                           ? 1.0f
                           : static_cast<float>(ConvertitEnReel(ChampPart("PARTCONVPART" + s)) / 100));
    p.XIS.Set(xis);
    p.EXONISF.Set(DrapeauChamp("EXONISF" + s));
    TexteCourt<1>* autres[] = {&p.EXOIFI2, &p.EXOIFI3, &p.EXOIFI4, &p.EXOIFI5};
    for (int k = 0; k < 4; ++k) autres[k]->Set(DrapeauChamp("EXONISF" + std::to_string(3 + 2 * k + (n - 1))));
    p.EXONISF885IBIS.Set(DrapeauChamp("EXONISF885IBIS" + s));
    p.COEFF885IBIS.Set(static_cast<float>(ConvertitEnReel(ChampPart("COEFF885IBIS" + s)) / 100));
    p.EXONISF885IQUATER.Set(DrapeauChamp("EXONISF885IQUATER" + s));
    p.COEFF885IQUATER.Set(static_cast<float>(ConvertitEnReel(ChampPart("COEFF885IQUATER" + s)) / 100));
    p.VENTE.Set(ReelPart("VENTE"));
    p.PRESTATION.Set(ReelPart("PRESTATION"));
    p.MONTANT4.Set(ReelPart("MONTANT4" + s));
    p.MONTANT5.Set(ReelPart("MONTANT5" + s));
    p.AGA.Set(DrapeauChamp("AGA" + s));
    // Without XIS the dividend fields are blank on the screen, so the stored amounts are kept
    // instead of being overwritten.
    if (xis == "O") p.MONTANT6.Set(ReelPart("MONTANT6" + s));
    if (ei) {
      p.VALACQ.Set(ReelPart("VALACQ"));
      p.VALNET.Set(ReelPart("VALNET"));
      p.VALACT.Set(ReelPart("VALACT"));
      p.VALOR.Set(ReelPart("VALOR"));
      p.DISPO.Set(CopyFrom(ChampPart("DISPO"), 1, 1));
      p.DETTESENT.Set(ReelPart(n == 1 ? "DETTES_CLI" : "DETTES_CON"));
      p.CREANCESENT.Set(ReelPart(n == 1 ? "CREANCES_CLI" : "CREANCES_CON"));
      p.VALORISTOCK.Set(ReelPart("VALORISTOCK"));
      p.VALCESSTOCK.Set(ReelPart("VALCESSTOCK"));
    } else {
      p.DISPO.Set(DrapeauChamp("ART151") == "O" ? "3" : "1");
    }
    // Needs MONTANT3 and VALACQ to be up to date, so it stays after the blocks that read them: 150
    // less 100 gives 50.
    p.PLUSVALUE.Set(p.MONTANT3.Get() - p.VALACQ.Get());
    RSelectionIFI& sel = SelectionsIFI[n == 1 ? kIFIParticip1 : kIFIParticip2];
    const float valIFI = ReelPart("VALIFI" + s);
    const std::string code = CodeIFIParts(cle);
    // The asset must first be in the person's list: it is found there, or the first assignment has
    // to report a positive result. The value kept is then 0 when EXONISF is "O", and the typed one
    // otherwise.
    if (IndiceSelectionIFI(sel, code) > 0 || AffecteValeurSelectionIFI(sel, code, valIFI) > 0)
      AffecteValeurSelectionIFI(sel, code, p.EXONISF.Get() == "O" ? 0.0f : valIFI);
  }
  // The two selection lists are shared globals, saved once both persons have been handled.
  EnregistreSelectionIFIParticip1(CodeDossierCourant);
  EnregistreSelectionIFIParticip2(CodeDossierCourant);
  return ReelPart("REVFONC");
}

// Describes the numeric and date fields of the screen: field name, the label shown to the user,
// and where needed the kind of value and the database item that holds it. Field names must match
// those read by LitEcranParticipation.
std::vector<ZoneSaisie> ZonesNumeriquesParticipation() {
  using G = ZoneSaisie::Genre;
  namespace pa = items::particip;
  std::vector<ZoneSaisie> zones = {{"NBTITRETOTAL", "Nombre de titres de la société", G::Entier,
                                    pa::NombreTitresTotal},
                                   {"MONTANT3", "Valeur de la société"},
                                   {"MONTANT33", "Valeur de la société"},
                                   {"VENTE", "Chiffre d'affaires ventes"},
                                   {"PRESTATION", "Chiffre d'affaires prestations"},
                                   {"VALACQ", "Valeur d'acquisition des actifs"},
                                   {"VALNET", "Valeur nette comptable"},
                                   {"VALACT", "Plus-value sur actifs"},
                                   {"VALOR", "Montant imputé sur le long terme"},
                                   {"VALORISTOCK", "Valeur comptable du stock"},
                                   {"VALCESSTOCK", "Valeur de cession du stock"},
                                   {"REVFONC", "Revenus fonciers annuels"}};
  for (int n = 1; n <= 2; ++n) {
    const std::string s = SuffixePersonne(n);
    const std::string p = " (personne " + s + ")";
    zones.insert(zones.end(),
                 {{"COEFF" + s, "Part du capital en %" + p},
                  {"NBTITRE" + s, "Nombre de titres détenus" + p, G::Entier, pa::NombreTitres},
                  {"MONTANT" + s, "Valeur détenue" + p, G::Reel, pa::Montant},
                  {"DATEDEB" + s, "Date d'acquisition" + p, G::Date},
                  {"GARHOMCLE" + s, "Garantie homme clé" + p},
                  {"PARTCONVPART" + s, "Part couverte par le pacte en %" + p},
                  {"COEFF885IBIS" + s, "Part exonérée 885 I bis en %" + p},
                  {"COEFF885IQUATER" + s, "Part exonérée 885 I quater en %" + p},
                  {"MONTANT4" + s, "Revenu net ou bénéfice annuel" + p},
                  {"MONTANT5" + s, "Revenu brut ou rémunération annuelle" + p},
                  {"MONTANT6" + s, "Dividendes annuels" + p},
                  {"VALIFI" + s, "Valeur retenue à l'IFI" + p}});
  }
  // These four are personal too, but their names end in CLI or CON instead of a digit, so the loop
  // above cannot produce them.
  zones.insert(zones.end(), {{"DETTES_CLI", "Dettes (personne 1)"},
                             {"CREANCES_CLI", "Créances (personne 1)"},
                             {"DETTES_CON", "Dettes (personne 2)"},
                             {"CREANCES_CON", "Créances (personne 2)"}});
  return zones;
}

std::vector<ZoneSaisie> ZonesBiensImmobiliersEntreprise() {
  using G = ZoneSaisie::Genre;
  std::vector<ZoneSaisie> zones;
  for (int i = 1; i <= kNbBiensImmobiliersEntreprise; ++i) {
    // A table cell is addressed as column, comma, row, with rows counted from 1: "COL3,2" is the
    // acquisition value of the second building. LitBiensImmobiliersEntreprise uses the same form.
    const std::string r = "," + std::to_string(i);
    const std::string l = " (immeuble " + std::to_string(i) + ")";
    zones.insert(zones.end(), {{"COL2" + r, "Acquisition" + l, G::Date},
                               {"COL3" + r, "Valeur d'acquisition" + l},
                               {"COL4" + r, "Durée d'amortissement" + l, G::Entier},
                               {"COL5" + r, "Amortissements" + l},
                               {"VALNETTECPT" + r, "Valeur nette comptable" + l},
                               {"COL6" + r, "Valeur actuelle" + l}});
  }
  return zones;
}

// The table is emptied and rebuilt with one row per slot, blank slots included, so that row i + 1
// of the screen always matches index i when it is read back.
void AfficheBiensImmobiliersEntreprise(const RBiensImmobiliersEntreprise& b) {
  EnvoieCommandeWD("TABLE,SUPPRIME,TABLE1,*");
  const auto g = [](double v) { return FormateReel(-1, 0, v); };
  for (int i = 0; i < kNbBiensImmobiliersEntreprise; ++i) {
    // Cells are separated by tabs in the order of the table's columns. Text goes through
    // CelluleSurePourCommande, whereas the numbers are formatted here and need no such step.
    EnvoieCommandeWD("TABLE,AJOUTE,TABLE1=" + CelluleSurePourCommande(ArgumentCommande(b.Libelle[i].Get())) +
                     "\t" + CelluleSurePourCommande(b.DateAcquisition[i].Get()) + "\t" + g(b.Valeur[i].Get()) +
                     "\t" + g(b.DureeAmortissement[i].Get()) + "\t" + g(b.Amortissement[i].Get()) + "\t" +
                     g(b.ValeurNetteComptable[i].Get()) + "\t" + g(b.ValeurActuelle[i].Get()) + "\t" +
                     CelluleSurePourCommande(b.CodClef[i].Get()));
  }
}

// Every slot is overwritten from the screen, so the table must have been filled by
// AfficheBiensImmobiliersEntreprise first. Texts are cut to 40 characters for the label, 8 for the
// date and 17 for the key.
void LitBiensImmobiliersEntreprise(RBiensImmobiliersEntreprise& b) {
  for (int i = 0; i < kNbBiensImmobiliersEntreprise; ++i) {
    const std::string r = "," + std::to_string(i + 1);
    b.Libelle[i].Set(CopyFrom(ChampPart("COL1" + r), 1, 40));
    b.DateAcquisition[i].Set(CopyFrom(ChampPart("COL2" + r), 1, 8));
    b.Valeur[i].Set(ReelPart("COL3" + r));
    b.DureeAmortissement[i].Set(static_cast<int16_t>(ConvertitEnEntier(ChampPart("COL4" + r))));
    b.Amortissement[i].Set(ReelPart("COL5" + r));
    b.ValeurNetteComptable[i].Set(ReelPart("VALNETTECPT" + r));
    b.ValeurActuelle[i].Set(ReelPart("COL6" + r));
    // The key travels through the table with its row, so each building keeps its link when the
    // slots are read back.
    b.CodClef[i].Set(CopyFrom(SupprimeBlancs(ChampPart("CODCLEF" + r), 3), 1, 17));
  }
}

}  // namespace velmora
