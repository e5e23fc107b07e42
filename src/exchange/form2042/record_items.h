// Items of the dossier records the form-2042 fillers read, by their number in
// the layout table. The asset, income and expense files share their head:
// dossier code and owner (1), rubric (2), order number (3), amount (4),
// status (7, "V" or "S": not counted).
#pragma once

namespace velmora::items2042 {

inline constexpr int kCode = 1;
inline constexpr int kRubrique = 2;
inline constexpr int kMontant = 4;
inline constexpr int kEtat = 7;

namespace client {
inline constexpr int Nom = 4;
inline constexpr int NomNaissance = 5;
inline constexpr int Prenom = 6;
inline constexpr int Situation = 13;
inline constexpr int Civilite = 14;
inline constexpr int DateNaissance = 15;
inline constexpr int DateMariage = 16;
inline constexpr int Invalidite = 44;
inline constexpr int TauxMarginal = 47;
}  // namespace client

namespace clipart {
inline constexpr int TypeDeclaration = 7;
inline constexpr int NombreParts = 9;
inline constexpr int DeficitsAnterieurs = 10;  // ten singles, then ten more in item 11
inline constexpr int DeficitsAnterieursSuite = 11;
inline constexpr int Residence = 31;
inline constexpr int CommuneNaissance = 54;
inline constexpr int DepartementNaissance = 55;
inline constexpr int OptionFiscale = 79;
}  // namespace clipart

namespace enfant {
inline constexpr int Numero = 2;
inline constexpr int Prenom = 3;
inline constexpr int Nom = 4;
inline constexpr int Statut = 6;
inline constexpr int Civilite = 7;
inline constexpr int DateNaissance = 8;
inline constexpr int AgeLimite = 11;  // 16-bit
inline constexpr int Handicape = 12;
inline constexpr int Scolarite = 16;
inline constexpr int GardeAlternee = 19;
}  // namespace enfant

namespace adresses {
inline constexpr int Lignes = 4;  // three texts of 70 side by side
inline constexpr int CodePostal = 5;
inline constexpr int Ville = 6;
}  // namespace adresses

namespace revenus {
inline constexpr int DateDebut = 9;  // start of an annuity
inline constexpr int CentreGestion = 16;
inline constexpr int Professionnel = 20;
inline constexpr int Regime = 33;
inline constexpr int SecondeActivite = 34;
}  // namespace revenus

namespace liquidit {
inline constexpr int Revenu = 6;
}
namespace valmobil {
inline constexpr int Revenu = 6;
inline constexpr int TauxAvoirFiscal = 25;
inline constexpr int Frais = 27;
}  // namespace valmobil
namespace particip {
inline constexpr int PartDetenue = 6;
inline constexpr int Dividende = 26;
}  // namespace particip

namespace rfoncier {
inline constexpr int CleBien = 1;  // 17: dossier code, rubric, order number
inline constexpr int Etat = 3;
inline constexpr int GroupeLignes = 4;
inline constexpr int Lignes = 6;  // L0..L24
}  // namespace rfoncier

namespace emprunts {
inline constexpr int Date = 9;
inline constexpr int Taux = 15;
inline constexpr int FichierFinance = 18;
inline constexpr int CleFinance = 19;
}  // namespace emprunts

namespace immorapp {
inline constexpr int DateAcquisition = 9;
inline constexpr int Base = 13;
inline constexpr int IndicateurOption = 34;
inline constexpr int DateAchevement = 35;
}  // namespace immorapp

}  // namespace velmora::items2042
