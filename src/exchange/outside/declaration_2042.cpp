#include "exchange/outside/declaration_2042.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "exchange/declaration_files.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/tax/income_tax_engine.h"
#include "platform/output_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {
namespace {

const TStructureOvd kChampsEntete[] = {
    {"ENT_IMPORT", 0, 80, "5.5.2.0"}, {"ENT_EXPORT", 0, 5, "2.5.4.0"},
    {"ENT_TABLE", 0, 80, "2.5.3.0"},  {"ENT_CRYPTE", 0, 200, ""},
    {"ENT_Libelle", 0, 200, ""},
};
const TStructureOvd kChampsReport[] = {
    {"REP_Numero", 0, 80, ""},  {"REP_Reference", 0, 5, ""}, {"REP_Valeur", 0, 80, ""},
    {"REP_Libelle", 0, 200, ""}, {"REP_ORDRE", 0, 200, ""},
};
// clang-format off
const TStructureOvd kChampsDeclarat[] = {
  {"DECL_AdrNm1Num", 0, 10, ""},
  {"DECL_AdrNm1Type", 0, 10, ""},
  {"DECL_AdrNm1Rue", 0, 90, ""},
  {"DECL_AdrNm1CP", 0, 5, ""},
  {"DECL_AdrNm1Ville", 0, 70, ""},
  {"DECL_AdrNm1LieuDit", 0, 35, ""},
  {"DECL_AdrNm1Complement", 0, 35, ""},
  {"DECL_ChgAdrN", 3, 0, ""},
  {"DECL_Adr1Demenage", 2, 0, ""},
  {"DECL_Adr1HabFr", 3, 0, ""},
  {"DECL_Adr1LieuDit", 0, 35, ""},
  {"DECL_Adr1Complement", 0, 35, ""},
  {"DECL_Adr1Num", 0, 10, ""},
  {"DECL_Adr1Type", 0, 10, ""},
  {"DECL_Adr1Rue", 0, 90, ""},
  {"DECL_Adr1CP", 0, 17, ""},
  {"DECL_Adr1Dept", 0, 5, ""},
  {"DECL_Adr1Ville", 0, 70, ""},
  {"DECL_Adr1Pays", 1, 0, ""},
  {"DECL_Adr1Res", 0, 30, ""},
  {"DECL_Adr1Bat", 0, 10, ""},
  {"DECL_Adr1Esc", 0, 10, ""},
  {"DECL_Adr1Etg", 0, 10, ""},
  {"DECL_Adr1App", 0, 10, ""},
  {"DECL_Adr1NbPieces", 0, 2, ""},
  {"DECL_Adr1Prop", 1, 0, ""},
  {"DECL_Adr1NomProp", 0, 70, ""},
  {"DECL_Adr1PrenomProp", 0, 30, ""},
  {"DECL_Adr1NomHeberg", 0, 35, ""},
  {"DECL_Adr1PrenomHeberg", 0, 30, ""},
  {"DECL_Adr1DepartEtrg", 2, 0, ""},
  {"DECL_Adr1RetourFr", 2, 0, ""},
  {"DECL_Adr1CodeDeptFantoir", 0, 3, ""},
  {"DECL_Adr1CodeVilleFantoir", 0, 3, ""},
  {"DECL_Adr1CodeVoieFantoir", 0, 4, ""},
  {"DECL_Adr2HabFr", 3, 0, ""},
  {"DECL_Adr2LieuDit", 0, 35, ""},
  {"DECL_Adr2Complement", 0, 35, ""},
  {"DECL_Adr2Num", 0, 10, ""},
  {"DECL_Adr2Type", 0, 10, ""},
  {"DECL_Adr2Rue", 0, 90, ""},
  {"DECL_Adr2CP", 0, 17, ""},
  {"DECL_Adr2Dept", 0, 5, ""},
  {"DECL_Adr2Ville", 0, 70, ""},
  {"DECL_Adr2Pays", 1, 0, ""},
  {"DECL_Adr2Res", 0, 30, ""},
  {"DECL_Adr2Bat", 0, 10, ""},
  {"DECL_Adr2Esc", 0, 10, ""},
  {"DECL_Adr2Etg", 0, 10, ""},
  {"DECL_Adr2App", 0, 10, ""},
  {"DECL_Adr2NbPieces", 0, 2, ""},
  {"DECL_Adr2Prop", 1, 0, ""},
  {"DECL_Adr2NomProp", 0, 70, ""},
  {"DECL_Adr2PrenomProp", 0, 30, ""},
  {"DECL_Adr2NomColoc", 0, 35, ""},
  {"DECL_Adr2PrenomColoc", 0, 30, ""},
  {"DECL_Adr2NomHeberg", 0, 35, ""},
  {"DECL_Adr2PrenomHeberg", 0, 30, ""},
  {"DECL_Adr2DepartEtrg", 2, 0, ""},
  {"DECL_Adr2RetourFr", 2, 0, ""},
  {"DECL_Adr2CodeDeptFantoir", 0, 3, ""},
  {"DECL_Adr2CodeVilleFantoir", 0, 3, ""},
  {"DECL_Adr2CodeVoieFantoir", 0, 4, ""},
  {"DECL_Adr3Demenage", 2, 0, ""},
  {"DECL_Adr3HabFr", 3, 0, ""},
  {"DECL_Adr3NonTrouve", 3, 0, ""},
  {"DECL_Adr3LieuDit", 0, 35, ""},
  {"DECL_Adr3Complement", 0, 35, ""},
  {"DECL_Adr3Num", 0, 10, ""},
  {"DECL_Adr3Type", 0, 10, ""},
  {"DECL_Adr3Rue", 0, 90, ""},
  {"DECL_Adr3CP", 0, 17, ""},
  {"DECL_Adr3Dept", 0, 5, ""},
  {"DECL_Adr3Ville", 0, 70, ""},
  {"DECL_Adr3Pays", 1, 0, ""},
  {"DECL_Adr3Res", 0, 30, ""},
  {"DECL_Adr3Bat", 0, 10, ""},
  {"DECL_Adr3Esc", 0, 10, ""},
  {"DECL_Adr3Etg", 0, 10, ""},
  {"DECL_Adr3App", 0, 10, ""},
  {"DECL_Adr3NbPieces", 0, 2, ""},
  {"DECL_Adr3Prop", 1, 0, ""},
  {"DECL_Adr3NomProp", 0, 70, ""},
  {"DECL_Adr3PrenomProp", 0, 30, ""},
  {"DECL_Adr3NomColoc", 0, 35, ""},
  {"DECL_Adr3PrenomColoc", 0, 30, ""},
  {"DECL_Adr3NomHeberg", 0, 35, ""},
  {"DECL_Adr3PrenomHeberg", 0, 30, ""},
  {"DECL_Adr3DepartEtrg", 2, 0, ""},
  {"DECL_Adr3RetourFr", 2, 0, ""},
  {"DECL_Adr3CodeDeptFantoir", 0, 3, ""},
  {"DECL_Adr3CodeVilleFantoir", 0, 3, ""},
  {"DECL_Adr3CodeVoieFantoir", 0, 4, ""},
  {"DECL_AdrSRaison", 0, 50, ""},
  {"DECL_AnnulAdrSpecEnvoi", 3, 0, ""},
  {"DECL_AdrSNomDestinat", 0, 30, ""},
  {"DECL_AdrSPrenomDestinat", 0, 30, ""},
  {"DECL_AdrSHabFr", 3, 0, ""},
  {"DECL_AdrSNonTrouve", 3, 0, ""},
  {"DECL_AdrSLieuDit", 0, 35, ""},
  {"DECL_AdrSComplement", 0, 35, ""},
  {"DECL_AdrSNum", 0, 4, ""},
  {"DECL_AdrSType", 0, 1, ""},
  {"DECL_AdrSRue", 0, 90, ""},
  {"DECL_AdrSCP", 0, 17, ""},
  {"DECL_AdrSDept", 0, 5, ""},
  {"DECL_AdrSVille", 0, 35, ""},
  {"DECL_AdrSPays", 1, 0, ""},
  {"DECL_AdrNomColoc", 0, 35, ""},
  {"DECL_AdrPrenomColoc", 0, 30, ""},
  {"DECL_AdrSNomHeberg", 0, 35, ""},
  {"DECL_AdrSPrenomHeberg", 0, 30, ""},
  {"DECL_AdrSCodeDeptFantoir", 0, 3, ""},
  {"DECL_AdrSCodeVilleFantoir", 0, 3, ""},
  {"DECL_AdrSCodeVoieFantoir", 0, 4, ""},
  {"DECL_Edit_A", 0, 70, ""},
  {"DECL_Edit_Le", 2, 0, ""},
  {"DECL_NumTel", 0, 14, ""},
  {"DECL_NumTelPort", 0, 14, ""},
  {"DECL_NumTel2", 0, 14, ""},
  {"DECL_NumTelPort2", 0, 14, ""},
  {"DECL_MemeEtatCivilPreImpr_v", 3, 0, ""},
  {"DECL_MemeNomUsagePreImpr_v", 3, 0, ""},
  {"DECL_Filler1", 0, 1, ""},
  {"DECL_Filler2", 0, 1, ""},
  {"DECL_Nom_v", 0, 255, ""},
  {"DECL_Prenom_v", 0, 255, ""},
  {"DECL_MemeEtatCivilPreImpr_c", 3, 0, ""},
  {"DECL_MemeNomUsagePreImpr_c", 3, 0, ""},
  {"DECL_Nom_c", 0, 255, ""},
  {"DECL_Prenom_c", 0, 255, ""},
  {"DECL_Deduc_div1", 0, 100, ""},
  {"DECL_Deduc_div1_mtt", 1, 0, ""},
  {"DECL_Emploi_sal1", 0, 100, ""},
  {"DECL_Emploi_sal2", 0, 100, ""},
  {"DECL_Emploi_sal3", 0, 100, ""},
  {"DECL_Emploi_sal4", 0, 100, ""},
  {"DECL_Emploi_sal5", 0, 100, ""},
  {"DECL_Emploi_sal6", 0, 100, ""},
  {"DECL_Frais_garde1", 0, 100, ""},
  {"DECL_Frais_garde2", 0, 100, ""},
  {"DECL_Frais_garde3", 0, 100, ""},
  {"DECL_Filler3", 0, 1, ""},
  {"DECL_Filler4", 0, 1, ""},
  {"DECL_Dept_Naissance_v", 0, 55, ""},
  {"DECL_Commune_Naissance_v", 0, 255, ""},
  {"DECL_Dept_Naissance_c", 0, 55, ""},
  {"DECL_Commune_Naissance_c", 0, 255, ""},
  {"DECL_Nom_Naissance_c", 0, 255, ""},
  {"DECL_Pens_Pers_AChg_1", 0, 50, ""},
  {"DECL_Pens_Pers_AChg_2", 0, 50, ""},
  {"DECL_Sexe", 1, 0, ""},
  {"DECL_SexeConjoint", 1, 0, ""},
  {"DECL_Excep_Ligne1", 0, 100, ""},
  {"DECL_Excep_Ligne2", 0, 100, ""},
  {"DECL_CodeCDI", 1, 0, ""},
  {"DECL_EchModePaiement", 3, 0, ""},
  {"DECL_EchDATERecouvrement", 1, 0, ""},
  {"DECL_EchImpotPrec", 1, 0, ""},
  {"DECL_EchMontantForce1", 1, 0, ""},
  {"DECL_EchMontantForce2", 1, 0, ""},
  {"DECL_EchMontantForce3", 1, 0, ""},
  {"DECL_EchMontantForce4", 1, 0, ""},
  {"DECL_EchMontantForce5", 1, 0, ""},
  {"DECL_EchMontantForce6", 1, 0, ""},
  {"DECL_EchMontantForce7", 1, 0, ""},
  {"DECL_EchMontantForce8", 1, 0, ""},
  {"DECL_EchMontantForce9", 1, 0, ""},
  {"DECL_EchMontantForce10", 1, 0, ""},
  {"DECL_EchMontantForce11", 1, 0, ""},
  {"DECL_EchMontantForce12", 1, 0, ""},
  {"DECL_EchDATE1", 2, 0, ""},
  {"DECL_EchDATE2", 2, 0, ""},
  {"DECL_EchDATE3", 2, 0, ""},
  {"DECL_EchDATE4", 2, 0, ""},
  {"DECL_EchDATE5", 2, 0, ""},
  {"DECL_EchDATE6", 2, 0, ""},
  {"DECL_EchDATE7", 2, 0, ""},
  {"DECL_EchDATE8", 2, 0, ""},
  {"DECL_EchDATE9", 2, 0, ""},
  {"DECL_EchDATE10", 2, 0, ""},
  {"DECL_EchDATE11", 2, 0, ""},
  {"DECL_EchDATE12", 2, 0, ""},
  {"DECL_CodeAdrClient", 1, 0, ""},
  {"DECL_CodeCourrier", 1, 0, ""},
  {"DECL_Pens_alim1_mtt", 1, 0, ""},
  {"DECL_Pens_alim1", 0, 100, ""},
  {"DECL_Pens_alim2_mtt", 1, 0, ""},
  {"DECL_Pens_alim2", 0, 100, ""},
  {"DECL_Pens_alim3_mtt", 1, 0, ""},
  {"DECL_Pens_alim3", 0, 100, ""},
  {"DECL_Pens_alim4_mtt", 1, 0, ""},
  {"DECL_Pens_alim4", 0, 100, ""},
  {"DECL_Pens_alim5_mtt", 1, 0, ""},
  {"DECL_Pens_alim5", 0, 100, ""},
  {"DECL_Pens_alim6_mtt", 1, 0, ""},
  {"DECL_Pens_alim6", 0, 100, ""},
  {"DECL_Pens_alim7_mtt", 1, 0, ""},
  {"DECL_Pens_alim7", 0, 100, ""},
  {"DECL_Pens_alim8_mtt", 1, 0, ""},
  {"DECL_Pens_alim8", 0, 100, ""},
  {"DECL_Pens_alim9_mtt", 1, 0, ""},
  {"DECL_Pens_alim9", 0, 100, ""},
  {"DECL_Pens_alim10_mtt", 1, 0, ""},
  {"DECL_Pens_alim10", 0, 100, ""},
  {"DECL_Pens_alim11_mtt", 1, 0, ""},
  {"DECL_Pens_alim11", 0, 100, ""},
  {"DECL_Pens_alim12_mtt", 1, 0, ""},
  {"DECL_Pens_alim12", 0, 100, ""},
  {"DECL_EchCodeTresor", 1, 0, ""},
  {"DECL_DATEProrat", 2, 0, ""},
  {"DECL_MontantProrat", 1, 0, ""},
  {"DECL_NatureProrat", 0, 250, ""},
  {"DECL_Num_FIP", 0, 50, ""},
  {"DECL_Num_Fiscal_V", 0, 50, ""},
  {"DECL_Num_Fiscal_C", 0, 50, ""},
  {"DECL_Num_Declarant", 0, 50, ""},
  {"DECL_Mail", 0, 121, ""},
  {"DECL_Mail2", 0, 121, ""},
  {"DECL_Nom_Naissance_v", 0, 255, ""},
  {"DECL_Boolean1", 3, 0, ""},
  {"DECL_Frais_gardeAlt1", 0, 100, ""},
  {"DECL_Frais_gardeAlt2", 0, 100, ""},
  {"DECL_Frais_gardeAlt3", 0, 100, ""},
  {"DECL_Frais_gardeAlt1_mtt", 1, 0, ""},
  {"DECL_Frais_gardeAlt2_mtt", 1, 0, ""},
  {"DECL_Frais_gardeAlt3_mtt", 1, 0, ""},
  {"DECL_DeclarationAProduire", 1, 0, ""},
  {"DECL_NomDossier_Comp", 0, 100, ""},
  {"DECL_NomDeclaration_Comp", 0, 100, ""},
  {"DECL_CheminSelect_Comp", 0, 250, ""},
  {"DECL_SaisieDonnees_Comp", 3, 0, ""},
  {"DECL_AnterieurSelect_Comp", 3, 0, ""},
  {"DECL_DonneesCalc_Comp", 3, 0, ""},
  {"DECL_TypeSaisie2044", 1, 0, ""},
  {"DECL_s2044_BA", 1, 0, ""},
  {"DECL_s2044_BB", 1, 0, ""},
  {"DECL_s2044_BC", 1, 0, ""},
  {"DECL_s2044_BD", 1, 0, ""},
  {"DECL_Adr_Aut_Par1", 0, 200, ""},
  {"DECL_Adr_Aut_Par2", 0, 200, ""},
  {"DECL_Pens_aJus1", 0, 100, ""},
  {"DECL_Pens_aJus2", 0, 100, ""},
  {"DECL_Pens_aJus4_mtt", 1, 0, ""},
  {"DECL_Pens_aJus4", 0, 100, ""},
  {"DECL_Pens_aJus5_mtt", 1, 0, ""},
  {"DECL_Pens_aJus5", 0, 100, ""},
  {"DECL_Pens_aJus6_mtt", 1, 0, ""},
  {"DECL_Pens_aJus6", 0, 100, ""},
  {"DECL_Pens_aJus7_mtt", 1, 0, ""},
  {"DECL_Pens_aJus7", 0, 100, ""},
  {"DECL_Pens_aJus8_mtt", 1, 0, ""},
  {"DECL_Pens_aJus8", 0, 100, ""},
  {"DECL_Pens_aJus9_mtt", 1, 0, ""},
  {"DECL_Pens_aJus9", 0, 100, ""},
  {"DECL_Pens_aJus10_mtt", 1, 0, ""},
  {"DECL_Pens_aJus10", 0, 100, ""},
  {"DECL_Demenage1", 2, 0, ""},
  {"DECL_Demenage3", 2, 0, ""},
  {"DECL_Adr_Foncier", 0, 150, ""},
  {"DECL_Deduc_div2", 0, 100, ""},
  {"DECL_Deduc_div2_mtt", 1, 0, ""},
  {"DECL_Deduc_div3", 0, 100, ""},
  {"DECL_Deduc_div3_mtt", 1, 0, ""},
  {"DECL_Deduc_div4", 0, 100, ""},
  {"DECL_Deduc_div4_mtt", 1, 0, ""},
  {"DECL_Deduc_div5", 0, 100, ""},
  {"DECL_Deduc_div5_mtt", 1, 0, ""},
  {"DECL_Deduc_div6", 0, 100, ""},
  {"DECL_Deduc_div6_mtt", 1, 0, ""},
  {"DECL_GUID", 0, 50, ""},
  {"DECL_s2044_X30", 1, 0, ""},
  {"DECL_TypeSaisie2041GE", 1, 0, ""},
  {"DECL_TypeSaisie2041GR", 1, 0, ""},
  {"DECL_Mandat", 3, 0, ""},
  {"DECL_Adr_Foncier1", 0, 150, ""},
  {"DECL_Adr_Foncier2", 0, 150, ""},
  {"DECL_Adr_Foncier3", 0, 150, ""},
  {"DECL_Adr_Foncier4", 0, 150, ""},
  {"DECL_Frais_acc2", 0, 100, ""},
  {"DECL_Frais_acc3", 0, 100, ""},
  {"DECL_Frais_acc4", 0, 100, ""},
  {"DECL_Frais_acc5", 0, 100, ""},
  {"DECL_ISF_Concub_1", 0, 100, ""},
  {"DECL_ISF_Rens_1", 0, 100, ""},
  {"DECL_ISF_Rens_2", 0, 100, ""},
  {"DECL_AdrNom_LMNP", 0, 150, ""},
  {"DECL_AdrNom_LMNP1", 0, 150, ""},
  {"DECL_AdrNom_LMNP2", 0, 150, ""},
  {"DECL_DATEBail_LMNP", 2, 0, ""},
  {"DECL_DATEAchevement_LMNP", 2, 0, ""},
  {"DECL_AdresseLocation1", 0, 150, ""},
  {"DECL_AdresseLocation2", 0, 150, ""},
  {"DECL_AdresseLocation3", 0, 150, ""},
  {"DECL_DATEValidation", 2, 0, ""},
  {"DECL_DATEImpression", 2, 0, ""},
  {"DECL_TypeDeclaration", 1, 0, ""},
  {"DECL_PaysProvRVEtranger", 0, 50, ""},
  {"DECL_DetailRevExcept", 0, 100, ""},
  {"DECL_Commune_Nais_V_NM1", 0, 255, ""},
  {"DECL_Commune_Nais_C_NM1", 0, 255, ""},
  {"DECL_Num_Fiscal_V_NM1", 0, 50, ""},
  {"DECL_Num_Fiscal_C_NM1", 0, 50, ""},
  {"DECL_Montant8TA_2041E", 1, 0, ""},
  {"DECL_ReportDepTech_2042NR", 1, 0, ""},
  {"DECL_ReportTaxeLoyer_2042NR", 1, 0, ""},
  {"DECL_ReportCessLoc_2042NR", 1, 0, ""},
  {"DECL_ReportRevFonc2042NR", 1, 0, ""},
  {"DECL_ReportDefImpRF_2042NR", 1, 0, ""},
  {"DECL_ReportDefImpRG_2042NR", 1, 0, ""},
  {"DECL_ReportDefAntNEI_2042NR", 1, 0, ""},
  {"DECL_CodeGestionPatrimoine", 1, 0, ""},
  {"DECL_DestinataireDGFIP", 3, 0, ""},
  {"DECL_DestinataireGP", 3, 0, ""},
  {"DECL_ReferenceDossierGP", 0, 100, ""},
  {"DECL_IRATransmettre", 3, 0, ""},
  {"DECL_DATE_EDI_GEN", 2, 0, ""},
  {"DECL_DATE_EDI_MAIL", 2, 0, ""},
  {"DECL_EDI_VALIDATION", 3, 0, ""},
  {"DECL_SiretActPrinc", 0, 14, ""},
  {"DECL_UUIDAdrClient", 0, 32, ""},
  {"DECL_EDI_EST_VALIDEE", 3, 0, ""},
  {"DECL_EchPAS_TOT_PAYER_Nm1", 1, 0, ""},
  {"DECL_EchPAS_TAUX_PAS", 1, 0, ""},
  {"DECL_EchPAS_ASSIETTE_A_IR", 1, 0, ""},
  {"DECL_EchPAS_ACOMPTE_CS", 1, 0, ""},
  {"DECL_EchPAS_Periodicite", 1, 0, ""},
  {"DECL_EchPAS_M1", 1, 0, ""},
  {"DECL_EchPAS_M2", 1, 0, ""},
  {"DECL_EchPAS_M3", 1, 0, ""},
  {"DECL_EchPAS_M4", 1, 0, ""},
  {"DECL_EchPAS_M5", 1, 0, ""},
  {"DECL_EchPAS_M6", 1, 0, ""},
  {"DECL_EchPAS_M7", 1, 0, ""},
  {"DECL_EchPAS_M8", 1, 0, ""},
  {"DECL_EchPAS_M9", 1, 0, ""},
  {"DECL_EchPAS_T1", 1, 0, ""},
  {"DECL_EchPAS_T2", 1, 0, ""},
  {"DECL_EchPAS_T3", 1, 0, ""},
  {"DECL_EchPAS_T4", 1, 0, ""},
  {"DECL_EchPAS_TOT_ACOMPTE", 1, 0, ""},
  {"DECL_EchPAS_M1_R", 1, 0, ""},
  {"DECL_EchPAS_M2_R", 1, 0, ""},
  {"DECL_EchPAS_M3_R", 1, 0, ""},
  {"DECL_EchPAS_M4_R", 1, 0, ""},
  {"DECL_EchPAS_M5_R", 1, 0, ""},
  {"DECL_EchPAS_M6_R", 1, 0, ""},
  {"DECL_EchPAS_M7_R", 1, 0, ""},
  {"DECL_EchPAS_M8_R", 1, 0, ""},
  {"DECL_EchPAS_M9_R", 1, 0, ""},
  {"DECL_EchPAS_T1_R", 1, 0, ""},
  {"DECL_EchPAS_T2_R", 1, 0, ""},
  {"DECL_EchPAS_T3_R", 1, 0, ""},
  {"DECL_EchPAS_T4_R", 1, 0, ""},
  {"DECL_TypeTiersProf", 1, 0, ""},
  {"DECL_NotesRevNetFraisTax", 0, 100, ""},
  {"DECL_NotesDetRevNetFrais", 0, 100, ""},
  {"DECL_NotesDetTax", 0, 100, ""},
  {"DECL_NotesRepRevImp", 0, 100, ""},
  {"DECL_NotesPressFisc", 0, 100, ""},
  {"DECL_NotesEvoRevNetFraisTax", 0, 100, ""},
  {"DECL_NotesEvoDetRevNetFrais", 0, 100, ""},
  {"DECL_NotesEvoDetTax", 0, 100, ""},
};
const TStructureOvd kChampsPersACharge[] = {
  {"PAC_Nom", 0, 35, ""},
  {"PAC_Prenom", 0, 30, ""},
  {"CODE_PERSACHARGE_Conjoint", 1, 0, ""},
  {"CODE_PERSACHARGE_Enfant1", 1, 0, ""},
  {"CODE_PERSACHARGE_Enfant2", 1, 0, ""},
  {"CODE_PERSACHARGE_Enfant3", 1, 0, ""},
  {"PAC_NomMarital", 0, 35, ""},
  {"PAC_TypePers", 1, 0, ""},
  {"PAC_Civilite", 1, 0, ""},
  {"PAC_PaysNaissance", 1, 0, ""},
  {"PAC_DeptNaissance", 0, 3, ""},
  {"PAC_LieuNaissance", 0, 35, ""},
  {"PAC_LieuNaissanceImport", 0, 35, ""},
  {"PAC_DATENaissance", 2, 0, ""},
  {"PAC_CarteInvalidite", 3, 0, ""},
  {"PAC_ResidenceAlterne", 3, 0, ""},
  {"PAC_NomParent", 0, 35, ""},
  {"PAC_PrenomParent", 0, 35, ""},
  {"PAC_AdrParent_LieuDit", 0, 35, ""},
  {"PAC_AdrParent_Num", 0, 4, ""},
  {"PAC_AdrParent_Indice", 0, 1, ""},
  {"PAC_AdrParent_NomVoie", 0, 30, ""},
  {"PAC_AdrParent_Complement", 0, 35, ""},
  {"PAC_AdrParent_CodePostal", 0, 5, ""},
  {"PAC_AdrParent_Commune", 0, 35, ""},
  {"PAC_AdresseParent1Import", 0, 80, ""},
  {"PAC_AdresseParent2Import", 0, 80, ""},
  {"PAC_FoyerDe", 1, 0, ""},
  {"PAC_ProfessionRattachement", 0, 30, ""},
  {"PAC_AdresseRattachement1", 0, 80, ""},
  {"PAC_AdresseRattachement2", 0, 80, ""},
};
// clang-format on

constexpr int Dernier(const auto& table) { return static_cast<int>(std::size(table)) - 1; }

std::vector<std::string> Decoupe(const std::string& ligne, size_t maximum) {
  std::vector<std::string> parts;
  size_t debut = 0;
  while (parts.size() + 1 < maximum) {
    const size_t p = ligne.find(';', debut);
    if (p == std::string::npos) break;
    parts.push_back(ligne.substr(debut, p - debut));
    debut = p + 1;
  }
  parts.push_back(ligne.substr(debut));
  return parts;
}

std::string SansGuillemets(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
  return s;
}

std::string Majuscules(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Entre(const std::string& s) { return "\"" + s + "\""; }

std::string SansBlancs(std::string v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](unsigned char c) { return std::isspace(c); }),
          v.end());
  return v;
}

