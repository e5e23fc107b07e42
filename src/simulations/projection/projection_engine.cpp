/*
 * Carries one element at a time through the projected years, then sums the elements into the
 * yearly series. CalculeEvolutionElement fills the Resultats that AgregeElement reads, so
 * evolution has to come before aggregation. Loans follow their schedule; elsewhere a year's rate
 * acts on the following year, and a given value replaces the computed one and is carried forward.
 * Years are counted from 1, year 1 being the year of DateDebutProjection. Several steps search
 * EMPRUNTS, BIENSDON or BIENRECU and so move the current record of those tables.
 */
#include "simulations/projection/projection_engine.h"

#include <algorithm>
#include <cmath>

#include "calc/finance/loan_schedule.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/projection/projection_write_back.h"

namespace velmora {

namespace {

// Byte offset, in the EMPRUNTS record, of the 17-character key that CapitalRembourseSociete
// matches with a holding.
constexpr int kEmpruntsBienLie = 113;

long double Arrondi(long double x) { return std::nearbyintl(x); }  // half to even
// An amount given for a year counts in whole euros, to the nearest one, as
// every printed amount: 57 093,99 is 57 094.
double EuroDonne(double x) { return static_cast<double>(std::round(static_cast<double>(x))); }
// An optional amount counts as given only if it rounds to something other than 0: 0.4 and 0.5 are
// absent, the half going to the even 0, and 0.6 is present. A zero can't be given this way; a flow
// is brought to zero through ZeroImpose.
bool Donne(double x) { return Arrondi(x) != 0; }
int Annee(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }
// Dates are YYYYMMDD text, so as whole numbers they compare in calendar order.
int DateNombre(const std::string& date) { return ConvertitEnEntier(date); }
bool Vide(const std::string& texte) { return SupprimeEspaces(texte).empty(); }

// Years U to V of an element's life, for its asset or for its flows.
struct Fenetre {
  int U = 0;
  int V = 0;
  bool Contient(int i) const { return U <= i && i <= V; }
};

// A blank start is the projection's start, and a blank end falls duree years after it. With a 2024
// start and 20 years, an element running from 2026 to 2030 gets U = 3, and V = 7 as an asset but 6
// as a flow: the asset keeps its end year, where EvolutionBien compares full dates, while the flow
// stops the year before.
Fenetre FenetreElement(const XProjection& p, const RDataProjection& e, bool flux) {
  const int L = Annee(p.DateDebutProjection);
  const int duree = p.Duree();
  const std::string md = CopyFrom(p.DateDebutProjection, 5, 4);
  const std::string d1 = Vide(e.DateDebut) ? p.DateDebutProjection : SupprimeEspaces(e.DateDebut);
  const std::string d2 =
      Vide(e.DateFin) ? FormateEntier(L + duree, 4) + md : SupprimeEspaces(e.DateFin);
  Fenetre f;
  f.U = Annee(d1) - L + 1;
  if (f.U < 0) f.U = 0;
  // E is 0 or less when the end lies beyond the projection, and above duree when it falls in the
  // start year or earlier. From 2024 over 20 years, an end in 2046 gives E = -1 and V = 20; an end
  // in 2024 gives E = 21 and V = 0, so no year is left.
  const int E = (L + duree) - Annee(d2) + 1;
  if (E <= 0)
    f.V = duree;
  else if (E > duree)
    f.V = 0;
  else
    f.V = Annee(d2) - L + (flux ? 0 : 1);
  return f;
}

// The retirement date an influence code follows.
const std::string& DateRetraiteInfluence(const XProjection& p, int influence) {
  return influence <= 3 ? p.DateRetraiteEffClient : p.DateRetraiteEffConjoint;
}

// Running state of one flow or movement through the years.
struct Cours {
  double W = 0;  // running amount
  // The starting amount or the last given one. A flow that begins at retirement starts from it and
  // not from W, which may have grown in the meantime.
  double B = 0;  // base amount
  // Rate of the year just handled, as a fraction; it is 0 at first, so year 1 keeps the starting
  // amount.
  long double r = 0;
  bool premiere = true;  // first appearance pending
};

// The retirement effect on year i of a flow whose amount before it is y.
void AppliqueInfluence(const XProjection& p, ElementFlux& f, int i, const std::string& date,
                       double y, Cours& c) {
  // Codes 2 and 4 end the flow at retirement, 3 and 5 start it there, and the others leave it
  // alone. The caller has to store the year's plain amount in Resultats first, because the years
  // after a flow's first appearance are not written here.
  const int code = f.Influence;
  if (code < 2 || code > 5) return;
  const std::string& retraite = DateRetraiteInfluence(p, code);
  const bool disparait = code == 2 || code == 4;
  // Without a retirement date, a flow that stops at retirement never stops.
  if (disparait && DateNombre(retraite) == 0) return;
  // A flow that ends is cleared once retirement lies more than a year before the date. For a
  // retirement on 1 July 2030, the bound is 31 December 2029 in 2030, so ProrataRetraite shares
  // that year; in 2031 the bound is 31 December 2030 and the flow is 0.
  std::string anneeAvant;
  AjouteAnnees(date, -1, anneeAvant);
  if ((disparait && DateNombre(retraite) < DateNombre(anneeAvant)) ||
      (!disparait && DateNombre(date) < DateNombre(retraite))) {
    f.Resultats[i] = {0, 0};
    return;
  }
  if (!disparait && c.premiere && f.Categorie == kCategoriePension) {
    // Today's estimate grown by its rates up to the year it starts (an
    // amount given for that year is that year's).
    long double montant = c.B;
    // A given amount is already the base B, so growing it would count the rates twice. Otherwise
    // 10,000 with a rate of 2 in years 1 and 2 starts in year 3 at 10,404.
    if (!Donne(f.Montants[i]))
      for (int k = 1; k < i; ++k) montant *= 1 + static_cast<long double>(f.Taux[k]) / 100;
    const double v = ProrataRetraite(date, retraite, true, static_cast<double>(montant));
    f.Resultats[i] = {v, v};
    // W keeps the full-year figure and not the prorated v, so the next year goes on from twelve
    // months of pension.
    c.W = static_cast<double>(montant);
    c.premiere = false;
  } else if (!disparait && c.premiere) {
    const double v = ProrataRetraite(date, retraite, true, c.B);
    f.Resultats[i] = {v, v};
    c.W =
        static_cast<double>((Arrondi(static_cast<long double>(f.Taux[i]) * 100) / 10000 + 1) * c.B);
    c.premiere = false;
  } else if (disparait) {
    const double v = ProrataRetraite(date, retraite, false, y);
    f.Resultats[i] = {v, v};
  }
}

void EvolutionEmprunt(XProjection& p, RDataProjection& e) {
  ElementFlux& remboursement = e.Flux[1];
  for (int i = 1; i <= kAnneesProjection; ++i) {
    const std::string date = DateAnneeProjection(p, i);
    double capital = 0, sortie = 0;
    DonneEmpruntAnnee(e, date, capital, sortie);
    e.Bien.Dates[i] = date;
    e.Bien.Resultats[i] = {static_cast<double>(capital), static_cast<double>(capital)};
    remboursement.Dates[i] = date;
    // Kept to the cent: the year's repayments of all the loans are rounded
    // once, where their sum prints, as the other projections print them.
    const double s = static_cast<double>(sortie);
    remboursement.Resultats[i] = {s, s};
  }
  // Entered rates and amounts had no part in the schedule; they are cleared so that nothing reads
  // them later as if they had.
  e.Bien.Taux = {};
  e.Bien.ValeurImposee = {};
  remboursement.Taux = {};
  remboursement.Montants = {};
}

// Capital outstanding of the loan in the EMPRUNTS buffer at a date.
double CapitalRestantA(const std::string& date) {
  double annuite = 0, capital = 0, interets = 0;
  CalculeEmpruntDate(date, annuite, capital, interets);
  return capital;
}

// What the holder's share of the company's loans repaid adds to a holding
// of a property company in year i.
long double CapitalRembourseSociete(const XProjection& p, const ElementPatrimoine& bien, int i) {
  // Characters 1 to 8 of the key are the dossier, 9 the holder, 10 to 17 the asset.
  const std::string dossier = CopyFrom(bien.Cle, 1, 8);
  const char personne = CharAt(bien.Cle, 9);
  // A holding owned jointly takes both shares.
  const long double part = personne == '1' ? bien.PartClient
                           : personne == '2'
                               ? bien.PartConjoint
                               : static_cast<long double>(bien.PartClient) + bien.PartConjoint;
  std::string dateAnnee;
  AjouteAnnees(DonneDateDuJour(0), i - 1, dateAnnee);
  long double ajout = 0;
  // Walks the dossier's loans in key order until the table ends or another dossier begins.
  // CapitalRestantA works on the loan in the buffer, so both calls have to come before
  // HLitSuivant.
  HLitRecherche("EMPRUNTS", "CODCLEF", dossier);
  while (!HEnDehors() &&
         CopyFrom(TexteItemHF("EMPRUNTS", items::emprunts::Detenteur), 1, 8) == dossier) {
    const std::string lien = ReadRecordText(TamponHF("EMPRUNTS") + kEmpruntsBienLie, 17);
    if (CopyFrom(lien, 10, 8) == CopyFrom(bien.Cle, 10, 8)) {
      const long double c0 = CapitalRestantA(p.DateDebutProjection);
      const long double ci = CapitalRestantA(dateAnnee);
      // The share is a percentage of the capital repaid since the start: 100,000 owed then, 80,000
      // in year i and a share of 50 add 10,000.
      ajout += part * (c0 - ci) / 100;
    }
    HLitSuivant("EMPRUNTS", "CODCLEF");
  }
  return ajout;
}

bool ATransmissions(const std::string& cle) {
  const std::string bien = CopyFrom(cle, 1, 17);
  // The search can stop on a neighbouring key, so the 17 characters found are compared before the
  // row counts. A row in either table is enough.
  HLitRecherche("BIENSDON", "CODBIEN", bien);
  if (!HEnDehors() && CopyFrom(TexteCleHF("BIENSDON", "CODBIEN"), 1, 17) == bien) return true;
  HLitRecherche("BIENRECU", "CODRECU", bien);
  return !HEnDehors() && CopyFrom(TexteCleHF("BIENRECU", "CODRECU"), 1, 17) == bien;
}

// The year's movements are computed before the asset, since they change its balance. W carries the
// value from year to year, P the payments into a contract and q their ratio to the value. Outside
// the window W and r stand still, so an asset that begins in year 3 enters at its full Valeur
// unless a value is given.
void EvolutionBien(XProjection& p, RDataProjection& e, bool transmissions) {
  ElementPatrimoine& bien = e.Bien;
  const Fenetre fenetre = FenetreElement(p, e, false);
  const bool mouvements = bien.TypeActif == kActifLiquidit || bien.TypeActif == kActifPrimeUni;
  const bool contrat = bien.Nature == 2;
  const bool transmis = transmissions && ATransmissions(bien.Cle);
  const int fin = Vide(e.DateFin) ? 0 : DateNombre(SupprimeEspaces(e.DateFin));

  double W = bien.Valeur;
  double P = bien.Versements;
  double q = Donne(bien.Valeur) ? static_cast<double>(static_cast<long double>(P) / bien.Valeur) : 0;
  long double r = 0;
  Cours cours[3];
  for (int m = 1; m <= 2; ++m) {
    cours[m].W = e.Mouvements[m].Montant;
    cours[m].B = e.Mouvements[m].Montant;
  }

  for (int i = 1; i <= kAnneesProjection; ++i) {
    const std::string date = DateAnneeProjection(p, i);
    if (mouvements) {
      for (int m = 1; m <= 2; ++m) {
        ElementFlux& M = e.Mouvements[m];
        Cours& c = cours[m];
        // Applied before the given amount is looked at, so an amount entered for the same year
        // wins and restarts the movement.
        if (M.ZeroImpose[i] == 1) c.W = 0;
        M.Dates[i] = date;
        double y = 0;
        if (!fenetre.Contient(i)) {
          M.Resultats[i] = {0, 0};
        } else {
          y = static_cast<double>((1 + c.r) * c.W);
          if (Donne(M.Montants[i])) {
            y = EuroDonne(M.Montants[i]);
            c.B = y;
          }
          M.Resultats[i] = {y, y};
          c.W = y;
          c.r = static_cast<long double>(M.Taux[i]) / 100;
        }
        AppliqueInfluence(p, M, i, date, y, c);
        (m == 1 ? bien.Retraits[i] : bien.Apports[i]) = M.Resultats[i].Valeur2;
      }
    }

    bien.Dates[i] = date;
    if (!fenetre.Contient(i)) {
      bien.Resultats[i] = {0, 0};
    } else {
      double Y = static_cast<double>((1 + r) * W);
      if (Donne(bien.ValeurImposee[i])) Y = EuroDonne(bien.ValeurImposee[i]);
      if (contrat) q = Y > 0 ? static_cast<double>(static_cast<long double>(P) / Y) : 0;
      if (Donne(bien.Retraits[i]) || Donne(bien.Apports[i])) {
        long double Z =
            static_cast<long double>(EuroDonne(bien.Apports[i])) + Y - bien.Retraits[i];
        // A withdrawal can't exceed the value: with 10,000 left, 12,000 asked and no deposit,
        // 10,000 goes out and the balance is 0.
        if (Z < 0) {
          bien.Retraits[i] = Y;
          Z = 0;
        }
        Y = static_cast<double>(Z);
      }
      if (contrat) {
        const long double d = static_cast<long double>(bien.Apports[i]) - bien.Retraits[i];
        // A net deposit adds to the payments in full, a net withdrawal removes only their share of
        // it. With 80,000 paid in on a value of 100,000, q is 0.8; withdrawing 10,000 leaves
        // 72,000 on 90,000, still 0.8.
        bien.BaseVersements[i] = static_cast<double>(d > 0 ? P + d : P + d * q);
        bien.RapportVersements[i] =
            Y > 0 ? static_cast<double>(static_cast<long double>(bien.BaseVersements[i]) / Y) : 0;
        P = bien.BaseVersements[i];
        q = bien.RapportVersements[i];
      }
      // The window keeps the end year, so the exact date decides here: an end on 30 June 2030
      // makes 31 December 2030 worth 0, an end on 31 December keeps it.
      if (fin != 0 && DateNombre(date) > fin) Y = 0;
      bien.Resultats[i] = {Y, Y};
      // Stored before the repaid company loans are added. CapitalRembourseSociete returns the
      // total since the start, so carrying it forward would count the same capital again every
      // year.
      W = Y;
      r = static_cast<long double>(bien.Taux[i]) / 100;
      if (bien.Nature == 1) {
        const double v =
            static_cast<double>(bien.Resultats[i].Valeur1 + CapitalRembourseSociete(p, bien, i));
        bien.Resultats[i] = {v, v};
      }
      if (transmis) {
        // The transmissions are worked out from the asset's record, so year i is written first,
        // and year 1 is written back afterwards so that the record doesn't stay on year i. Valeur1
        // remains the value before transmissions, Valeur2 the one after.
        EcritElementAnnee(p, e, i);
        if (const uint8_t* enreg = TrouveEnregistrementBien(bien.Cle))
          bien.Resultats[i].Valeur2 =
              ValeurApresTransmissionsAnnee(bien.Cle, date, enreg, bien.Resultats[i].Valeur1);
        EcritElementAnnee(p, e, 1);
      }
    }
    if (mouvements) {
      // Brings back the amounts the balance allowed, so that a capped withdrawal is also the one
      // AgregeElement counts.
      e.Mouvements[2].Resultats[i] = {bien.Apports[i], bien.Apports[i]};
      e.Mouvements[1].Resultats[i] = {bien.Retraits[i], bien.Retraits[i]};
    }
  }
}

// Runs each flow that has a key on its own Cours. An amount of 5,000 given in year 4 with a rate
// of 2 makes 5,100 in year 5, and also becomes the base from which AppliqueInfluence starts a flow
// at retirement.
void EvolutionFlux(XProjection& p, RDataProjection& e) {
  const Fenetre fenetre = FenetreElement(p, e, true);
  for (int f = 1; f <= 4; ++f) {
    ElementFlux& F = e.Flux[f];
    if (Vide(F.Cle)) continue;
    Cours c;
    c.W = F.Montant;
    c.B = F.Montant;
    for (int i = 1; i <= kAnneesProjection; ++i) {
      const std::string date = DateAnneeProjection(p, i);
      if (F.ZeroImpose[i] == 1) c.W = 0;
      F.Dates[i] = date;
      double y = 0;
      // A pension runs past the element's end.
      if (!(i < fenetre.U || (i > fenetre.V && F.Categorie != kCategoriePension))) {
        y = static_cast<double>((1 + c.r) * c.W);
        if (Donne(F.Montants[i])) {
          y = EuroDonne(F.Montants[i]);
          c.B = y;
        }
        c.W = y;
      }
      F.Resultats[i] = {y, y};
      c.r = static_cast<long double>(F.Taux[i]) / 100;
      AppliqueInfluence(p, F, i, date, y, c);
    }
  }
}

// A debt's yearly repayments bring its balance down, and stop once it is
// repaid: the last one pays what is left.
void RembourseDette(RDataProjection& e) {
  ElementFlux& remboursement = e.Flux[1];
  if (Vide(remboursement.Cle)) return;
  long double rembourse = 0;
  for (int i = 1; i <= kAnneesProjection; ++i) {
    // The balances from EvolutionBien ignore repayments, so the total repaid so far is taken off
    // each one. A debt of 10,000 at no rate, repaid 4,000 a year, pays 4,000, 4,000 and 2,000 and
    // leaves 6,000, 2,000 and 0.
    const long double du = std::max<long double>(e.Bien.Resultats[i].Valeur1 - rembourse, 0);
    const long double paye = std::min<long double>(remboursement.Resultats[i].Valeur1, du);
    rembourse += paye;
    const double p = static_cast<double>(paye), reste = static_cast<double>(du - paye);
    remboursement.Resultats[i] = {p, p};
    e.Bien.Resultats[i] = {reste, reste};
  }
}

double& Serie(RresultatPatrimonial& r, int serie, int annee) { return r.Series[serie][annee]; }

void Ajoute(double& cumul, long double x) { cumul = static_cast<double>(cumul + x); }

void AjouteFluxDivers(RDataProjection* e, int i, long double montant) {
  if (!e) return;
  ElementFlux& f = e->Flux[1];
  Ajoute(f.Resultats[i].Valeur1, montant);
  Ajoute(f.Resultats[i].Valeur2, montant);
  // Montants is what EvolutionFlux treats as given, so a later evolution of this element takes up
  // the same yearly sums, in whole euros.
  Ajoute(f.Montants[i], montant);
}

}  // namespace

std::string DateAnneeProjection(const XProjection& projection, int annee) {
  const int L = Annee(projection.DateDebutProjection);
  return FormateEntier(L + annee - 1, 4) + CopyFrom(projection.DateDebutProjection, 5, 4);
}

void InitialiseProjection(XProjection& projection) {
  projection = XProjection{};
  projection.DateDebutProjection = CopyFrom(DonneDateDuJour(0), 1, 4) + "1231";
}

bool EnregistreElementProjection(XProjection& projection,
                                 std::unique_ptr<RDataProjection>& element) {
  if (!element) return false;
  RDataProjection& e = *element;
  // Every key is checked before anything is touched, which lets a refusal leave the registry and
  // the caller's pointer as they were. Blank keys never clash, since they are not put in
  // PositionCles.
  const std::string* cles[7] = {&e.Bien.Cle,         &e.Flux[1].Cle, &e.Flux[2].Cle,
                                &e.Flux[3].Cle,      &e.Flux[4].Cle, &e.Mouvements[1].Cle,
                                &e.Mouvements[2].Cle};
  for (const std::string* cle : cles)
    if (projection.PositionCles.count(SupprimeEspaces(*cle))) return false;

  // Moving the ownership doesn't move the object, so this pointer and e stay valid after the
  // push_back.
  RDataProjection* enregistre = element.get();
  projection.Elements.push_back(std::move(element));
  // Lists 0 to 9 hold assets by class, lists from 10 flows by category and lists from 20 movements
  // by theirs: a flow of category 3 goes to list 13. The number beside the element is its part.
  // Filing happens once, so a class or category changed later isn't refiled.
  if (e.Bien.TypeActif != 0 && e.Bien.Classe < 10)
    projection.Listes[e.Bien.Classe].push_back({enregistre, 0});
  for (int f = 1; f <= 4; ++f)
    if (e.Flux[f].Nature != 0 && e.Flux[f].Categorie < 10)
      projection.Listes[10 + e.Flux[f].Categorie].push_back({enregistre, f});
  for (int m = 1; m <= 2; ++m)
    if (e.Mouvements[m].Nature != 0 && e.Mouvements[m].CategorieMouvement < 4)
      projection.Listes[20 + e.Mouvements[m].CategorieMouvement].push_back({enregistre, 4 + m});

  projection.Pointeurs.push_back(std::make_unique<TPointer>());
  TPointer* pointeur = projection.Pointeurs.back().get();
  pointeur->Element = enregistre;
  for (const std::string* cle : cles) {
    const std::string sansBlancs = SupprimeEspaces(*cle);
    // A key shared by two parts is indexed once. IndexCles keeps it with its blanks, PositionCles
    // without.
    if (sansBlancs.empty() || projection.PositionCles.count(sansBlancs)) continue;
    projection.PositionCles.emplace(sansBlancs, projection.IndexCles.size());
    projection.IndexCles.emplace_back(*cle, pointeur);
  }
  return true;
}

std::optional<PaireElement> TrouveElementProjection(const XProjection& projection,
                                                    const std::string& cle) {
  const TPointer* pointeur = nullptr;
  // The text is compared as registered, blanks included, so a key padded differently isn't found.
  for (const auto& [texte, p] : projection.IndexCles)
    if (texte == cle) {
      pointeur = p;
      break;
    }
  if (!pointeur) return std::nullopt;
  RDataProjection& e = *pointeur->Element;
  PaireElement paire{&e, 0};
  for (int partie = 1; partie <= 6; ++partie)
    if (e.Partie(partie).Cle == cle) paire.Partie = partie;
  return paire;
}

void DonneEmpruntAnnee(const RDataProjection& element, const std::string& date, double& capital,
                       double& sortie) {
  capital = 0;
  sortie = 0;
  if (!LitEnregistrementExact("EMPRUNTS", "CODCLEF", element.Bien.Cle)) return;
  // A schedule table that already exists belongs to the caller and is kept; only one allocated
  // here is released.
  const bool alloue = TableauAmortissement == nullptr;
  if (alloue) AlloueTableauAmortissement();
  std::string avant;
  AjouteAnnees(date, -1, avant);
  double annuite = 0, c0 = 0, i0 = 0, a0 = 0, c1 = 0, i1 = 0, a1 = 0;
  CalculeTableauAmortissement(avant, annuite, c0, i0, a0);
  CalculeTableauAmortissement(date, annuite, c1, i1, a1);
  if (alloue) LibereTableauAmortissement();
  capital = c1;
  // The schedule gives running totals, so the year is the difference between two dates. Capital
  // going from 100,000 to 95,000, interest from 3,000 to 5,800 and insurance from 300 to 600 make
  // 5,000 + 2,800 + 300 = 8,100.
  sortie = static_cast<double>((static_cast<long double>(c0) - c1) +
                               (static_cast<long double>(i1) - i0) +
                               (static_cast<long double>(a1) - a0));
}

void CalculeEvolutionElement(XProjection& projection, RDataProjection& element,
                             bool transmissions) {
  if (element.Bien.TypeActif == kActifEmprunts) {
    EvolutionEmprunt(projection, element);
    return;
  }
  if (!Vide(element.Bien.Cle)) EvolutionBien(projection, element, transmissions);
  EvolutionFlux(projection, element);
  // Comes last because it needs the balances and the repayments of both steps above, and rewrites
  // them in place.
  if (element.Bien.TypeActif == kActifDettes) RembourseDette(element);
}

void RazResultatsAgreges(XProjection& projection, RresultatPatrimonial& resultat) {
  // AgregeElement adds to what is there, so a new pass over the elements has to start from zero or
  // the amounts would double. The two movement elements are summed in the same pass.
  for (int s = 0; s <= kSerieBudgetDisponible; ++s) resultat.Series[s] = {};
  for (RDataProjection* e : {projection.ElementApports, projection.ElementRetraits}) {
    if (!e) continue;
    e->Flux[1].Montants = {};
    e->Flux[1].Resultats = {};
  }
}

void AgregeElement(XProjection& projection, const RDataProjection& element,
                   RresultatPatrimonial& resultat) {
  const ElementPatrimoine& bien = element.Bien;
  for (int i = 1; i <= kAnneesProjection; ++i) {
    if (bien.TypeActif != 0) {
      // Wealth counts the value after transmissions. The shares below are percentages: 200,000
      // with a Risque of 25 adds 50,000.
      const long double v = bien.Resultats[i].Valeur2;
      if (bien.Classe <= 10) Ajoute(Serie(resultat, kSerieValeurParClasse + bien.Classe, i), v);
      for (int j = 1; j <= kCategoriesProjection; ++j) {
        Ajoute(Serie(resultat, kSerieRepartitionRisque + j, i), v * bien.Risque[j] / 100);
        Ajoute(Serie(resultat, kSerieRepartitionLiquidite + j, i), v * bien.Liquidite[j] / 100);
        Ajoute(Serie(resultat, kSerieRepartitionClasse + j, i), v * bien.ClasseActif[j] / 100);
        Ajoute(Serie(resultat, kSerieRepartitionHorizon + j, i), v * bien.Placement[j] / 100);
      }
      // Classes below 8 are assets, 8 and 9 liabilities; class 10 has its own series but enters
      // neither total.
      if (bien.Classe < 8) Ajoute(Serie(resultat, kSerieTotalActif, i), v);
      if (bien.Classe == 8 || bien.Classe == 9) Ajoute(Serie(resultat, kSerieTotalPassif, i), v);
      Serie(resultat, kSerieSoldeNet, i) =
          static_cast<double>(static_cast<long double>(Serie(resultat, kSerieTotalActif, i)) -
                             Serie(resultat, kSerieTotalPassif, i));
    }
    for (int partie = 1; partie <= 6; ++partie) {
      const ElementFlux& f = partie <= 4 ? element.Flux[partie] : element.Mouvements[partie - 4];
      if (f.Nature == 0) continue;
      const long double a = f.Resultats[i].Valeur1;
      // Categories 0, 1, 2 and 6 are budget income, 3 expenses, 4 taxes and 5 loan repayments.
      // Category 7 appears in its own series but in no budget line, and taxes stay out of the
      // split by usage.
      const int c = f.Categorie;
      if (c <= 7) Ajoute(Serie(resultat, kSerieFluxParCategorie + c, i), a);
      if (c != kCategorieImpot)
        for (int k = 1; k <= kCategoriesProjection; ++k)
          Ajoute(Serie(resultat, kSerieRepartitionUsage + k, i), a * f.Repartition[k] / 100);
      if (c == 0 || c == 1 || c == 2 || c == 6) Ajoute(Serie(resultat, kSerieBudgetRevenus, i), a);
      if (c == 3) Ajoute(Serie(resultat, kSerieBudgetDepenses, i), a);
      if (c == 4) Ajoute(Serie(resultat, kSerieBudgetImpots, i), a);
      if (c == 5) Ajoute(Serie(resultat, kSerieBudgetEmprunts, i), a);
    }
    // Liquidities and contracts counted their deposits and withdrawals as
    // movements above.
    if (bien.TypeActif != 0 && bien.TypeActif != kActifLiquidit &&
        bien.TypeActif != kActifPrimeUni) {
      // For the other assets, a deposit is money leaving the budget, so it counts as an expense,
      // and a withdrawal counts as other income.
      const long double b = bien.Apports[i];
      Ajoute(Serie(resultat, kSerieFluxParCategorie + kCategorieDepense, i), b);
      Ajoute(Serie(resultat, kSerieBudgetDepenses, i), b);
      AjouteFluxDivers(projection.ElementApports, i, b);
      const long double c = bien.Retraits[i];
      Ajoute(Serie(resultat, kSerieFluxParCategorie + kCategorieAutreRevenu, i), c);
      Ajoute(Serie(resultat, kSerieBudgetRevenus, i), c);
      AjouteFluxDivers(projection.ElementRetraits, i, c);
    }
    // Derived again from the four totals after each element, not added up: 60,000 of income less
    // 30,000 of expenses, 12,000 of loans and 8,000 of taxes leaves 10,000.
    Serie(resultat, kSerieBudgetDisponible, i) = static_cast<double>(
        static_cast<long double>(Serie(resultat, kSerieBudgetRevenus, i)) -
        Serie(resultat, kSerieBudgetDepenses, i) - Serie(resultat, kSerieBudgetEmprunts, i) -
        Serie(resultat, kSerieBudgetImpots, i));
  }
}

void AgregeElementParIndex(XProjection& projection, int index, RresultatPatrimonial& resultat) {
  if (index < 0 || index >= static_cast<int>(projection.Elements.size())) return;
  AgregeElement(projection, *projection.Elements[static_cast<size_t>(index)], resultat);
}

}  // namespace velmora
