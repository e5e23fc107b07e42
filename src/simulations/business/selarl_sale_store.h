// The SELARL study by sale read from the dossier: the study loaded with its
// horizon and yearly tax, the engines (the standard ones on the stored
// careers and scales, or those a test gives), the host's notices, and the
// computations run on them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulations/business/selarl_sale_computation.h"

namespace velmora {

// The engines of the two SELARL studies; tests give their own.
using FabriqueMoteursSel = std::function<MoteursEtudeSel()>;
void FixeMoteursEtudesSelarl(FabriqueMoteursSel fabrique, CalculImpotAnneeSel impot);
void ReinitialiseMoteursEtudesSelarl();
MoteursEtudeSel MoteursEtudesSelarl();
const CalculImpotAnneeSel& ImpotAnneeEtudesSelarl();

// The host's notice when the study's client cannot be read.
inline constexpr char kMessageChargementSel[] =
    "Une erreur s'est produite lors du chargement de la simulation qui pourrait altérer son "
    "contenu. Veuillez fermer la simulation et vérifier les informations générales concernant "
    "le client.";
// Shows the loader's notices to the user.
void SignaleMessagesEtudeSel(const std::string& codeClient, const std::vector<std::string>& m);

// The sale study and its detail, the loan spread into the detail; its
// notices go to the host.
EtudeVenteSel ChargeEtudeSelarl(const std::string& cleSimulation);

ResultatsEtudeSel CalculeResultatsAnnuelsSelarl(EtudeVenteSel& etude);
// The contract with the pension gap and the client as the dossier holds them.
ContratSEL CalculeContratSelarl(EtudeVenteSel& etude, const ResultatsEtudeSel& r);

}  // namespace velmora
