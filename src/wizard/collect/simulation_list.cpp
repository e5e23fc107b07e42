#include "wizard/collect/simulation_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <set>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/rachpart.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/clock.h"
#include "wizard/collect/producer_table.h"
#include "wizard/dialogs/message_boxes.h"

namespace velmora {

std::string SimulationRestructurationChoisie;
std::string CodeDossierOrigine = "99999999";

namespace {

LibelleRegimeEtude libelleRegimeInstalle = nullptr;

const std::array<const char*, 3> kLocationsMeublees = {
    "0 - Non désigné", "A - Loueur de meublés professionnel",
    "B - Loueur de meublés non professionnel"};

template <size_t N>
std::string Libelle(const std::array<const char*, N>& table, const std::string& lettre) {
  if (!lettre.empty())
    for (size_t i = 1; i < N; ++i)
      if (table[i][0] == lettre[0]) return table[i];
  return table[0];
}

// Items of the stored study, by byte position in the PRODUITS record.
const uint8_t* Produit() { return TamponHF("PRODUITS"); }
std::string Texte(int position, int taille) { return ReadRecordText(Produit() + position, taille); }
float Reel(int position) {
  float f;
  std::memcpy(&f, Produit() + position, 4);
  return f;
}
double ReelDouble(int position) {
  double d;
  std::memcpy(&d, Produit() + position, 8);
  return d;
}
int Entier16(int position) {
  int16_t v;
  std::memcpy(&v, Produit() + position, 2);
  return v;
}
int Entier32(int position) {
  int32_t v;
  std::memcpy(&v, Produit() + position, 4);
  return v;
}
int Octet(int position) { return Produit()[position]; }

std::string Montant(double x) { return FormateMontant(x, true); }
std::string Dossier() { return RProduits.Dossier.Get(); }

// The civility code of the person whose CLIENT code is `code`; empty when
// there is none. The CLIENT buffer is put back as it was.
std::string CiviliteDe(const std::string& code) {
  SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return {};
  return TexteItemHF("CLIENT", items::client::Civilite);
}

std::string MonsieurOuMadame(const std::string& code, const char* madame) {
  return CiviliteDe(code) == "1" ? "Monsieur" : madame;
}

std::string PersonneCession(const std::string& code) {
  SavedBuffer garde("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return "Indéterminée";
  if (CharAt(code, 9) == '3') return "Indivis.";
  return TexteItemHF("CLIENT", items::client::Nom);
}

enum class Lecture { A, B, C, D, R, Aucune };

struct Genre {
  const char* nature;
  const char* entete;  // null: the group of the previous kind
  Lecture lecture;
  const char* mot;     // type word
};

// The 28 kinds in listing order.
const Genre kGenres[] = {
    {"VELMIR", "#Anciennes simulations immobilières", Lecture::A, "VELMIR"},
    {"VELMOR", "#Nouvelles simulations immobilières", Lecture::A, "VELMOR"},
    {"PPRACPAR", "#Retraits partiels à partir d'une PP", Lecture::A, "PPRACPAR"},
    {"PPRENTVI", "#Rentes viagères à partir d'une PP", Lecture::A, "PPRENTVI"},
    {"PURACPAR", "#Retraits partiels à partir d'une PU", Lecture::A, "PURACPAR"},
    {"PURENTVI", "#Rentes viagères à partir d'une PU", Lecture::A, "PURENTVI"},
    {"PPCAPTER", "#Sortie en capital à partir d'une PP", Lecture::A, "PPCAPTER"},
    {"PUCAPTER", "#Sortie en capital à partir d'une PU", Lecture::A, "PUCAPTER"},
    {"VERSLIBR", "#Versements et retraits libres", Lecture::A, "VERSLIBR"},
    {"RACHPART", "#Fiscalité des retraits d'une PU", Lecture::R, ""},
    {"VLIBVIAG", "#Versements libres - Rente viagère", Lecture::A, "VLIBVIAG"},
    {"IMPSIMNLMP", "#Loueurs Meublés", Lecture::A, "SIMNLMP"},
    {"IMPKDECES", "#Simulation temporaire décès", Lecture::B, "CAPDECES"},
    {"IMPREVTMP", "#Constitution de revenus temporaires", Lecture::B, "REVTEMPO"},
    {"IMPREVIAG", "#Constitution de revenus viagers", Lecture::B, "REVEVIAG"},
    {"SIMCES", "#Cession de droits sociaux à titre onéreux", Lecture::C, "SIMCES"},
    {"SIMCEEI", "#Cession d'entreprise individuelle", Lecture::C, "SIMCEEI"},
    {"REPREN1", "#Simulations de reprises de société à l'IS", Lecture::C, "REPREN"},
    {"REPREN2", nullptr, Lecture::C, "REPREN"},
    {"REPREN3", nullptr, Lecture::C, "REPREN"},
    {"REPRENEI", "#Reprises d'entreprise individuelle", Lecture::C, "REPREN2"},
    {"SIM_SEL", "#Transformation BNC / SEL (vente du fonds libéral)", Lecture::C, "SIM_SEL1"},
    {"SIM_SEL2", "#Transformation BNC / SEL (apport en Sté)", Lecture::C, "SIM_SEL3"},
    {"SIM_BIC", "#Transformation BIC / SARL", Lecture::C, "SIM_BIC"},
    {"PUDEMEMB", "#Démembrement éco. de propriété", Lecture::D, "PUDEMEMB"},
    {"SIM_BICV", "#Transformation BIC / SARL (Vente du fonds libéral)", Lecture::C, "SIMBICV1"},
    {"REPREN4", "#Simulations de reprises de société à l'IS", Lecture::C, "REPREN"},
    {nullptr, "#Acquisition SIC", Lecture::Aucune, ""},
};

class Remplissage {
 public:
  explicit Remplissage(ListeSimulations& l) : liste_(l) {}

  void Entete(const Genre& g) {
    if (g.entete == nullptr) return;  // same group as the kind before
    std::string texte = g.entete;
    const bool remplace = entete_ >= 0 && lignesGroupe_ == 0;
    if (remplace && std::string(g.nature ? g.nature : "") == "SIM_BIC")
      texte = "#Transformation BIC / SARL (apport en Sté)";
    if (remplace) {
      liste_.lignes[static_cast<size_t>(entete_)].texte = texte;
    } else {
      liste_.lignes.push_back({texte, true, false, std::nullopt});
      entete_ = static_cast<int>(liste_.lignes.size()) - 1;
    }
    lignesGroupe_ = 0;
  }

  void Ligne(const std::string& nature, const std::string& cle, const std::string& texte) {
    liste_.lignes.push_back({texte, false, false, TSim_param{nature, cle}});
    ++lignesGroupe_;
    ++liste_.nbSimulations;
  }

 private:
  ListeSimulations& liste_;
  int entete_ = -1;
  int lignesGroupe_ = 0;
};

// Key of the rental and furnished-letting studies: type, 8 blanks, dossier, sequence.
std::string CleConstruite() {
  return AjusteLongueur(RProduits.Type.Get(), 8) + std::string(8, ' ') +
         AjusteLongueur(Dossier(), 9) + AjusteLongueur(RProduits.Sequence.Get(), 3);
}

std::string TypeSansAccentsNiBlancs() {
  return SupprimeBlancs(MetEnMajuscules(RProduits.Type.Get()), 3);
}

void LigneDe(const Genre& g, Remplissage& r) {
  const std::string nature = g.nature;
  const std::string clef = RProduits.CLEFPROD.Get();
  if (nature == "VELMIR" || nature == "VELMOR" || nature == "IMPSIMNLMP") {
    const bool ancien = nature == "VELMIR";
    const std::string l = Texte(32, ancien ? 60 : 62);
    const std::string lettre = Texte(ancien ? 93 : 95, 1);
    const double valeur = Reel(ancien ? 115 : 117);
    std::string t = l + "  ( ";
    if (!l.empty())
      t += "Type :  " +
           (nature == "IMPSIMNLMP" ? LibelleLocationMeublee(lettre) : LibelleRegime(nature, lettre)) + ", ";
    t += "Valeur :  " + Montant(valeur) + "  ) ";
    r.Ligne(nature, CleConstruite(), t);
  } else if (nature == "VLIBVIAG") {
    const std::string souscription = Texte(32, 12);
    r.Ligne(nature, clef,
            Texte(45, 32) + "  ( " + "Durée :  " + std::to_string(Entier32(78)) +
                ", Capital :  " + FormateReel(1, 0, Reel(108)) + ", Souscription :  " +
                souscription + " )");
  } else if (nature == "IMPKDECES") {
    r.Ligne(nature, clef,
            Texte(32, 60) + "  ( " + "Rente annuelle :  " + Montant(Reel(119)) + ", " +
                "Assuré(e) :  " + MonsieurOuMadame(Dossier(), "Madame  ") + "  ) ");
  } else if (nature == "IMPREVTMP" || nature == "IMPREVIAG") {
    r.Ligne(nature, clef,
            Texte(32, 60) + "  ( " + "Durée :  " + std::to_string(Entier32(110)) + ", " +
                "Revenu annuel :  " + Montant(Reel(106)) + ", " + "Assuré(e) :  " +
                DonneCivilite(CiviliteDe(Dossier()), false, false) + "  ) ");
  } else if (nature == "SIMCES") {
    r.Ligne(nature, clef,
            Texte(32, 50) + "  ( " + "Valeur de cession :  " + Montant(ReelDouble(92)) + ", " +
                "Personne :  " + Texte(168, 50) + "  ) ");
  } else if (nature == "SIMCEEI") {
    r.Ligne(nature, clef,
            Texte(82, 50) + "  ( " + "Solde à réinvestir :  " + Montant(Reel(219)) + ", " +
                "Personne :  " + PersonneCession(Texte(236, 9)) + "  ) ");
  } else if (nature == "REPREN1" || nature == "REPREN2" || nature == "REPREN3" ||
             nature == "REPREN4") {
    const bool retenue = nature == "REPREN1"   ? Octet(36) != 0
                         : nature == "REPREN2" ? Reel(2848) > 0
                         : nature == "REPREN3" ? Reel(2852) > 0
                                               : Octet(3267) != 0;
    if (!retenue) return;
    const char* fin = nature == "REPREN1"   ? "Une personne physique ) "
                      : nature == "REPREN2" ? "Un holding de reprise (intégrat° fiscale ) "
                      : nature == "REPREN3" ? "Un holding de reprise (régime mère-filiale ) "
                                            : "Une famille )";
    r.Ligne(nature, clef,
            Texte(3126, 60) + "  ( " + "Valeur de la cible :  " + Montant(Reel(3034)) + ", " +
                "Souscription :  " + fin);
  } else if (nature == "REPRENEI") {
    r.Ligne(nature, clef,
            Texte(45, 60) + "  ( " + "Valeur de l'entreprise :  " + Montant(Reel(131)) + "  ) ");
  } else if (nature == "SIM_SEL" || nature == "SIM_SEL2" || nature == "SIM_BIC") {
    r.Ligne(nature, clef, Texte(36, 60));
  } else if (nature == "SIM_BICV") {
    // The label of a second reading by the study's own key.
    std::string libelle;
    if (LitEnregistrementExact("PRODUITS", "CLEFPROD", clef)) libelle = Texte(36, 60);
    r.Ligne(nature, clef, libelle);
  } else if (nature == "PUDEMEMB") {
    r.Ligne(nature, clef, Texte(32, 60));
  } else {
    // Product studies of kinds 3 to 9.
    r.Ligne(nature, clef,
            SupprimeBlancs(Texte(32, 31), 3) + "  ( " + "Durée :  " + FormateEntier(Entier16(64), 2) +
                ", Souscription :  " + MonsieurOuMadame(Dossier(), "Madame") + " )");
  }
}

void ListeRachats(Remplissage& r, const std::string& client) {
  HLitRecherche("RACHPART", "CODPROD", client);
  while (!HEnDehors() && TexteItemHF("RACHPART", items::rachpart::Dossier).rfind(client, 0) == 0) {
    const std::string code = TexteCleHF("RACHPART", "CODPROD");
    const int duree = ItemInt16("RACHPART", 4);
    r.Ligne("RACHPART", code,
            SupprimeBlancs(TexteItemHF("RACHPART", items::rachpart::Libelle), 3) + "  ( " +
                "Durée :  " + FormateEntier(duree, 2) + ", Montant inv. :  " +
                FormateReel(-9, 0, ReelItemHF("RACHPART", items::rachpart::Montants, 0)) + " )");
    HLitSuivant("RACHPART", "CODPROD");
  }
}

void ListeGenre(const Genre& g, Remplissage& r, const std::string& client,
                const std::string& dossier) {
  const std::string mot = g.mot;
  switch (g.lecture) {
    case Lecture::Aucune:
      return;
    case Lecture::R:
      ListeRachats(r, client);
      return;
    case Lecture::A: {
      const bool prefixe = mot == "VELMIR" || mot == "VELMOR" || mot == "SIMNLMP";
      const std::string attendu = prefixe ? CopyFrom(mot, 1, 6) + "00" : mot;
      HLitRecherche("PRODUITS", "CLIPROD", client);
      while (!HEnDehors() && Dossier().rfind(client, 0) == 0) {
        if (TypeSansAccentsNiBlancs() == attendu) LigneDe(g, r);
        HLitSuivant("PRODUITS", "CLIPROD");
      }
      return;
    }
    case Lecture::B: {
      const std::string prefixe = AjusteLongueur(mot, 8) + std::string(8, ' ') + client;
      HLitRecherche("PRODUITS", "CLEFPROD", prefixe);
      while (!HEnDehors() && CopyFrom(RProduits.CLEFPROD.Get(), 1, 24) == prefixe) {
        LigneDe(g, r);
        HLitSuivant("PRODUITS", "CLEFPROD");
      }
      return;
    }
    case Lecture::C: {
      const std::string debut = dossier + mot;
      const std::string prefixe = mot == "SIMCES" ? debut : dossier + AjusteLongueur(mot, 8);
      HLitRecherche("PRODUITS", "CLIPROD", debut);
      while (!HEnDehors() && RProduits.CLIPROD.Get().rfind(prefixe, 0) == 0) {
        LigneDe(g, r);
        HLitSuivant("PRODUITS", "CLIPROD");
      }
      return;
    }
    case Lecture::D: {
      // Read through the client's own products, so that a dossier's list
      // costs the same whatever the installation holds; listed in the order
      // of the study key, as the kind's own key walk would give them.
      std::vector<EnregProduits> etudes;
      HLitRecherche("PRODUITS", "CLIPROD", client);
      while (!HEnDehors() && Dossier().rfind(client, 0) == 0) {
        if (SupprimeBlancs(RProduits.Type.Get(), 3) == "PUDEMEMB") etudes.push_back(RProduits);
        HLitSuivant("PRODUITS", "CLIPROD");
      }
      std::stable_sort(etudes.begin(), etudes.end(),
                       [](const EnregProduits& a, const EnregProduits& b) {
                         return a.CLEFPROD.Get() < b.CLEFPROD.Get();
                       });
      for (const EnregProduits& etude : etudes) {
        RProduits = etude;
        LigneDe(g, r);
      }
      return;
    }
  }
}

}  // namespace

void InstalleLibelleRegimeEtude(LibelleRegimeEtude libelle) { libelleRegimeInstalle = libelle; }
std::string LibelleRegime(const std::string& nature, const std::string& lettre) {
  return libelleRegimeInstalle ? libelleRegimeInstalle(nature, lettre) : "0 - Non désigné";
}
std::string LibelleLocationMeublee(const std::string& lettre) {
  return Libelle(kLocationsMeublees, lettre);
}

std::string TexteSimulationsSelectionnees(int n) {
  if (n == 0) return "Aucune simulation n'a été sélectionnée";
  if (n == 1) return "Une simulation a été sélectionnée";
  return std::to_string(n) + " simulations ont été sélectionnées";
}

ListeSimulations RemplitListeSimulations() {
  ListeSimulations liste;
  Remplissage r(liste);
  const std::string dossier = CodeDossierCourant;
  const std::string client = CopyFrom(dossier, 1, 8);
  int genre = 0;
  for (const Genre& g : kGenres) {
    ++genre;
    r.Entete(g);
    // Kinds 12 to 26 leave the PRODUITS record as they found it.
    const bool garde = genre >= 12 && genre <= 26;
    std::optional<SavedBuffer> produit;
    if (garde) produit.emplace("PRODUITS", genre == 26 ? "CLIPROD" : "CLEFPROD");
    try {
      ListeGenre(g, r, client, dossier);
    } catch (const std::exception&) {
      MessageAssistant(GenreMessage::Erreur,
                       "Vous avez une simulation endommagée, veuillez la vérifier !");
    }
  }
  liste.lignes.back().texte = "# ";
  if (liste.nbSimulations > 0) {
    liste.labelSim = liste.nbSimulations == 1
                         ? "Vous avez une simulation"
                         : "Vous avez " + std::to_string(liste.nbSimulations) + " simulations";
    liste.labelSim2 = TexteSimulationsSelectionnees(0);
    liste.groupeVisible = true;
  }
  return liste;
}

void CocheToutesLignes(std::vector<LigneSimulation>& lignes, bool coche) {
  for (auto& l : lignes) l.coche = coche;
}

void CocheGroupes(std::vector<LigneSimulation>& lignes, const std::vector<int>& selection,
                  bool coche) {
  for (int i : selection) {
    if (i < 0 || i >= static_cast<int>(lignes.size()) || !lignes[static_cast<size_t>(i)].entete)
      continue;
    for (size_t j = static_cast<size_t>(i) + 1; j < lignes.size() && !lignes[j].entete; ++j)
      lignes[j].coche = coche;
  }
}

namespace {

// A job key of its own for each simulation of the batch, without waiting
// for the clock: a key already handed out or holding rows moves on by a second.
std::string NouvelleCleLot(const std::vector<std::string>& donnees) {
  const std::set<std::string> prises(donnees.begin(), donnees.end());
  const int64_t maintenant = ClockMilliseconds();
  for (int64_t k = 0;; ++k) {
    const ClockReading t = ClockReadingAt(maintenant + k * 1000);
    char cle[32];
    std::snprintf(cle, sizeof cle, "%04d%02d%02d%02d%02d%02d", t.year % 10000, t.month, t.day,
                  t.hour, t.minute, t.second);
    if (!prises.count(cle) && !CleImpressionUtilisee(cle)) return cle;
  }
}

}  // namespace

void CollecteSimulationsCochees(const std::vector<LigneSimulation>& lignes,
                                std::vector<std::string>& clesImpression, VueCollecte& vue,
                                std::string& labelSim2) {
  vue.PrepareAttente(false);
  if (lignes.empty()) return;
  int n = 0;
  for (const auto& l : lignes) {
    if (l.entete || !l.coche || !l.param) continue;
    std::string j = NouvelleCleLot(clesImpression);
    if (const BrancheCollecte* b = TrouveBranche(BranchesLot(), l.param->Nature))
      ExecuteBranche(*b, l.param->Cle, "", j, nullptr, clesImpression, vue);
    ++n;
  }
  labelSim2 = TexteSimulationsSelectionnees(n);
}

}  // namespace velmora
