#include "simulations/business/selarl_sale_store.h"

#include "foundation/host/host_bridge.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/takeover_common.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace {

FabriqueMoteursSel fabriqueMoteurs;
CalculImpotAnneeSel impotAnnee;

}  // namespace

void FixeMoteursEtudesSelarl(FabriqueMoteursSel fabrique, CalculImpotAnneeSel impot) {
  fabriqueMoteurs = std::move(fabrique);
  impotAnnee = std::move(impot);
}

void ReinitialiseMoteursEtudesSelarl() { FixeMoteursEtudesSelarl(nullptr, nullptr); }

MoteursEtudeSel MoteursEtudesSelarl() {
  return fabriqueMoteurs ? fabriqueMoteurs() : MoteursEtudeSelStandard();
}

const CalculImpotAnneeSel& ImpotAnneeEtudesSelarl() {
  static const CalculImpotAnneeSel standard = CalculeImpotAnneeFoyer;
  return impotAnnee ? impotAnnee : standard;
}

void SignaleMessagesEtudeSel(const std::string& codeClient, const std::vector<std::string>& m) {
  if (!LitClientEtudeSel(codeClient).Trouve) {
    EnvoieCommandeWD(std::string("INFO,") + kMessageChargementSel);
    return;
  }
  for (const std::string& texte : m) EnvoieCommandeWD("INFO," + texte);
}

EtudeVenteSel ChargeEtudeSelarl(const std::string& cleSimulation) {
  EtudeVenteSel e = ChargeEtudeBicV(cleSimulation, ImpotAnneeEtudesSelarl());
  SignaleMessagesEtudeSel(CopyFrom(e.Etude.Entete.CodeClient.Get(), 1, 9), e.Messages);
  CalculeEmpruntSocieteSelarl(e);
  return e;
}

ResultatsEtudeSel CalculeResultatsAnnuelsSelarl(EtudeVenteSel& etude) {
  return CalculeResultatsAnnuelsSelarl(etude, MoteursEtudesSelarl());
}

ContratSEL CalculeContratSelarl(EtudeVenteSel& etude, const ResultatsEtudeSel& r) {
  // The gap's pensions are worked at the move's date, as the contract is.
  GardeDateSimulation garde;
  DateSimulation = etude.Etude.Entete.DateDebut.Get();
  const RParametresCAV p = CalculeEcartRetraiteSel(etude, MoteursEtudesSelarl());
  return CalculeContratSelarl(etude, r, p, LitClientContratSEL(etude));
}

}  // namespace velmora
