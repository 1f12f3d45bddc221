#pragma once

#include <QWidget>

#include "mainwindow/page_host.h"

namespace vantor {

// The third page ("System Setting"): the receiver's settings and the
// favourite-group names. Its controls come with the settings work; the page
// already takes part in the window's document lifecycle.
class SettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsPage(PageHost& host, QWidget* parent = nullptr);

  void FillSettingsPage() {}

 private:
  PageHost& host_;
};

}  // namespace vantor
