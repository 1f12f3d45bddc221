#include "dialogs/about_dialog.h"
#include "dialogs/antenna_dialog.h"
#include "dialogs/channel_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/shown_core_texts.h"
#include "dialogs/transponder_dialog.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/tform1.h"
#include "session/edits/channel_edits.h"

namespace vantor {

namespace {

// The dialog in `slot`, made on first use and kept with the window.
template <typename Dialog, typename... Args>
Dialog& Made(Dialog*& slot, Args&&... args) {
  if (!slot) slot = new Dialog(std::forward<Args>(args)...);
  return *slot;
}

}  // namespace

void TForm1::EditAntenna(int antenna) {
  if (documentOpen_) Made(Form2, *this, Data, this).EditAntenna(antenna);
}

void TForm1::EditSatelliteName(int antenna) {
  if (documentOpen_) vantor::EditSatelliteName(*this, Data, antenna);
}

void TForm1::EditTransponder(int transponder) {
  if (documentOpen_) Made(Form3, *this, Data, this).EditTransponder(transponder);
}

void TForm1::AddTransponder(int antenna) {
  if (documentOpen_) Made(Form3, *this, Data, this).AddTransponder(antenna);
}

void TForm1::EditChannel(bool tv, int number) {
  if (documentOpen_ && number > 0) Made(Form4, *this, Data, this).EditChannel(number, tv);
}

void TForm1::AddChannel(bool tv) {
  if (!documentOpen_) return;
  if (const CoreText refusal = AddChannelRefusal(Data); !refusal.empty()) {
    ui_.ShowMessage(kProgramTitle, ShownText(refusal));
    return;
  }
  Made(Form4, *this, Data, this).AddChannel((tv ? Data.TvCount : Data.RadioCount) + 1, tv);
}

void TForm1::Options1Click() {
  ChooseOptions();
}

// Options: the port, the write steps and the language, remembered for the
// next run.
void TForm1::ChooseOptions() {
  TForm7& options = Made(Form7, this);
  ReceiverWindowCommands& rx = *receiver_;
  options.SetBackupBeforeWrite(rx.BackupBeforeWrite);
  options.SetVerifyAfterWrite(rx.VerifyAfterWrite);
  options.SetLanguage(RememberedLanguage());
  if (!options.ChoosePort(ui_, rx.Port)) return;
  RememberPortChoice(rx.Port);
  rx.BackupBeforeWrite = options.BackupBeforeWrite();
  RememberBackupBeforeWrite(rx.BackupBeforeWrite);
  rx.VerifyAfterWrite = options.VerifyAfterWrite();
  RememberVerifyAfterWrite(rx.VerifyAfterWrite);
  RememberLanguage(options.Language());
}

void TForm1::About1Click() {
  Made(Form6, this).ShowAbout(ui_);
}

}  // namespace vantor
