#include "simulations/tax_ceiling/tax_ceiling.h"

#include <algorithm>
#include <cstring>

#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "platform/clock.h"

namespace velmora {

namespace {

const char kTypeSimPNF[] = "SIMULPNF";

// Amounts of captions and details: whole euros grouped by thousands.
std::string PnfMontant(float x) { return SepareMilliers(FormateReel(0, 0, x)); }
// Amounts of the declared/retained lists: whole euros, no grouping.
std::string PnfEntier(float x) { return FormateReel(0, 0, x); }

std::string PnfTrim(const std::string& s) { return SupprimeBlancs(s, 3); }

// The tax year of a reference date, or -1 when it is not a year from 2009:
// an earlier year would wrap the one-byte count of years.
int PnfAnneeValide(const std::string& annee) {
  if (annee.size() != 4) return -1;
  for (char c : annee)
    if (c < '0' || c > '9') return -1;
  const int a = ConvertitEnEntier(annee);
  return a >= kPremiereAnneePNF ? a : -1;
}

uint8_t PnfNbAnnees(int annee) {
  return static_cast<uint8_t>(std::min(annee - kPremiereAnneePNF, kAnneesPNF - 1));
}

// The PRODUITS buffer saved and put back, with the file re-read on its key,
// so that the caller finds the file as it left it.
class PnfBufferGuard {
 public:
  PnfBufferGuard() { std::memcpy(&sauve_, &RProduits, sizeof sauve_); }
  ~PnfBufferGuard() {
    const std::string cle = sauve_.CLEFPROD.Get();
    if (!PnfTrim(cle).empty()) HLitRecherche("PRODUITS", "CLEFPROD", cle);
    std::memcpy(&RProduits, &sauve_, sizeof sauve_);
  }
  PnfBufferGuard(const PnfBufferGuard&) = delete;
  PnfBufferGuard& operator=(const PnfBufferGuard&) = delete;

