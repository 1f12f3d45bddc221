#pragma once

#include <QWidget>

#include "dialogs/dialog_host.h"
#include "image/user_data.h"

namespace vantor {

class TForm2;
class TForm3;
class TForm4;

// The edit dialogs the window opens on what a page's command names: the
// antenna, its satellite's name, the transponder and the channel. Each is
// made when first shown and kept, as it remembers choices; each changes the
// document only through the host's edit path.
class EditDialogs {
 public:
  // `data` is the open document, `window` the dialogs' parent.
  EditDialogs(DialogHost& host, const UserData& data, QWidget* window);

  void EditAntenna(int antenna);
  void EditSatelliteName(int antenna);
  void EditTransponder(int transponder);
  void AddTransponder(int antenna);
  // Channel `number` (from 1) of the TV or the radio list; none for 0.
  void EditChannel(bool tv, int number);
  // A new channel at the end of the TV or the radio list; a message says
  // why when the document's files have no room for one.
  void AddChannel(bool tv);

 private:
  TForm2& AntennaDialog();
  TForm3& TransponderDialog();
  TForm4& ChannelDialog();

  DialogHost& host_;
  const UserData& data_;
  QWidget* window_;
  TForm2* antenna_ = nullptr;
  TForm3* transponder_ = nullptr;
  TForm4* channel_ = nullptr;
};

}  // namespace vantor
