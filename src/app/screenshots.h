#pragma once

#include <QString>

#include "mainwindow/tform1.h"
#include "platform/scripted_ui.h"

namespace vantor {

// What `vantor --screenshot` pictures: the window on a page (with a text in
// the list's filter), or instead what --show names (a dialog, the settings
// page, the source list of --with).
struct ScreenshotRequest {
  QString path;    // the PNG to write
  QString show;    // empty: the window
  QString with;    // the file a shown command reads
  QString filter;  // typed into the list's filter bar
  int page = 0;
  bool firstSize = false;  // the window at a first start's size
};

// Writes the picture `request` asks for of `form`, answering every
// question through the unattended `ui`; false when it cannot be made or
// written.
bool WriteRequestedScreenshot(TForm1& form, ScriptedUi& ui, const ScreenshotRequest& request);

}  // namespace vantor
