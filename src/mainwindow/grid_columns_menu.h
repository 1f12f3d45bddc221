#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

#include "mainwindow/grid_texts.h"

namespace vantor {

// The all-channel grid header's popup: the optional columns, each a check
// item. The columns chosen are remembered for the next start; the provider
// column is shown only for a version that has providers.
class GridColumnsMenu : public QObject {
  Q_OBJECT

 public:
  // The menu is a child of `owner`, so its items are found among the page's.
  explicit GridColumnsMenu(QWidget* owner);

  QMenu* Menu() const { return menu_; }
  // Whether the version shown has providers to show a column of.
  void OfferProviders(bool on);
  // The optional columns the grid shows.
  ExtraChannelColumns Shown() const;

 signals:
  // An item was pressed: the grid shows the columns now chosen.
  void ColumnsChosen();

 private:
  void TakeChoice();

  QMenu* menu_;
  QAction* skip_;
  QAction* scrambled_;
  QAction* provider_;
  ExtraChannelColumns chosen_;
  bool providers_ = false;
};

}  // namespace vantor
