#include "mainwindow/settings_page.h"

namespace vantor {

SettingsPage::SettingsPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setObjectName("TabSheet3");
}

}  // namespace vantor
