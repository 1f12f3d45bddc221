#pragma once

#include <string>

#include "image/core_text.h"

namespace vantor::test {

// A core text whose English is `text`, for a test's own step names and
// refusals.
inline CoreText TestText(std::string text) {
  static constexpr CorePattern kAsItIs{"Tests", "%1"};
  return CoreText(kAsItIs, {TextValue::Plain(std::move(text))});
}

}  // namespace vantor::test
