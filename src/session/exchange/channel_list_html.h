#pragma once

#include <span>
#include <string>

#include "image/user_data.h"
#include "session/exchange/channel_list_table.h"

namespace vantor {

// A printed channel list as a printable HTML page in UTF-8: the header
// (file, counts, version, date, legend), then the table, its column
// headings a <thead> so that a paged layout repeats them on every page.
// Every text is escaped.
std::string ChannelListHtml(const ChannelListTable& table);

// The list of the channels with the given numbers (see
// MakeChannelListTable) as that page.
std::string ChannelListHtml(const UserData& d, bool isTv, std::span<const int> numbers,
                            const ChannelListHeader& header, const ChannelListWords& words = {});

}  // namespace vantor
