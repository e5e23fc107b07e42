/*
 * Produces the rows of a printed projection. The stored study is loaded, or created on first use,
 * the dossier is duplicated, the elements are built on the copy, results and successions are
 * computed, and the figures are written as comma-separated rows under a print key.
 * PrepareImpProject drives this order, and skips loading, duplication and building when the caller
 * hands over a projection. EtatChargement carries a failure from one stage to the next, and
 * RecalculImpots tells whether the results have to be computed again.
 */
#include "simulations/projection/projection_producer.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "calc/dossier/client_codes.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/projection_rows.h"
#include "foundation/settings/session.h"
#include "foundation/settings/usage_log.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "platform/host/scenario.h"
#include "platform/output_file.h"
#include "platform/text_encoding.h"
#include "simulations/projection/projection_builder.h"
#include "simulations/projection/projection_engine.h"
#include "simulations/projection/projection_services.h"
#include "simulations/projection/projection_successions.h"
#include "simulations/projection/projection_taxes.h"
#include "wizard/collect/producer_list.h"

namespace velmora {

namespace {

constexpr const char* kErreurChargementProjection =
    "Erreur, Impossible de charger en mémoire la simulation de projection.";
// Followed by the reason, when there is one, and a full stop.
constexpr const char* kErreurImpressionProjection =
    "Erreur, Erreur lors de l'impression de la simulation de projection";
constexpr const char* kTitreCopieProjection = "Duplication automatique pour la projection";
// SIMULPAT item 3: lines of 70 characters with their length byte; line 1 the title.
constexpr int kItemLignesSimulpat = 3;
constexpr int kLargeurLigneSimulpat = 70;

// The key has fixed widths: 16 characters for the type and sub-code, 9 for the client and 3 for
// the sequence. They match the fields ChargeProjection fills in a new record, the 8 blanks of
// SousCode being the padding after XPROJECT.
std::string CleProduitProjection(const std::string& codeClient) {
  return AjusteLongueur("XPROJECT", 16) + AjusteLongueur(codeClient, 9) + "001";
}

// The work date and the open dossier as the caller had them, whatever the
// projection's years did to them.
class GardeEtatProjection {
 public:
  GardeEtatProjection() : date_(DateSimulation), dossier_(CodeDossierCourant) {}
  ~GardeEtatProjection() { Retablit(); }
  // May be called ahead of the destructor and repeated, since the saved values don't change.
  void Retablit() const {
    DateSimulation = date_;
    CodeDossierCourant = dossier_;
  }
  GardeEtatProjection(const GardeEtatProjection&) = delete;
  GardeEtatProjection& operator=(const GardeEtatProjection&) = delete;

