#pragma once

#include <QString>

namespace vantor {

// `object` under its designer name, so tests and handlers find it by name.
template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

}  // namespace vantor
