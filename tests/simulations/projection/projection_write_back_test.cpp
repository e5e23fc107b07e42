/*
 * Checks how one projected year of assets, flows and carried-forward losses is written from memory
 * into the stored rows, mostly those of the copy dossier AB000009, from elements keyed on the
 * client's dossier AB000001. The offset tables are first held against the file descriptions, then
 * used to build the expected record: the byte tests take a row's bytes, or zeros, lay the fields
 * due over them and compare the whole with the row read back after the write. The income tests
 * follow an amount into the linked asset, holding or rent declaration. The loss tests put a fake
 * calculation library in place and set its input boxes by hand. Record buffers, DateSimulation and
 * CodeDossierCourant are shared by all of this, so a row has to be read again before its items are
 * checked.
 */
#include "simulations/projection/projection_write_back.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "calc/dossier/dossier_codes.h"
#include "exchange/outside/tax_library.h"
#include "simulations/projection/projection_fixture.h"

namespace velmora {
namespace {

using testing::Actif;
using testing::Flux;

using OctetsLigneProjection = std::vector<uint8_t>;

// Matches the exact start of an item, so an offset falling inside an item gives nullptr. The file
// description is dereferenced without a test: fichier must be a file the store knows.
const ItemHF* ItemProjectionA(const char* fichier, int offset) {
  for (const ItemHF& i : TrouveFichierHF(fichier)->items)
    if (i.offset == offset) return &i;
  return nullptr;
}

// Holds one column of a layout table against the item found at its offset. The ASSERT leaves this
// helper alone, so the caller goes on to the next columns and one run can report several wrong
// offsets.
void AttendItemProjection(const char* fichier, int offset, char symbole, int taille,
                          const char* colonne) {
  // A negative offset marks a column that this file does not have; there is nothing to compare.
  if (offset < 0) return;
  const ItemHF* i = ItemProjectionA(fichier, offset);
  ASSERT_NE(i, nullptr) << fichier << " " << colonne << " at " << offset;
  EXPECT_EQ(i->symbole, symbole) << fichier << " " << colonne;
  EXPECT_EQ(i->taille, taille) << fichier << " " << colonne;
}

// Every column of the write-back tables starts an item of the file of the
// kind it is written as.
TEST(TablesEcritureAnnee, EveryOffsetStartsAnItemOfItsKind) {
  for (const auto& d : kDispositionsBiens) {
    AttendItemProjection(d.fichier, d.taux, 'R', 50, "rates");
    AttendItemProjection(d.fichier, d.valeurImposee, 'R', 50, "given values");
    AttendItemProjection(d.fichier, d.apports, 'R', 50, "deposits");
    AttendItemProjection(d.fichier, d.retraits, 'R', 50, "withdrawals");
    // Four splits of ten 4-byte reals follow one another, hence the step of 40. The sign is tested
    // on the base here because the helper cannot see it afterwards: a base of -1 plus 40 would
    // look like the real offset 39.
    for (int k = 0; k < 4 && d.repartitions >= 0; ++k)
      AttendItemProjection(d.fichier, d.repartitions + 40 * k, 'R', 10, "splits");
    AttendItemProjection(d.fichier, d.dateDebut, 'T', 8, "start");
    AttendItemProjection(d.fichier, d.dateFin, 'T', 8, "end");
    AttendItemProjection(d.fichier, d.marqueur, 'T', 1, "marker");
  }
  for (const auto& m : kDispositionsMouvements) {
    AttendItemProjection(m.fichier, m.montant1, 'R', 1, "amount 1");
    AttendItemProjection(m.fichier, m.taux1, 'R', 50, "rates 1");
    AttendItemProjection(m.fichier, m.montants1, 'R', 50, "amounts 1");
    AttendItemProjection(m.fichier, m.montant2, 'R', 1, "amount 2");
    AttendItemProjection(m.fichier, m.taux2, 'R', 50, "rates 2");
    AttendItemProjection(m.fichier, m.montants2, 'R', 50, "amounts 2");
    AttendItemProjection(m.fichier, m.repartition2, 'R', 10, "split 2");
  }
  for (const auto& f : kDispositionsFlux) {
    AttendItemProjection(f.fichier, f.taux, 'R', 50, "rates");
    AttendItemProjection(f.fichier, f.montants, 'R', 50, "amounts");
    // A text of size n takes n + 1 bytes in the record, so size 49 makes room for the 50 yearly
    // markers, and size 0 on the next line for the single byte of the influence.
    AttendItemProjection(f.fichier, f.zeroImpose, 'T', 49, "zero markers");
    AttendItemProjection(f.fichier, f.influence, 'T', 0, "influence");
    AttendItemProjection(f.fichier, f.dateDebut, 'T', 8, "start");
    AttendItemProjection(f.fichier, f.dateFin, 'T', 8, "end");
    AttendItemProjection(f.fichier, f.marqueur, 'T', 1, "marker");
    AttendItemProjection(f.fichier, f.montant, 'R', 1, "amount");
  }
  // These two offsets are literals because the layout tables have no column for them; the flow
  // test further down uses the same 447 and 129 and has to change with them.
  AttendItemProjection("DEPENSES", 447, 'R', 10, "usage split");
  AttendItemProjection("IMPOTS", 129, 'R', 12, "tax tables");
}

// The bytes of a record the store keeps (data part and the items after the
// keys), as the buffer holds them.
OctetsLigneProjection OctetsStockes(const char* fichier) {
  // The two kept stretches are joined end to end, leaving out the gap between partieDonnees and
  // debutSuite. Positions in the result therefore differ from record offsets beyond the data part;
  // PositionStockee converts them.
  const FichierHF* f = TrouveFichierHF(fichier);
  OctetsLigneProjection o(f->tampon, f->tampon + f->partieDonnees);
  o.insert(o.end(), f->tampon + f->debutSuite, f->tampon + f->debutSuite + f->tailleSuite);
  return o;
}

// Offsets of the record into the kept bytes.
int PositionStockee(const char* fichier, int offset) {
  // With a data part of 100 bytes and a second stretch starting at 120, offset 130 becomes 110. An
  // offset inside the gap has no place: 110 would fall back on 90, a byte of the data part, so
  // callers must not pass one.
  const FichierHF* f = TrouveFichierHF(fichier);
  return offset < f->partieDonnees ? offset : f->partieDonnees + offset - f->debutSuite;
}

// The expected image of a stored row. It starts from the bytes the row had before the write and
// receives the fields that should change, so a byte nobody posed must come back unaltered. A later
// Pose wins over an earlier one at the same place.
class AttenduOctets {
 public:
  AttenduOctets(const char* fichier, OctetsLigneProjection base)
      : fichier_(fichier), o_(std::move(base)) {}
  void Pose(int offset, const void* src, size_t n) {
    // Nothing checks the bounds: the n bytes must lie wholly in one of the two kept stretches.
    std::memcpy(o_.data() + PositionStockee(fichier_, offset), src, n);
  }
  void Reel(int offset, float v) { Pose(offset, &v, 4); }
  template <typename T, int N>
  void Table(int offset, const Tableau1<T, N>& t) {
    // The raw array v starts at 0 while the tables are indexed from 1, so year 1 goes to the first
    // slot. The values are doubles in memory and 4-byte reals in the record, hence the cast.
    for (int i = 0; i < N; ++i) Reel(offset + 4 * i, static_cast<float>(t.v[i]));
  }
  void Texte(int offset, int n, const std::string& t) {
    // The text is encoded by the same WriteRecordText that fills the records here, then copied
    // with its extra byte. The buffer limits n to 255.
    uint8_t tampon[256] = {};
    WriteRecordText(tampon, n, t);
    Pose(offset, tampon, static_cast<size_t>(n) + 1);
  }
  // Cuts the 17-character key into 9 + 5 + 3: AB0000091, 01001, 004. Each part takes one byte more
  // than its length, so they start at 0, 10 and 16 and end at 20, where the asset rows keep their
  // amount; the label follows at 24.
  void Identite(const std::string& cle, const std::string& libelle, int marqueur) {
    Texte(0, 9, cle.substr(0, 9));
    Texte(10, 5, cle.substr(9, 5));
    Texte(16, 3, cle.substr(14, 3));
    Texte(24, 30, libelle);
    Texte(marqueur, 1, "E");
  }
  const OctetsLigneProjection& octets() const { return o_; }

