/*
 * Previews and applies one rename rule over many channels. Every change to a control rebuilds a
 * RenameRule from the controls, plans it against the document with PlanRename, and hands the
 * dialog-owned plan to RenamePreviewModel by pointer. OK applies that same plan through the
 * DialogHost as one edit. Rename then returns the numbers of the channels the plan listed.
 */
#include "dialogs/rename_dialog.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <utility>

#include "image/name_charset.h"
#include "platform/shown_numbers.h"

namespace vantor {

namespace {

// Stored names are shown as Latin-1, one character per byte, so every byte of a name appears as
// some character.
QString Latin1(const std::string& name) {
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The rule receives the edit's text as UTF-8 bytes (toStdString).
std::string Utf8(const QLineEdit& edit) {
  return edit.text().toStdString();
}

}  // namespace

// Resetting around the pointer swap makes the table drop its rows and query rowCount and data
// again. The plan must stay alive while set; the dialog's own plan_ does.
void RenamePreviewModel::SetPlan(const RenamePlan* plan) {
  beginResetModel();
  plan_ = plan;
  endResetModel();
}

int RenamePreviewModel::rowCount(const QModelIndex& parent) const {
  // A child index or no plan gives no rows; the table is flat.
  return parent.isValid() || !plan_ ? 0 : int(plan_->changes.size());
}

int RenamePreviewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

QString RenamePreviewModel::Note(const ChannelRename& change) {
  QStringList notes;
  if (change.empty) notes << tr("empty");
  if (change.cut) notes << tr("cut to %1 characters").arg(ShownCount(qint64(kNameBytes)));
  if (!change.unstorable.empty()) {
    QStringList characters;
    for (const std::string& c : change.unstorable) characters << QString::fromStdString(c);
    // The unstorable characters are joined by spaces: two entries x and y give "stored as ?: x y".
    notes << tr("stored as ?: %1").arg(Isolated(characters.join(u' ')));
  }
  if (change.clashes) notes << tr("another channel of its transponder has this name");
  // Notes come in a fixed order (empty, cut, unstorable, clash); with none the result is empty and
  // the cell blank.
  return notes.join(tr(", "));
}

QVariant RenamePreviewModel::data(const QModelIndex& index, int role) const {
  // Rows past the plan's end give an empty value instead of indexing past the changes.
  if (!plan_ || !index.isValid() || size_t(index.row()) >= plan_->changes.size()) return {};
  const ChannelRename& change = plan_->changes[size_t(index.row())];
  if (role == Qt::TextAlignmentRole && index.column() == 0)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  // Display and tool tip share their text, except column 2 of a cut name.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case 0:
      return ShownNumber(change.number);
    case 1:
      return Latin1(change.before);
    case 2:
      // A cut name shows as it will be stored; its tool tip what was cut.
      return role == Qt::ToolTipRole && change.cut ? Latin1(change.wanted) : Latin1(change.after);
    default:
      return Note(change);
  }
}

QVariant RenamePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only column captions; the dialog hides the vertical header.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case 0:
      return tr("No.");
    case 1:
      return tr("Name now");
    case 2:
      return tr("Name after");
    default:
      return tr("Note");
  }
}

RenameDialog::RenameDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "RenameDialog", tr("Rename Channels")), host_(host), data_(data) {
  // Rule controls sit in a four-column grid (caption, edit, caption, edit). Below them come the
  // error line, the preview, the count of unchanged names and the buttons.
  auto* page = new QVBoxLayout(this);
  auto* rule = new QGridLayout;
  ui.FindEdit = AddTextRow(rule, 0, 0, tr("&Find:"), "FindEdit");
  ui.ReplaceEdit = AddTextRow(rule, 0, 2, tr("Re&place with:"), "ReplaceEdit");
  auto* findOptions = new QHBoxLayout;
  ui.RegexBox =
      Named(new QCheckBox(tr("Regular e&xpression (\\1 in the replacement)"), this), "RegexBox");
  ui.MatchCaseBox = Named(new QCheckBox(tr("Match &case"), this), "MatchCaseBox");
  ui.WholeNameBox = Named(new QCheckBox(tr("&Whole name"), this), "WholeNameBox");
  for (QCheckBox* box : {ui.RegexBox, ui.MatchCaseBox, ui.WholeNameBox})
    findOptions->addWidget(box);
  findOptions->addStretch();
  rule->addLayout(findOptions, 1, 1, 1, 3);
  ui.RemovePrefixEdit = AddTextRow(rule, 2, 0, tr("Remove p&refix:"), "RemovePrefixEdit");
  ui.AddPrefixEdit = AddTextRow(rule, 2, 2, tr("&Add prefix:"), "AddPrefixEdit");
  ui.RemoveSuffixEdit = AddTextRow(rule, 3, 0, tr("Remove s&uffix:"), "RemoveSuffixEdit");
  ui.AddSuffixEdit = AddTextRow(rule, 3, 2, tr("A&dd suffix:"), "AddSuffixEdit");
  ui.CaseBox = Named(new QComboBox(this), "CaseBox");
  ui.CaseBox->addItems({tr("Keep"), tr("UPPER"), tr("Title Case"), tr("lower")});
  AddRow(rule, 4, tr("Ca&se:"), ui.CaseBox);
  ui.SqueezeBox = Named(new QCheckBox(tr("&Trim and squeeze spaces"), this), "SqueezeBox");
  rule->addWidget(ui.SqueezeBox, 4, 2, 1, 2);
  page->addLayout(rule);

  ui.ErrorLabel = Named(new QLabel(this), "ErrorLabel");
  ui.ErrorLabel->setStyleSheet("color: #b00000");
  ui.ErrorLabel->setWordWrap(true);
  ui.ErrorLabel->hide();
  page->addWidget(ui.ErrorLabel);
  ui.PreviewGrid = Named(new QTableView(this), "PreviewGrid");
  ui.PreviewGrid->setModel(&preview_);
  ui.PreviewGrid->verticalHeader()->hide();
  ui.PreviewGrid->setSelectionMode(QAbstractItemView::NoSelection);
  ui.PreviewGrid->horizontalHeader()->setStretchLastSection(true);
  // At least twelve text lines high, whatever the font.
  ui.PreviewGrid->setMinimumHeight(ui.PreviewGrid->fontMetrics().height() * 12);
  page->addWidget(ui.PreviewGrid, 1);
  ui.UnchangedLabel = Named(new QLabel(this), "UnchangedLabel");
  page->addWidget(ui.UnchangedLabel);
  page->addLayout(MakeButtons(ui));

  // Every control that shapes the rule refreshes the preview, so it never lags a keystroke.
  for (QLineEdit* edit : {ui.FindEdit, ui.ReplaceEdit, ui.RemovePrefixEdit, ui.AddPrefixEdit,
                          ui.RemoveSuffixEdit, ui.AddSuffixEdit})
    connect(edit, &QLineEdit::textChanged, this, &RenameDialog::UpdatePreview);
  for (QCheckBox* box : {ui.RegexBox, ui.MatchCaseBox, ui.WholeNameBox, ui.SqueezeBox})
    connect(box, &QCheckBox::toggled, this, &RenameDialog::UpdatePreview);
  connect(ui.CaseBox, &QComboBox::currentIndexChanged, this, &RenameDialog::UpdatePreview);
  // Set after the connections, this already runs UpdatePreview once over the still-empty numbers_;
  // Rename plans again with the real ones.
  ui.MatchCaseBox->setChecked(true);
}