 private:
  std::string date_;
  std::string dossier_;
};

// The copy dossier and its SIMULPAT row serve one print only.
void SupprimeCopieProjection(const XProjection& projection) {
  // CodeCopie stays blank until a duplication has begun, and then there is nothing to delete.
  if (EstVide(projection.CodeCopie)) return;
  const auto& supprime = ServicesProjectionCourants().SupprimeSimulationPatrimoine;
  if (supprime) supprime(projection.CodeCopie, false);
}

std::string MontantProjection(double x) { return SepareMilliers(FormateReel(1, 0, x)); }
std::string NombreProjection(double x) { return FormateReel(1, 0, x); }

// Year 1 is the start date itself, so row i lies i - 1 years later.
std::string DateAnneeLigne(const XProjection& p, int i) {
  std::string d;
  AjouteAnnees(p.DateDebutProjection, i - 1, d);
  return d;
}

std::string AgesProjection(const XProjection& p, const std::string& date) {
  std::string t = std::to_string(CalculeAge(p.DateNaissanceClient, date, 0));
  if (p.AvecConjoint) t += " - " + std::to_string(CalculeAge(p.DateNaissanceConjoint, date, 0));
  return t;
}

double SerieProjection(const RresultatPatrimonial& r, int serie, int annee) {
  return r.Series[serie][annee];
}

// Why the pass stopped, as the adviser can read it.
std::string RaisonEchecProjection(const std::exception& e) {
  // Known failures get a sentence of their own; the others give their own text, or a fixed one
  // when that is empty.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "la mémoire de l'ordinateur ne suffit pas";
  // A scripted run's texts are UTF-8, the program's own Windows-1252.
  if (dynamic_cast<const ScenarioMismatch*>(&e))
    return "une fenêtre s'est ouverte que le déroulé enregistré ne prévoit pas (" +
           Utf8ToCp1252(e.what()) + ")";
  return *e.what() ? std::string(e.what()) : std::string("erreur interne");
}

// The projection's years are its tables' rows: a stored duration beyond
// them, or below none, is refused, naming the record and the field (0 years
// prints the headings alone).
bool DureeProjectionRefusee(const XProjection& p, const std::string& codeClient) {
  const int duree = p.Stockee.Duree.Get();
  if (duree >= 0 && duree <= kAnneesProjection) return false;
  RefuseEtudeStockee("de projection XPROJECT " + SupprimeBlancs(CopyFrom(codeClient, 1, 9), 3) + "001",
                     "durée de la projection", duree, 0, kAnneesProjection);
  return true;
}

}  // namespace

void ChargeProjection(const std::string& codeClient, XProjection& projection) {
  XProjectionStockee& s = projection.Stockee;
  s = XProjectionStockee{};
  // 0 lets the later stages run, 1 means the stored study could not be read or created, and
  // DupliqueDossierProjection sets 2 when the copy fails.
  projection.EtatChargement = 0;
  s.CalculIR = 1;
  s.CalculIFI = 1;
  const std::string cle = CleProduitProjection(codeClient);
  try {
    if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) {
      // The whole record is copied over the structure, which therefore has to keep the record's
      // exact layout. The copy also overwrites what was set before it, so fields such as Charge
      // and ModeIR are set afterwards.
      std::memcpy(&s, TamponHF("PRODUITS"), sizeof s);
    } else {
      // A first projection gets its record at once, under the key looked for above, so the next
      // load finds it.
      InitialiseProjectionStockee(s);
      s.TypeSimulation.Set("XPROJECT");
      s.SousCode.Set("        ");
      s.CodeClient.Set(codeClient);
      s.Sequence.Set("001");
      s.Inutilise42.Set(0);
      HRaz("PRODUITS");
      std::memcpy(TamponHF("PRODUITS"), &s, sizeof s);
      HAjoute("PRODUITS");
      if (StatsUsage) StatsUsage->Enregistre(TStatUsage("0", "1", "2", "", 1));
    }
  } catch (const ScenarioMismatch&) {
    // Must come before the std::exception handler, which would catch it too and turn a diverging
    // scripted run into a plain loading failure.
    throw;
  } catch (const std::exception&) {
    projection.EtatChargement = 1;
  }
  std::string situation;
  if (LitEnregistrementExact("CLIENT", "CODCLI", codeClient))
    situation = TexteItemHF("CLIENT", items::client::SituationFamille);
  // Without a client record the situation stays empty, and the projection runs without a partner.
  projection.AvecConjoint = situation == "M" || situation == "P" ? 1 : 0;
  const std::string dossier = CopyFrom(codeClient, 1, 8);
  s.CodeOrigine.Set(codeClient);
  // When the dossier loaded is the open one and is itself a copy, the origin becomes the dossier
  // it was copied from; otherwise the client's own code stands.
  HLitRecherche("SIMULPAT", "SIMULE", dossier);
  if (!HEnDehors() && CopyFrom(TexteItemHF("SIMULPAT", items::simulpat::Copie), 1, 8) == dossier &&
      CopyFrom(TexteItemHF("SIMULPAT", items::simulpat::Copie), 1, 8) ==
          CopyFrom(CodeDossierCourant, 1, 8))
    s.CodeOrigine.Set(TexteItemHF("SIMULPAT", items::simulpat::Dossier));
  s.Charge = 1;
  CalculeCoefInflation(projection);
  s.ModeIR.Set(1);
}

