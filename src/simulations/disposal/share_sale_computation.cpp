#include "simulations/disposal/share_sale_computation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/donations/donations.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/business_gain_rules.h"
#include "simulations/disposal/share_sale_reinvestment.h"

namespace velmora {

namespace {

namespace f = sim_cession;
namespace d = detail_valeurs;

using Reel = long double;

constexpr const char* kAnneeVide = "9999";

Reel ArrondiCession(Reel x) { return std::nearbyintl(x); }

// Readers and writers of the record fields by their width.
template <class Image>
Reel Simple(const Image& i, size_t o) {
  return i.template Nombre<float>(o);
}
template <class Image>
void FixeSimple(Image& i, size_t o, Reel v) {
  i.template FixeNombre<float>(o, static_cast<float>(v));
}
template <class Image>
Reel Double(const Image& i, size_t o) {
  return i.template Nombre<double>(o);
}
template <class Image>
void FixeDouble(Image& i, size_t o, Reel v) {
  i.template FixeNombre<double>(o, static_cast<double>(v));
}
int32_t Entier(const RDetailValeursCession& i, size_t o) { return i.Nombre<int32_t>(o); }

bool EstOui(const std::string& t) { return SupprimeBlancs(t, 3) == "O"; }

std::string DateTravailCession() { return CopyFrom(DonneDateDuJour(0), 1, 8); }
std::string AnneeTravailCession() { return CopyFrom(DateTravailCession(), 1, 4); }

// CSG, CRDS and solidarity levy on capital income of the work year.
Reel TauxPrelevementsSociauxCession() {
  return static_cast<Reel>(DonneTauxPrelevementsSociauxCapital(
      AnneeTravailCession(), NatureRevenuCapital::PlusValuesMobilieres));
}

// A part of the sale counts when its coefficient is not nil.
Reel CoefficientPartVendue(Reel exonere, Reel pct) {
  if (ArrondiCession(pct * 100000) == 0) return 0;
  return 1 - exonere / pct;
}

// The share of an amount falling to a person in proportion to a base; only
// positive bases share it, so one person's loss never makes the divisor nil
// or negative.
Reel PartProrata(Reel base, Reel base1, Reel base2) {
  const Reel somme = std::max<Reel>(base1, 0) + std::max<Reel>(base2, 0);
  if (base <= 0 || somme <= 0) return 0;
  return base / somme;
}

struct SommesDonataires {
  Reel np = 0, pp = 0, autre = 0;
};

SommesDonataires SommeDonataires(const RSimCession& s, int p) {
  SommesDonataires r;
  for (int k = 1; k <= kDonatairesCession; ++k) {
    if (!EstOui(s.Texte(f::DonataireRetenu(p, k), 4))) continue;
    r.np += Double(s, f::PctDonneNP(p, k));
    r.pp += Double(s, f::PctDonnePP(p, k));
    r.autre += Double(s, f::PctDonneAutre(p, k));
  }
  return r;
}

// The usufruct fraction at the person's age on the work date.
Reel FractionUsufruit(const RSimCession& s, const DossierCession& dc, int p) {
  const std::string code = CopyFrom(s.Texte(f::CodeDossier, 9), 1, 8) + static_cast<char>('0' + p);
  const std::string naissance = dc.naissance(code);
  const std::string date = DateTravailCession();
  const int age = CalculeAge(naissance, date, 0);
  return CoefUsufruitBareme(static_cast<int16_t>(age), date);
}

bool EnCoupleCession(const DossierCession& dc) {
  const uint8_t situation = dc.situationCouple();
  return situation == 1 || situation == 2;
}

// The gross tax of the household before (t0) and after (t1) adding a gain,
// at the scale or at the flat rate.
struct ImpotAvantApres {
  Reel t0 = 0, t1 = 0;
};

ImpotAvantApres ImpotSurGain(const RSimCession& s, const DossierCession& dc, Reel gain,
                             float partsBareme) {
  ImpotAvantApres r;
  if (EstOui(s.Texte(f::OptionPFU, 1))) {
    r.t1 = static_cast<Reel>(DonneTauxPFU(AnneeTravailCession())) * gain;
    return r;
  }
  const std::string dossier8 = CopyFrom(s.Texte(f::CodeDossier, 9), 1, 8);
  Reel revenu = 0;
  if (!dc.revenuImposable(dossier8, revenu)) return r;
  r.t0 = dc.impotBrut(dossier8, revenu, partsBareme);
  r.t1 = dc.impotBrut(dossier8, revenu + gain, partsBareme);
  return r;
}

// ---- Lots ---------------------------------------------------------------------

void NormaliseAnneesLots(RDetailValeursCession& dv, int p) {
  for (int c = 1; c <= kLotsCession; ++c) {
    std::string annee = dv.Texte(d::AnneeLot(p, c), 7);
    if (annee.size() >= 3 && annee[2] == '/') annee = CopyFrom(annee, 4, 4);
    if (EstVide(annee)) annee = kAnneeVide;
    dv.FixeTexte(d::AnneeLot(p, c), 7, annee);
  }
}

void EchangeLots(RDetailValeursCession& dv, int p, int a, int b) {
  const std::string anneeA = dv.Texte(d::AnneeLot(p, a), 7);
  dv.FixeTexte(d::AnneeLot(p, a), 7, dv.Texte(d::AnneeLot(p, b), 7));
  dv.FixeTexte(d::AnneeLot(p, b), 7, anneeA);
  const std::string dateA = dv.Texte(d::DateLot(p, a), 8);
  dv.FixeTexte(d::DateLot(p, a), 8, dv.Texte(d::DateLot(p, b), 8));
  dv.FixeTexte(d::DateLot(p, b), 8, dateA);
  for (auto champ : {d::QuantiteLot, d::PrixUnitaireLot, d::FraisLot}) {
    uint8_t tampon[4];
    std::memcpy(tampon, dv.octets + champ(p, a), 4);
    std::memcpy(dv.octets + champ(p, a), dv.octets + champ(p, b), 4);
    std::memcpy(dv.octets + champ(p, b), tampon, 4);
  }
}

// Ascending years by a bubble sort whose passes stop once nothing moves,
// so that lots of one year keep their order.
void TrieLots(RDetailValeursCession& dv, int p) {
  for (int passe = 1; passe < kLotsCession; ++passe) {
    bool echange = false;
    for (int c = 1; c < kLotsCession; ++c) {
      if (dv.Texte(d::AnneeLot(p, c), 7) > dv.Texte(d::AnneeLot(p, c + 1), 7)) {
        EchangeLots(dv, p, c, c + 1);
        echange = true;
      }
    }
    if (!echange) break;
  }
  for (int c = 1; c <= kLotsCession; ++c)
    if (dv.Texte(d::AnneeLot(p, c), 7) == kAnneeVide) dv.FixeTexte(d::AnneeLot(p, c), 7, "");
}

bool LotRenseigne(const RDetailValeursCession& dv, int p, int c) {
  return !EstVide(dv.Texte(d::AnneeLot(p, c), 7));
}

// What remains of each lot after the earlier disposals, and its unit cost.
struct StockLots {
  Reel quantite[kLotsCession + 1] = {};
  Reel cout[kLotsCession + 1] = {};
  Reel tiers[kLotsCession + 1] = {};
};

StockLots ConstitueStock(const RDetailValeursCession& dv, int p, bool fongibles) {
  StockLots st;
  for (int c = 1; c <= kLotsCession; ++c) {
    const Reel q = Entier(dv, d::QuantiteLot(p, c));
    if (q > 0) {
      st.quantite[c] = q;
      st.cout[c] = (q * Simple(dv, d::PrixUnitaireLot(p, c)) + Simple(dv, d::FraisLot(p, c))) / q;
      continue;
    }
    if (q == 0) continue;
    if (fongibles) {
      Reel valeur = 0, nombre = 0;
      for (int k = 1; k < c; ++k) {
        valeur += st.tiers[k] + st.quantite[k] * st.cout[k];
        nombre += st.quantite[k];
      }
      const Reel moyen = nombre == 0 ? 0 : valeur / nombre;
      for (int k = 1; k < c; ++k) {
        st.cout[k] = moyen;
        st.tiers[k] = 0;
      }
    }
    Reel reste = -q;
    for (int k = 1; k < c && reste > 0; ++k) {
      if (st.quantite[k] == 0) continue;
      if (st.quantite[k] < reste) {
        reste -= st.quantite[k];
        st.quantite[k] = 0;
      } else {
        st.quantite[k] -= reste;
        reste = 0;
      }
    }
  }
  return st;
}

// The shares the retiring managers sell, counted over the persons of the
// sale whose holding names them managers.
int32_t TitresCedesDirigeant(const ShareSaleStudy& e, const DossierCession& dc, int q,
                             bool seulementLotsRenseignes) {
  RParticip part;
  dc.participation(e.simulation, q, part);
  if (!EstOui(part.DIRIGEANT.Get())) return 0;
  int32_t n = 0;
  for (int c = 1; c <= kLotsCession; ++c) {
    const int32_t t = Entier(e.detail, d::TitresCedesLot(q, c));
    if (seulementLotsRenseignes && (!LotRenseigne(e.detail, q, c) || t <= 0)) continue;
    n += t;
  }
  return n;
}

void CalculeTitresCedes(ShareSaleStudy& e, int p, const RParticip& part) {
  RSimCession& s = e.simulation;
  RDetailValeursCession& dv = e.detail;
  const int32_t aCeder = Entier(dv, d::NbTitresACeder(p));
  for (int c = 1; c <= kLotsCession + 2; ++c)
    for (auto champ : {d::TitresCedesLot, d::ValeurLot, d::PVParTitreLot, d::PVImposableLot})
      std::memset(dv.octets + champ(p, c), 0, 4);

  const int32_t totalTitres = part.NBTITRETOTAL.Get();
  const int32_t titresDetenus = part.NBTITRE.Get();
  FixeSimple(dv, d::PrixCessionTitre(p),
             totalTitres == 0 ? 0 : Double(s, f::ValeurEntreprise) / totalTitres);
  FixeSimple(dv, d::FraisCessionTitre(p), Double(s, f::FraisCession(p)) / aCeder);

  const bool fongibles = dv.octets[d::TitresFongibles(p)] == 1;
  const StockLots st = ConstitueStock(dv, p, fongibles);

  int32_t reste = aCeder;
  Reel total = 0;
  for (int c = 1; c <= kLotsCession; ++c) {
    const auto cedes = static_cast<int32_t>(std::min<Reel>(st.quantite[c], reste));
    dv.FixeNombre<int32_t>(d::TitresCedesLot(p, c), cedes);
    reste = std::max(0, reste - cedes);
    FixeSimple(dv, d::ValeurLot(p, c), st.quantite[c] * st.cout[c]);
    total += Simple(dv, d::ValeurLot(p, c));
  }

  Reel valeurAcquisition = 0;
  const Reel prix = Simple(dv, d::PrixCessionTitre(p));
  const Reel frais = Simple(dv, d::FraisCessionTitre(p));
  for (int c = 1; c <= kLotsCession; ++c) {
    const int32_t cedes = Entier(dv, d::TitresCedesLot(p, c));
    if (cedes <= 0) continue;
    if (fongibles) {
      if (titresDetenus != 0) FixeSimple(dv, d::ValeurLot(p, c), total / titresDetenus);
    } else if (st.quantite[c] != 0) {
      FixeSimple(dv, d::ValeurLot(p, c), Simple(dv, d::ValeurLot(p, c)) / st.quantite[c]);
    }
    FixeSimple(dv, d::PVParTitreLot(p, c), prix - frais - Simple(dv, d::ValeurLot(p, c)));
    valeurAcquisition += cedes * Simple(dv, d::ValeurLot(p, c));
  }
  FixeDouble(s, f::ValeurAcquisition(p), valeurAcquisition);
}

// The gain per share left after the retiring manager's fixed allowance.
void AppliqueAbattementFixe(const ShareSaleStudy& e, const DossierCession& dc, int p,
                            Reel (&g)[kLotsCession + 1]) {
  const RSimCession& s = e.simulation;
  if (s.octets[f::RegimeCession] != 2) return;
  const PlageCedants plage = DonnePlageCedants(s);
  int32_t pool = 0;
  for (int q = plage.premier; q <= plage.dernier; ++q) pool += TitresCedesDirigeant(e, dc, q, true);
  const int32_t propres = TitresCedesDirigeant(e, dc, p, false);
  if (propres <= 0 || pool == 0) return;
  Reel abattement = 0;
  switch (RegleAbattementFixeDirigeant(DateTravailCession())) {
    case RegleAbattementFixe::PartageEntreDirigeants:
      abattement = kAbattementFixeDirigeant / pool;
      break;
    case RegleAbattementFixe::ParDirigeantSurOption:
      if (!EstOui(e.detail.Texte(d::OptionAbattementFixe(p), 1))) return;
      abattement = kAbattementFixeDirigeant / propres;
      break;
    case RegleAbattementFixe::Aucun:
      return;
  }
  for (int c = 1; c <= kLotsCession; ++c) g[c] = std::max<Reel>(g[c] - abattement, 0);
}

void CalculeGainsImposables(ShareSaleStudy& e, const DossierCession& dc, int p) {
  RSimCession& s = e.simulation;
  RDetailValeursCession& dv = e.detail;
  Reel g[kLotsCession + 1] = {};
  for (int c = 1; c <= kLotsCession; ++c) g[c] = Simple(dv, d::PVParTitreLot(p, c));
  AppliqueAbattementFixe(e, dc, p, g);

  const std::string dateTravail = DateTravailCession();
  Reel plusValue = 0, fixe = 0;
  for (int c = 1; c <= kLotsCession; ++c) {
    const int32_t n = Entier(dv, d::TitresCedesLot(p, c));
    if (!LotRenseigne(dv, p, c) || n <= 0) continue;
    const Reel pvTitre = Simple(dv, d::PVParTitreLot(p, c));
    plusValue += n * pvTitre;
    fixe += n * (std::max<Reel>(pvTitre, 0) - std::max<Reel>(g[c], 0));
    Reel imposable = 1;
    if (LotSousBaremeCession(s, p, pvTitre)) {
      const std::string dateLot = dv.Texte(d::DateLot(p, c), 8);
      imposable = CoefficientImposableDetention(
          BaremeLotCession(FaitsLotCession(e, p, dateTravail, dateLot)),
          CalculeDureeAnnees(dateLot, dateTravail, 0));
    }
    FixeSimple(dv, d::PVImposableLot(p, c), n * g[c] * imposable);
  }
  FixeSimple(s, f::PlusValueCession(p), plusValue);
  e.abattementFixe[p] = static_cast<double>(fixe);
}

// ---- The persons' gains and taxes --------------------------------------------

// What the per-person steps hand over to the household steps.
struct GainsPersonne {
  Reel g = 0;  // gains entering the high-income contribution
  Reel co = 0, cd = 0;
  SommesDonataires donataires;
  Reel usufruit = 0;
};

void EffaceResultats(RSimCession& s) {
  for (int p = 1; p <= 2; ++p) {
    for (size_t o : {f::PVCessionOnereuse(p), f::PVDonation(p), f::PVCessionDirecte(p),
                     f::IRCessionOnereuse(p), f::PSCessionOnereuse(p), f::IRDonation(p),
                     f::PSDonation(p), f::IRCessionDirecte(p), f::PSCessionDirecte(p),
                     f::ZoneEffacee(p), f::ImpotTotal(p), f::TotalAReinvestirCedant(p),
                     f::TotalAReinvestirDemembre(p), f::PVImposableOnereuse(p),
                     f::PVImposableDirecte(p), f::PVImposableBareme(p),
                     f::ContributionHautsRevenus(p)})
      FixeSimple(s, o, 0);
    for (int c = 1; c <= 4; ++c) {
      FixeSimple(s, f::ImpotColonne(c, p), 0);
      FixeSimple(s, f::MontantRecu(c, p), 0);
    }
  }
}

void CalculeGainDonation(RSimCession& s, const RDetailValeursCession& dv, int p,
                         const GainsPersonne& gp, Reel pctTotal) {
  Reel pv = 0, imposable = 0;
  if (ArrondiCession(gp.donataires.np + gp.donataires.pp) != 0) {
    Reel brut = 0, brutImposable = 0;
    for (int c = 1; c <= kLotsCession; ++c) {
      brut += Entier(dv, d::TitresCedesLot(p, c)) * Simple(dv, d::PVParTitreLot(p, c));
      brutImposable += Simple(dv, d::PVImposableLot(p, c));
    }
    const bool usufruit = s.octets[f::CasDonationUsufruit] != 0;
    const int fois = (usufruit ? 1 : 0) + (s.octets[f::CasDonationQuasiUsufruit] != 0 ? 1 : 0);
    pv = fois * brut;
    imposable = fois * brutImposable;
    Reel facteur = 0, droits = 0;
    if (EstOui(s.Texte(f::ModeCalculPVDonation(p), 1))) {
      facteur = (gp.donataires.np + gp.donataires.pp) / pctTotal;
      if (usufruit) droits = Double(s, f::DroitsDonation(p));
    } else {
      facteur = gp.usufruit * gp.donataires.np / pctTotal;
      if (usufruit) droits = Simple(s, f::DroitsDonationNP(p));
    }
    pv = std::max<Reel>(pv * facteur - droits, 0);
    imposable = std::max<Reel>(imposable * facteur - droits, 0);
  }
  FixeSimple(s, f::PVDonation(p), pv);
  FixeSimple(s, f::PVImposableDonation(p), imposable);
}

GainsPersonne CalculeGainsPersonne(ShareSaleStudy& e, const DossierCession& dc, int p,
                                   Reel tauxPS) {
  RSimCession& s = e.simulation;
  const RDetailValeursCession& dv = e.detail;
  GainsPersonne gp;
  gp.donataires = SommeDonataires(s, p);
  const Reel onereux = Double(s, f::PctCedeOnereux(p));
  const Reel direct = Double(s, f::PctCedeDirect(p));
  const Reel total = Double(s, f::PctDonne(p)) + direct + onereux;
  FixeSimple(s, f::PctCedeTotal(p), total);
  const Reel valeur = Simple(s, f::ValeurEntreprisePersonne(p));
  FixeSimple(s, f::MontantCession(p), std::max<Reel>(valeur * total / 100, 0));

  Reel pvOnereux = 0, impOnereux = 0, pvDirect = 0, impDirect = 0;
  for (int c = 1; c <= kLotsCession; ++c) {
    const Reel brut = Entier(dv, d::TitresCedesLot(p, c)) * Simple(dv, d::PVParTitreLot(p, c));
    const Reel imposable = Simple(dv, d::PVImposableLot(p, c));
    pvOnereux += onereux / total * brut;
    impOnereux += onereux / total * imposable;
    pvDirect += direct / total * brut;
    impDirect += direct / total * imposable;
  }
  FixeSimple(s, f::PVCessionOnereuse(p), pvOnereux);
  FixeSimple(s, f::PVImposableOnereuse(p), impOnereux);
  gp.co = CoefficientPartVendue(
      Simple(s, f::PctExonereOnereux(p)) + Simple(s, f::PctExoConditionnelle(p)), onereux);
  gp.usufruit = FractionUsufruit(s, dc, p);

  CalculeGainDonation(s, dv, p, gp, total);
  const Reel np = gp.donataires.np, pp = gp.donataires.pp;
  FixeSimple(s, f::MontantRecu(2, p), valeur * np / 100 * gp.usufruit);
  FixeSimple(s, f::MontantRecu(3, p), (1 - gp.usufruit) * valeur * np / 100);
  FixeSimple(s, f::MontantRecu(4, p), valeur * pp / 100);

  FixeSimple(s, f::PVCessionDirecte(p), pvDirect);
  FixeSimple(s, f::PVImposableDirecte(p), impDirect);
  gp.cd = CoefficientPartVendue(Simple(s, f::PctExonereDirect(p)), direct);

  pvOnereux = Simple(s, f::PVCessionOnereuse(p));
  pvDirect = Simple(s, f::PVCessionDirecte(p));
  FixeSimple(s, f::PVTotale(p), pvOnereux + pvDirect + Simple(s, f::PVDonation(p)));
  const Reel bareme = Simple(s, f::PVImposableOnereuse(p)) * gp.co +
                      Simple(s, f::PVImposableDirecte(p)) * gp.cd;
  FixeSimple(s, f::PVImposableBareme(p), bareme);
  FixeSimple(s, f::AbattementDetention(p), pvOnereux * gp.co + pvDirect * gp.cd - bareme);

  FixeSimple(s, f::PSCessionDirecte(p), tauxPS * pvDirect * gp.cd);
  if (pvDirect > 0) gp.g += pvDirect * gp.cd;
  FixeSimple(s, f::PSCessionOnereuse(p), tauxPS * pvOnereux * gp.co);
  if (pvOnereux > 0) gp.g += pvOnereux * gp.co;
  return gp;
}

bool PartCompte(Reel coefficient) { return ArrondiCession(coefficient * 100000) >= 2; }

// The household's tax on the gains of the sales, shared in proportion to
// each person's taxable gain.
void RepartitImpotVentes(RSimCession& s, const DossierCession& dc, const PlageCedants& plage,
                         const GainsPersonne (&gp)[3]) {
  Reel gains = 0;
  for (int p = plage.premier; p <= plage.dernier; ++p) gains += Simple(s, f::PVImposableBareme(p));
  const float parts = EnCoupleCession(dc) ? 2.0f : 1.0f;
  const ImpotAvantApres impot = ImpotSurGain(s, dc, gains, parts);
  const Reel base1 = Simple(s, f::PVImposableBareme(1));
  const Reel base2 = Simple(s, f::PVImposableBareme(2));
  for (int p = plage.premier; p <= plage.dernier; ++p) {
    const Reel base = Simple(s, f::PVImposableBareme(p));
    Reel direct = 0, onereux = 0;
    if (base > 1) {
      const Reel part = PartProrata(base, base1, base2) * (impot.t1 - impot.t0);
      const bool compteDirect = PartCompte(gp[p].cd), compteOnereux = PartCompte(gp[p].co);
      if (compteDirect && compteOnereux) {
        // Counted once: split as the two parts make up the taxable gain.
        const Reel partDirecte = Simple(s, f::PVImposableDirecte(p)) * gp[p].cd;
        const Reel poids = base == 0 ? 1 : partDirecte / base;
        direct = part * poids;
        onereux = part - direct;
      } else if (compteDirect) {
        direct = part;
      } else if (compteOnereux) {
        onereux = part;
      }
    }
    FixeSimple(s, f::IRCessionDirecte(p), std::max<Reel>(direct, 0));
    FixeSimple(s, f::IRCessionOnereuse(p), onereux);
    for (size_t o : {f::PSCessionDirecte(p), f::PVImposableBareme(p), f::AbattementDetention(p)})
      FixeSimple(s, o, std::max<Reel>(Simple(s, o), 0));
  }
}

void CalculeImpotDonation(RSimCession& s, const DossierCession& dc, int p, Reel tauxPS,
                          GainsPersonne& gp) {
  const Reel pvDonation = Simple(s, f::PVDonation(p));
  if (pvDonation <= 1) return;
  FixeSimple(s, f::PVTotale(p), Simple(s, f::PVCessionOnereuse(p)) +
                                    Simple(s, f::PVCessionDirecte(p)) + pvDonation);
  const Reel imposable = Simple(s, f::PVImposableDonation(p));
  Reel ir = 0;
  if (imposable > 1) {
    const ImpotAvantApres impot =
        ImpotSurGain(s, dc, imposable, dc.parts(s.Texte(f::CodeDossier, 9)));
    ir = impot.t1 - impot.t0;
  }
  FixeSimple(s, f::IRDonation(p), std::max<Reel>(ir, 0));
  FixeSimple(s, f::PSDonation(p), std::max<Reel>(tauxPS * pvDonation, 0));
  gp.g += pvDonation;
}

// The income tax the household pays on the gains of its persons.
Reel ImpotRevenuSurGains(const RSimCession& s, const PlageCedants& plage) {
  Reel ir = 0;
  for (int p = plage.premier; p <= plage.dernier; ++p)
    for (size_t o : {f::IRCessionOnereuse(p), f::IRCessionDirecte(p), f::IRDonation(p)})
      ir += Simple(s, o);
  return ir;
}

// The differential contribution the gains add, on the reference income
// without the retiring manager's fixed allowance; the household's own tax
// before the sale is its gross tax on its taxable income.
Reel ContributionDifferentielleGains(const ShareSaleStudy& e, const DossierCession& dc,
                                     const PlageCedants& plage,
                                     const GainsPersonne (&gp)[3], Reel revenu, Reel c0,
                                     Reel c1) {
  const RSimCession& s = e.simulation;
  const std::string dossier = s.Texte(f::CodeDossier, 9);
  const std::string dossier8 = CopyFrom(dossier, 1, 8);
  FoyerContributionDifferentielle avant;
  avant.anneeRevenus = ConvertitEnEntier(AnneeTravailCession());
  avant.couple = EnCoupleCession(dc);
  avant.revenu = static_cast<double>(revenu);
  FoyerContributionDifferentielle apres = avant;
  for (int p = plage.premier; p <= plage.dernier; ++p)
    apres.revenu += std::max(static_cast<double>(gp[p].g) - e.abattementFixe[p], 0.0);
  // Owed nothing even before counting any tax paid: no tax to work out.
  if (ContributionDifferentielleHautsRevenus(apres) == 0) return 0;
  float parts = dc.parts(dossier);
  if (parts <= 0) parts = avant.couple ? 2.0f : 1.0f;
  avant.personnesACharge = apres.personnesACharge = dc.personnesACharge(dossier8 + "1");
  const Reel ir0 = revenu > 0 ? dc.impotBrut(dossier8, revenu, parts) : 0;
  avant.impots = static_cast<double>(ir0 + c0);
  apres.impots = static_cast<double>(ir0 + ImpotRevenuSurGains(s, plage) + c1);
  return static_cast<Reel>(ContributionDifferentielleHautsRevenus(apres) -
                           ContributionDifferentielleHautsRevenus(avant));
}

// The contributions on high incomes: the exceptional one on the reference
// income, which counts the gains before any allowance, and the differential
// one of the years that have it.
void RepartitContribution(ShareSaleStudy& e, const DossierCession& dc, const PlageCedants& plage,
                          const GainsPersonne (&gp)[3]) {
  RSimCession& s = e.simulation;
  Reel revenu = 0;
  const bool reference =
      dc.revenuImposable(CopyFrom(s.Texte(f::CodeDossier, 9), 1, 8), revenu);
  const bool couple = EnCoupleCession(dc);
  const Reel c0 = ContributionHautsRevenus(static_cast<double>(revenu), couple);
  const double avecGains = static_cast<double>(revenu + gp[1].g + gp[2].g);
  Reel c1 = ContributionHautsRevenus(avecGains, couple);
  // The dossier holds one year's income, which stands for each of the two
  // years before the sale that the smoothing of an exceptional income needs.
  if (reference) {
    const double r = static_cast<double>(revenu);
    const Reel lissee = ContributionHautsRevenusLissee(avecGains, couple, r, r);
    if (lissee < c1) e.noteContribution = kNoteContributionLissee;
    c1 = lissee;
  } else if (c1 > c0) {
    e.noteContribution = kNoteContributionNonLissee;
  }
  Reel differentielle = 0;
  if (ContributionDifferentielleApplicable(ConvertitEnEntier(AnneeTravailCession()))) {
    if (reference)
      differentielle = ContributionDifferentielleGains(e, dc, plage, gp, revenu, c0, c1);
    else
      e.notes.push_back(kNoteSansRevenuReference);
  }
  for (int p = plage.premier; p <= plage.dernier; ++p) {
    const Reel part = gp[p].g > 1 ? PartProrata(gp[p].g, gp[1].g, gp[2].g) : 0;
    const Reel contribution = part * (c1 - c0 + differentielle);
    FixeSimple(s, f::ContributionHautsRevenus(p), contribution);
    Reel impots = 0;
    for (size_t o : {f::IRCessionOnereuse(p), f::PSCessionOnereuse(p), f::IRCessionDirecte(p),
                     f::PSCessionDirecte(p), f::IRDonation(p), f::PSDonation(p)})
      impots += Simple(s, o);
    FixeSimple(s, f::ImpotTotal(p), ArrondiCession(impots) + Simple(s, f::ContributionHautsRevenus(p)));
  }
}

// Two columns cover each other's shortfall, then neither is negative.
void CouvreColonnes(Reel& a, Reel& b) {
  if (a < 0) b -= -a;
  if (b < 0) a -= -b;
  a = std::max<Reel>(a, 0);
  b = std::max<Reel>(b, 0);
}

void CalculeAReinvestir(RSimCession& s, int p, Reel tauxPS, const GainsPersonne& gp) {
  for (int c = 1; c <= 4; ++c) FixeSimple(s, f::ImpotColonne(c, p), 0);
  const SommesDonataires& dn = gp.donataires;
  if (Double(s, f::PctDonne(p)) * 100 > 0 && (dn.np > 0 || dn.pp > 0 || dn.autre > 0) &&
      s.octets[f::CasDonationUsufruit] != 0)
    FixeSimple(s, f::ImpotColonne(dn.pp > 0 ? 4 : 3, p),
               ArrondiCession(Simple(s, f::IRDonation(p)) + Simple(s, f::PSDonation(p))));

  const Reel direct = Double(s, f::PctCedeDirect(p)), onereux = Double(s, f::PctCedeOnereux(p));
  if (direct > 0 || onereux > 0) {
    const Reel total = std::max<Reel>(Simple(s, f::PctCedeTotal(p)), 0);
    FixeSimple(s, f::PctCedeTotal(p), total);
    FixeSimple(s, f::MontantRecu(1, p),
               total == 0 ? 0 : (onereux + direct) / total * Simple(s, f::MontantCession(p)));
  }
  FixeSimple(s, f::ImpotTotal(p), std::max<Reel>(Simple(s, f::ImpotTotal(p)), 0));
  FixeSimple(s, f::ImpotColonne(1, p), ArrondiCession(Simple(s, f::ImpotTotal(p))));
  for (int c = 1; c <= 4; ++c)
    FixeSimple(s, f::ImpotColonne(c, p), std::max<Reel>(Simple(s, f::ImpotColonne(c, p)), 0));

  const Reel impotReport = tauxPS * Simple(s, f::PVReport151SeptiesA(p)) +
                           (DonneTauxForfaitaireIR(AnneeTravailCession()) + tauxPS) *
                               Simple(s, f::PVReportHors151(p));
  FixeSimple(s, f::ImpotPVReport(p), impotReport);

  auto reste = [&](int c) {
    return Simple(s, f::MontantRecu(c, p)) -
           (Simple(s, f::ImpotColonne(c, p)) + Simple(s, f::AutresFrais(c, p)));
  };
  Reel c1 = reste(1) - (Double(s, f::FraisCession(p)) + Simple(s, f::FraisDivers) +
                        Simple(s, f::ImpotPVReport(p)));
  Reel c2 = reste(2);
  CouvreColonnes(c1, c2);
  Reel c3 = reste(3);
  Reel c4 = reste(4) - Double(s, f::DroitsDonation(p));
  CouvreColonnes(c3, c4);
  const Reel colonnes[] = {c1, c2, c3, c4};
  for (int c = 1; c <= 4; ++c) FixeSimple(s, f::AReinvestir(c, p), colonnes[c - 1]);
  FixeSimple(s, f::TotalAReinvestirCedant(p), std::max<Reel>(ArrondiCession(c1), 0));
  FixeSimple(s, f::TotalAReinvestirDemembre(p), std::max<Reel>(ArrondiCession(c2 + c3), 0));
  FixeSimple(s, f::MontantCessionNet(p),
             std::max<Reel>(Simple(s, f::MontantCession(p)) - Double(s, f::DroitsDonation(p)), 0));
}

void PlafonneReinvestissements(RSimCession& s) {
  for (int p = 1; p <= 2; ++p) {
    const std::pair<size_t, size_t> champs[] = {
        {f::TotalAReinvestirCedant(p), f::MontantReinvestiCedant(p)},
        {f::TotalAReinvestirDemembre(p), f::MontantReinvestiDemembre(p)}};
    const size_t restes[] = {f::ResteAReinvestirCedant(p), f::ResteAReinvestirDemembre(p)};
    for (int k = 0; k < 2; ++k) {
      const Reel total = Simple(s, champs[k].first);
      if (Simple(s, champs[k].second) > total) FixeSimple(s, champs[k].second, total);
      FixeSimple(s, restes[k], total - Simple(s, champs[k].second));
    }
  }
}

}  // namespace

PlageCedants DonnePlageCedants(const RSimCession& s) {
  auto vend = [&](int p) {
    return Simple(s, f::PctDroitsDetenus(p)) > 0 &&
           Double(s, f::PctDonne(p)) + Double(s, f::PctCedeDirect(p)) +
                   Double(s, f::PctCedeOnereux(p)) >
               0;
  };
  return {vend(1) ? 1 : 2, vend(2) ? 2 : 1};
}

void PlafonneDroitsCedes(RSimCession& s) {
  for (int p = 1; p <= 2; ++p) {
    const Reel h = Simple(s, f::PctDroitsDetenus(p));
    const Reel onereux = Double(s, f::PctCedeOnereux(p));
    const Reel donne = Double(s, f::PctDonne(p));
    const Reel direct = Double(s, f::PctCedeDirect(p));
    if (onereux + donne + direct <= h) continue;
    if (onereux > h) {
      FixeDouble(s, f::PctCedeOnereux(p), h);
      FixeDouble(s, f::PctDonne(p), 0);
      FixeDouble(s, f::PctCedeDirect(p), 0);
    } else if (onereux + donne > h) {
      FixeDouble(s, f::PctDonne(p), h - onereux);
      FixeDouble(s, f::PctCedeDirect(p), 0);
    } else {
      FixeDouble(s, f::PctCedeDirect(p), h - onereux - donne);
    }
  }
}

bool LotSousBaremeCession(const RSimCession& s, int p, double pvTitre) {
  const bool sansReport =
      ArrondiCession(Simple(s, f::PVReport151SeptiesA(p)) + Simple(s, f::PVReportHors151(p))) == 0;
  return pvTitre > 0 || (pvTitre < 0 && sansReport);
}

LotBaremeCession FaitsLotCession(const ShareSaleStudy& e, int p, std::string_view dateTravail,
                                 std::string_view dateLot) {
  const RSimCession& s = e.simulation;
  LotBaremeCession lot;
  lot.dateTravail = dateTravail;
  lot.cessionFamiliale = s.octets[f::CasCessionFamiliale] != 0;
  lot.regime = s.octets[f::RegimeCession];
  lot.optionPFU = EstOui(s.Texte(f::OptionPFU, 1));
  lot.dateLot = dateLot;
  lot.anneesCreateurs =
      CalculeDureeAnnees(e.detail.Texte(d::DateReferenceCreateurs, 8), dateLot, 0);
  lot.abattementFixe =
      RegleAbattementFixeDirigeant(dateTravail) == RegleAbattementFixe::ParDirigeantSurOption &&
      EstOui(e.detail.Texte(d::OptionAbattementFixe(p), 1));
  return lot;
}

void CalculeLotsCession(ShareSaleStudy& e, const DossierCession& dc, int p) {
  RDetailValeursCession& dv = e.detail;
  RParticip part;
  dc.participation(e.simulation, p, part);
  if (dv.Nombre<int32_t>(d::NbTitresACeder(p)) > part.NBTITRE.Get())
    dv.FixeNombre<int32_t>(d::NbTitresACeder(p), part.NBTITRE.Get());
  if (EstVide(dv.Texte(d::DateReferenceCreateurs, 8)))
    dv.FixeTexte(d::DateReferenceCreateurs, 8, part.DATEDEB.Get());
  NormaliseAnneesLots(dv, p);
  TrieLots(dv, p);
  if (dv.Nombre<int32_t>(d::NbTitresACeder(p)) > 0) {
    CalculeTitresCedes(e, p, part);
    CalculeGainsImposables(e, dc, p);
  }
  FixeSimple(e.simulation, f::ValeurAcquisitionCedee(p),
             Double(e.simulation, f::ValeurAcquisition(p)));
}

void ActualiseTableReinvestissement(ShareSaleStudy& e, uint8_t situationCouple) {
  if (!ConstruitTableReinvestissement(e, situationCouple))
    e.notes.push_back(kNoteTableReinvestissementComplete);
}

void CalculeSimulationCession(ShareSaleStudy& e, const DossierCession& dc) {
  RSimCession& s = e.simulation;
  PlafonneDroitsCedes(s);
  const PlageCedants plage = DonnePlageCedants(s);
  if (plage.premier > plage.dernier) return;
  EffaceResultats(s);
  e.noteContribution.clear();
  for (int p = plage.premier; p <= plage.dernier; ++p) CalculeLotsCession(e, dc, p);

  const Reel tauxPS = TauxPrelevementsSociauxCession();
  GainsPersonne gp[3];
  for (int p = plage.premier; p <= plage.dernier; ++p) gp[p] = CalculeGainsPersonne(e, dc, p, tauxPS);
  RepartitImpotVentes(s, dc, plage, gp);
  for (int p = plage.premier; p <= plage.dernier; ++p) CalculeImpotDonation(s, dc, p, tauxPS, gp[p]);
  RepartitContribution(e, dc, plage, gp);
  for (int p = plage.premier; p <= plage.dernier; ++p) CalculeAReinvestir(s, p, tauxPS, gp[p]);

  Reel taux = 0;
  for (int p = plage.premier; p <= plage.dernier; ++p) {
    const Reel net = Simple(s, f::MontantCessionNet(p));
    if (net > 0) taux += Simple(s, f::ImpotTotal(p)) / net * 100;
  }
  FixeSimple(s, f::TauxImpositionGlobal, std::max<Reel>(taux, 0));
  PlafonneReinvestissements(s);
  ActualiseTableReinvestissement(e, dc.situationCouple());
}

}  // namespace velmora
