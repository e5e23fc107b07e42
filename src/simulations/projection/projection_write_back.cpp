/*
 * Writes the state of a projected year into the copy dossier's rows, so that computations reading
 * a dossier find that year there. PrepareAnneeProjection sets the simulated date, sends the
 * elements through EcritElementAnnee, selects the current dossier and puts the year's carried
 * losses in place. The asset and flow writers work alike: they find the file's layout, read the
 * copy's row or start an empty one, fill its buffer by byte offset, then modify or add it. The
 * losses are also filed by year in memory, so a year can be prepared again.
 */
#include "simulations/projection/projection_write_back.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc/record_access.h"
#include "exchange/outside/call_layer.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/projection/projection_results.h"

namespace velmora {

// Byte offsets into each file's row; they must match the stored record exactly. The -1 of DETTES
// marks a row with no room for the four share tables, which EcritBienAnnee then skips.
const DispositionBien kDispositionsBiens[10] = {
    {kActifImmobUsa, "IMMOBUSA", 517, 1315, 717, 917, 1117, 67, 508, 422},
    {kActifImmoRapp, "IMMORAPP", 561, 1359, 761, 961, 1161, 67, 552, 470},
    {kActifParticip, "PARTICIP", 662, 1626, 862, 1062, 1262, 67, 653, 283},
    {kActifFoncier, "FONCIER", 341, 1139, 541, 741, 941, 67, 332, 248},
    {kActifValMobil, "VALMOBIL", 387, 1185, 587, 787, 987, 67, 104, 303},
    {kActifLiquidit, "LIQUIDIT", 316, 1114, 516, 716, 916, 67, 183, 228},
    {kActifAutreVal, "AUTREVAL", 326, 1124, 526, 726, 926, 67, 317, 207},
    {kActifPrimeUni, "PRIMEUNI", 458, 1295, 658, 858, 1058, 67, 449, 349},
    {kActifRetrPers, "RETRPERS", 246, 1044, 446, 646, 846, 55, 237, 192},
    {kActifDettes, "DETTES", 234, 1100, 434, 634, -1, 67, 80, 127},
};

// An asset whose file is not listed here gets no movements written into its row.
const DispositionMouvements kDispositionsMouvements[3] = {
    {"VALMOBIL", 1451, 1459, 1859, 1455, 1659, 2059, 2259},
    {"LIQUIDIT", 1314, 1322, 1722, 1318, 1522, 1922, 2122},
    {"PRIMEUNI", 1495, 1503, 1903, 1499, 1703, 2103, 2303},
};

// DETTES is here as well as among the assets: one row can hold both the debt and its repayments.
// The second writer rereads the row, so what the first one stored is kept.
const DispositionFlux kDispositionsFlux[4] = {
    {kNatureDette, "DETTES", 900, 1300, 1500, 1550, 67, 80, 127, 55},
    {kNatureImpot, "IMPOTS", 391, 617, 817, 867, 67, 382, 314, 20},
    {kNatureRevenu, "REVENUS", 427, 686, 886, 936, 67, 418, 164, 20},
    {kNatureDepense, "DEPENSES", 247, 513, 713, 763, 67, 80, 179, 20},
};

namespace {

// The common head of the wealth files.
constexpr int kCode = 0;
constexpr int kRubrique = 10;
constexpr int kNumero = 16;
constexpr int kValeur = 20;
constexpr int kLibelle = 24;
constexpr int kLongueurLibelle = 30;

constexpr int kParticipNombreParts = 55;
constexpr int kParticipValeurPart = 88;
constexpr int kParticipPropriete = 249;
constexpr int kPrimeuniBaseVersements = 84;
constexpr int kImpotsTables = 129;
constexpr int kDepensesRepartition = 447;

constexpr int kRevenusBrut = 116;
constexpr int kRevenusFichierLie = 80;
constexpr int kRevenusCleLiee = 89;
constexpr int kRevenusIndicateur120 = 120;
constexpr int kRevenusIndicateur162 = 162;
constexpr int kRevenusIndicateur937 = 937;
constexpr int kRevenusIndicateur943 = 943;
constexpr int kRfoncierMontant1 = 36;
constexpr int kRfoncierMontant2 = 60;
constexpr int kValmobilRevenu = 55;
constexpr int kParticipRevenu = 55;
constexpr int kParticipRevenu40005 = 231;
constexpr int kParticip221 = 221;
constexpr int kParticip225 = 225;
constexpr int kParticip229 = 229;
constexpr int kParticipCode215 = 215;
constexpr int kParticipCode1483 = 1483;
constexpr int kParticipCode1489 = 1489;

// Two tables of ten four-byte values, end to end: 169 + 40 = 209.
constexpr int kClipartDeficits = 169;
constexpr int kClipartDeficitsAnciens = 209;
constexpr int kDeficits = 10;

double Reel(const uint8_t* b, int offset) { return ReelEnregistrement(b, offset); }
void EcritReel(uint8_t* b, int offset, long double v) { EcritReelEnregistrement(b, offset, v); }
template <typename T, int N>
void EcritTable(uint8_t* b, int offset, const Tableau1<T, N>& t) {
  // The record holds single-precision values.
  for (int i = 0; i < N; ++i) {
    // Single precision keeps about seven digits: 16,777,217 is stored as 16,777,216. A value read
    // back from a row can therefore differ slightly from the projection's own.
    const float f = static_cast<float>(t.v[i]);
    // Copied bytewise because the offsets, such as 517, are not multiples of four; writing through
    // a float pointer would be misaligned.
    std::memcpy(b + offset + i * static_cast<int>(sizeof f), &f, sizeof f);
  }
}
std::string Texte(const uint8_t* b, int offset, int n) { return ReadRecordText(b + offset, n); }
void EcritTexte(uint8_t* b, int offset, int n, const std::string& t) {
  WriteRecordText(b + offset, n, t);
}

// Reads the copy's row of that key into the file's buffer; not found, the
// buffer is empty and the row will be added.
bool LitLigneCopie(const char* fichier, const std::string& cle) {
  if (LitEnregistrementExact(fichier, "CODCLEF", cle)) return true;
  // Without this, the bytes of a row read earlier would end up in the new one wherever the writers
  // set no field.
  ClearBuffer(fichier);
  return false;
}

// Cuts the 17-character key into its three stored fields: 12345678140001002 gives 123456781, 40001
// and 002.
void EcritIdentite(uint8_t* b, const std::string& cle, const std::string& libelle, int marqueur) {
  EcritTexte(b, kCode, 9, CopyFrom(cle, 1, 9));
  EcritTexte(b, kRubrique, 5, CopyFrom(cle, 10, 5));
  EcritTexte(b, kNumero, 3, CopyFrom(cle, 15, 3));
  EcritTexte(b, kLibelle, kLongueurLibelle, libelle);
  EcritTexte(b, marqueur, 1, "E");
}

// The flag must be the one LitLigneCopie returned for the row now in the buffer, as it alone
// decides between changing a row and adding one.
void Enregistre(const char* fichier, bool trouve) {
  if (trouve)
    HModifie(fichier);
  else
    HAjoute(fichier);
}

const DispositionFlux* DispositionDuFlux(uint8_t nature) {
  for (const auto& d : kDispositionsFlux)
    if (d.nature == nature) return &d;
  return nullptr;
}

// Rounds to a whole number, by default with halves going to the even side: 2.5 gives 2, 3.5 gives
// 4. On a scaled value it also serves as a test for "practically zero".
long double ArrondiEcriture(long double x) { return std::nearbyintl(x); }

// What an income row carries over into the securities or holding it comes
// from; only these two files are ever read from the row's link.
void MetAJourBienLie(uint8_t* revenu, const std::string& rubrique) {
  const std::string fichier =
      MetEnMajuscules(SupprimeEspaces(Texte(revenu, kRevenusFichierLie, 8)));
  if (fichier != "VALMOBIL" && fichier != "PARTICIP") return;
  const std::string lien = Texte(revenu, kRevenusCleLiee, 17);
  if (!LitEnregistrementExact(fichier, "CODCLEF", lien)) return;
  uint8_t* bien = TamponHF(fichier);
  const long double montant = Reel(revenu, kValeur);
  const std::string annee = CopyFrom(DonneDateDuJour(0), 1, 4);
  long double g = montant;
  if (annee >= "2008") {
    const long double prelevements =
        DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::Placement);
    // Turns the net amount into the gross one before social levies: at a rate of 0.172, 828 /
    // 0.828 gives 1000. For years before 2008 the amount passes unchanged.
    g = ArrondiEcriture(montant / (1 - prelevements));
  }
  const std::string libelle = Texte(revenu, kLibelle, kLongueurLibelle);
  if (fichier == "VALMOBIL") {
    EcritTexte(bien, kLibelle, kLongueurLibelle, libelle);
    EcritReel(bien, kValmobilRevenu, g);
  } else if (rubrique == "40005") {
    // This rubric has its own field in the holding and leaves the holding's label alone.
    EcritReel(bien, kParticipRevenu40005, g);
  } else if (Texte(bien, kRubrique, 5) != "60002") {
    EcritTexte(bien, kLibelle, kLongueurLibelle, libelle);
    EcritReel(bien, kParticipRevenu, montant);
  } else {
    // For a 60002 holding the exchange goes both ways: it receives the amounts and codes, while
    // its own code sets the O or N indicator in the income row. That indicator is only in the
    // buffer here; EcritFluxAnnee saves it afterwards.
    EcritReel(bien, kParticip221, montant);
    EcritReel(bien, kParticip225, Reel(revenu, kRevenusBrut));
    EcritTexte(bien, kParticip229, 1, Texte(revenu, kRevenusIndicateur120, 1));
    const std::string code = Texte(bien, kParticipCode215, 5);
    if (code == "08002" || code == "08003") EcritTexte(revenu, kRevenusIndicateur162, 1, "O");
    if (code == "08006") EcritTexte(revenu, kRevenusIndicateur162, 1, "N");
    if (Texte(revenu, kRevenusIndicateur943, 1) == "O")
      EcritTexte(bien, kParticipCode1483, 5, "02013");
    if (SupprimeEspaces(Texte(revenu, kRevenusIndicateur937, 5)) == "2")
      EcritTexte(bien, kParticipCode1489, 5, "03001");
  }
  HModifie(fichier);
}

// The rented property whose return the rents of the row feed: the element's
// own, or, for a rent row standing alone, the one the row says its income
// comes from; blank when neither is known.
std::string BienLoue(const XProjection& projection, const RDataProjection& element, const uint8_t* b) {
  if (!SupprimeEspaces(element.Bien.Cle).empty()) return element.Bien.Cle;
  const std::string lie = Texte(b, kRevenusCleLiee, 17);
  // The blank test comes before the conversion, because CleCopieDossier would turn an empty link
  // into the copy's eight characters, which would pass for a key.
  return SupprimeEspaces(lie).empty() ? "" : CleCopieDossier(projection, lie);
}

void EcritMontantRevenu(XProjection& projection, RDataProjection& element, ElementFlux& f,
                        const std::string& cle, long double R) {
  uint8_t* b = TamponHF("REVENUS");
  if (f.SousType == 1) {
    // For this subtype R is stored as the gross amount only. The early return means that neither
    // the amount at kValeur nor the linked asset is updated by the code below.
    EcritReel(b, kRevenusBrut, R);
    CalculeRevenuFoncierNet(element.Bien.Cle,
                            ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)));
    return;
  }
  // Replaces the start date EcritFluxAnnee has just written at the same offset, so it must run
  // after it. The key's ninth character picks the person.
  if (f.SousType == 3)
    EcritTexte(b, 67, 8,
               CharAt(cle, 9) == '1' ? projection.DateRetraiteEffClient
                                     : projection.DateRetraiteEffConjoint);
  const std::string rubrique = Texte(b, kRubrique, 5);
  if (rubrique == "40001" || rubrique == "40014" || rubrique == "40015" || rubrique == "40016") {
    const long double rapport = f.Rapport;
    // Rapport links the two stored amounts, but R is not the same one for each rubric. With R =
    // 40000, a 40001 row at 1.25 stores 40000 and a gross of 50000; a 40014 row at 0.9 stores
    // 36000 and a gross of 40000. A ratio that rounds to zero hundredths is ignored and both
    // fields take R.
    if (ArrondiEcriture(rapport * 100) > 0) {
      const bool salaire = rubrique == "40001";
      EcritReel(b, kValeur, salaire ? R : R * rapport);
      EcritReel(b, kRevenusBrut, salaire ? R * rapport : R);
    } else {
      EcritReel(b, kValeur, R);
      EcritReel(b, kRevenusBrut, R);
    }
  } else if ((rubrique == "40003" || rubrique == "40004") && !BienLoue(projection, element, b).empty()) {
    // Must be taken before kValeur is overwritten below. The property's two amounts move by the
    // change in rent, not to the rent itself: a row at 12000 receiving 12600 adds 600 to each.
    const long double ecart = R - Reel(b, kValeur);
    if (LitEnregistrementExact("RFONCIER", "CODCLEF", BienLoue(projection, element, b))) {
      uint8_t* d = TamponHF("RFONCIER");
      EcritReel(d, kRfoncierMontant1, Reel(d, kRfoncierMontant1) + ecart);
      EcritReel(d, kRfoncierMontant2, Reel(d, kRfoncierMontant2) + ecart);
      HModifie("RFONCIER");
    }
    EcritReel(b, kValeur, R);
  } else {
    EcritReel(b, kValeur, R);
  }
  MetAJourBienLie(b, rubrique);
}

}  // namespace