// Records the copy in SIMULPAT, then has the registered service duplicate the wealth into it. A
// failure sets EtatChargement to 2, except a scripted mismatch, which goes up to the caller.
void DupliqueDossierProjection(XProjection& projection) {
  try {
    const std::string dossier = AjusteLongueur(projection.Stockee.CodeClient.Get(), 9);
    const std::string date = DonneDateDuJour(0);
    const std::string copie = NouveauCodeClient(NumeroUtilisateur);
    HRaz("SIMULPAT");
    EcritTexteItemHF("SIMULPAT", items::simulpat::Dossier, CopyFrom(dossier, 1, 8) + "1");
    EcritTexteItemHF("SIMULPAT", items::simulpat::Copie, CopyFrom(copie, 1, 8) + "1");
    EcritTexteItemHF("SIMULPAT", items::simulpat::Date, date);
    EcritTexteItemHF("SIMULPAT", items::simulpat::Heure, DonneHeure(0, false));
    const FichierHF* f = TrouveFichierHF("SIMULPAT");
    // Items are numbered from 1 but stored from 0, hence the - 1. Only the first line of the item
    // is written.
    WriteRecordText(f->tampon + f->items[kItemLignesSimulpat - 1].offset, kLargeurLigneSimulpat,
                    kTitreCopieProjection);
    EcritTexteItemHF("SIMULPAT", items::simulpat::Marqueur, "E");
    projection.CleCopie = TexteItemHF("SIMULPAT", items::simulpat::Dossier) +
                          TexteItemHF("SIMULPAT", items::simulpat::Copie);
    // Set before the row is added and the wealth duplicated, so that SupprimeCopieProjection can
    // still find a copy left half made.
    projection.CodeCopie = copie;
    HAjoute("SIMULPAT");
    const auto& duplique = ServicesProjectionCourants().DupliquePatrimoine;
    // A service that isn't registered counts as a failed duplication. It receives the two codes
    // joined, each padded to 9 characters.
    if (!duplique || !duplique(dossier + AjusteLongueur(copie, 9), "", true, "")) {
      projection.EtatChargement = 2;
    }
  } catch (const ScenarioMismatch&) {
    throw;
  } catch (const std::exception&) {
    projection.EtatChargement = 2;
  }
}

void CalculeResultatsProjection(XProjection& projection, RresultatPatrimonial& resultat) {
  if (!projection.RecalculImpots) return;
  resultat.Raz();
  const auto agrege = [&] {
    RazResultatsAgreges(projection, resultat);
    for (int i = 0; i < static_cast<int>(projection.Elements.size()); ++i)
      AgregeElementParIndex(projection, i, resultat);
  };
  // The first sum gives the figures before this pass's taxes. The tax steps then work on the
  // projection, and the second sum carries into the budget what they changed in the elements. Each
  // sum clears the aggregated series first, so nothing counts twice, while resultat.Raz runs only
  // once, before both, and so doesn't wipe what the IFI step leaves in the other results.
  agrege();
  CalculeIRProjection(projection, 0);
  CalculeIFIProjection(projection, resultat);
  agrege();
  projection.RecalculImpots = projection.RecalculAutre = 0;
}

void ActualiseResultatsProjection(XProjection& projection, RresultatPatrimonial& resultat) {
  // Right after CalculeResultatsProjection this returns at once, since the flag is down; it
  // computes again only if something raised it in between.
  if (!projection.RecalculImpots) return;
  CalculeResultatsProjection(projection, resultat);
  projection.RecalculImpots = projection.RecalculAutre = 0;
}

