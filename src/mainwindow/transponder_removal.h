#pragma once

// The channel-list operations the pages run live beside the order lists.
#include "image/channel_deletes.h"
#include "image/transponder_removal.h"