// Keeps the person, rubric and number and replaces the household: with copy 87654321, key
// 12345678140001002 becomes 87654321140001002.
std::string CleCopieDossier(const XProjection& projection, const std::string& cle) {
  return CopyFrom(projection.CodeCopie, 1, 8) + CopyFrom(cle, 9, 9);
}

void EcritBienAnnee(XProjection& projection, RDataProjection& element, int annee) {
  const ElementPatrimoine& bien = element.Bien;
  const DispositionBien* d = nullptr;
  for (const auto& x : kDispositionsBiens)
    if (x.typeActif == bien.TypeActif) d = &x;
  if (!d) return;  // loans carry their own schedule
  const std::string cle = CleCopieDossier(projection, bien.Cle);
  // Reading the existing row first preserves the fields this function does not set.
  const bool trouve = LitLigneCopie(d->fichier, cle);
  uint8_t* b = TamponHF(d->fichier);

  EcritTable(b, d->taux, bien.Taux);
  EcritTable(b, d->valeurImposee, bien.ValeurImposee);
  EcritTable(b, d->apports, bien.Apports);
  EcritTable(b, d->retraits, bien.Retraits);
  // The four share tables follow each other at 40-byte steps, room for ten values each.
  if (d->repartitions >= 0) {
    EcritTable(b, d->repartitions, bien.Risque);
    EcritTable(b, d->repartitions + 40, bien.Liquidite);
    EcritTable(b, d->repartitions + 80, bien.ClasseActif);
    EcritTable(b, d->repartitions + 120, bien.Placement);
  }
  EcritTexte(b, d->dateDebut, 8, element.DateDebut);
  EcritTexte(b, d->dateFin, 8, element.DateFin);
  for (const auto& m : kDispositionsMouvements) {
    if (std::strcmp(m.fichier, d->fichier) != 0) continue;
    const ElementFlux& m1 = element.Mouvements[1];
    const ElementFlux& m2 = element.Mouvements[2];
    EcritReel(b, m.montant1, m1.Montant);
    EcritTable(b, m.taux1, m1.Taux);
    EcritTable(b, m.montants1, m1.Montants);
    EcritReel(b, m.montant2, m2.Montant);
    EcritTable(b, m.taux2, m2.Taux);
    EcritTable(b, m.montants2, m2.Montants);
    EcritTable(b, m.repartition2, m2.Repartition);
  }

  EcritIdentite(b, cle, bien.Libelle, d->marqueur);
  // Outside this range there is no yearly result: the rates, tables, dates and label are still
  // saved, but the row keeps its amount.
  if (annee >= 1 && annee <= kAnneesProjection) {
    const long double valeur = bien.Resultats[annee].Valeur1;
    EcritReel(b, kValeur, valeur);
    if (bien.TypeActif == kActifParticip) {
      const long double parts = Reel(b, kParticipNombreParts);
      // A share count that rounds to zero at four decimals gives a price of 0 instead of a
      // division by zero. Otherwise 500000 over 1000 shares gives 500, stored as 1000 when the
      // ownership code is 3.
      long double unitaire = ArrondiEcriture(parts * 10000) != 0 ? valeur / parts : 0;
      if (Texte(b, kParticipPropriete, 1) == "3") unitaire *= 2;
      EcritReel(b, kParticipValeurPart, unitaire);
    } else if (bien.TypeActif == kActifPrimeUni) {
      EcritReel(b, kPrimeuniBaseVersements, bien.BaseVersements[annee]);
    }
  }
  Enregistre(d->fichier, trouve);
}

