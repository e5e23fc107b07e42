#include "reports/common/study_cover.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "foundation/settings/param_files.h"
#include "platform/image_size.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {

namespace {

constexpr int kLargeurAdresseConseiller = 70;

// Whether a logo path names something other than a file of this machine.
bool LogoEtudeDistant(const std::string& logo) {
  if (logo.find("://") != std::string::npos) return true;
  if (logo.size() >= 2 && (logo[0] == '\\' || logo[0] == '/') && (logo[1] == '\\' || logo[1] == '/'))
    return true;
  return MetEnMajuscules(SupprimeBlancs(logo, 0).substr(0, 4)) == "WWW.";
}

std::string RogneCouverture(const std::string& t) { return SupprimeBlancs(t, 3); }
bool BlancCouverture(const std::string& t) { return SupprimeEspaces(t).empty(); }

std::string ChampConseiller(int item) { return TexteItemHF(items::utilisat::kFichier, item); }

// One of the three 70-character address lines side by side in one item.
std::string LigneAdresseConseiller(int ligne) {
  return ItemSubText(items::utilisat::kFichier, items::utilisat::Adresse,
                     (kLargeurAdresseConseiller + 1) * (ligne - 1), kLargeurAdresseConseiller);
}

}  // namespace

std::string LogoPageGarde(bool sansRepli) {
  const std::string repli = sansRepli ? "" : kLogoParDefaut;
  std::ifstream f(TParamDTA().CheminNatif(), std::ios::binary);
  if (!f) return repli;
  std::string logo = kLogoParDefaut;
  std::string ligne;
  while (std::getline(f, ligne)) {
    const size_t p = ligne.find("LOGO=");
    if (p == std::string::npos) continue;
    const std::string suite = ligne.substr(p + 5);
    const size_t virgule = suite.find(',');
    logo = virgule == std::string::npos ? std::string() : suite.substr(0, virgule);
  }
  // No logo at all, as the file says, or the installation's own picture.
  if (logo.empty() || logo == kLogoParDefaut) return logo;
  if (LogoEtudeDistant(logo)) return repli;
  // Taken from the program folder, never by changing the current folder.
  const std::string natif = NativePath(logo, InstallFolder());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(natif, ec) || !HasImageSignature(natif))
    return repli;
  return logo;
}

ConseillerPageGarde LitConseillerPageGarde(const std::string& dateJour) {
  namespace u = items::utilisat;
  ConseillerPageGarde c;
  const std::string numero = CodeDossierCourant.substr(0, 2);
  HLitRecherche(u::kFichier, "NUMCOMMER", numero);
  if (HEnDehors() || SupprimeBlancs(ChampConseiller(u::Numero), 2) != numero) return c;
  std::string nom = ChampConseiller(u::NomConseiller);
  std::string lignes[3] = {LigneAdresseConseiller(1), LigneAdresseConseiller(2), LigneAdresseConseiller(3)};
  std::string ville = ChampConseiller(u::Ville);
  if (BlancCouverture(nom) && (!BlancCouverture(ChampConseiller(u::AncienNom)) || !BlancCouverture(ChampConseiller(u::AncienPrenom)))) {
    nom = Gauche(RogneCouverture(ChampConseiller(u::AncienPrenom)) + " " + RogneCouverture(ChampConseiller(u::AncienNom)),
                 u::NomConseiller.taille);
    lignes[0] = ChampConseiller(u::AncienneAdresse1);
    lignes[1] = ChampConseiller(u::AncienneAdresse2);
    lignes[2].clear();
    ville = ChampConseiller(u::AncienneVille);
  }
  c.nomEdition = SupprimeBlancs(nom, 2);
  c.auteur = "Etude réalisée le " + dateJour + ", par " + c.nomEdition;
  for (int i = 0; i < 3; ++i)
    if (!BlancCouverture(lignes[i])) c.lignes[i] = RogneCouverture(lignes[i]);
  c.ville = Gauche(ChampConseiller(u::CodePostal) + " " + ville, 76);
  c.telephone = RogneCouverture(ChampConseiller(u::Telephone));
  c.telecopie = RogneCouverture(ChampConseiller(u::Telecopie));
  c.email = RogneCouverture(ChampConseiller(u::Email));
  return c;
}

std::string LigneTelephoneFax(const ConseillerPageGarde& c) {
  const bool telephone = !BlancCouverture(c.telephone);
  const bool fax = !BlancCouverture(c.telecopie);
  std::string t;
  if (telephone) t = "Tél : " + c.telephone;
  if (telephone && fax) t += " - ";
  if (fax) t += "Fax : " + c.telecopie;
  return t;
}

