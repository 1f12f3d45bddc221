/*
 * Reads and writes the editor's remembered choices through QSettings: each Remembered function
 * reads one key with its default, and each Remember function writes it back. The keys are grouped
 * under receiver, allChannels, window and files. Recent files are stored as absolute paths, newest
 * first, and cut to kRecentCount on each use. TakeOverSettings copies an older INI store into the
 * current one, and only while the current one is empty.
 */
#include "mainwindow/remembered_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vantor {

namespace {

const QString kPortKey = QStringLiteral("receiver/port");
const QString kBackupKey = QStringLiteral("receiver/backupBeforeWrite");
const QString kVerifyKey = QStringLiteral("receiver/verifyAfterWrite");
const QString kSkipColumnKey = QStringLiteral("allChannels/skipColumn");
const QString kScrambledColumnKey = QStringLiteral("allChannels/scrambledColumn");
const QString kProviderColumnKey = QStringLiteral("allChannels/providerColumn");
const QString kLanguageKey = QStringLiteral("window/language");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");
constexpr qsizetype kRecentCount = 8;

}  // namespace

PortChoice RememberedPortChoice() {
  QString path = QSettings().value(kPortKey).toString();
  // A missing or empty value gives the default PortChoice; any other path goes through
  // PortChoiceForPath.
  return path.isEmpty() ? PortChoice{} : PortChoiceForPath(path);
}

void RememberPortChoice(const PortChoice& choice) {
  QSettings().setValue(kPortKey, choice.PortPath);
}

bool RememberedBackupBeforeWrite() {
  return QSettings().value(kBackupKey, true).toBool();
}

void RememberBackupBeforeWrite(bool on) {
  QSettings().setValue(kBackupKey, on);
}

bool RememberedVerifyAfterWrite() {
  return QSettings().value(kVerifyKey, true).toBool();
}

void RememberVerifyAfterWrite(bool on) {
  QSettings().setValue(kVerifyKey, on);
}

ExtraChannelColumns RememberedExtraColumns() {
  const QSettings settings;
  return {settings.value(kSkipColumnKey, false).toBool(),
          settings.value(kScrambledColumnKey, false).toBool(),
          settings.value(kProviderColumnKey, false).toBool()};
}

void RememberExtraColumns(const ExtraChannelColumns& columns) {
  QSettings settings;
  settings.setValue(kSkipColumnKey, columns.skip);
  settings.setValue(kScrambledColumnKey, columns.scrambled);
  settings.setValue(kProviderColumnKey, columns.provider);
}

QString RememberedLanguage() {
  return QSettings().value(kLanguageKey).toString();
}

void RememberLanguage(const QString& code) {
  QSettings().setValue(kLanguageKey, code);
}

QString RememberedFolder() {
  return QSettings().value(kFolderKey).toString();
}

QStringList RecentFiles() {
  return QSettings().value(kRecentKey).toStringList();
}

void RememberFileUsed(const QString& path) {
  // Paths are compared in absolute form, so one file reached through different relative paths is
  // listed once.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = RecentFiles();
  // Removing before prepending moves a known path to the front: with eight entries and the path
  // fifth, it becomes first and the rest keep their order. A new path pushes the eighth entry out
  // through mid(0, kRecentCount).
  recent.removeAll(absolute);
  recent.prepend(absolute);
  QSettings settings;
  settings.setValue(kRecentKey, recent.mid(0, kRecentCount));
  settings.setValue(kFolderKey, QFileInfo(absolute).absolutePath());
}

void ForgetRecentFile(const QString& path) {
  QStringList recent = RecentFiles();
  // Normalised the same way as RememberFileUsed, so the entry it stored is the one removed.
  recent.removeAll(QFileInfo(path).absoluteFilePath());
  QSettings().setValue(kRecentKey, recent);
}

std::optional<WindowPlacement> RememberedWindowPlacement() {
  const QSettings settings;
  const QRect geometry = settings.value(kGeometryKey).toRect();
  // A missing key gives an invalid QRect, so no placement is returned even if a maximised flag was
  // stored.
  if (!geometry.isValid()) return std::nullopt;
  return WindowPlacement{geometry, settings.value(kMaximizedKey, false).toBool()};
}

void RememberWindowPlacement(const WindowPlacement& placement) {
  QSettings settings;
  // An invalid geometry is not written, so the last valid one is kept; the maximised flag is
  // always written.
  if (placement.geometry.isValid()) settings.setValue(kGeometryKey, placement.geometry);
  settings.setValue(kMaximizedKey, placement.maximized);
}

void TakeOverSettings(const QString& oldFile, QSettings& now) {
  // Any key already in the current store stops the copy, so after the first run that saves
  // anything, the old file is never read again.
  if (!now.allKeys().isEmpty() || !QFileInfo::exists(oldFile)) return;
  QSettings before(oldFile, QSettings::IniFormat);
  for (const QString& key : before.allKeys()) now.setValue(key, before.value(key));
  // Written at once rather than when the QSettings object is destroyed.
  now.sync();
}

void TakeOverEarlierSettings() {
  QSettings now;
  TakeOverSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       "/Unknown Organization/vantor.conf",
                   now);
}

}  // namespace vantor
