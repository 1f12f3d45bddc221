/*
 * Opens the antenna, transponder and channel dialogs for what a page's command names. Each comes
 * from an accessor that hands MadeOnce its member pointer with the host, the open document and the
 * parent window. The satellite name is edited by a free function, without a dialog kept here.
 */
#include "mainwindow/edit_dialogs.h"

#include "dialogs/antenna_dialog.h"
#include "dialogs/channel_dialog.h"
#include "dialogs/shown_core_texts.h"
#include "dialogs/transponder_dialog.h"
#include "mainwindow/widget_factory.h"
#include "session/edits/channel_edits.h"

namespace vantor {

EditDialogs::EditDialogs(DialogHost& host, const UserData& data, QWidget* window)
    : host_(host), data_(data), window_(window) {}

TForm2& EditDialogs::AntennaDialog() {
  return MadeOnce(antenna_, host_, data_, window_);
}

TForm3& EditDialogs::TransponderDialog() {
  return MadeOnce(transponder_, host_, data_, window_);
}

TForm4& EditDialogs::ChannelDialog() {
  return MadeOnce(channel_, host_, data_, window_);
}

void EditDialogs::EditAntenna(int antenna) {
  AntennaDialog().EditAntenna(antenna);
}

void EditDialogs::EditSatelliteName(int antenna) {
  vantor::EditSatelliteName(host_, data_, antenna);
}

void EditDialogs::EditTransponder(int transponder) {
  TransponderDialog().EditTransponder(transponder);
}

void EditDialogs::AddTransponder(int antenna) {
  TransponderDialog().AddTransponder(antenna);
}

void EditDialogs::EditChannel(bool tv, int number) {
  // Channel numbers start at 1, so 0 or a negative number opens nothing.
  if (number > 0) ChannelDialog().EditChannel(number, tv);
}

void EditDialogs::AddChannel(bool tv) {
  // A non-empty refusal stops before the dialog is made. Otherwise the channel goes at the end:
  // with 12 TV channels it is number 13.
  if (const CoreText refusal = AddChannelRefusal(data_); !refusal.empty()) {
    host_.Asker().ShowMessage(kProgramTitle, ShownText(refusal));
    return;
  }
  ChannelDialog().AddChannel((tv ? data_.TvCount : data_.RadioCount) + 1, tv);
}

}  // namespace vantor
