#include "simulations/succession/successible_checks.h"

#include <vector>

#include "calc/record_access.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/succrese.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/message_lists.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace cli = items::client;
namespace su = items::succrese;

namespace {


struct Heritier {
  std::string cle;
  std::string lien;
  bool absent = false;
  int16_t representants = 0;
  std::string represente;
};

Heritier LitHeritier() {
  Heritier h;
  h.cle = TexteCleHF("SUCCRESE", "CODSUCC");
  h.lien = SupprimeBlancs(TexteItemHF("SUCCRESE", su::Lien), 2);
  h.absent = EstO(TexteItemHF("SUCCRESE", su::Exclu)) || EstO(TexteItemHF("SUCCRESE", su::Renonce));
  h.representants = ItemInt16("SUCCRESE", su::NbRepresentants);
  h.represente = SupprimeBlancs(TexteItemHF("SUCCRESE", su::HeritierRepresente), 2);
  return h;
}

}  // namespace

void ControleSuccessibles(const std::string& codeRecu) {
  const std::string code = CopyFrom(codeRecu, 1, 9);
  std::string ordre, parents, grandsParents, donationEpoux;
  if (LitEnregistrementExact("CLIENT", "CODCLI", code)) {
    ordre = TexteItemHF("CLIENT", cli::OrdreHeritiers);
    parents = TexteItemHF("CLIENT", cli::Parents);
    grandsParents = TexteItemHF("CLIENT", cli::GrandsParents);
    donationEpoux = TexteItemHF("CLIENT", cli::DonationEntreEpoux);
  }
  const int rang = ConvertitEnEntier(ordre);

  std::vector<Heritier> heritiers;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteCleHF("SUCCRESE", "CODSUCC").substr(0, 9) == code) {
    heritiers.push_back(LitHeritier());
    HLitSuivant("SUCCRESE", "CODSUCC");
  }

  bool lienInconnu = false;
  int descendants = 0, peres = 0, meres = 0, freres = 0, paternels = 0, maternels = 0, conjoints = 0;
  for (const Heritier& h : heritiers) {
    HLitRecherche("ANNEXE", "CODRUBR", h.lien);
    if (HEnDehors() || h.lien.empty() || TexteCleHF("ANNEXE", "CODRUBR").substr(0, 5) != h.lien)
      lienInconnu = true;
    const std::string famille = CopyFrom(h.lien, 1, 2);
    if (famille == "10") ++descendants;
    if (h.lien == "11001") ++peres;
    if (h.lien == "11002") ++meres;
    if (h.lien >= "11003" && h.lien <= "11999") ++freres;
    if (h.lien == "12001") ++paternels;
    if (h.lien == "12002") ++maternels;
    if (h.lien == "13001") ++conjoints;
    if (ConvertitEnEntier(famille) < rang + 9 && famille != "13") AjouteMessageErreur("0002");
  }

  for (const Heritier& h : heritiers) {
    if (h.absent) {
      int representants = 0;
      HLitRecherche("SUCCRESE", "PREDCD", h.cle);
      while (!HEnDehors() && SupprimeBlancs(TexteItemHF("SUCCRESE", su::HeritierRepresente), 2) == h.cle) {
        ++representants;
        HLitSuivant("SUCCRESE", "PREDCD");
      }
      if (representants != h.representants) AjouteMessageErreur("0021");
      if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", h.cle) ||
          TexteItemHF("SUCCRESE", su::Classe) != CopyFrom(h.cle, 10, 1) ||
          (CopyFrom(h.cle, 10, 1) > "2" && h.representants > 0))
        AjouteMessageErreur("0023");
    }
    if (!h.represente.empty() && LitEnregistrementExact("SUCCRESE", "CODSUCC", h.represente) &&
        !LitHeritier().absent)
      AjouteMessageErreur("0022");
  }

  const auto vivant = [](const std::string& drapeaux, int i) { return CharAt(drapeaux, i) == 'O'; };
  const auto controleParent = [&](int nombre, bool vivantDeclare) {
    return nombre > 1 || (ordre == "2" && vivantDeclare && nombre != 1) ||
           (ordre == "2" && !vivantDeclare && nombre > 0);
  };
  const auto controleAscendants = [&](int nombre, bool vivantDeclare) {
    return nombre > 2 || (ordre == "3" && vivantDeclare && (nombre > 2 || nombre < 1)) ||
           (ordre == "3" && !vivantDeclare && nombre > 0);
  };
  if (lienInconnu) AjouteMessageErreur("0001");
  if (ordre == "1" && descendants == 0) AjouteMessageErreur("0000");
  if (controleParent(peres, vivant(parents, 1))) AjouteMessageErreur("0003");
  if (controleParent(meres, vivant(parents, 2))) AjouteMessageErreur("0004");
  if (controleAscendants(paternels, vivant(grandsParents, 1))) AjouteMessageErreur("0005");
  if (controleAscendants(maternels, vivant(grandsParents, 2))) AjouteMessageErreur("0006");
  if (conjoints > 1) AjouteMessageErreur("0007");
  if (ordre == "2" && (vivant(parents, 3) ? freres == 0 : freres > 0)) AjouteMessageErreur("0008");

  if (EstO(donationEpoux)) {
    bool trouve = false;
    HLitRecherche("DONATION", "CODDON", code + "4");
    while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, 10) == code + "4") {
      const std::string categorie = TexteItemHF("DONATION", items::donation::Categorie);
      if (categorie >= "22000" && categorie < "26") trouve = true;
      HLitSuivant("DONATION", "CODDON");
    }
    if (!trouve) AjouteMessageErreur("0035");
  }
  HLitRecherche("DONATION", "CODDON", code);
  while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, 9) == code) {
    if (EstVide(CopyFrom(TexteItemHF("DONATION", items::donation::Categorie) + "     ", 3, 3))) {
      AjouteMessageErreur("0026");
      break;
    }
    HLitSuivant("DONATION", "CODDON");
  }
  if (AttributionIntegrale || CalculSecondDeces) {
    bool autre = false;
    for (const Heritier& h : heritiers) autre = autre || CharAt(h.cle, 10) != '4';
    if (!autre) AjouteMessageErreur("0047");
  }
  AfficheChamp("PASS,1", "X");
}

}  // namespace velmora
