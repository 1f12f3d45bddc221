#include "dialogs/shown_core_texts.h"

#include <QCoreApplication>

#include "session/step_names.h"

namespace vantor {

namespace {

QString Translated(const char* scope, const std::string& text) {
  return QCoreApplication::translate(scope, text.c_str());
}

}  // namespace

QString ShownFieldText(const std::string& text) {
  return Translated("FieldTexts", text);
}

QStringList ShownFieldItems(const std::vector<std::string>& items) {
  QStringList shown;
  for (const std::string& item : items) shown << ShownFieldText(item);
  return shown;
}

QString ShownSettingText(const std::string& text) {
  return Translated("SettingsTexts", text);
}

QString ShownStepName(const std::string& name) {
  const StepNameParts parts = SplitStepName(name);
  const QString pattern = Translated("StepNames", parts.pattern);
  // A number has no translation of its own and stays as it is.
  return parts.filled.empty() ? pattern : pattern.arg(ShownSettingText(parts.filled));
}

QString ShownRefusal(const std::string& text) {
  return Translated("Refusals", text);
}

}  // namespace vantor
