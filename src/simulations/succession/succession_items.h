// The names the succession stores still use for items of the files they
// read; each stands for the item of the file's list.
#pragma once

#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/droitsuc.h"
#include "foundation/database/items/succrese.h"

namespace velmora::succession {

inline constexpr int kSucClasse = items::succrese::Classe;
inline constexpr int kSucExclu = items::succrese::Exclu;
inline constexpr int kSucLien = items::succrese::Lien;
inline constexpr int kSucNbEnfants = items::succrese::NbEnfants;
inline constexpr int kSucNbRepresentants = items::succrese::NbRepresentants;
inline constexpr int kSucPart = items::succrese::Part;
inline constexpr int kSucDroits = items::succrese::Droits;
inline constexpr int kSucPartAjoutee = items::succrese::PartAjoutee;
inline constexpr int kSucPartRetiree = items::succrese::PartRetiree;
inline constexpr int kSucPartRepresentee = items::succrese::PartRepresentee;
inline constexpr int kSucAjouteeRepresentee = items::succrese::AjouteeRepresentee;
inline constexpr int kSucAjoute = items::succrese::AssuranceTaxable;
inline constexpr int kSucRetireeRepresentee = items::succrese::RetireeRepresentee;
inline constexpr int kSucRetire = items::succrese::AssuranceExoneree;
inline constexpr int kSucDroitsDonations = items::succrese::DroitsDonations;
inline constexpr int kSucHandicape = items::succrese::Handicape;
inline constexpr int kSucDateHandicap = items::succrese::DateHandicap;
inline constexpr int kSucPredecede = items::succrese::HeritierRepresente;
inline constexpr int kSucAbattementUtilise = items::succrese::AbattementUtilise;
inline constexpr int kSucAbattementRestant = items::succrese::AbattementRestant;
inline constexpr int kSucManuel = items::succrese::Manuel;
inline constexpr int kSucExoneration = items::succrese::Exoneration;
inline constexpr int kSucMontantRepresente43 = items::succrese::CapitauxNets;
inline constexpr int kSucPartAbattementGlobal = items::succrese::PartAbattementGlobal;
inline constexpr int kSucSecondeExclusion = items::succrese::Renonce;
inline constexpr int kDonHeritier = items::donation::Heritier;
inline constexpr int kDonCategorie = items::donation::Categorie;
inline constexpr int kDonDate = items::donation::Date;
inline constexpr int kDonValeurs = items::donation::Valeurs;
inline constexpr int kDonExonerations = items::donation::Exonerations;
inline constexpr int kDonDroits = items::donation::Droits;
inline constexpr int kDonEntreprise = items::donation::Entreprise;
inline constexpr int kCliNaissance = items::client::DateNaissance;
inline constexpr int kCliOrdreHeritiers = items::client::OrdreHeritiers;
inline constexpr int kCliParents = items::client::Parents;
inline constexpr int kCliGrandsParents = items::client::GrandsParents;
inline constexpr int kCliNbHeritiersRang = items::client::NbHeritiersRang;
inline constexpr int kCliSecondCompte = items::client::SecondCompte;
inline constexpr int kDroBorneBasse = items::droitsuc::BorneBasse;
inline constexpr int kDroBorneHaute = items::droitsuc::BorneHaute;
inline constexpr int kDroTaux = items::droitsuc::Taux;
inline constexpr int kDroDebut = items::droitsuc::Debut;
inline constexpr int kDroFin = items::droitsuc::Fin;
inline constexpr int kClpDroitsSuccession = items::clipart::DroitsSuccession;

}  // namespace velmora::succession
