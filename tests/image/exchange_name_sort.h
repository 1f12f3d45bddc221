#pragma once

#include "image/user_data.h"

namespace vantor::test {

// The name sort done the plain way, as the reference the fast sort must
// match: for the radio list and then the TV list, n-1 passes over each
// neighbouring pair, exchanging entries and channel numbers of a pair out of
// order; radio names are put into capitals in place before each comparison.
void ExchangeNameSort(UserData& d, bool descending);

}  // namespace vantor::test
