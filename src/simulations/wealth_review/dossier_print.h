// The dossier print of the wealth review: the wizard stores the chapters the
// adviser ticked as flag texts in the dossier's CLIPART record, and the
// driver reads them back and calls one producer per chosen chapter, in a
// fixed order, each writing its own print job.
#pragma once

#include <functional>
#include <string>

namespace velmora {

// The chapter producers the driver calls, by the routines' own names. The
// real ones are installed by InstalleProducteursDossier; tests put recorders
// in their place. An empty one is a chapter this build cannot print yet: it
// is reported once a run and skipped.
struct ProducteursDossier {
  using ParDrapeaux =
      std::function<void(const std::string& dossier, int exemplaires, const std::string& drapeaux)>;
  using ParPersonne = std::function<void(const std::string& codePersonne, int exemplaires)>;
  ParDrapeaux PrepareImpSommaire, PrepareImpFisc, PrepareImpGene;
  std::function<void(const std::string& dossier, const std::string& drapeaux)>
      PrepareImpGeneralite, PrepareImpBilan;
  ParDrapeaux PrepareImpPat, PrepareImpRend, PrepareImpFlux, PrepareImpIrpp, PrepareImpIsf,
      PrepareImpSimisf, PrepareImpRetra, PrepareImpPrevo, PrepareImpPreco;
  std::function<void()> AlloueSimulationIFI, LibereSimulationIFI;
  ParPersonne PrepareImpSucc, PrepareImpSucc2;
  std::function<void(const std::string& origine, const std::string& simulation, int exemplaires,
                     const std::string& drapeaux)>
      PrepareImpEvol;
  std::function<void(const std::string& dossier, int exemplaires)> PrepareImpSyfi;
};

ProducteursDossier& ProducteursDossierInstalles();
// The producers this build has; the others left empty.
void InstalleProducteursDossier();

// The chapters chosen in the dossier's CLIPART flags (dossier: the 9-character
// code, person digit included). No result: each producer reports its own
// failures.
void PrepareImpDossier(const std::string& dossier);

// Header-only chapters: the option row and the person row under a new job.
// The summary and the tax analysis write nothing outside the BRAVEL edition.
void PrepareImpSommaire(const std::string& dossier, int exemplaires, const std::string& drapeaux);
void PrepareImpFisc(const std::string& dossier, int exemplaires, const std::string& drapeaux);
void PrepareImpGene(const std::string& dossier, int exemplaires, const std::string& drapeaux);

}  // namespace velmora