void CalculeResultatsSuccessions(XProjection& projection, RresultatPatrimonial& resultat) {
  // The successions are handed the yearly results, so stale ones are renewed first. The
  // successions themselves are computed at every call, whatever the flag.
  if (projection.RecalculImpots) {
    CalculeResultatsProjection(projection, resultat);
    projection.RecalculImpots = 0;
  }
  CalculeSuccessionsAnnuelles(projection, resultat);
}

void EcritEnteteImpProject(const std::string&, const XProjection&, const RresultatPatrimonial&,
                           const std::string& cleTravail) {
  EcritOptions(cleTravail, kCodeImpressionProjection, 1,
               std::string(11, 'O') + std::string(12, 'N'));
}

void EcritLignesImpProject(const std::string&, const XProjection& p, const RresultatPatrimonial& r,
                           const std::string& cle) {
  const int duree = p.Duree();
  const std::string D = NombreProjection(duree);
  const auto ecrit = [&](const char* code, int section, int ligne, const std::string& texte) {
    EcritLigneInterfa(cle, code, section, ligne, texte);
  };
  std::string fin;
  // The end lies duree years after the start, one year past the last row: 20 years from 31
  // December 2024 end on 31 December 2044, while row 20 is dated 2043.
  AjouteAnnees(p.DateDebutProjection, duree, fin);
  // The rate is stored as a fraction and printed in percent: 0.02 is written as 2, with two
  // decimals.
  ecrit(kLigneParametresProjection, 1, 1,
        "Taux d'inflation," + FormateReel(1, 2, static_cast<double>(p.Stockee.TauxInflation.Get()) * 100));
  ecrit(kLigneParametresProjection, 1, 2, "Durée de la simulation," + D);
  ecrit(kLigneParametresProjection, 1, 3, "Date de début ," + FormateDate(p.DateDebutProjection, false));
  ecrit(kLigneParametresProjection, 1, 4, "Date de fin ," + FormateDate(fin, false));

  // A row of one date and the categories of a series block.
  const auto repartition = [&](const char* code, int section, int serie, int categories) {
    // Category j sits at serie + j, so serie is the slot just before the first category. The
    // engine fills all kAnneesProjection years, but only those of the duration are written.
    for (int i = 1; i <= duree; ++i) {
      std::string t = FormateDate(DateAnneeLigne(p, i), false) + ",";
      for (int j = 1; j <= categories; ++j) t += MontantProjection(SerieProjection(r, serie + j, i)) + ",";
      ecrit(code, section, i, t);
    }
  };
  ecrit(kLignePatrimoineProjection, 1, 0, D);
  for (int i = 1; i <= duree; ++i) {
    const std::string date = DateAnneeLigne(p, i);
    std::string t = FormateDate(date, false) + "," + AgesProjection(p, date) + ",";
    for (int serie : {kSerieTotalActif, kSerieTotalPassif, kSerieSoldeNet})
      t += MontantProjection(SerieProjection(r, serie, i)) + ",";
    // Each year owns a block of kLignesISFParAnnee lines counted from 1, and this index is the
    // last line of year i's block.
    t += MontantProjection(r.LignesISF[kLignesISFParAnnee * (i - 1) + kLignesISFParAnnee].Taxable) + ",";
    t += MontantProjection(SerieProjection(r, kSerieIFIAnnuel, i)) + ",";
    ecrit(kLignePatrimoineProjection, 1, i, t);
  }
  ecrit(kLignePatrimoineProjection, 2, 0, D + ",9");
  repartition(kLignePatrimoineProjection, 2, kSerieRepartitionClasse, 8);
  ecrit(kLignePatrimoineProjection, 3, 0, D + ",3");
  repartition(kLignePatrimoineProjection, 3, kSerieRepartitionRisque, 5);
  ecrit(kLignePatrimoineProjection, 4, 0, D + ",3");
  repartition(kLignePatrimoineProjection, 4, kSerieRepartitionLiquidite, 5);
  ecrit(kLignePatrimoineProjection, 5, 0, D + ",2");
  repartition(kLignePatrimoineProjection, 5, kSerieRepartitionHorizon, 4);

  ecrit(kLigneBudgetProjection, 1, 0, D);
  for (int i = 1; i <= duree; ++i) {
    const std::string date = DateAnneeLigne(p, i);
    std::string t = FormateDate(date, false) + "," + AgesProjection(p, date) + ",";
    // Relies on the budget series being numbered one after the other; a series inserted between
    // the two bounds would add a column to the row.
    for (int serie = kSerieBudgetRevenus; serie <= kSerieBudgetDisponible; ++serie)
      t += MontantProjection(SerieProjection(r, serie, i)) + ",";
    ecrit(kLigneBudgetProjection, 1, i, t);
  }
  ecrit(kLigneBudgetProjection, 2, 0, D + ",3");
  repartition(kLigneBudgetProjection, 2, kSerieRepartitionUsage, 4);

  ecrit(kLigneMenageProjection, 2, 0, p.AvecConjoint ? "O" : "N");
  ecrit(kLigneMenageProjection, 1, 0, p.MotConjoint);

  const int scenarios = p.AvecConjoint ? 2 : 1;
  for (int s = 1; s <= scenarios; ++s) {
    // Successions lie in blocks of kAnneesProjection years, one per scenario, counted from index
    // 1: with 50 years, year 3 of the second scenario is at 53. The heirs' names come from the
    // first year of the block.
    const RSuccession& premiere = r.Successions[kAnneesProjection * (s - 1) + 1];
    const int H = premiere.NbHeritiers;
    std::string prenoms = FormateEntier(H, 1), noms = prenoms;
    // Heirs are numbered from 1 and written up to the twentieth, here as in the yearly duties
    // below.
    for (int k = 1; k <= H && k <= 20; ++k) {
      prenoms += "," + TexteCelluleInterfa(premiere.Prenoms[k]);
      noms += "," + TexteCelluleInterfa(premiere.Noms[k]);
    }
    ecrit(kLigneSuccessionsProjection, s, 1, prenoms);
    ecrit(kLigneSuccessionsProjection, s, 2, noms);
    for (int i = 1; i <= duree; ++i) {
      const RSuccession& y = r.Successions[kAnneesProjection * (s - 1) + i];
      std::string t = DateAnneeLigne(p, i) + "," + MontantProjection(y.TotalDroits) + ",";
      for (int k = 1; k <= y.NbHeritiers && k <= 20; ++k) t += MontantProjection(y.Droits[k]) + ",";
      // Rows 1 and 2 hold the names, so year i goes to row 2 + i.
      ecrit(kLigneSuccessionsProjection, s, 2 + i, t);
    }
  }
}

