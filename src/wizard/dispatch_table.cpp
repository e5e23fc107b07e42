#include "wizard/dispatch_table.h"

#include "foundation/text/positions.h"

namespace velmora {

const std::vector<EntreeDispatch>& TableDispatch() {
  static const std::vector<EntreeDispatch> table = {
      {"IMPTALMO", nullptr, "Timp_Talmo", "Timp_Talmo"},
      {"IMPPAT", nullptr, "Timp_actif_V2", "Timp_actif"},
      {"IMPFLUX", nullptr, "Timp_flux_V2", "Timp_flux"},
      {"IMPGENE", nullptr, "Timp_gene_V2", "Timp_gene"},
      {"IMPREND", nullptr, "Timp_rend_V2", "Timp_rend"},
      {"IMPIRPP", nullptr, "Timp_bilan_ir_V2", "Timp_bilan_ir"},
      {"IMPRETRA", nullptr, "Timp_retraite_V2", "Timp_retraite"},
      {"IMPPUPP", nullptr, "Timp_pupp_V2", "Timp_pupp"},
      {"IMPSIMPNF", nullptr, "Timp_pnf_V2", "Timp_pnf"},
      {"IMPSIMAVN", nullptr, "Timp_AssVieN", "Timp_AssVieN"},
      {"IMPISF", nullptr, "Timp_isf_V2", "Timp_isf"},
      {"IMPSYNCOMP", nullptr, "TImp_Comp_SimSCI_V2", "TImp_Comp_SimSCI"},
      {"IMPSIMISF", nullptr, "Timp_simisf_V2", "Timp_simisf"},
      {"IMPPREVO", nullptr, "Timp_prevo_V2", "Timp_prevo"},
      {"IMPPRECO", nullptr, "Timp_preco_V2", "Timp_preco"},
      {"IMPPLUVAIR", nullptr, "Timp_PlusValuesImmo_V2", "Timp_PlusValuesImmo"},
      {"IMPPLUVAIM", nullptr, "Timp_PlusValuesImmoUsa_V2", "Timp_PlusValuesImmoUsa"},
      {"IMPEMPR", nullptr, "Timp_emp_V2", "Timp_emp"},
      {"IMPEMPR1", nullptr, "Timp_AmortiEmp_V2", "Timp_AmortiEmp"},
      {"IMPRACH", nullptr, "Timp_FiscaRetraitPU_V2", "Timp_FiscaRetraitPU"},
      {"IMPPPRP", nullptr, "Timp_RetPartPP_V2", "Timp_RetPartPP"},
      {"IMPPPRV", nullptr, "Timp_RenViagPP_V2", "Timp_RenViagPP"},
      {"IMPPURP", nullptr, "Timp_RetPartPU_V2", "Timp_RetPartPU"},
      {"IMPPURV", nullptr, "Timp_RenViagPU_V2", "Timp_RenViagPU"},
      {"IMPPPCT", nullptr, "Timp_SortCapPP_V2", "Timp_SortCapPP"},
      {"IMPPUCT", nullptr, "Timp_SortCapPU_V2", "Timp_SortCapPU"},
      {"IMPVLIB", nullptr, "Timp_VerRetLib_V2", "Timp_VerRetLib"},
      {"IMPVLIBRV", "IMPVLIB", "Timp_VerLibRtViag_V2", "Timp_VerLibRtViag"},
      {"IMPMADEL", nullptr, "Timp_SimMad_V2", "Timp_SimMad"},
      {"IMPPERP", nullptr, "Timp_SimPERP_V2", "Timp_SimPERP"},
      {"IMPNEWPER", nullptr, "Timp_SimNewPER_V2", "Timp_SimNewPER_V2"},
      {"IMPPPVE", nullptr, "Timp_SimVieEntPP_V2", "Timp_SimVieEntPP"},
      {"IMPPUVE", nullptr, "Timp_SimVieEntPU_V2", "Timp_SimVieEntPU"},
      {"IMPPUVU", nullptr, "Timp_SimVieEntPPAuto_V2", "Timp_SimVieEntPPAuto"},
      {"IMPPROJ", nullptr, "Timp_ProjBienBudg_V2", "Timp_ProjBienBudg"},
      {"IMPPROJP", nullptr, "Timp_ProjEvolPrev_V2", "Timp_ProjEvolPrev"},
      {"IMPVELMOR", nullptr, "Timp_SimAcquisImmoNv_V2", "Timp_SimAcquisImmoNv"},
      {"IMPVELMORRF", nullptr, "Timp_SimAcquisImmoRF_V2", "Timp_SimAcquisImmoRF"},
      {"IMPSIMSCI", nullptr, "Timp_SimAcquisSCI_V2", "Timp_SimAcquisSCI"},
      {"IMPVELMIR", nullptr, "Timp_SimAcquisImmo_V2", "Timp_SimAcquisImmo"},
      {"IMPSIMLMP", nullptr, "Timp_SimLmp_V2", "Timp_SimLmp"},
      {"IMPSIMNLMP", nullptr, "Timp_SimnLmp_V2", "Timp_SimnLmp"},
      {"IMPSIMNBIC", nullptr, "Timp_SimnBIC_V2", "Timp_SimnBIC"},
      {"IMPKDECES", nullptr, "Timp_SimTempDec_V2", "Timp_SimTempDec"},
      {"IMPREVTMP", nullptr, "Timp_SimKDCRevAut_V2", "Timp_SimKDCRevAut"},
      {"IMPREVIAG", nullptr, "Timp_SimKDCViag_V2", "Timp_SimKDCViag"},
      {"IMPNOTES", nullptr, "Timp_Notes_V2", "Timp_Notes"},
      {"IMPPDIFF", nullptr, "Timp_PayDiffere_V2", "Timp_PayDiffere"},
      {"IMPDOCU", nullptr, "TImp_DocAPreparer_V2", "TImp_DocAPreparer"},
      {"IMPSIMCES", nullptr, "Timp_SimCess_V2", "Timp_SimCess"},
      {"IMPSIMCIR", nullptr, "Timp_SimCesP_V2", "Timp_SimCesP"},
      {"IMPSIMCFD", nullptr, "Timp_SimCesF_V2", "Timp_SimCesF"},
      {"IMPSIMPP", nullptr, "Timp_ReprPP_V2", "Timp_ReprPP"},
      {"IMPSIMFAM", nullptr, "Timp_ReprFam_V2", "Timp_ReprFam"},
      {"IMPSIMH1", nullptr, "Timp_ReprH1_V2", "Timp_ReprH1"},
      {"IMPSIMH2", nullptr, "Timp_ReprH2_V2", "Timp_ReprH2"},
      {"IMPSYNCE", nullptr, "TImp_Synth_SimCess_V2", "TImp_Synth_SimCess"},
      {"IMPSIMEI", nullptr, "Timp_ReprEI_V2", "Timp_ReprEI"},
      {"IMPSELARL", nullptr, "Timp_Sel_V2", "Timp_Sel"},
      {"IMPSELARL2", nullptr, "Timp_Sel2_V2", "Timp_Sel2"},
      {"IMPSELARL3", nullptr, "Timp_Sel3_V2", "Timp_Sel3"},
      {"IMPBIC", nullptr, "Timp_Bic_V2", "Timp_Bic"},
      {"IMPBICV", nullptr, "Timp_BicV_V2", "Timp_BicV"},
      {"IMPBICS", nullptr, "Timp_BicS_V2", "Timp_BicS"},
      {"IMPSELDEMBR", nullptr, "Timp_SelDemembr_V2", "Timp_SelDemembr"},
      {"IMPCEIMM1", nullptr, "Timp_SimCessImmo_V2", "Timp_SimCessImmo"},
      {"IMPCEIMM2", nullptr, "Timp_SimCessImmo_V2", "Timp_SimCessImmo"},
      {"IMPCEIMM3", nullptr, "Timp_SimCessImmo_V2", "Timp_SimCessImmo"},
      {"IMPCESSEI", nullptr, "Timp_SimCessEI_V2", "Timp_SimCessEI"},
      {"IMPCESSEIG", nullptr, "Timp_SimCessEI_V2", "Timp_SimCessEI"},
      {"IMPSYFI", nullptr, "Timp_SynthFisc_V2", "Timp_SynthFisc"},
      {"IMPPROJPAT", nullptr, "Timp_Proj_V2", "Timp_Proj"},
      {"IMPPROJBUD", nullptr, "Timp_Budj_V2", "Timp_Budj"},
      {"IMPPROJECT", nullptr, "Timp_Projection_V2", "Timp_Projection"},
      {"IMPSIMUBF", nullptr, "Timp_SIMUBF_V2", "Timp_SIMUBF"},
      {"IMPSIMMIS", nullptr, "TIMP_SIMMIS_V2", "TIMP_SIMMIS"},
      {"IMPSYNSCI", nullptr, "TImp_Synth_SimSCI_V2", "TImp_Synth_SimSCI"},
  };
  return table;
}

ChoixClasse ChoisitClasseImpression(const std::string& code, const std::string& champ2,
                                    bool nouvelles, bool editionOkapiWealthCo) {
  ChoixClasse choix;
  const bool neuvieme = CharAt(champ2, 9) == '1';
  auto retient = [&](const std::string& codeDocument, const char* actuelle,
                     const char* ancienne) {
    choix.trouve = true;
    choix.codeDocument = codeDocument;
    choix.classe = nouvelles ? actuelle : ancienne;
  };
  if (code == "IMPSUCC") {
    retient(neuvieme ? "IMPSUCC" : "IMPSUCC1", "Timp_succ_V2", "Timp_succ");
  } else if (code == "IMPEVOL") {
    if (editionOkapiWealthCo)
      retient("IMPEVOL1", "TImp_EvolOKW_V2", "TImp_EvolOKW");
    else
      retient(neuvieme ? "IMPEVOL" : "IMPEVOL1", "Timp_evol1_V2", "Timp_evol1");
  } else if (code == "IMPSUCC2") {
    retient(neuvieme ? "IMPSUCC01" : "IMPSUCC11", "Timp_succ1_V2", "Timp_succ1");
  } else {
    for (const EntreeDispatch& e : TableDispatch()) {
      if (code != e.code) continue;
      retient(e.codeDocument ? e.codeDocument : e.code, e.classeActuelle, e.classeAncienne);
      break;
    }
  }
  return choix;
}

}  // namespace velmora
