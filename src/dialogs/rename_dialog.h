#pragma once

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <vector>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/user_data.h"
#include "session/edits/channel_rename.h"

namespace vantor {

// The names a rename changes, as the dialog previews them: number, name
// now, name after and what the user must know of the new name (cut, a
// character the image cannot hold, empty, the same as another channel's on
// its transponder). Names the rule leaves as they are are not listed.
class RenamePreviewModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetPlan(const RenamePlan* plan);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // What the last column says of a change: empty when there is nothing to
  // say.
  static QString Note(const ChannelRename& change);

 private:
  const RenamePlan* plan_ = nullptr;
};

// "Rename Channels...": one rule for the names of many channels (find and
// replace, plain or a regular expression with \1 captures; a prefix or a
// suffix added or removed; the case; the spaces), with a preview that
// follows every key. "Rename N" stores the previewed names as one step.
class RenameDialog : public ToolDialog {
  Q_OBJECT

 public:
  RenameDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Shows the dialog for channels `numbers` of the TV or radio list; the
  // numbers of the renamed channels, empty when nothing changed.
  std::vector<int> Rename(bool isTv, std::vector<int> numbers);

  // The rule the controls describe, and what it does now.
  RenameRule Rule() const;
  const RenamePlan& Plan() const { return plan_; }

 private:
  void Button1Click() override;
  void UpdatePreview();
  QLineEdit* AddTextRow(QGridLayout* grid, int row, int col, const QString& caption,
                        const char* name);

  DialogHost& host_;
  const UserData& data_;
  bool isTv_ = true;
  std::vector<int> numbers_;
  RenamePlan plan_;
  RenamePreviewModel preview_;
  bool renamed_ = false;

  // The dialog's controls, under the names the tests find them by.
  struct Controls : DialogButtons {
    QLineEdit* FindEdit = nullptr;
    QLineEdit* ReplaceEdit = nullptr;
    QCheckBox* RegexBox = nullptr;
    QCheckBox* MatchCaseBox = nullptr;
    QCheckBox* WholeNameBox = nullptr;
    QLineEdit* RemovePrefixEdit = nullptr;
    QLineEdit* AddPrefixEdit = nullptr;
    QLineEdit* RemoveSuffixEdit = nullptr;
    QLineEdit* AddSuffixEdit = nullptr;
    QComboBox* CaseBox = nullptr;
    QCheckBox* SqueezeBox = nullptr;
    QTableView* PreviewGrid = nullptr;
    QLabel* UnchangedLabel = nullptr;
    QLabel* ErrorLabel = nullptr;
  } ui;
};

}  // namespace vantor