// A number as the outside program writes it: blanks ignored, decimal comma
// accepted, 0 when it is no number.
double NombreCase(std::string v) {
  v = SansBlancs(v);
  std::replace(v.begin(), v.end(), ',', '.');
  if (v.empty()) return 0;
  size_t lu = 0;
  try {
    const double d = std::stod(v, &lu);
    return lu == v.size() && std::isfinite(d) ? d : 0;
  } catch (...) {
    return 0;
  }
}

// dd/mm/yyyy as yyyymmdd; 0 when the text is not shaped so.
double DateCase(const std::string& v) {
  if (v.size() < 10) return 0;
  const std::string t = v.substr(6, 4) + v.substr(3, 2) + v.substr(0, 2);
  if (!std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
  return std::stod(t);
}

}  // namespace

void TEnregistrementOvd::DefinitChamps(const TStructureOvd* table, int dernier) {
  Champs.clear();
  for (int i = 0; i <= dernier; ++i) {
    Champ c{table[i].Nom, table[i].Type, table[i].Largeur, table[i].Defaut};
    std::replace(c.Nom.begin(), c.Nom.end(), '_', '$');
    Champs.push_back(std::move(c));
  }
}

void TEnregistrementOvd::AffecteChamp(int index, const std::string& valeur) {
  if (index >= 0 && index <= DernierIndice()) Champs[static_cast<size_t>(index)].Valeur = valeur;
}