std::string LigneEmail(const ConseillerPageGarde& c) {
  return BlancCouverture(c.email) ? std::string() : "E-Mail : " + c.email;
}

std::string ChampElement(const std::string& texte) {
  std::string r;
  for (char ch : SansPointVirgule(texte))
    if (static_cast<unsigned char>(ch) >= 32 && ch != 127) r += ch;
  return r;
}

const std::vector<ChampGarde>& ChampsGardeEtude() {
  using C = ChampGarde;
  static const std::vector<ChampGarde> champs = {
      C::Titre,       C::Destinataire,   C::Realisation,  C::Adresse1,     C::Adresse2,
      C::Localite,    C::TelephoneFax,   C::Email,        C::Vide,         C::Bandeau,
      C::Logo,        C::CodeClient,     C::TailleTitre,  C::TailleTitreRtf, C::LargeurCadre,
      C::HauteurCadre, C::DateTravail,   C::DateSituation, C::NomConseiller};
  return champs;
}

DispositionGarde DispositionGardeEtude(const std::vector<ChampGarde>& champs) {
  auto position = [&champs](ChampGarde c) {
    const auto i = std::find(champs.begin(), champs.end(), c);
    return i == champs.end() ? -1 : static_cast<int>(i - champs.begin());
  };
  DispositionGarde d;
  d.titre = position(ChampGarde::Titre);
  d.destinataire = position(ChampGarde::Destinataire);
  d.dateEtude = position(ChampGarde::DateTravail);
  d.dateSituation = position(ChampGarde::DateSituation);
  d.conseiller = position(ChampGarde::NomConseiller);
  d.repli = -1;
  d.ligneEtude = position(ChampGarde::Realisation);
  return d;
}

std::string TexteGardeEtude(const PageGardeEtude& p, const std::string& codeClient) {
  // Whole dates, 1 January included: a cover dated by a bare year reads as
  // a study of that whole year.
  const std::string dateTravail = RedigeDate(DonneDateDuJour(0), false, false, 0, true);
  const ConseillerPageGarde c =
      LitConseillerPageGarde(RedigeDate(DonneDateReelle(), false, false, 0, true));
  std::string texte;
  for (ChampGarde champ : p.champs) {
    std::string t;
    switch (champ) {
      case ChampGarde::Titre: t = p.titre; break;
      case ChampGarde::Destinataire: t = p.destinataire; break;
      case ChampGarde::Realisation: t = c.auteur; break;
      case ChampGarde::Adresse1: t = c.lignes[0]; break;
      case ChampGarde::Adresse2:
        t = c.lignes[1] + (BlancCouverture(c.lignes[2]) ? std::string() : " - " + c.lignes[2]);
        break;
      case ChampGarde::Localite: t = c.ville; break;
      case ChampGarde::TelephoneFax: t = LigneTelephoneFax(c); break;
      case ChampGarde::Email: t = LigneEmail(c); break;
      case ChampGarde::DonneesChiffrees: t = "Données chiffrées au " + dateTravail; break;
      case ChampGarde::Vide: break;
      case ChampGarde::Bandeau: t = "DIVUVA"; break;
      case ChampGarde::Logo: t = LogoPageGarde(p.logoSansRepli); break;
      case ChampGarde::CodeClient: t = codeClient; break;
      case ChampGarde::TailleTitre: t = "20"; break;
      case ChampGarde::TailleTitreRtf: t = "40"; break;
      case ChampGarde::LargeurCadre: t = "10000"; break;
      case ChampGarde::HauteurCadre: t = "850"; break;
      case ChampGarde::DateTravail: t = dateTravail; break;
      case ChampGarde::DateSituation: t = RedigeDate(DateSimulation, false, false, 0, true); break;
      case ChampGarde::NomConseiller: t = c.nomEdition; break;
    }
    // The logo comes from the installation alone; every other field may
    // hold what a user typed.
    texte += (champ == ChampGarde::Logo ? t : ChampElement(t)) + ";";
  }
  return texte;
}

void ImprimePageGardeEtude(LayoutReport& r, const PageGardeEtude& p) {
  Tsimpression s(&r);
  if (p.nouvellePage) LayoutReport::NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  s.AppliqueStyle("TEXTE1");
  const std::string texte = TexteGardeEtude(p, r.CodeDossier);
  s.Garde = DispositionGardeEtude(p.champs);
  r.NouvelleLigne();
  ImprimeElementTrace(s, p.element, texte);
  r.NouvelleLigne();
  r.NouvellePageRequise = true;
}

}  // namespace velmora
