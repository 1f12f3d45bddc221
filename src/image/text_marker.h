#pragma once

// Marks a text of the core that the window shows, so that Qt Linguist's
// lupdate collects it under its scope ("FieldTexts", "StepNames", ...). The
// core keeps and prints the English text; the window translates it under
// the same scope. Qt defines the same marker; this one keeps the core free
// of Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
