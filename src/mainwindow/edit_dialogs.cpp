#include "dialogs/tform2.h"
#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "dialogs/tform6.h"
#include "dialogs/tform7.h"
#include "mainwindow/tform1.h"

namespace vantor {

namespace {

// The dialog in `slot`, made on first use and kept with the window.
template <typename Dialog, typename... Args>
Dialog& Made(Dialog*& slot, Args&&... args) {
  if (!slot) slot = new Dialog(std::forward<Args>(args)...);
  return *slot;
}

}  // namespace

void TForm1::ShowEditDialog(EditDialog dialog) {
  const SelectionState& s = Selection;
  bool adding = s.DialogMode == DialogMode::Add;
  switch (dialog) {
    case EditDialog::Antenna:
      if (documentOpen_) Made(Form2, *this, Data, this).EditAntenna(s.CurrentAntenna);
      break;
    case EditDialog::SatelliteName:
      if (documentOpen_) EditSatelliteName(*this, Data, s.CurrentAntenna);
      break;
    case EditDialog::Transponder:
      if (!documentOpen_) break;
      if (adding)
        Made(Form3, *this, Data, this).AddTransponder(s.CurrentAntenna);
      else
        Made(Form3, *this, Data, this).EditTransponder(s.CurrentTransponder);
      break;
    case EditDialog::Channel:
      if (!documentOpen_) break;
      if (adding)
        Made(Form4, *this, Data, this).AddChannel(s.DialogChannelNumber, s.ChannelIsTv);
      else
        Made(Form4, *this, Data, this).EditChannel(s.DialogChannelNumber, s.ChannelIsTv);
      break;
    case EditDialog::Options: {
      TForm7& options = Made(Form7, this);
      options.SetBackupBeforeWrite(backupBeforeWrite_);
      options.SetVerifyAfterWrite(verifyAfterWrite_);
      if (!options.ChoosePort(ui_, Port)) break;
      RememberPortChoice(Port);
      backupBeforeWrite_ = options.BackupBeforeWrite();
      RememberBackupBeforeWrite(backupBeforeWrite_);
      verifyAfterWrite_ = options.VerifyAfterWrite();
      RememberVerifyAfterWrite(verifyAfterWrite_);
      break;
    }
    case EditDialog::About:
      Made(Form6, this).ShowAbout(ui_);
      break;
  }
}

}  // namespace vantor