QLineEdit* RenameDialog::AddTextRow(QGridLayout* grid, int row, int col, const QString& caption,
                                    const char* name) {
  auto* edit = Named(new QLineEdit(this), name);
  AddRow(grid, row, caption, edit, col);
  return edit;
}

std::vector<int> RenameDialog::Rename(bool isTv, std::vector<int> numbers) {
  isTv_ = isTv;
  numbers_ = std::move(numbers);
  // Cleared first, so a Cancel or an edit that changed nothing returns an empty list.
  renamed_ = false;
  UpdatePreview();
  ui.FindEdit->setFocus();
  if (!Run(host_.Asker()) || !renamed_) return {};
  std::vector<int> renamed;
  // These are the numbers of the plan as last planned, which is the plan OK applied.
  for (const ChannelRename& r : plan_.changes) renamed.push_back(r.number);
  return renamed;
}

RenameRule RenameDialog::Rule() const {
  RenameRule rule;
  rule.find = Utf8(*ui.FindEdit);
  rule.replace = Utf8(*ui.ReplaceEdit);
  rule.regex = ui.RegexBox->isChecked();
  rule.matchCase = ui.MatchCaseBox->isChecked();
  rule.wholeName = ui.WholeNameBox->isChecked();
  rule.removePrefix = Utf8(*ui.RemovePrefixEdit);
  rule.addPrefix = Utf8(*ui.AddPrefixEdit);
  rule.removeSuffix = Utf8(*ui.RemoveSuffixEdit);
  rule.addSuffix = Utf8(*ui.AddSuffixEdit);
  // With no current item the index is -1, clamped to 0 ("Keep"). Otherwise the item's index is
  // taken as the NameCase value.
  rule.nameCase = RenameRule::NameCase(std::max(0, ui.CaseBox->currentIndex()));
  rule.squeeze = ui.SqueezeBox->isChecked();
  return rule;
}

// Plans the rule afresh on every change of a control: the preview, its
// count and the OK button always show what OK would store.
void RenameDialog::UpdatePreview() {
  const RenameRule rule = Rule();
  const std::string error = RenameRuleError(rule);
  ui.ErrorLabel->setVisible(!error.empty());
  ui.ErrorLabel->setText(
      tr("The text to find is not a regular expression: %1").arg(QString::fromStdString(error)));
  // A rule with an error plans nothing, so the preview empties and the button reads "Rename 0",
  // disabled.
  plan_ = error.empty() ? PlanRename(data_, isTv_, numbers_, rule) : RenamePlan{};
  preview_.SetPlan(&plan_);
  const qint64 changes = qint64(plan_.changes.size());
  ui.UnchangedLabel->setText(
      tr("%1 names stay as they are and are not listed.").arg(ShownCount(plan_.unchanged)));
  // For example, 3 planned changes give "Rename 3", enabled; 0 gives a disabled button.
  ui.Button1->setText(tr("Rename %1").arg(ShownCount(changes)));
  ui.Button1->setEnabled(changes > 0);
}

void RenameDialog::Button1Click() {
  // Guards against a click arriving while the plan is empty.
  if (plan_.changes.empty()) return;
  const EditOutcome outcome =
      host_.Edit([plan = plan_](UserData& d) { return RenameChannelsEdit(d, plan); });
  // A refused edit keeps the dialog open and stores nothing.
  if (outcome.Refused()) return;
  // An accepted edit that changed nothing still closes the dialog; Rename then returns an empty
  // list.
  renamed_ = outcome.changed;
  accept();
}

}  // namespace vantor
