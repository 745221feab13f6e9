#pragma once
// The user-agreement window shown at start-up when the launcher asks for it
// ("-showcontract"): the agreement text with an agree and a refuse button;
// refusing ends the program.
#include <string>
#include <vector>

#include "shell/TForm1.h"

class TForm2 {
 public:
  enum ModalResultCode { mrNone, mrOk, mrCancel };

  void FormCreate() {}
  void Button1Click() { ModalResult = mrOk; }      // agree
  void Button2Click() { ModalResult = mrCancel; }  // refuse
  // Appends the file's lines, unscrambled and localised, to Memo1; a
  // missing file adds nothing. Always true.
  bool LoadAgreementText(const std::string& fileName);
  // Shows the window through the platform until a button is pressed or the
  // window is closed (which refuses); returns ModalResult.
  ModalResultCode ShowModal();

  std::string Caption = "QVOnLine Contract";
  std::vector<std::string> Memo1Lines;
  std::string Button1Caption;
  std::string Button2Caption;
  ModalResultCode ModalResult = mrNone;
};

// The agreement window while it is shown.
extern TForm2* Form2;

// "agrees_gat.dat" for language type 2, else "agrees.dat", in the program
// folder.
std::string AgreementFilePath();

// Shows the agreement when its file exists (no file: no window, go on).
// Refused: StartupStopped is set and the program stops with exit code 0.
// AgreementShowing is set on the main form while the window is up.
StartupStep ShowContract();