std::string TEnregistrementOvd::LitValeur(int index) const {
  return index >= 0 && index <= DernierIndice() ? Champs[static_cast<size_t>(index)].Valeur : "";
}

void TENTETE2042::InitialiseChamps() { DefinitChamps(kChampsEntete, Dernier(kChampsEntete)); }
void TDECLARAT2042::InitialiseChamps() { DefinitChamps(kChampsDeclarat, Dernier(kChampsDeclarat)); }
void TREPORT_NP12042::InitialiseChamps() { DefinitChamps(kChampsReport, Dernier(kChampsReport)); }
void TDPERSACHARGE2042::InitialiseChamps() {
  DefinitChamps(kChampsPersACharge, Dernier(kChampsPersACharge));
}

Ovd2042::Ovd2042(const std::string& nom, const std::string& annee)
    : Annee(annee.substr(0, 4)), NomFichier(nom + ".csv"), Dossier(RepertoireDeclarations()) {
  if (!Dossier.empty() && Dossier.back() != '\\') Dossier += '\\';
  Entete.NommeType();
  Declaration.NommeType();
}

std::string Ovd2042::Chemin() const { return NativePathInside(NativePath(Dossier), NomFichier); }

bool Ovd2042::LitFichier() {
  const std::string chemin = Chemin();
  if (chemin.empty()) return false;
  if (!RegularFileExists(chemin)) {
    CreateFolders(NativePath(Dossier));
    WriteOutputFile(chemin, "");
  }
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return false;
  cases_.clear();
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const auto f = Decoupe(ligne, 1000);
    const std::string type = Majuscules(f[0]);
    if (type == "ENTETE") {
      // Recognised; the header keeps its defaults.
    } else if (type == "RAPIDE") {
      std::string texte;
      for (size_t i = 0; i < 8; ++i) texte += (i < f.size() ? f[i] : "") + ";";
      cases_.emplace_back(f.size() > 4 ? SansGuillemets(f[4]) : "", texte);
    } else if (type == "DECLARAT") {
      for (size_t i = 1; i < f.size() && i <= 361; ++i)
        Declaration.AffecteChamp(static_cast<int>(i) - 1, SansGuillemets(f[i]));
    } else if (type == "PERSACHARGE") {
      auto& p = PersACharge(AjoutePersACharge());
      for (size_t i = 1; i < f.size() && i <= 29; ++i)
        p.AffecteChamp(static_cast<int>(i) - 1, SansGuillemets(f[i]));
    } else if (type == "REPORT_NP1") {
      auto& r = Report(AjouteReport());
      r.AffecteChamp(0, std::to_string(Reports.size()));
      for (size_t i = 1; i < f.size() && i <= 3; ++i)
        r.AffecteChamp(static_cast<int>(i) - 1, SansGuillemets(f[i]));
    } else {
      AutresLignes.push_back(ligne);
    }
  }
  return true;
}

