/*
 * Builds the Columns popup with one checkable item per optional column, each starting from the
 * remembered choice. Any toggle reads all three items back, stores that choice for the next start
 * and emits ColumnsChosen. Shown leaves out the provider column unless providers were offered.
 */
#include "mainwindow/grid_columns_menu.h"

#include "mainwindow/all_channel_page.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/widget_factory.h"
#include "platform/named.h"

namespace vantor {

GridColumnsMenu::GridColumnsMenu(QWidget* owner)
    : QObject(owner),
      menu_(Named(new QMenu(AllChannelPage::tr("C&olumns"), owner), "ColumnsMenu4")),
      chosen_(RememberedExtraColumns()) {
  auto add = [this](const char* name, const QString& caption, bool on) {
    QAction* a = AddItem(menu_, name, caption);
    a->setCheckable(true);
    a->setChecked(on);
    connect(a, &QAction::toggled, this, &GridColumnsMenu::TakeChoice);
    return a;
  };
  skip_ = add("SkipColumn1", AllChannelPage::tr("Skip"), chosen_.skip);
  scrambled_ = add("ScrambledColumn1", AllChannelPage::tr("Scrambled"), chosen_.scrambled);
  provider_ = add("ProviderColumn1", AllChannelPage::tr("Provider"), chosen_.provider);
}

void GridColumnsMenu::OfferProviders(bool on) {
  providers_ = on;
  provider_->setEnabled(on);
}

ExtraChannelColumns GridColumnsMenu::Shown() const {
  ExtraChannelColumns shown = chosen_;
  // The provider choice is kept while it is hidden, so a version with providers shows it again
  // without asking.
  shown.provider = shown.provider && providers_;
  return shown;
}

void GridColumnsMenu::TakeChoice() {
  chosen_ = {skip_->isChecked(), scrambled_->isChecked(), provider_->isChecked()};
  RememberExtraColumns(chosen_);
  emit ColumnsChosen();
}

}  // namespace vantor