void EcritFluxAnnee(XProjection& projection, RDataProjection& element, int annee, int partie) {
  if (partie < 1 || partie > 6) return;
  ElementFlux& f = element.Partie(partie);
  const DispositionFlux* d = DispositionDuFlux(f.Nature);
  if (!d) return;  // loan repayments: the loan's row carries its schedule
  const std::string cle = CleCopieDossier(projection, f.Cle);
  const bool trouve = LitLigneCopie(d->fichier, cle);
  uint8_t* b = TamponHF(d->fichier);

  EcritTable(b, d->taux, f.Taux);
  EcritTable(b, d->montants, f.Montants);
  // A raw copy of fifty bytes, so the entries of ZeroImpose must stay one byte wide.
  std::memcpy(b + d->zeroImpose, f.ZeroImpose.v, 50);
  b[d->influence] = f.Influence;
  EcritTexte(b, d->dateDebut, 8, element.DateDebut);
  EcritTexte(b, d->dateFin, 8, element.DateFin);
  // Only expense rows take this table, so its offset stands apart from the shared layout.
  if (f.Nature == kNatureDepense) EcritTable(b, kDepensesRepartition, f.Repartition);

  EcritIdentite(b, cle, f.Libelle, d->marqueur);
  if (annee >= 1 && annee <= kAnneesProjection) {
    const long double R = f.Resultats[annee].Valeur1;
    switch (f.Nature) {
      case kNatureDette:
      case kNatureDepense:
        EcritReel(b, d->montant, R);
        break;
      case kNatureImpot:
        // A 51001 row also receives the year's value from tables 2 to 12, four bytes apart: table
        // 2 goes to offset 129, table 12 to 169.
        EcritReel(b, d->montant, R);
        if (CopyFrom(cle, 10, 5) == "51001")
          for (int t = 2; t <= 12; ++t)
            EcritReel(b, kImpotsTables + 4 * (t - 2), f.Tables[t][annee]);
        break;
      case kNatureRevenu:
        EcritMontantRevenu(projection, element, f, cle, R);
        break;
      default:
        break;
    }
  }
  // Saved last, because EcritMontantRevenu still changes this buffer. Whatever runs before this
  // line must leave the file's buffer on this row.
  Enregistre(d->fichier, trouve);
}