 private:
  EnregProduits sauve_;
};

}  // namespace

float TLigneTabReduc::MontantReduction(uint8_t genre) const {
  if (Annee <= 2012) return Disponible;
  return genre == kPlafondOM ? DisponibleOM : DisponibleHorsOM;
}

void TTabReduc::AjouteOuRemplace(std::unique_ptr<TLigneTabReduc> ligne) {
  for (auto& l : lignes_)
    if (l->Annee == ligne->Annee) {
      l = std::move(ligne);
      return;
    }
  lignes_.push_back(std::move(ligne));
}

const TLigneTabReduc& TTabReduc::LigneOuVide(int index) const {
  static const TLigneTabReduc vide;
  if (index < 0 || index >= Nombre()) return vide;
  return *lignes_[static_cast<size_t>(index)];
}

float TTabReduc::TotalRetenu() const {
  float total = 0;
  for (const auto& l : lignes_)
    total = total + l->ReductionRetenue + l->ReductionRetenueOM + l->ReductionRetenueHorsOM;
  return total;
}

TSimPNF::TSimPNF(const std::string& code_client) : CodeClient(code_client.substr(0, 9)) {
  PnfBufferGuard garde;
  std::string prefixe(kTypeSimPNF);
  prefixe.resize(16, ' ');
  HLitRecherche("PRODUITS", "CLEFPROD", prefixe + CodeClient);
  // The walk stops at the end of the client's run, so that the next
  // client's numbers never count.
  auto du_client = [this] {
    return !HEnDehors() && PnfTrim(RProduits.Type.Get()) == kTypeSimPNF &&
           PnfTrim(RProduits.Dossier.Get()) == PnfTrim(CodeClient);
  };
  int compteur = 0;
  while (du_client() && ConvertitEnEntier(RProduits.Sequence.Get()) == compteur) {
    ++compteur;
    HLitSuivant("PRODUITS", "CLEFPROD");
  }
  Numero = FormateEntier(compteur, 3);
  CleSimulation = Cle();
}

std::string TSimPNF::Cle() const {
  std::string cle(kTypeSimPNF);
  cle.resize(16, ' ');
  return cle + AjusteLongueur(CodeClient, 9) + Numero;
}

void TSimPNF::Charge(const std::string& cle) {
  PnfBufferGuard garde;
  HLitRecherche("PRODUITS", "CLEFPROD", cle);
  bool pris = false;
  if (!HEnDehors() && PnfTrim(RProduits.CLEFPROD.Get()) == PnfTrim(cle)) {
    RSimPNF lu;
    std::memcpy(&lu, &RProduits, sizeof lu);
    pris = AffecteDonnees(lu, false);
  }
  if (!pris) Initialise();
}

bool TSimPNF::Initialise() {
  RSimPNF r;
  std::memset(&r, 0, sizeof r);
  r.Dossier.Set(CodeClient);
  r.Numero.Set(Numero);
  const ClockReading t = ClockNow();
  r.Nom.Set("Simulation au " + FormateEntier(t.day, 2) + "/" + FormateEntier(t.month, 2) + "/" +
            FormateEntier(t.year, 4));
  r.Indicateur = 1;
  r.RNGI.Set(0);
  r.DateReference.Set(FormateEntier(t.year, 4) + "0101");
  AffecteDonnees(r, true);
  return true;
}

bool TSimPNF::AffecteDonnees(const RSimPNF& donnees, bool reindexe) {
  RSimPNF copie = donnees;
  const std::string nouvelle = copie.DateReference.Get().substr(0, 4);
  const int annee = PnfAnneeValide(nouvelle);
  if (annee < 0) return false;
  copie.Type.Set(kTypeSimPNF);
  copie.SousCode.Set(std::string(8, ' '));
  CodeClient = copie.Dossier.Get();
  Numero = copie.Numero.Get();
  CleSimulation = Cle();
  if (reindexe && nouvelle != AnneeFiscale && PnfAnneeValide(AnneeFiscale) > 0 &&
      ChangeAnnee(nouvelle))
    std::memcpy(copie.Annees, Simulation.Annees, sizeof copie.Annees);
  AnneeFiscale = nouvelle;
  NbAnnees = PnfNbAnnees(annee);
  PremiereAnnee = FormateEntier(annee - NbAnnees, 4);
  std::string nom = copie.Nom.Get();
  if (nom.size() > 1 && nom[0] >= 'a' && nom[0] <= 'z') {
    nom[0] = static_cast<char>(nom[0] - 'a' + 'A');
    copie.Nom.Set(nom);
  }
  Simulation = copie;
  return true;
}

bool TSimPNF::ChangeAnnee(const std::string& nouvelle_annee) {
  const int nouvelle = PnfAnneeValide(nouvelle_annee);
  const int actuelle = PnfAnneeValide(AnneeFiscale);
  if (nouvelle < 0 || actuelle < 0) return false;
  RSimPNF copie = Simulation;
  copie.DateReference.Set(nouvelle_annee + "0101");
  std::memset(copie.Annees, 0, sizeof copie.Annees);
  const int nb_nouveau = PnfNbAnnees(nouvelle);
  for (int i = 0; i <= NbAnnees; ++i) {
    const int j = nouvelle - (actuelle - i);
    if (j >= 0 && j <= nb_nouveau) copie.Annees[j] = Simulation.Annees[i];
  }
  return AffecteDonnees(copie, false);
}

uint16_t TSimPNF::Annee(uint16_t decalage) const {
  return static_cast<uint16_t>(ConvertitEnEntier(AnneeFiscale) - decalage);
}

float TSimPNF::Plafond(int annee, uint8_t genre) const {
  const float rngi = Simulation.RNGI.Get();
  switch (std::min(annee, 2014)) {
    case 2009: return 25000.0f + rngi * 10.0f / 100.0f;
    case 2010: return 20000.0f + rngi * 8.0f / 100.0f;
    case 2011: return 18000.0f + rngi * 6.0f / 100.0f;
    case 2012: return 18000.0f + rngi * 4.0f / 100.0f;
    default: break;
  }
  // Before 2009 no ceiling is reached: the tax years are refused.
  if (annee < kPremiereAnneePNF) return 0.0f;
  return genre == kPlafondOM ? 8000.0f : 10000.0f;
}

void TSimPNF::LibellePlafond(int annee, uint8_t genre, std::string& texte,
                             bool avec_montant) const {
  switch (annee) {
    case 2009: texte = "Plafond 2009 = 25 000 € + RNGI * 10 / 100"; break;
    case 2010: texte = "Plafond 2010 = 20 000 € + RNGI * 8 / 100"; break;
    case 2011: texte = "Plafond 2011 = 18 000 € + RNGI * 6 / 100"; break;
    case 2012: texte = "Plafond 2012 = 18 000 € + RNGI * 4 / 100"; break;
    default:
      if (annee < kPremiereAnneePNF) {
        texte.clear();
        return;
      }
      texte = genre == kPlafondOM
                  ? "Plafond au titre d'investissement OM " + std::to_string(annee) + " = 8 000 €"
                  : "Plafond au titre d'investissement hors OM " + std::to_string(annee) +
                        " = 10 000 €";
      return;
  }
  if (avec_montant) texte += " = " + PnfMontant(Plafond(annee, genre)) + " €";
}

void TSimPNF::Calcule() {
  TabReduc.Vide();
  ListeDeclarees.clear();
  ListeRetenues.clear();
  const std::string an_fiscal = std::to_string(Annee(0));
  for (int i = 0; i <= NbAnnees; ++i) {
    const int y = Annee(static_cast<uint16_t>(i));
    const std::string ys = std::to_string(y);
    const EntreeAnnuellePNF& e = Simulation.Annees[i];
    const float d = e.ReductionDeclaree.Get();
    const float dh = e.ReductionDeclareeHorsOM.Get();
    const float dom = e.ReductionDeclareeOM.Get();
    auto l = std::make_unique<TLigneTabReduc>();
    l->Annee = static_cast<uint16_t>(y);
    l->Details.push_back("Année " + ys);
    if (i == 1) l->Periode = an_fiscal;
    if (i >= 2) l->Periode = std::to_string(y + 1) + " à " + an_fiscal;
    std::string libelle;
    if (y <= 2012) {
      float c = Plafond(y, kPlafondUnique);
      LibellePlafond(y, kPlafondUnique, libelle, true);
      l->Details.push_back(libelle);
      for (int k = 0; k < TabReduc.Nombre(); ++k) {
        const TLigneTabReduc& p = TabReduc.LigneOuVide(k);
        const std::string pa = std::to_string(p.Annee);
        if (p.Annee <= 2012) {
          l->Details.push_back("-" + PnfMontant(p.ReductionRetenue) + " € (réduction " + pa + ")");
          l->ReductionsDeduites += p.ReductionRetenue;
          c -= p.ReductionRetenue;
        } else {
          l->Details.push_back("-" + PnfMontant(p.ReductionRetenueHorsOM) +
                               " € (réduction hors OM " + pa + ")");
          l->Details.push_back("-" + PnfMontant(p.ReductionRetenueOM) + " € (réduction OM " + pa +
                               ")");
          l->ReductionsDeduitesHorsOM += p.ReductionRetenueHorsOM;
          l->ReductionsDeduitesOM += p.ReductionRetenueOM;
          c -= p.ReductionRetenueHorsOM;
          c -= p.ReductionRetenueOM;
        }
      }
      if (c < 0) c = 0;
      l->PlafondDisponible = c;
      if (d > c) {
        l->ReductionRetenue = c;
        l->Details.push_back("Réduction retenue " + ys + " = " + PnfMontant(c) + " € (Plafond)");
      } else {
        l->ReductionRetenue = d;
        l->Details.push_back("Réduction retenue " + ys + " = " + PnfMontant(d) + " €");
      }
      l->Disponible = c - l->ReductionRetenue;
      l->Depassement = d - l->ReductionRetenue;
      l->ReductionDeclaree = d;
      ListeDeclarees.push_back("Réduction déclarée " + ys + "\t" + PnfEntier(d));
      ListeRetenues.push_back("Réduction retenue " + ys + "\t" + PnfEntier(l->ReductionRetenue));
    } else {
      float ch = Plafond(y, kPlafondHorsOM);
      float co = Plafond(y, kPlafondOM);
      LibellePlafond(y, kPlafondHorsOM, libelle, true);
      l->Details.push_back(libelle);
      for (int k = 0; k < TabReduc.Nombre(); ++k) {
        const TLigneTabReduc& p = TabReduc.LigneOuVide(k);
        l->ReductionsDeduitesHorsOM += p.ReductionRetenueHorsOM;
        ch -= p.ReductionRetenueHorsOM;
      }
      LibellePlafond(y, kPlafondOM, libelle, false);
      l->Details.push_back(libelle);
      for (int k = 0; k < TabReduc.Nombre(); ++k) {
        const TLigneTabReduc& p = TabReduc.LigneOuVide(k);
        l->Details.push_back("-" + PnfMontant(p.ReductionRetenueOM) + " € (réduction OM " +
                             std::to_string(p.Annee) + ")");
        l->ReductionsDeduitesOM += p.ReductionRetenueOM;
        co -= p.ReductionRetenueOM;
      }
      // An OM deficit comes off the hors-OM ceiling.
      if (co < 0) {
        ch = ch + co;
        co = 0;
      }
      if (ch < 0) ch = 0;
      l->PlafondDisponibleHorsOM = ch;
      l->PlafondDisponibleOM = co;
      float rh;
      if (dh > ch) {
        rh = ch;
        l->Details.push_back("Réduction retenue hors OM " + ys + " = " + PnfMontant(ch) +
                             " € (Plafond hors OM)");
      } else {
        rh = dh;
        l->Details.push_back("Réduction retenue hors OM " + ys + " = " + PnfMontant(dh) + " €");
      }
      l->ReductionRetenueHorsOM = rh;
      const float a = ch - rh + co;
      float ro;
      if (a >= dom) {
        ro = dom;
        l->Details.push_back("Réduction retenue OM " + ys + " = " + PnfMontant(dom) + " €");
      } else {
        ro = a;
        l->Details.push_back("Réduction retenue OM " + ys + " = " + PnfMontant(ch) +
                             " € (Plafond hors OM) + ( " + PnfMontant(co) + " € (Plafond OM) - " +
                             PnfMontant(rh) + " € (Réduction hors OM) ");
      }
      l->ReductionRetenueOM = ro;
      l->DisponibleOM = ch - rh + co - ro;
      l->DisponibleHorsOM = std::min(ch - rh, l->DisponibleOM);
      l->DepassementHorsOM = dh - rh;
      l->DepassementOM = dom - ro;
      l->ReductionDeclareeHorsOM = dh;
      l->ReductionDeclareeOM = dom;
      ListeDeclarees.push_back("Réduction déclarée Hors DomTom " + ys + "\t" + PnfEntier(dh));
      ListeDeclarees.push_back("Réduction déclarée DomTom " + ys + "\t" + PnfEntier(dom));
    }
    TabReduc.AjouteOuRemplace(std::move(l));
  }
}

float TSimPNF::TotalReductionsDeclarees() const {
  float total = 0;
  for (int i = 0; i <= NbAnnees; ++i) {
    const EntreeAnnuellePNF& e = Simulation.Annees[i];
    total = total + e.ReductionDeclaree.Get() + e.ReductionDeclareeHorsOM.Get() +
            e.ReductionDeclareeOM.Get();
  }
  return total;
}

float TSimPNF::TotalReductionsRetenues() const { return TabReduc.TotalRetenu(); }

float TSimPNF::ReductionsNonRetenues() const {
  return TotalReductionsDeclarees() - TotalReductionsRetenues();
}

float TSimPNF::PlafondMinimum(uint8_t genre) const {
  auto disponible = [genre](const TLigneTabReduc& l) {
    if (l.Annee != 0 && l.Annee <= 2012) return l.Disponible;
    return genre == kPlafondHorsOM ? l.DisponibleHorsOM : l.DisponibleOM;
  };
  const TLigneTabReduc& l0 = TabReduc.LigneOuVide(0);
  float m = genre == kPlafondHorsOM ? l0.DisponibleHorsOM : l0.DisponibleOM;
  for (int i = 1; i <= NbAnnees; ++i) m = std::min(m, disponible(TabReduc.LigneOuVide(i)));
  return m < 0 ? 0.0f : m;
}

TDetailCalcul::TDetailCalcul(const TSimPNF* simulation, int index) : Simulation(simulation) {
  if (simulation != nullptr) Ligne = &simulation->TabReduc.LigneOuVide(index);
}

bool TDetailCalcul::EstValide() const { return Simulation != nullptr && Ligne != nullptr; }

}  // namespace velmora
