#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "mainwindow/page_host.h"
#include "session/edits/settings_texts.h"

namespace vantor {

// The third page ("System Setting"): the receiver's settings and the
// favourite-group names. It shows the second settings copy; every change
// the user makes is one step on the edit path that writes the same value
// into both copies.
class SettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsPage(PageHost& host, QWidget* parent = nullptr);

  // Fills the page from a newly loaded document. A favourite-name or
  // password box whose text changes stores what it now shows into both
  // copies, as if typed: an unnamed group becomes "Favorite N".
  void FillSettingsPage();
  // Shows the document again after an edit, undo or redo; stores nothing.
  void Refresh();

  // A list of the page: its control, label and the field it shows.

 private:
  struct NameBox {
    QLineEdit* edit;
    bool tv;
    int group;  // 1..6
  };

  void CreateControls();
  QWidget* CreateVersionPanel();
  void CreateSettingControls();
  QGroupBox* CreateSystemGroup();
  QGroupBox* CreateStatusGroup();
  QGroupBox* CreateSecretGroup();
  // The name groups above, the system group beside the status and the
  // secret, all in a page that scrolls.
  void LayOutPage(QWidget* panel, QGroupBox* system, QGroupBox* status, QGroupBox* secret);
  QGroupBox* CreateNameGroup(const QString& title, bool tv);
  QGroupBox* CreateListGroup(const QString& title, const std::vector<int>& lists);
  void ShowSettings();
  void ShowFavouriteRows(bool six);
  void NameChange(const NameBox& box);
  void ListChange(const SettingListText& list, int index);
  void Edit14Change();
  // Runs `edit` on the edit path with the page left as the user has it.
  void Store(const NamedEdit& edit, bool continues = false);
  QString Label(const QLineEdit* edit) const;

  PageHost& host_;
  const UserData& data_;
  bool storing_ = false;
  QLineEdit* typedIn_ = nullptr;  // the name box of the run of keys typed last
  // The page's controls, under their designer names (their object names).
  struct Controls {
    QLabel* Label2;     // the data version, after "Data Version :"
    QLineEdit* Edit7;   // UHF channel
    QLineEdit* Edit8;   // current TV channel
    QLineEdit* Edit9;   // current radio channel
    QLineEdit* Edit10;  // total channel count
    QLineEdit* Edit11;  // start-on channel number
    QLineEdit* Edit13;  // volume
    QLineEdit* Edit14;  // password
  } ui;
  QString checkedPassword_;  // the password text checked last

  std::vector<NameBox> names_;
  std::vector<QWidget*> sixFavouriteRows_;
  std::vector<QComboBox*> lists_;
};

}  // namespace vantor