// The asset goes before its flows: an income may put its own label into the linked asset's row,
// and writing the asset afterwards would undo that. A type or nature of 0 marks an unused part.
void EcritElementAnnee(XProjection& projection, RDataProjection& element, int annee) {
  if (element.Bien.TypeActif != 0) EcritBienAnnee(projection, element, annee);
  for (int partie = 1; partie <= 6; ++partie)
    if (element.Partie(partie).Nature != 0) EcritFluxAnnee(projection, element, annee, partie);
}

void EcritElementAnneeParIndex(XProjection& projection, int index, int annee) {
  if (index < 0 || index >= static_cast<int>(projection.Elements.size())) return;
  EcritElementAnnee(projection, *projection.Elements[static_cast<size_t>(index)], annee);
}

void PrepareAnneeProjection(XProjection& projection, int a) {
  const int L = ConvertitEnEntier(CopyFrom(projection.DateDebutProjection, 1, 4));
  // Year 1 falls on the start date itself: from 20250630, year 1 gives 20250630, year 3 gives
  // 20270630 and year 0 gives 20240630.
  DateSimulation = FormateEntier(L + a - 1, 4) + CopyFrom(projection.DateDebutProjection, 5, 4);
  // Year 0 or below works on the household's own dossier, and the elements are then not written at
  // all.
  const std::string dossier = a <= 0 ? CopyFrom(projection.Stockee.CodeClient.Get(), 1, 8)
                                     : CopyFrom(projection.CodeCopie, 1, 8);
  if (a > 0) {
    for (int i = 0; i < static_cast<int>(projection.Elements.size()); ++i)
      EcritElementAnneeParIndex(projection, i, a);
  }
  if (LitEnregistrementExact("CLIENT", "CODCLI", dossier + "1"))
    CodeDossierCourant = TexteCleHF("CLIENT", "CODCLI");
  if (a > 0) HLitRecherche("SIMULPAT", "CODSIM", projection.CleCopie);
  // Comes after the elements are written. Year 0 loads the opening losses from the dossier; later
  // years restore those already filed for them, so mode 1 must have filed a year before it is
  // prepared.
  GereDeficitsReportables(projection, a <= 0 ? 0 : 2, a);
}

