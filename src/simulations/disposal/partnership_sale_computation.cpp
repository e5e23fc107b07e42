#include "simulations/disposal/partnership_sale_computation.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/database/stored_computations.h"
#include "foundation/settings/rates.h"
#include "simulations/disposal/partnership_sale_record.h"

namespace velmora {
namespace {

namespace f = sim_cession;

float Simple(const std::vector<uint8_t>& o, size_t off) {
  float v;
  std::memcpy(&v, o.data() + off, sizeof v);
  return v;
}
double Double(const std::vector<uint8_t>& o, size_t off) {
  double v;
  std::memcpy(&v, o.data() + off, sizeof v);
  return v;
}
void FixeSimple(std::vector<uint8_t>& o, size_t off, double v) {
  const float x = static_cast<float>(v);
  std::memcpy(o.data() + off, &x, sizeof x);
}

std::string TypeEtude(const std::vector<uint8_t>& o) {
  const size_t n = std::min<size_t>(o[0], 8);
  return std::string(reinterpret_cast<const char*>(o.data() + 1), n);
}

const DispositionCessionAssocie* Disposition(const std::vector<uint8_t>& o) {
  if (o.empty()) return nullptr;
  const std::string type = TypeEtude(o);
  const DispositionCessionAssocie* d = type.rfind("SIMCFD", 0) == 0   ? &kCessionFonds
                                       : type.rfind("SIMCIR", 0) == 0 ? &kCessionParts
                                                                      : nullptr;
  return d && o.size() >= d->taille ? d : nullptr;
}

// A person's field: the client's offset, the spouse's 4 bytes further.
constexpr size_t Personne(size_t client, int p) { return client + 4 * (p - 1); }

// The business's gains: the long-term part at the flat income tax, the
// short-term part at the rate entered, the levies on both.
double ImpotsFonds(std::vector<uint8_t>& o, int p, double tauxIR, double tauxPS) {
  namespace g = sim_cession_fonds;
  const double il = Simple(o, Personne(g::BaseImpotLongTerme, p)) * tauxIR;
  const double ic =
      Simple(o, Personne(g::BaseImpotCourtTerme, p)) * Simple(o, g::TauxImpositionCourtTerme) / 100;
  const double pl = Simple(o, Personne(g::BasePSLongTerme, p)) * tauxPS;
  const double pc = Simple(o, Personne(g::BasePSCourtTerme, p)) * tauxPS;
  FixeSimple(o, Personne(g::ImpotLongTerme, p), il);
  FixeSimple(o, Personne(g::ImpotCourtTerme, p), ic);
  FixeSimple(o, Personne(g::PSLongTerme, p), pl);
  FixeSimple(o, Personne(g::PSCourtTerme, p), pc);
  return static_cast<double>(Simple(o, Personne(g::ImpotLongTerme, p))) +
         Simple(o, Personne(g::ImpotCourtTerme, p)) + Simple(o, Personne(g::PSLongTerme, p)) +
         Simple(o, Personne(g::PSCourtTerme, p));
}

double ImpotsParts(std::vector<uint8_t>& o, int p, double tauxIR, double tauxPS) {
  namespace g = sim_cession_parts;
  FixeSimple(o, f::IRCessionDirecte(p), Simple(o, Personne(g::AssiettePVLongTerme, p)) * tauxIR);
  FixeSimple(o, f::PSCessionDirecte(p), Simple(o, Personne(g::AssiettePSLongTerme, p)) * tauxPS);
  return static_cast<double>(Simple(o, f::IRCessionDirecte(p))) + Simple(o, f::PSCessionDirecte(p));
}

std::vector<ChampCalcule> ChampsCalcules(const DispositionCessionAssocie& d) {
  std::vector<ChampCalcule> c;
  for (int p = 1; p <= 2; ++p) {
    const std::string qui = p == 1 ? " (client)" : " (conjoint)";
    if (d.Fonds()) {
      namespace g = sim_cession_fonds;
      c.push_back({"impôt sur PV à long terme" + qui, Personne(g::ImpotLongTerme, p)});
      c.push_back({"impôt sur PV à court terme" + qui, Personne(g::ImpotCourtTerme, p)});
      c.push_back({"prélèvements sociaux sur PV à long terme" + qui, Personne(g::PSLongTerme, p)});
      c.push_back({"prélèvements sociaux sur PV à court terme" + qui, Personne(g::PSCourtTerme, p)});
    } else {
      c.push_back({"impôt sur la PV" + qui, f::IRCessionDirecte(p)});
      c.push_back({"prélèvements sociaux sur la PV" + qui, f::PSCessionDirecte(p)});
    }
    c.push_back({"impôt et prélèvements sur la PV" + qui, d.ImpotPVPS(p)});
    c.push_back({"impôt de la cession" + qui, Personne(d.impotColonne, p)});
    c.push_back({"à réinvestir" + qui, Personne(d.aReinvestir, p)});
    c.push_back({"total à réinvestir" + qui, Personne(d.totalAReinvestirCedant, p)});
    c.push_back({"reste à réinvestir" + qui, d.ResteAReinvestir(p)});
  }
  return c;
}

}  // namespace

bool RecalculeCessionAssocie(std::vector<uint8_t>& o) {
  const DispositionCessionAssocie* d = Disposition(o);
  if (d == nullptr) return false;
  const double tauxIR = DonneTauxForfaitaireIRCourant();
  const double tauxPS = DonneTauxPrelevementsSociauxCapital(
      "", d->Fonds() ? NatureRevenuCapital::PlusValuesProfessionnelles
                     : NatureRevenuCapital::PlusValuesMobilieres);
  for (int p = 1; p <= 2; ++p) {
    if (!(Simple(o, d->PctDroitsDetenus(p)) > 0)) continue;
    const double impot = d->Fonds() ? ImpotsFonds(o, p, tauxIR, tauxPS) : ImpotsParts(o, p, tauxIR, tauxPS);
    FixeSimple(o, d->ImpotPVPS(p), impot);
    // The sale's own column: what the person receives less the tax, the
    // other costs and the sale fees; what was already reinvested stays so.
    const size_t colonne = Personne(d->impotColonne, p);
    FixeSimple(o, colonne, Simple(o, d->ImpotPVPS(p)));
    const double reste = static_cast<double>(Simple(o, Personne(d->montantRecu, p))) -
                         Simple(o, colonne) - Simple(o, Personne(d->autresFrais, p)) -
                         Double(o, f::FraisCession(p));
    FixeSimple(o, Personne(d->aReinvestir, p), reste);
    const size_t total = Personne(d->totalAReinvestirCedant, p);
    const double reinvesti =
        static_cast<double>(Simple(o, total)) - Simple(o, d->ResteAReinvestir(p));
    FixeSimple(o, total, std::max(reste, 0.0));
    FixeSimple(o, d->ResteAReinvestir(p), static_cast<double>(Simple(o, total)) - reinvesti);
  }
  return true;
}

void EnregistreRecalculsCessionAssocie() {
  EnregistreRecalculEtude("SIMCFD00", RecalculeCessionAssocie, ChampsCalcules(kCessionFonds));
  EnregistreRecalculEtude("SIMCIR00", RecalculeCessionAssocie, ChampsCalcules(kCessionParts));
}

}  // namespace velmora
