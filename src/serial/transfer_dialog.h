#pragma once

#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include "link/link_session.h"
#include "link/transfers.h"
#include "serial/qt_link_host.h"

namespace vantor {

// The transfer dialog: a small modal tool window that runs one transfer on
// its first timer tick after it is shown. Its caption names the transfer;
// its first line says what the command is doing (the phase of a write run
// in several transfers, else the caption again, which a narrow title bar
// cuts), the gauge shows 0 to 100 per cent, the line under it the bytes
// done of the stream and the line speed. Cancel, Esc and the close button
// ask the transfer to stop; it then tells the receiver and ends within a
// tick.
class TForm5 : public QDialog {
  Q_OBJECT

 public:
  TForm5(QtLinkHost& host, LinkSession& session, QWidget* parent = nullptr);

  // Shows the dialog modally and runs the transfer the session is set up
  // for; returns when it has ended. `phase` is the first line ("Writing…");
  // empty, the transfer's caption stands there.
  TransferEnd Run(const QString& phase = {});
  // Whether the user asked to stop since the command began.
  bool CancelPressed() const { return cancelPressed_; }
  // A new command begins: a Cancel of the one before does not stop it.
  void ForgetCancel() { cancelPressed_ = false; }

  // The handlers of the dialog's showing, of the link's timer tick and of
  // the hidden START button.
  void FormShow() { PrepareTransfer(); }
  void Timer1Timer() { StartTransferOrShowProgress(); }
  void Button1Click() { RunPendingTransfer(); }
  // Esc and Cancel: a running transfer is asked to stop; the dialog closes
  // when it has.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls, by the names the dialog's layout gives them.
  struct Controls {
    QLabel* Label2 = nullptr;  // the phase of the command, or the transfer's caption
    QProgressBar* CGauge1 = nullptr;
    QLabel* Label1 = nullptr;        // bytes done of the stream, line speed
    QPushButton* Button1 = nullptr;  // START, hidden: runs the transfer
    QPushButton* Button2 = nullptr;  // Cancel
  };

  // Names the transfer in the caption, empties the gauge and the count and
  // lets the next tick start the transfer.
  void PrepareTransfer();
  // On the first tick after the dialog is shown the transfer starts; every
  // tick shows how far it is.
  void StartTransferOrShowProgress();
  // Runs the transfer to its end and closes the dialog.
  void RunPendingTransfer();
  void ShowProgress();

  QtLinkHost& host_;
  LinkSession& session_;
  Controls ui;
  bool StartPending = false;
  bool running_ = false;
  bool cancelPressed_ = false;
  QString phase_;
  TransferEnd result_;
};

// "12,288 of 180,224 bytes, 115200 baud", the counts grouped as the
// window's language writes numbers; before the size is known only the speed.
QString TransferProgressText(int32_t done, int32_t total, int32_t baud);

}  // namespace vantor
