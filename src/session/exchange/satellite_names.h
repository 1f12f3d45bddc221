#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The order of `names` by name, ASCII letters regardless of case (equal
// names keep their order), as indexes into `names`.
std::vector<size_t> OrderByName(const std::vector<std::string>& names);

// The index into `names` of the name that best matches the satellite name
// `wanted` ("ASTRA 19E" matches "Astra 1KR/1L/1M/1N (19.2E)" best): an
// orbital position ("19E", "0.8W") within a degree of the wanted one counts
// most, the nearer the more; then the longest run of letters both names
// start with (case, spaces, digits and signs left out). The first of equal
// matches; 0 when nothing matches at all or `names` is empty.
size_t BestNameMatch(std::string_view wanted, const std::vector<std::string>& names);

}  // namespace vantor