std::string PrepareImpProject(const std::string& codeClient, XProjection* projection,
                              const std::string& cleTravail, const std::function<void(int)>& jauge) {
  std::string cle = cleTravail;
  // Lives outside the inner block because its copy is deleted only once the transaction has ended
  // and the caller's dossier is open again.
  std::unique_ptr<XProjection> propre;
  std::string raison;  // why the pass was abandoned
  // A scripted run that met a window it does not expect ends as every such
  // run ends, once the pass is undone and the reason said.
  std::exception_ptr desaccord;
  bool refusee = false;  // a stored duration no window makes
  {
  // Declared before the transaction and so destroyed after it: the date and the dossier come back
  // once the pass is closed.
  const GardeEtatProjection garde;
  if (jauge) jauge(10);
  // Rows already written under a reused key go first, or they would mix with the new ones.
  if (!EstVide(cle)) SupprimeLignesInterfa(cle);
  // A pass cut short undoes its own writes, its copy dossier included, and
  // never those of the print around it.
  TransactionHF passe{TransactionHF::Detachable{}};
  try {
    auto resultat = std::make_unique<RresultatPatrimonial>();
    XProjection* p = projection;
    if (!p) {
      propre = std::make_unique<XProjection>();
      p = propre.get();
      InitialiseProjection(*p);
      ChargeProjection(codeClient, *p);
      refusee = DureeProjectionRefusee(*p, codeClient);
      CalculeCoefInflation(*p);
      // The duplication can itself change EtatChargement, so the next line tests it again.
      // Building also needs a copy to write to, hence the test on CleCopie.
      if (!refusee && p->EtatChargement == 0 && EstVide(p->CleCopie)) DupliqueDossierProjection(*p);
      if (!refusee && p->EtatChargement == 0 && !EstVide(p->CleCopie)) ConstruitElementsProjection(*p);
    } else {
      refusee = DureeProjectionRefusee(*p, codeClient);
    }
    if (refusee) {
      // Said with the record and the field: nothing is computed.
    } else if (p->EtatChargement != 0) {
      // Nothing to compute on: no copy holds the wealth.
      EnvoieCommandeWD(kErreurChargementProjection);
    } else {
      // Raised because resultat is new and empty: a projection handed over with its flags down
      // would otherwise print zeros.
      p->RecalculImpots = p->RecalculAutre = 1;
      CalculeResultatsProjection(*p, *resultat);
      ActualiseResultatsProjection(*p, *resultat);
      CalculeResultatsSuccessions(*p, *resultat);
      // The passes leave the copy dossier open; the rows belong to the
      // dossier printed, which the wizard finds them by.
      garde.Retablit();
      // A blank key is replaced only here, once there are rows to write, so a pass refused or
      // failed earlier can return a blank one.
      if (EstVide(cle)) cle = CalculeCleImpression("", false);
      // The rows have a transaction of their own inside the pass. If it can't be committed, raison
      // is set and the whole pass is abandoned below.
      TransactionHF lot;
      EcritEnteteImpProject(codeClient, *p, *resultat, cle);
      EcritLignesImpProject(codeClient, *p, *resultat, cle);
      if (!lot.Valide()) raison = "ses lignes n'ont pas pu être enregistrées";
    }
  } catch (const std::exception& e) {
    raison = RaisonEchecProjection(e);
    // Kept and not rethrown here, because the pass still has to be undone, the reason shown and
    // the copy deleted.
    if (dynamic_cast<const ScenarioMismatch*>(&e)) desaccord = std::current_exception();
  }
  // Commits only if nothing has failed so far. A refused duration or a failed loading leaves
  // raison empty, so the pass is closed here in those cases too.
  if (raison.empty() && !passe.Valide()) raison = "ses écritures n'ont pas pu être enregistrées";
  if (!raison.empty()) {
    passe.Abandonne();
    EnvoieCommandeWD(std::string(kErreurImpressionProjection) + " : " + raison + ".");
  }
  }
  // Only a copy made by this call is deleted; the one behind a projection handed over by the
  // caller stays.
  if (propre) SupprimeCopieProjection(*propre);
  if (refusee) MarqueImpressionIncomplete(kCodeImpressionProjection);
  if (!raison.empty()) {
    // No study is saved without its projection.
    MarqueImpressionIncomplete(kCodeImpressionProjection);
    RecordLostOutput("les lignes de la projection (" + std::string(kCodeImpressionProjection) +
                     ") n'ont pas pu être enregistrées.");
  }
  if (desaccord) std::rethrow_exception(desaccord);
  return cle;
}

namespace appel_producteur {

void PrepareImpProject(AppelProducteur& a) {
  // a.objet has to be null or point to an XProjection; when it is null, the function loads a
  // projection of its own.
  a.cleRendue = velmora::PrepareImpProject(a.cle, static_cast<XProjection*>(a.objet),
                                           a.cleImpression, a.jauge);
}

}  // namespace appel_producteur

void RegisterProjectionProducers() {
  // The list macro applies the registering macro to its entries, so a new producer is added to the
  // list and not here.
  VELMORA_PRODUCTEURS_PROJECTION(VELMORA_ENREGISTRE_PRODUCTEUR)
}

}  // namespace velmora
