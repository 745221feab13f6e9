#include "shell/Contract.h"

#include "core/Lifetime.h"
#include "core/Scramble.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/SettingFiles.h"
#include "text/SystemLocale.h"

TForm2* Form2 = nullptr;

bool TForm2::LoadAgreementText(const std::string& fileName) {
  std::string content;
  if (!platform::ReadWholeFile(fileName, content)) return true;
  for (const std::string& line : SplitTextLines(content)) Memo1Lines.push_back(LocalizeText(UnscrambleText(line)));
  return true;
}

TForm2::ModalResultCode TForm2::ShowModal() {
  ModalResult = mrNone;
  if (platform::host().AgreementDialog(Caption, Memo1Lines, Button1Caption, Button2Caption)) Button1Click();
  else Button2Click();
  return ModalResult;
}

std::string AgreementFilePath() { return ProgramPath(LanguageType == 2 ? "agrees_gat.dat" : "agrees.dat"); }

StartupStep ShowContract() {
  std::string path = AgreementFilePath();
  if (!platform::FileExists(path)) return StartupStep::GoOn();
  // The agreement window lives while it is shown.
  TForm2& form = *CreateGlobal(ProgramLifetime(), Form2, "Form2");
  form.FormCreate();
  form.Button1Caption = LocalizeText("同意");
  form.Button2Caption = LocalizeText("不同意");
  form.LoadAgreementText(path);
  Form1->AgreementShowing = 1;
  TForm2::ModalResultCode answer = form.ShowModal();
  FreeGlobal(&Form2);
  if (answer != TForm2::mrOk) {
    return Form1->StopStartup(0);
  }
  Form1->AgreementShowing = 0;
  return StartupStep::GoOn();
}