bool Ovd2042::AffecteCase(int16_t box, const std::string& valeur) {
  const std::string code = NomCaseDR(box);
  if (code.empty()) return false;
  const auto it = std::find_if(cases_.begin(), cases_.end(),
                               [&](const auto& l) { return l.first == code; });
  if (it == cases_.end()) {
    const std::string nul = Entre("(null)") + ";";
    cases_.emplace_back(code, "RAPIDE;" + nul + nul + nul + Entre(code) + ";" + nul + nul +
                                  Entre(valeur) + ";");
    return true;
  }
  auto f = Decoupe(it->second, 9);
  f.resize(std::max<size_t>(f.size(), 8));
  f[4] = Entre(code);
  f[7] = Entre(valeur);
  std::string texte;
  for (size_t i = 0; i < 8; ++i) texte += f[i] + ";";
  it->second = texte;
  return true;
}

bool Ovd2042::SupprimeCase(int16_t box) {
  const std::string code = NomCaseDR(box);
  std::erase_if(cases_, [&](const auto& l) { return l.first == code; });
  return true;
}

std::string Ovd2042::LitValeurCase(int16_t box) const {
  const std::string code = NomCaseDR(box);
  if (code.empty()) return "";
  const auto it = std::find_if(cases_.begin(), cases_.end(),
                               [&](const auto& l) { return l.first == code; });
  if (it == cases_.end()) return "";
  const auto f = Decoupe(it->second, 9);
  return f.size() > 7 ? SansGuillemets(f[7]) : "";
}

