#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

#include "image/channel_filter.h"

namespace vantor {

// The bar above a channel list that narrows what the list shows: a name or
// number, a satellite, free or scrambled, locked, a favourite group or none.
// It only gathers the choice; the list it sits on applies it. Esc or the
// clear button empties every box.
class ChannelFilterBar : public QWidget {
  Q_OBJECT

 public:
  explicit ChannelFilterBar(QWidget* parent = nullptr);

  // What the boxes offer: the satellites of the list (names as stored) and
  // the favourite groups, one name each as stored (blank for a group without
  // one), three or six of them. A satellite or group chosen before stays
  // chosen where it is still offered; a satellite the list no longer holds
  // stays listed, so the choice outlives a switch of lists. Emits nothing:
  // the caller filters again.
  void SetChoices(const std::vector<std::string>& satellites,
                  const std::vector<std::string>& groupNames);
  // The choices of the TV or radio list of `d`: the satellites its channels
  // are on and its favourite groups.
  void OfferChoicesOf(const UserData& d, bool isTv);

  // The filter the boxes describe.
  ChannelFilter Filter() const;
  bool IsFiltering() const { return !Filter().IsEmpty(); }
  // Empties every box; emits FilterChanged when something was chosen.
  void Clear();
  // Puts the keyboard into the text box, its text selected.
  void FocusText();

 signals:
  void FilterChanged();

 private:
  void CreateControls();
  void ConnectControls();

  struct Controls {
    QLineEdit* FilterEdit;
    QComboBox* FilterSatellite;
    QComboBox* FilterScrambling;
    QCheckBox* FilterLocked;
    QComboBox* FilterFavourite;
    QToolButton* FilterClear;
  } ui;
  // What SetChoices was last given: the same again changes nothing.
  std::vector<std::string> satellites_;
  std::vector<std::string> groupNames_;
};

}  // namespace vantor
