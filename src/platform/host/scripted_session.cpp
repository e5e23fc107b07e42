#include "platform/host/scripted_session.h"

#include "platform/host/host_library.h"

namespace velmora {

ScriptedHostSession::~ScriptedHostSession() {
  if (host_ && InstalledWindowHost() == host_.get()) InstallWindowHost(nullptr);
  if (forms_ && InstalledFormFrontEnd() == forms_.get()) InstallFormFrontEnd(nullptr);
}

void ScriptedHostSession::Install() {
  front_end_ = std::make_unique<ScriptedFrontEnd>(&scenario_);
  host_ = std::make_unique<WindowHost>(&catalogue_, front_end_.get(), &transcript_);
  InstallWindowHost(host_.get());
  forms_ = std::make_unique<ScriptedFormsFrontEnd>(&scenario_, &transcript_);
  InstallFormFrontEnd(forms_.get());
}

bool ScriptedHostSession::Start(const std::string& catalogue_folder,
                                const std::string& scenario_path,
                                const std::string& transcript_path, std::string* error,
                                int* exit_status) {
  if (exit_status) *exit_status = 1;
  if (!catalogue_.LoadFolder(catalogue_folder, error)) return false;
  if (!scenario_.LoadFile(scenario_path, error)) {
    if (exit_status) *exit_status = ScenarioMismatch::kExitStatus;
    return false;
  }
  if (!transcript_path.empty() && !transcript_.Open(transcript_path)) {
    if (error) *error = "cannot write the transcript " + transcript_path;
    return false;
  }
  Install();
  if (exit_status) *exit_status = 0;
  return true;
}

bool ScriptedHostSession::StartWithText(const std::string& catalogue_folder,
                                        const std::string& scenario_utf8,
                                        std::ostream* transcript, std::string* error) {
  if (!catalogue_.LoadFolder(catalogue_folder, error)) return false;
  if (!scenario_.LoadText(scenario_utf8, error)) return false;
  transcript_ = Transcript(transcript);
  Install();
  return true;
}

}  // namespace velmora