// T[1] is the most recent loss and T[10] the oldest. Mode 0 loads them from the household, mode 1
// uses and ages them after a year's result, mode 2 restores year p. Each mode then files the table
// under p and copies it to the copy's CLIPART row; in mode 1, p is thus the year that opens with
// the aged losses.
void GereDeficitsReportables(XProjection& projection, int mode, int p) {
  ParAnnee<double>& T = projection.DeficitsReportables;
  if (mode == 0) {
    T = {};
    const std::string dossier = CopyFrom(projection.Stockee.CodeClient.Get(), 1, 8);
    HLitRecherche("CLIPART", "CODCLI", dossier);
    // The row's code is compared because a search may stop on another household's row; without a
    // match the losses stay at zero.
    if (!HEnDehors() && CopyFrom(TexteItemHF("CLIPART", items::clipart::Code), 1, 8) == dossier) {
      const uint8_t* b = TamponHF("CLIPART");
      for (int k = 1; k <= kDeficits; ++k)
        T[k] =
            static_cast<double>(static_cast<long double>(Reel(b, kClipartDeficits + 4 * (k - 1))) +
                               Reel(b, kClipartDeficitsAnciens + 4 * (k - 1)));
    }
    // Whatever year the caller passed, the opening losses are those of year 1.
    p = 1;
  } else if (mode == 1) {
    const long double resultat =
        static_cast<long double>(LitCaseEntreeOvd(2102)) - LitCaseEntreeOvd(1114);
    long double c = resultat - LitCaseEntreeOvd(1113);
    if (c > 0) {
      // The oldest losses are used first.
      for (int s = kDeficits; s >= 1; --s) {
        // With T[10] = 300, T[9] = 500 and c = 600, the first is used up and the second falls to
        // 200. Once c is 0 the remaining turns change nothing, as long as no entry is negative.
        if (c > T[s]) {
          c -= T[s];
          T[s] = 0;
        } else {
          T[s] = static_cast<double>(T[s] - c);
          c = 0;
        }
      }
    }
    // Runs downwards so that each loss moves one place; upwards, T[1] would be copied into them
    // all. What is left in T[10] drops out, which is why losses are used before they age.
    for (int s = kDeficits; s >= 2; --s) T[s] = T[s - 1];
    T[1] = 0;
    if (resultat < 0) T[1] = static_cast<double>(-resultat);
  } else if (mode == 2 && p >= 1 && p <= kAnneesProjection) {
    T = projection.DeficitsParAnnee[p];
  }
  // A year past the last one leaves T updated in memory, but it is neither filed nor written to
  // the copy.
  if (p < 1 || p > kAnneesProjection) return;
  projection.DeficitsParAnnee[p] = T;
  const std::string copie = CopyFrom(projection.CodeCopie, 1, 8);
  if (copie.empty()) return;
  // This moves the CLIPART buffer to the copy's row. In mode 0 it held the household's own,
  // already read into T, and the check below keeps the losses from being written into any other
  // dossier.
  HLitRecherche("CLIPART", "CODCLI", copie);
  if (HEnDehors() || CopyFrom(TexteItemHF("CLIPART", items::clipart::Code), 1, 8) != copie) return;
  uint8_t* b = TamponHF("CLIPART");
  for (int k = 1; k <= kDeficits; ++k) EcritReel(b, kClipartDeficits + 4 * (k - 1), T[k]);
  HModifie("CLIPART");
}

}  // namespace velmora