 private:
  const char* fichier_;
  OctetsLigneProjection o_;
};

// A row of the copy dossier whose every byte is set, so that any byte the
// write-back should not touch shows.
void AjouteLigneRemplieProjection(const char* fichier, const std::string& cle,
                                  const std::map<int, float>& reels = {},
                                  const std::map<int, std::string>& lettres = {}) {
  const FichierHF* f = TrouveFichierHF(fichier);
  HRaz(fichier);
  // Both patterns step by an odd number, so neighbouring bytes differ and a field written one byte
  // off is noticed. The key, the reals and the texts must come after the fill, which would
  // otherwise erase them.
  for (int k = 0; k < f->partieDonnees; ++k) f->tampon[k] = static_cast<uint8_t>(k * 37 + 11);
  for (int k = 0; k < f->tailleSuite; ++k)
    f->tampon[f->debutSuite + k] = static_cast<uint8_t>(k * 53 + 7);
  DecoupeCodClef(f->tampon, cle);
  for (const auto& [offset, v] : reels) std::memcpy(f->tampon + offset, &v, 4);
  for (const auto& [offset, t] : lettres)
    WriteRecordText(f->tampon + offset, static_cast<int>(t.size()), t);
  HAjoute(fichier);
}

// Steps of a quarter give each year its own value and are exact in a 4-byte real, so the narrowing
// on writing loses nothing and the bytes can be compared exactly. Year 3 of base 4 000 is 4
// 000.75.
void RemplitAnneesProjection(ParAnnee<double>& t, float base) {
  for (int i = 1; i <= 50; ++i) t[i] = base + static_cast<float>(i) / 4;
}
void RemplitCategoriesProjection(ParCategorie<double>& t, float base) {
  for (int j = 1; j <= 10; ++j) t[j] = base + static_cast<float>(j);
}

class EcritureAnnee : public testing::ProjectionTest {};

// Indexed by typeActif, from 1 to 10; the empty first entry only keeps the numbering. A new asset
// kind in kDispositionsBiens needs its entry here at the same index.
const char* const kRubriquesEcriture[] = {"",      "01001", "02001", "60001", "03001", "04001",
                                          "05001", "06001", "07001", "22001", "50001"};

// Each layout is tried on a row already there, where untouched bytes must survive, then on a
// missing row, which must be created with zeros wherever nothing is due. The element carries the
// client's key, and the write has to land on the same rubric and number in the copy.
TEST_F(EcritureAnnee, EachAssetKindIsWrittenAtItsOffsetsAndNothingElseChanges) {
  for (const bool existe : {true, false}) {
    for (const DispositionBien& d : kDispositionsBiens) {
      const std::string rubrique = kRubriquesEcriture[d.typeActif];
      auto e = Actif(d.typeActif, 0, rubrique, 1000);
      e->Bien.Cle = "AB0000011" + rubrique + "004";
      const std::string cible = "AB0000091" + rubrique + "004";
      e->DateDebut = "20200101";
      e->DateFin = "20401231";
      RemplitAnneesProjection(e->Bien.Taux, 1);
      RemplitAnneesProjection(e->Bien.ValeurImposee, 1000);
      RemplitAnneesProjection(e->Bien.Apports, 2000);
      RemplitAnneesProjection(e->Bien.Retraits, 3000);
      RemplitAnneesProjection(e->Bien.BaseVersements, 4000);
      RemplitCategoriesProjection(e->Bien.Risque, 10);
      RemplitCategoriesProjection(e->Bien.Liquidite, 20);
      RemplitCategoriesProjection(e->Bien.ClasseActif, 30);
      RemplitCategoriesProjection(e->Bien.Placement, 40);
      e->Bien.Resultats[3] = {12345, 11111};
      for (int m = 1; m <= 2; ++m) {
        ElementFlux& x = Flux(*e, 4 + m, kNatureRevenu, 2, "40010", 11.0f * m);
        RemplitAnneesProjection(x.Taux, 50.0f * m);
        RemplitAnneesProjection(x.Montants, 60.0f * m);
        RemplitCategoriesProjection(x.Repartition, 70.0f * m);
        x.Nature = 0;  // the movements' own rows are not the subject here
      }
      // The 100 placed at 55 is the number of shares the holding case divides by: 12 345 / 100 =
      // 123.45, doubled under code 3 to 246.9. A created row has no shares, so 0 is expected there
      // instead of a division.
      if (existe) AjouteLigneRemplieProjection(d.fichier, cible, {{55, 100}}, {{249, "3"}});
      OctetsLigneProjection base(OctetsStockes(d.fichier).size(), 0);
      // The snapshot is taken after the row is stored and before the write. Taken later, it would
      // already contain the changes and the comparison would prove nothing.
      if (existe) {
        ASSERT_TRUE(LitEnregistrementExact(d.fichier, "CODCLEF", cible));
        base = OctetsStockes(d.fichier);
      }
      AttenduOctets a(d.fichier, base);
      a.Table(d.taux, e->Bien.Taux);
      a.Table(d.valeurImposee, e->Bien.ValeurImposee);
      a.Table(d.apports, e->Bien.Apports);
      a.Table(d.retraits, e->Bien.Retraits);
      if (d.repartitions >= 0) {
        a.Table(d.repartitions, e->Bien.Risque);
        a.Table(d.repartitions + 40, e->Bien.Liquidite);
        a.Table(d.repartitions + 80, e->Bien.ClasseActif);
        a.Table(d.repartitions + 120, e->Bien.Placement);
      }
      a.Texte(d.dateDebut, 8, "20200101");
      a.Texte(d.dateFin, 8, "20401231");
      for (const auto& m : kDispositionsMouvements) {
        if (std::strcmp(m.fichier, d.fichier) != 0) continue;
        a.Reel(m.montant1, 11);
        a.Table(m.taux1, e->Mouvements[1].Taux);
        a.Table(m.montants1, e->Mouvements[1].Montants);
        a.Reel(m.montant2, 22);
        a.Table(m.taux2, e->Mouvements[2].Taux);
        a.Table(m.montants2, e->Mouvements[2].Montants);
        a.Table(m.repartition2, e->Mouvements[2].Repartition);
      }
      a.Identite(cible, e->Bien.Libelle, d.marqueur);
      a.Reel(20, 12345);
      // 100 shares owned under code 3: twice the value of one share.
      if (d.typeActif == kActifParticip) a.Reel(88, existe ? 246.9f : 0);
      // The payments base is stored for the year being written, not as a table: year 3 gives 4
      // 000.75.
      if (d.typeActif == kActifPrimeUni) a.Reel(84, e->Bien.BaseVersements[3]);

      EcritBienAnnee(projection, *e, 3);
      // Reading the row again replaces the buffer by what the store holds, so the bytes compared
      // are those really saved.
      ASSERT_TRUE(LitEnregistrementExact(d.fichier, "CODCLEF", cible)) << d.fichier;
      const OctetsLigneProjection apres = OctetsStockes(d.fichier);
      for (size_t k = 0; k < apres.size(); ++k)
        ASSERT_EQ(apres[k], a.octets()[k])
            << d.fichier << (existe ? " kept" : " created") << " byte " << k;
      // The client's own rows are never written.
      EXPECT_FALSE(LitEnregistrementExact(d.fichier, "CODCLEF", e->Bien.Cle));
      // Removes the row so that the second pass of the outer loop finds none and has to create it.
      SupprimeParPrefixe(d.fichier, "CODCLEF", cible);
    }
  }
}

// Both the asset and its repayment flow hold a non-zero result for year 3, so the missing rows
// come from the kind of the element and not from an empty amount.
TEST_F(EcritureAnnee, LoansAndOtherKindsWriteNothing) {
  for (uint8_t type : {uint8_t{kActifEmprunts}, uint8_t{0}, uint8_t{12}}) {
    auto e = Actif(type, 9, "54001", 1000);
    e->Bien.Resultats[3] = {5, 5};
    Flux(*e, 1, kNatureEmprunt, kCategorieRemboursement, "54001", 700).Resultats[3] = {7, 7};
    EcritElementAnnee(projection, *e, 3);
    EXPECT_FALSE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", "AB000009154001001"));
    EXPECT_FALSE(LitEnregistrementExact("DETTES", "CODCLEF", "AB000009154001001"));
  }
  EcritElementAnneeParIndex(projection, 0, 3);  // no element: nothing
  EcritElementAnneeParIndex(projection, -1, 3);
}

// The same byte comparison as for the assets, for the four natures of flow. Flow 2 and year 3 are
// used so that a write taking the first flow or the first year would show wrong amounts.
TEST_F(EcritureAnnee, EachFlowNatureIsWrittenAtItsOffsetsAndNothingElseChanges) {
  for (const bool existe : {true, false}) {
    for (const DispositionFlux& d : kDispositionsFlux) {
      const std::string rubrique = d.nature == kNatureImpot    ? "51001"
                                   : d.nature == kNatureRevenu ? "40010"
                                   : d.nature == kNatureDette  ? "50001"
                                                               : "41001";
      auto e = std::make_unique<RDataProjection>();
      e->DateDebut = "20210101";
      e->DateFin = "20351231";
      ElementFlux& f = Flux(*e, 2, d.nature, 3, rubrique, 10);
      f.Influence = 4;
      RemplitAnneesProjection(f.Taux, 1);
      RemplitAnneesProjection(f.Montants, 100);
      RemplitCategoriesProjection(f.Repartition, 5);
      for (int i = 1; i <= 50; ++i) f.ZeroImpose[i] = i % 3 == 0 ? 1 : 0;
      for (int t = 1; t <= 13; ++t) RemplitAnneesProjection(f.Tables[t], 1000.0f * t);
      f.Resultats[3] = {4321, 4321};
      const std::string cible = "AB0000091" + rubrique + "002";
      // In the income file the name of the linked file stands at offset 80. Blanks there keep the
      // filler bytes from being read as a name and the amount from being passed on to another row.
      if (existe) AjouteLigneRemplieProjection(d.fichier, cible, {}, {{80, "        "}});
      OctetsLigneProjection base(OctetsStockes(d.fichier).size(), 0);
      if (existe) {
        ASSERT_TRUE(LitEnregistrementExact(d.fichier, "CODCLEF", cible));
        base = OctetsStockes(d.fichier);
      }
      AttenduOctets a(d.fichier, base);
      a.Table(d.taux, f.Taux);
      a.Table(d.montants, f.Montants);
      a.Pose(d.zeroImpose, f.ZeroImpose.v, 50);
      const uint8_t influence = 4;
      a.Pose(d.influence, &influence, 1);
      a.Texte(d.dateDebut, 8, "20210101");
      a.Texte(d.dateFin, 8, "20351231");
      if (d.nature == kNatureDepense) a.Table(447, f.Repartition);
      a.Identite(cible, f.Libelle, d.marqueur);
      a.Reel(d.montant, 4321);
      // A tax row keeps the figures of the written year alone: table 2 goes to 129, table 12 to
      // 169, and table 2 of year 3 is 2 000.75. Tables 1 and 13 are filled too but expected
      // nowhere.
      if (d.nature == kNatureImpot)
        for (int t = 2; t <= 12; ++t) a.Reel(129 + 4 * (t - 2), f.Tables[t][3]);

      EcritFluxAnnee(projection, *e, 3, 2);
      ASSERT_TRUE(LitEnregistrementExact(d.fichier, "CODCLEF", cible)) << d.fichier;
      const OctetsLigneProjection apres = OctetsStockes(d.fichier);
      for (size_t k = 0; k < apres.size(); ++k)
        ASSERT_EQ(apres[k], a.octets()[k])
            << d.fichier << (existe ? " kept" : " created") << " byte " << k;
      SupprimeParPrefixe(d.fichier, "CODCLEF", cible);
    }
  }
}

class RevenusEcrits : public EcritureAnnee {
 protected:
  // Writes year 1 of an income of 10 000 (the amount R) into the copy's row.
  void Ecrit(RDataProjection& e) {
    e.Flux[1].Resultats[1] = {10000, 10000};
    EcritFluxAnnee(projection, e, 1, 1);
    ASSERT_TRUE(
        LitEnregistrementExact("REVENUS", "CODCLEF", CleCopieDossier(projection, e.Flux[1].Cle)));
  }
  // This and Brut read the current REVENUS buffer, which holds the right row once Ecrit has read
  // it back; neither looks for a row itself.
  static float Montant() { return ReelItemHF("REVENUS", 4); }
  static float Brut() { return ReelItemHF("REVENUS", 15); }
};

TEST_F(RevenusEcrits, ProfessionalIncomesApplyTheirRatioToTheNetOrTheGrossAmount) {
  struct Cas {
    const char* rubrique;
    float rapport, montant, brut;
  };
  // The ratio 0.9 turns 10 000 into 9 000 on one side and leaves the other whole: rubrics 40014
  // and 40015 lower the amount, 40001 the gross. A ratio of 0.004 is 0.4 %, which rounds to 0 and
  // counts like no ratio.
  const Cas cas[] = {
      {"40014", 0.9f, 9000, 10000},    {"40015", 0.9f, 9000, 10000},
      {"40001", 0.9f, 10000, 9000},     // salaries: the ratio goes to the gross amount
      {"40016", 0.004f, 10000, 10000},  // a ratio that rounds to 0 % is none
      {"40014", 0, 10000, 10000},
  };
  for (const Cas& c : cas) {
    auto e = std::make_unique<RDataProjection>();
    Flux(*e, 1, kNatureRevenu, 0, c.rubrique, 0).Rapport = c.rapport;
    Ecrit(*e);
    EXPECT_FLOAT_EQ(Montant(), c.montant) << c.rubrique << " " << c.rapport;
    EXPECT_FLOAT_EQ(Brut(), c.brut) << c.rubrique << " " << c.rapport;
  }
}

TEST_F(RevenusEcrits, DividendsAreGrossedUpIntoTheirSecuritiesFrom2008On) {
  struct Cas {
    const char* date;
    const char* fichierLie;
    float attendu;
  };
  const Cas cas[] = {
      // Dividends bear 18.6 % from 2026 (CSG on investment income 10.6 %):
      // 1 000 / (1 - 18.6 %) = 1 228.5; in 2025 1 000 / (1 - 17.2 %) = 1 207.7.
      {"20271231", "valmobil ", 1229},
      {"20251231", "VALMOBIL", 1208},
      {"20071231", "VALMOBIL", 1000},
      {"20271231", "IMMOBUSA", 55},  // any other file is never read
  };
  for (const Cas& c : cas) {
    DateSimulation = c.date;
    // Both files get a row under the same key with 55 in the same place, so an amount sent to the
    // wrong file would show. The first case also names its file in lower case with a trailing
    // blank, which must still find VALMOBIL.
    AjouteLigneRemplieProjection("VALMOBIL", "AB000009104001001", {{55, 55}});
    AjouteLigneRemplieProjection("IMMOBUSA", "AB000009104001001", {{55, 55}});
    AjouteLigneRemplieProjection("REVENUS", "AB000009140005001", {},
                                 {{80, c.fichierLie}, {89, "AB000009104001001"}});
    auto e = std::make_unique<RDataProjection>();
    Flux(*e, 1, kNatureRevenu, 2, "40005", 0).Cle = "AB000001140005001";
    e->Flux[1].Resultats[1] = {1000, 1000};
    EcritFluxAnnee(projection, *e, 1, 1);
    for (const char* fichier : {"VALMOBIL", "IMMOBUSA"}) {
      ASSERT_TRUE(LitEnregistrementExact(fichier, "CODCLEF", "AB000009104001001"));
      // True for the one row that should have changed; elsewhere the starting 55 must remain. An
      // expected 55 thus means that nothing is written, while the 2007 case does write, its 1 000
      // without gross-up.
      const bool lie = std::string(fichier) == "VALMOBIL" && c.attendu != 55;
      EXPECT_FLOAT_EQ(ReelItemHF(fichier, 6), lie ? c.attendu : 55) << c.date << fichier;
      if (lie) {
        EXPECT_EQ(TexteItemHF(fichier, 5), "Flux 40005");
      }
      SupprimeParPrefixe(fichier, "CODCLEF", "AB0000091");
    }
    SupprimeParPrefixe("REVENUS", "CODCLEF", "AB0000091");
  }
}

TEST_F(RevenusEcrits, IncomesOfHoldingsGoToTheirHolding) {
  DateSimulation = "20271231";
  const std::string holding = "AB000009160002001";
  AjouteLigneRemplieProjection("PARTICIP", holding, {}, {{10, "60002"}, {215, "08002"}});
  AjouteLigneRemplieProjection(
      "REVENUS", "AB000009140011001", {{116, 3333}},
      {{80, "PARTICIP"}, {89, holding}, {120, "X"}, {943, "O"}, {937, "2    "}});
  auto e = std::make_unique<RDataProjection>();
  Flux(*e, 1, kNatureRevenu, 2, "40011", 0).Cle = "AB000001140011001";
  Ecrit(*e);
  const uint8_t* r = TamponHF("REVENUS");
  EXPECT_EQ(ReadRecordText(r + 162, 1), "O");
  ASSERT_TRUE(LitEnregistrementExact("PARTICIP", "CODCLEF", holding));
  // In the holding's row, 221 receives the income just written, while 225 and 229 receive the 3
  // 333 and the X that were set on the income row at 116 and 120.
  const uint8_t* p = TamponHF("PARTICIP");
  float v;
  std::memcpy(&v, p + 221, 4);
  EXPECT_FLOAT_EQ(v, 10000);
  std::memcpy(&v, p + 225, 4);
  EXPECT_FLOAT_EQ(v, 3333);
  EXPECT_EQ(ReadRecordText(p + 229, 1), "X");
  EXPECT_EQ(ReadRecordText(p + 1483, 5), "02013");
  EXPECT_EQ(ReadRecordText(p + 1489, 5), "03001");

  // Rubric 40005 of a holding: the grossed-up amount, at its own place.
  const std::string autre = "AB000009160001001";
  // Both places start at 1, so the test can tell that the amount goes to 231 and that the value at
  // 55 is left alone, unlike for securities.
  AjouteLigneRemplieProjection("PARTICIP", autre, {{55, 1}, {231, 1}}, {{10, "60001"}});
  AjouteLigneRemplieProjection("REVENUS", "AB000009140005009", {}, {{80, "PARTICIP"}, {89, autre}});
  auto d = std::make_unique<RDataProjection>();
  Flux(*d, 1, kNatureRevenu, 2, "40005", 0).Cle = "AB000001140005009";
  d->Flux[1].Resultats[1] = {1000, 1000};
  EcritFluxAnnee(projection, *d, 1, 1);
  ASSERT_TRUE(LitEnregistrementExact("PARTICIP", "CODCLEF", autre));
  std::memcpy(&v, TamponHF("PARTICIP") + 231, 4);
  EXPECT_FLOAT_EQ(v, 1229);  // 1 000 / (1 - 18.6 %), a dividend of the work year
  EXPECT_FLOAT_EQ(ReelItemHF("PARTICIP", 6), 1);
}

TEST_F(RevenusEcrits, RentsMoveTheDeclarationByTheChangeOfAmount) {
  const std::string immeuble = "AB000001102001001";
  HRaz("RFONCIER");
  EcritTexteItemHF("RFONCIER", 1, immeuble);
  EcritTexteItemHF("RFONCIER", 2, "001");
  EcritReelItemHF("RFONCIER", 6, 8000, 0);
  EcritReelItemHF("RFONCIER", 6, 500, 6);
  HAjoute("RFONCIER");
  // The copy's row held 9 000 and receives 10 000, so the declaration moves by 1 000: 8 000
  // becomes 9 000 and 500 becomes 1 500. Adding the difference keeps whatever part of these
  // figures does not come from this rent.
  AjouteLigneRemplieProjection("REVENUS", "AB000009140003001", {{20, 9000}});
  auto e = Actif(kActifImmoRapp, 1, "02001", 100000);
  Flux(*e, 1, kNatureRevenu, 1, "40003", 0).Cle = "AB000001140003001";
  Ecrit(*e);
  EXPECT_FLOAT_EQ(Montant(), 10000);
  ASSERT_TRUE(LitEnregistrementExact("RFONCIER", "CODCLEF", immeuble));
  EXPECT_FLOAT_EQ(ReelItemHF("RFONCIER", 6, 0), 9000);
  EXPECT_FLOAT_EQ(ReelItemHF("RFONCIER", 6, 6), 1500);
}

TEST_F(RevenusEcrits, ARentOfTheAssetDetailGetsItsNetLandIncome) {
  const std::string immeuble = "AB000001102001001";
  HRaz("IMMORAPP");
  DecoupeCodClef(TamponHF("IMMORAPP"), immeuble);
  EcritTexteItemHF("IMMORAPP", 9, "20250101");
  HAjoute("IMMORAPP");
  HRaz("RFONCIER");
  EcritTexteItemHF("RFONCIER", 1, immeuble);
  EcritTexteItemHF("RFONCIER", 2, "001");
  EcritReelItemHF("RFONCIER", 53, 7000, 0);
  HAjoute("RFONCIER");
  auto e = Actif(kActifImmoRapp, 1, "02001", 100000);
  // With SousType 1 the rent of 10 000 goes to the gross amount, and the amount itself is the 7
  // 000 found in the first slot of the declaration's item 53.
  Flux(*e, 1, kNatureRevenu, 1, "40003", 0).SousType = 1;
  Ecrit(*e);
  EXPECT_FLOAT_EQ(Brut(), 10000);
  EXPECT_FLOAT_EQ(Montant(), 7000);  // the rents of the work year 2025
}

TEST_F(RevenusEcrits, AnAnnuityStartsAtItsHoldersRetirement) {
  projection.DateRetraiteEffClient = "20300401";
  projection.DateRetraiteEffConjoint = "20320101";
  for (const char* personne : {"1", "2"}) {
    auto e = std::make_unique<RDataProjection>();
    e->DateDebut = "20250101";
    ElementFlux& f = Flux(*e, 1, kNatureRevenu, 2, "40012", 0);
    // The ninth character of the key names the holder: 1 takes the client's retirement date, 2 the
    // partner's. Either one replaces the start of 2025 carried by the element.
    f.Cle = std::string("AB000001") + personne + "40012001";
    f.SousType = 3;
    Ecrit(*e);
    EXPECT_EQ(TexteItemHF("REVENUS", 9), *personne == '1' ? "20300401" : "20320101");
    EXPECT_FLOAT_EQ(Montant(), 10000);
  }
}

// The outside computation's input boxes, as a year of the tax pass left them.
class CasesDeficitsProjection : public BibliothequeCalculOvd {
 public:
  void Debut() override { cases.clear(); }
  void AffecteCaseEntree(int32_t box, int32_t value) override { cases[box] = value; }
  // A box that was never set reads as 0; count is asked first so that reading does not add the box
  // to the map.
  int32_t LitCaseEntree(int32_t box) override { return cases.count(box) ? cases[box] : 0; }
  bool Lancement(int32_t) override { return true; }
  int32_t LitCaseSortie(int32_t) override { return 0; }
  std::map<int32_t, int32_t> cases;
};

class DeficitsProjection : public EcritureAnnee {
 protected:
  void SetUp() override {
    EcritureAnnee::SetUp();
    auto lib = std::make_unique<CasesDeficitsProjection>();
    // Ownership passes to the installed library two lines below; this plain pointer remains to set
    // the boxes and is valid until TearDown releases the library.
    cases = lib.get();
    InstalleBibliothequeCalcul(std::move(lib));
    AjouteClipart("AB0000011", 100, 10);
    AjouteClipart("AB0000091", 0, 0);
  }
  void TearDown() override {
    LibereBibliothequeCalcul();
    EcritureAnnee::TearDown();
  }
  // CLIPART with losses k x a in the first table and k x b in the second.
  static void AjouteClipart(const std::string& code, float a, float b) {
    HRaz("CLIPART");
    EcritTexteItemHF("CLIPART", 1, code);
    for (int k = 0; k < 10; ++k) {
      EcritReelItemHF("CLIPART", 10, a * (k + 1), k);
      // The added 1 tells the second table from a multiple of the first and leaves 1 in each slot
      // of the copy's. For the client, slot 1 is 100 in the first table and 11 in the second, and
      // slot 10 is 1 000 and 101.
      EcritReelItemHF("CLIPART", 11, b * (k + 1) + 1, k);
    }
    HAjoute("CLIPART");
  }
  std::vector<double> Table() const {
    std::vector<double> t;
    for (int k = 1; k <= 10; ++k) t.push_back(projection.DeficitsReportables[k]);
    return t;
  }
  CasesDeficitsProjection* cases = nullptr;
};

TEST_F(DeficitsProjection, TheClientsTwoTablesStartTheYearOneTableAndTheCopyReceivesIt) {
  // Mode 0 adds the client's two tables slot by slot, 100 + 11 = 111 up to 1 000 + 101 = 1 101.
  // The result is kept as year 1 although the year passed is -5.
  GereDeficitsReportables(projection, 0, -5);
  const std::vector<double> attendu = {111, 221, 331, 441, 551, 661, 771, 881, 991, 1101};
  EXPECT_EQ(Table(), attendu);
  EXPECT_FLOAT_EQ(projection.DeficitsParAnnee[1][10], 1101);
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", "AB0000091"));
  EXPECT_FLOAT_EQ(ReelItemHF("CLIPART", 10, 9), 1101);
  EXPECT_FLOAT_EQ(ReelItemHF("CLIPART", 11, 9), 1);  // the second table stays
}

TEST_F(DeficitsProjection, AYearUsesTheOldestLossesFirstThenAgesTheTable) {
  struct Cas {
    const char* nom;
    std::vector<double> avant;
    int32_t revenu, deduction, autre;  // boxes 2102, 1114, 1113
    std::vector<double> apres;
  };
  // The income left to absorb losses is box 2102 less boxes 1114 and 1113; below zero, it becomes
  // a new loss, as 1 000 - 5 000 gives 4 000 in slot 1. In the third case 2 500 uses the 2 000 of
  // slot 3, then 500 of slot 1, and the 500 remaining ages into slot 2. What is left in slot 10
  // has no older slot and is lost.
  const Cas cas[] = {
      {"3 000 left in the oldest slot drops out",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 5000},
       2000,
       0,
       0,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a year's loss enters the first slot",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       1000,
       5000,
       0,
       {4000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"older before newer",
       {1000, 0, 2000, 0, 0, 0, 0, 0, 0, 0},
       2500,
       0,
       0,
       {0, 500, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"box 1113 leaves nothing to use",
       {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       3000,
       0,
       3000,
       {0, 1000, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    for (int k = 1; k <= 10; ++k)
      projection.DeficitsReportables[k] = c.avant[static_cast<size_t>(k - 1)];
    // The boxes are set directly, after the library is installed, because a call to Debut would
    // clear them.
    cases->cases = {{2102, c.revenu}, {1114, c.deduction}, {1113, c.autre}};
    GereDeficitsReportables(projection, 1, 4);
    EXPECT_EQ(Table(), c.apres) << c.nom;
    EXPECT_FLOAT_EQ(projection.DeficitsParAnnee[4][1], c.apres[0]) << c.nom;
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", "AB0000091"));
    EXPECT_FLOAT_EQ(ReelItemHF("CLIPART", 10, 1), c.apres[1]) << c.nom;
  }
  // Mode 2 takes the table of the year back.
  projection.DeficitsReportables = {};
  // The last case left 1 000 in slot 2 of year 4. The working table has just been emptied, so
  // finding this amount shows that it came from the yearly store.
  GereDeficitsReportables(projection, 2, 4);
  EXPECT_FLOAT_EQ(projection.DeficitsReportables[2], 1000);
}

TEST_F(DeficitsProjection, PreparingYearThreeWritesEveryElementAndMovesTheWorkDate) {
  ASSERT_EQ(projection.DateDebutProjection, "20251231");
  testing::AjouteClient({.code = "AB0000011", .naissance = "19700101"});
  testing::AjouteClient({.code = "AB0000091", .naissance = "19700101"});
  auto e = Actif(kActifAutreVal, 5, "06001", 1000);
  for (int i = 1; i <= 50; ++i) e->Bien.Taux[i] = 10;
  // The yearly values must be computed before the element is registered and written. Year 1 is the
  // starting 1 000, so year 3 has grown twice at 10 %: 1 000, 1 100, 1 210.
  CalculeEvolutionElement(projection, *e, true);
  ASSERT_TRUE(EnregistreElementProjection(projection, e));
  // A recognisable loss placed in year 3 beforehand: preparing that year must take it up as the
  // working table and write it to the copy's CLIPART.
  projection.DeficitsParAnnee[3][1] = 77;

  PrepareAnneeProjection(projection, 3);
  EXPECT_EQ(DateSimulation, "20271231");
  EXPECT_EQ(CodeDossierCourant, "AB0000091");
  ASSERT_TRUE(LitEnregistrementExact("AUTREVAL", "CODCLEF", "AB000009106001001"));
  EXPECT_FLOAT_EQ(ReelItemHF("AUTREVAL", 4), 1210);
  EXPECT_EQ(TexteItemHF("AUTREVAL", 22), "E");
  EXPECT_FLOAT_EQ(projection.DeficitsReportables[1], 77);
  ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", "AB0000091"));
  EXPECT_FLOAT_EQ(ReelItemHF("CLIPART", 10, 0), 77);

  // Year p sets the work date to 31 December of 2024 + p, so year 0 is the end of 2024. It also
  // returns to the client's own dossier and rebuilds the losses from its two tables, which brings
  // back 111 in place of 77.
  PrepareAnneeProjection(projection, 0);
  EXPECT_EQ(DateSimulation, "20241231");
  EXPECT_EQ(CodeDossierCourant, "AB0000011");
  EXPECT_FLOAT_EQ(projection.DeficitsReportables[1], 111);
}

}  // namespace
}  // namespace velmora
