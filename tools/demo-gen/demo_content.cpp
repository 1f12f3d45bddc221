/*
 * Fixed demo content: tables of satellites, antennas, transponders, channels, provider names and
 * favourite group names, handed out as read-only spans over constexpr arrays. The tables refer to
 * each other by position rather than by name. An antenna's first field matches a satellite's
 * position, a transponder's first field matches an antenna's, and each channel row gives an
 * antenna and a transponder position. In every channel row, the antenna equals its transponder's
 * first field. A reader can walk from a channel to its transponder, antenna and satellite with
 * plain indexing. Rows must therefore stay in their order, or the indexes would point at other
 * entries.
 */
#include "demo_content.h"

namespace vantor::demo {

namespace {

constexpr DemoSatellite kSatellites[] = {
    {"ASTRA 19E"}, {"HOTBIRD"},  {"ASTRA 23E"}, {"TURKSAT"}, {"ASTRA 28E"}, {"THOR 1W"},
    {"SIRIUS 5E"}, {"EUTEL 7E"}, {"HISPA 30W"}, {"AMOS 4W"}, {"EUTEL 16E"}, {"ARABSAT"},
};

// A motorised dish and a quad LNB on a DiSEqC switch: the common set-ups.
constexpr DemoAntenna kAntennas[] = {
    {0, 9750, 10600, true, 1, 2, false},   // Astra 19.2E on port A
    {1, 9750, 10600, true, 2, 2, false},   // Hot Bird 13E on port B
    {2, 9750, 10600, true, 3, 2, false},   // Astra 23.5E on port C
    {3, 9750, 10600, true, 4, 2, false},   // Turksat 42E on port D
    {4, 9750, 10600, true, 0, 2, true},    // Astra 28.2E on the motor
    {5, 10000, 10750, false, 0, 1, true},  // Thor 1W, a single-band LNB
};

// The first field is in 0..5 and always equals the antenna of the channels that use the
// transponder. For example, entry 13 has 4, and BBC One Lon names antenna 4 and transponder 13.
// The trailing comment numbers give each entry's position, which channel rows use as their tp
// column.
constexpr DemoTransponder kTransponders[] = {
    {0, 11836, 27500, true},   // 0: ARD
    {0, 11953, 27500, true},   // 1: ZDFvision
    {0, 12188, 27500, true},   // 2: RTL World
    {0, 12544, 22000, true},   // 3: ProSiebenSat.1
    {0, 12266, 27500, true},   // 4: ARD radio
    {0, 12480, 27500, false},  // 5: Arte, Phoenix
    {0, 11493, 22000, true},   // 6: BetaDigital
    {1, 11766, 27500, false},  // 7: RAI
    {1, 10992, 27500, false},  // 8: RAI radio
    {1, 11034, 27500, false},  // 9: Euronews
    {1, 12597, 27500, false},  // 10: BBC World
    {2, 11856, 27500, false},  // 11: Astra 3
    {3, 11096, 30000, false},  // 12: TRT
    {4, 10773, 22000, true},   // 13: BBC (2D)
    {4, 11954, 27500, false},  // 14: Sky News
    {5, 11229, 24500, true},   // 15: Thor
};

// clang-format off
constexpr DemoChannel kChannels[] = {
    // name            radio  ant tp   prog   video audio  pcr  ttx   fav   lock   skip   scr    prov
    {"Das Erste",      false, 0,  0, 28106,  101,  102,  101,  104, "1",   false, false, false, 1},
    {"BR Fernsehen",   false, 0,  0, 28107,  201,  202,  201,  204, "",    false, false, false, 1},
    {"hr-fernsehen",   false, 0,  0, 28108,  301,  302,  301,  304, "",    false, false, false, 1},
    {"WDR Koeln",      false, 0,  0, 28111,  601,  602,  601,  604, "",    false, true,  false, 1},
    {"SWR BW",         false, 0,  0, 28113, 801,  802,  801,  804,  "",    false, false, false, 1},
    {"ZDF",            false, 0,  1, 28006,  110,  120,  110,  130, "1",   false, false, false, 2},
    {"3sat",           false, 0,  1, 28007,  210,  220,  210,  230, "2",   false, false, false, 2},
    {"KiKA",           false, 0,  1, 28008,  310,  320,  310,  330, "3",   false, false, false, 2},
    {"ZDFinfo",        false, 0,  1, 28011,  610,  620,  610,  630, "1",   false, false, false, 2},
    {"RTL Television", false, 0,  2, 12003,  163,  104,  163,  105, "14",  false, false, false, 3},
    {"RTL2",           false, 0,  2, 12020,  166,  128,  166,  68,  "",    false, false, false, 3},
    {"SUPER RTL",      false, 0,  2, 12040,  165,  120,  165,  65,  "3",   false, false, false, 3},
    {"VOX",            false, 0,  2, 12060,  167,  136,  167,  69,  "2",   false, false, false, 3},
    {"n-tv",           false, 0,  2, 12090,  169,  73,   169,  80,  "1",   false, false, false, 3},
    {"SAT.1",          false, 0,  3, 17500,  255,  256,  255,  32,  "2",   false, false, false, 4},
    {"ProSieben",      false, 0,  3, 17501,  511,  512,  511,  33,  "25",  false, false, false, 4},
    {"kabel eins",     false, 0,  3, 17502,  767,  768,  767,  34,  "",    false, false, false, 4},
    {"arte",           false, 0,  5, 28724,  401,  402,  401,  404, "2",   false, false, false, 1},
    {"phoenix",        false, 0,  5, 28725,  501,  502,  501,  504, "1",   false, false, false, 1},
    {"DMAX",           false, 0,  6, 63,     3327, 3328, 3327, 0,   "",    false, false, false, 6},
    {"Rai 1",          false, 1,  7, 3401,   512,  650,  512,  576, "6",   false, false, false, 5},
    {"Rai 2",          false, 1,  7, 3402,   513,  651,  513,  577, "",    false, false, false, 5},
    {"Rai 3",          false, 1,  7, 3403,   514,  652,  514,  578, "",    false, false, false, 5},
    {"euronews",       false, 1,  9, 8204,   2221, 2232, 2221, 0,   "1",   false, false, false, 0},
    {"BBC World News", false, 1, 10, 10050,  2001, 2002, 2001, 0,   "1",   false, false, true,  0},
    {"TRT 1",          false, 3, 12, 1,      2101, 2102, 2101, 0,   "",    false, false, false, 0},
    {"BBC One Lon",    false, 4, 13, 6301,   5000, 5001, 5000, 5002, "4",  false, false, true,  0},
    {"Sky News",       false, 4, 14, 4704,   512,  640,  512,  576, "1",   false, false, false, 0},
    {"Adult Ch",       false, 4, 14, 4710,   513,  641,  513,  0,   "",    true,  false, true,  0},
    {"Bayern 3",       true,  0,  4, 28402,  0,    3121, 3121, 0,   "1",   false, false, false, 1},
    {"hr3",            true,  0,  4, 28420,  0,    3321, 3321, 0,   "",    false, false, false, 1},
    {"NDR 2",          true,  0,  4, 28436,  0,    3521, 3521, 0,   "1",   false, false, false, 1},
    {"WDR 2",          true,  0,  4, 28475,  0,    3921, 3921, 0,   "2",   false, false, false, 1},
    {"DLF",            true,  0,  1, 28013,  0,    810,  810,  0,   "2",   false, false, false, 2},
    {"Rai Radio 1",    true,  1,  8, 3411,   0,    1010, 1010, 0,   "14",  false, false, false, 5},
    {"Rai Radio 3",    true,  1,  8, 3413,   0,    1030, 1030, 0,   "3",   false, false, false, 5},
    {"NRK P1",         true,  5, 15, 1110,   0,    3010, 3010, 0,   "",    false, true,  false, 0},
};
// clang-format on

constexpr const char* kProviders[] = {"ARD", "ZDFvision",  "RTL World", "ProSiebenSat.1",
                                      "RAI", "BetaDigital"};
// A name that starts with a blank counts as unnamed.
constexpr const char* kTvFavourites[] = {"News", "Family", "Kids", "Sports", "Movies", " "};
// The radio list leaves its fifth group unnamed with a blank name, while the TV list leaves its
// sixth. Both lists hold six names.
constexpr const char* kRadioFavourites[] = {"Pop", "Talk", "Classic", "Jazz", " ", "Oldies"};

}  // namespace

// Each accessor returns a span over a static constexpr array, so the span stays valid for the
// whole program. Its length is the table's row count, here 12 satellites.
std::span<const DemoSatellite> Satellites() {
  return kSatellites;
}
// Six antennas; positions 0 to 5 are what the channel rows' ant column refers to.
std::span<const DemoAntenna> Antennas() {
  return kAntennas;
}
// Sixteen transponders, positions 0 to 15, referred to by the channel rows' tp column.
std::span<const DemoTransponder> Transponders() {
  return kTransponders;
}
// Thirty-seven channels: 29 TV rows come first, then 8 radio rows. Each radio row has video 0 and
// a pcr equal to its audio value. The fav text holds only digits from 1 to 6, with six group names
// per list; several digits appear as in "14" on RTL Television. The lock, skip and scrambled flags
// are each set on a few rows, such as Adult Ch, WDR Koeln and BBC World News.
std::span<const DemoChannel> Channels() {
  return kChannels;
}
// Six names. Each nonzero prov value in the channel rows matches a name's position counted from 1:
// 1 is ARD for Das Erste and 5 is RAI for Rai 1. Channels outside these providers carry 0.
std::span<const char* const> Providers() {
  return kProviders;
}
// The six TV favourite group names; a blank sixth name is the unnamed one.
std::span<const char* const> TvFavouriteNames() {
  return kTvFavourites;
}
// The six radio favourite group names; here the fifth is the blank, unnamed one.
std::span<const char* const> RadioFavouriteNames() {
  return kRadioFavourites;
}

}  // namespace vantor::demo
