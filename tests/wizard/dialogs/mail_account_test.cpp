#include "wizard/dialogs/mail_account.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

using velmora::testing::ScratchFolder;

class CompteMailTest : public ::testing::Test {
 protected:
  void SetUp() override { SetInstallFolder(dossier.path()); }
  void TearDown() override { SetInstallFolder(""); }
  ScratchFolder dossier;
};

TEST_F(CompteMailTest, AssistantStepsAndTheKeysItWritesWithoutThePassword) {
  EcritSysQor("Comptes", "Passe", "ancien-secret");
  TForm_Mail_Assistant a;
  EXPECT_EQ(a.Edit_Nom, "Votre nom et prénom");
  EXPECT_EQ(a.titre, "Votre nom");
  EXPECT_FALSE(a.precedentActif);
  a.Edit_Nom.clear();
  EXPECT_FALSE(a.Suivant());
  EXPECT_EQ(a.etape, 1);  // an empty name goes nowhere
  a.Edit_Nom = "Jean Durand";
  a.Suivant();
  EXPECT_EQ(a.etape, 2);
  EXPECT_TRUE(a.precedentActif);
  a.Edit_Adresse = "jean@durand.fr";
  a.Suivant();
  EXPECT_EQ(a.etape, 3);
  EXPECT_FALSE(a.suivantActif);  // both servers needed
  a.Edit_Serveur_Entrant = "pop.durand.fr";
  a.ServeursChange();
  EXPECT_FALSE(a.suivantActif);
  a.Edit_Serveur_Sortant = "smtp.durand.fr";
  a.ServeursChange();
  EXPECT_TRUE(a.suivantActif);
  a.ComboBox_Serveurs = "IMAP";
  a.Suivant();
  a.Edit_Nom_Compte = "jdurand";
  a.Edit_Password = "secret";
  a.Suivant();
  EXPECT_EQ(a.texteSuivant, "Terminer");
  a.Precedent();
  EXPECT_EQ(a.texteSuivant, "Suivant >");
  a.Suivant();
  EXPECT_TRUE(a.Suivant());
  const std::string fichier = ScratchFolder::Read(CheminSysQor());
  EXPECT_EQ(fichier.find("secret"), std::string::npos);
  EXPECT_EQ(LitSysQor("Comptes", "UserID"), "jdurand");
  EXPECT_EQ(LitSysQor("Comptes", "Adresse email"), "jean@durand.fr");
  EXPECT_EQ(LitSysQor("SMTP", "Serveur"), "IMAP");
  EXPECT_EQ(LitSysQor("SMTP", "Port sortant"), "25");
  EXPECT_EQ(LitSysQor("Program", "LocalProgram"), "LP_Mail");
}

TEST_F(CompteMailTest, AutoConfigurationWithoutAnAccountWritesOnlyTheMessenger) {
  TFRM_config c;
  EXPECT_FALSE(c.reussie);
  EXPECT_EQ(c.resultat, "échouée");
  EXPECT_EQ(c.adresse, "Non déterminée.");
  EXPECT_FALSE(c.conseil.empty());
  EXPECT_EQ(IniReadSection(CheminSysQor(), "Program").size(), 1u);
  EXPECT_EQ(LitSysQor("Program", "messager"), "indefini");
  EXPECT_FALSE(IniSectionExists(CheminSysQor(), "Comptes"));
  EXPECT_FALSE(IniSectionExists(CheminSysQor(), "SMTP"));
}

TEST_F(CompteMailTest, AutoConfigurationCopiesTheDefaultAccount) {
  const std::string g = "HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Account Manager";
  RegistryWriteString(g, "Default Mail Account", "00000001");
  const std::string c = g + "\\Accounts\\00000001";
  RegistryWriteString(c, "SMTP Email Address", "jean@durand.fr");
  RegistryWriteString(c, "SMTP Display Name", "Jean Durand");
  RegistryWriteString(c, "POP3 User Name", "jdurand");
  RegistryWriteString(c, "SMTP Server", "smtp.durand.fr");
  RegistryWriteString(c, "POP3 Server", "pop.durand.fr");
  TFRM_config cfg;
  EXPECT_TRUE(cfg.reussie);
  EXPECT_EQ(cfg.compte, "durand.fr");
  EXPECT_EQ(LitSysQor("Program", "messager"), "outlook");
  EXPECT_EQ(LitSysQor("SMTP", "Courrier entrant"), "pop.durand.fr");
}

}  // namespace
}  // namespace velmora
