/*
 * A modal tool dialog that runs one transfer while it is shown. The constructor builds the
 * controls and binds the host's tick and gauge callbacks to this dialog. Run opens the dialog with
 * exec(), and showing it calls PrepareTransfer, which resets the counts and sets StartPending. The
 * next tick queues a click on the hidden START button, and that click runs the whole transfer
 * inside RunPendingTransfer. While running_ is set, Cancel, Esc and the close button only set the
 * link's StopRequested, and the dialog closes through accept() once RunTransfer returns.
 */
#include "serial/transfer_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>

#include "platform/shown_numbers.h"

namespace vantor {

// The host's callbacks capture this dialog, so the host calls into it on every tick and gauge
// update from here on.
TForm5::TForm5(QtLinkHost& host, LinkSession& session, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      host_(host),
      session_(session) {
  setObjectName("Form5");
  setModal(true);
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  setFixedSize(283, 121);

  ui.Label2 = new QLabel(this);
  ui.Label2->setObjectName("Label2");
  ui.Label2->setGeometry(10, 6, 263, 38);
  ui.Label2->setAlignment(Qt::AlignCenter);
  ui.Label2->setWordWrap(true);
  ui.CGauge1 = new QProgressBar(this);
  ui.CGauge1->setObjectName("CGauge1");
  ui.CGauge1->setGeometry(44, 48, 193, 17);
  ui.CGauge1->setRange(0, 100);
  ui.CGauge1->setTextVisible(true);
  ui.Label1 = new QLabel(this);
  ui.Label1->setObjectName("Label1");
  ui.Label1->setGeometry(20, 68, 243, 16);
  ui.Label1->setAlignment(Qt::AlignCenter);
  ui.Button1 = new QPushButton(tr("START"), this);
  ui.Button1->setObjectName("Button1");
  ui.Button1->setGeometry(96, 72, 85, 25);
  // Button1 is never shown. It exists only so that a queued click can start the transfer from an
  // event of its own.
  ui.Button1->setVisible(false);
  ui.Button2 = new QPushButton(tr("Cancel"), this);
  ui.Button2->setObjectName("Button2");
  ui.Button2->setGeometry(99, 90, 85, 25);
  // With auto-default off, Cancel never becomes the default button, so Return does not stop a
  // transfer.
  ui.Button2->setAutoDefault(false);

  connect(ui.Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
  connect(ui.Button2, &QPushButton::clicked, this, &TForm5::reject);
  host_.onTick = [this] { Timer1Timer(); };
  host_.onGauge = [this](int percent) {
    ui.CGauge1->setValue(percent);
    ShowProgress();
  };
}

// The cancel flag and the result are reset before exec() so that an earlier run's outcome does not
// leak into this one. If the user cancels before the start, the result stays empty.
TransferEnd TForm5::Run(const QString& phase) {
  phase_ = phase;
  cancelPressed_ = false;
  result_ = {};
  exec();
  return result_;
}

void TForm5::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TForm5::PrepareTransfer() {
  // The caption is a core text, marked under "TransferTexts".
  const QString caption = QCoreApplication::translate(
      "TransferTexts", TransferCaption(session_.Transfer.TransferType).c_str());
  setWindowTitle(caption);
  ui.Label2->setText(phase_.isEmpty() ? caption : phase_);
  ui.CGauge1->setValue(0);
  // Both counts are zeroed so that the progress line shows only the speed (the total <= 0 case)
  // until the transfer reports a size.
  session_.Transfer.BytesDone = 0;
  session_.Transfer.BytesTotal = 0;
  ShowProgress();
  StartPending = true;
}

void TForm5::StartTransferOrShowProgress() {
  // Ticks that arrive while the dialog is hidden, before it is shown or after it closed, do
  // nothing.
  if (!isVisible()) return;
  if (StartPending) {
    StartPending = false;
    // Qt does not fire a timer again while its own event runs, and the
    // transfer's waits count this timer's ticks: the transfer runs from an
    // event of its own, right after this tick.
    QMetaObject::invokeMethod(ui.Button1, &QPushButton::click, Qt::QueuedConnection);
  }
  ShowProgress();
}

// RunTransfer runs to its end within this call. running_ stays set the whole time so that reject
// and closeEvent ask for a stop instead of closing the dialog.
void TForm5::RunPendingTransfer() {
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  result_ = RunTransfer(session_.Link, session_.Transfer, host_);
  running_ = false;
  accept();
  QApplication::restoreOverrideCursor();
}

// During a run, reject only raises StopRequested and returns. The dialog closes later, through
// accept() in RunPendingTransfer.
void TForm5::reject() {
  cancelPressed_ = true;
  if (running_) {
    session_.Link.StopRequested = true;
    return;
  }
  // Not started yet: nothing was sent, the transfer does not run.
  StartPending = false;
  result_ = {};
  QDialog::reject();
}

// While the transfer runs, the close is ignored and turned into a stop request.
void TForm5::closeEvent(QCloseEvent* event) {
  if (running_) {
    reject();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TForm5::ShowProgress() {
  ui.Label1->setText(TransferProgressText(session_.Transfer.BytesDone, session_.Transfer.BytesTotal,
                                          session_.Link.BaudRate));
}

// For example, done 0, total 0 and baud 9600 give just the speed text, because the byte counts
// appear only once total is positive.
QString TransferProgressText(int32_t done, int32_t total, int32_t baud) {
  // A line speed is a name ("115200 baud") and stays as it is.
  const QString speed = TForm5::tr("%1 baud").arg(Isolated(ShownNumber(baud)));
  if (total <= 0) return speed;
  return TForm5::tr("%1 of %2 bytes, %3")
      .arg(Isolated(ShownCount(done)), Isolated(ShownCount(total)), speed);
}

}  // namespace vantor