void Ovd2042::TransfereCasesDll() {
  for (const auto& [code, texte] : cases_) {
    const std::string valeur = LitValeurCase(IndiceCaseDR(code));
    // The deduction box 6DEP goes into 6DE; 6PSS has a box of its own.
    const int16_t numero = IndiceCaseDR(Majuscules(code) == "6DEP" ? std::string("6DE") : code);
    if (numero == DR_Erreur) continue;
    double v = 0;
    switch (TypeValeurCase(valeur)) {
      case kValeurOuiNon: v = Majuscules(SansBlancs(valeur)) == "O" ? 1 : 0; break;
      case kValeurDate: v = DateCase(valeur); break;
      default: v = NombreCase(valeur); break;
    }
    AffecteCaseEntreeOvd(numero, v);
  }
}

void Ovd2042::FinaliseCasesFoyer() {
  const std::pair<const std::string*, int16_t> drapeaux[] = {
      {&CaseP, DR_P}, {&CaseS, DR_S}, {&CaseW, DR_W}, {&CaseN, DR_N}};
  for (const auto& [drapeau, box] : drapeaux)
    if (!drapeau->empty()) AffecteCase(box, *drapeau);
  for (int16_t box : {DR_W, DR_N, DR_M, DR_S, DR_P, DR_Xm, DR_Y, DR_Z1, DR_Hm, DR_MEvt})
    if (LitValeurCase(box) == "N") SupprimeCase(box);
}

int Ovd2042::AjoutePersACharge() {
  PersonnesACharge.push_back(std::make_unique<TDPERSACHARGE2042>());
  PersonnesACharge.back()->NommeType();
  return NombrePersACharge() - 1;
}

TDPERSACHARGE2042& Ovd2042::PersACharge(int index) {
  if (PersonnesACharge.empty()) AjoutePersACharge();
  index = std::clamp(index, 0, NombrePersACharge() - 1);
  return *PersonnesACharge[static_cast<size_t>(index)];
}

void Ovd2042::SupprimePersACharge(int index) {
  if (index >= 0 && index < NombrePersACharge())
    PersonnesACharge.erase(PersonnesACharge.begin() + index);
}

int Ovd2042::AjouteReport() {
  Reports.push_back(std::make_unique<TREPORT_NP12042>());
  Reports.back()->NommeType();
  return static_cast<int>(Reports.size()) - 1;
}

TREPORT_NP12042& Ovd2042::Report(int index) {
  if (Reports.empty()) AjouteReport();
  index = std::clamp(index, 0, static_cast<int>(Reports.size()) - 1);
  return *Reports[static_cast<size_t>(index)];
}

}  // namespace velmora
