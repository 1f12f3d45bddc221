#pragma once

#include <string>
#include <vector>

namespace vantor {

// The texts of antenna field values, once for the antenna grid, the antenna
// dialog, `diff` and the command-line tool. The grid and the dialog word
// some values differently; each keeps its own words.

// The antenna type's items, by its value (0 fixed, 1 DiSEqC 1.2).
const std::vector<std::string>& AntennaTypeItems();
// The LNB type's items (0 normal, 1 universal).
const std::vector<std::string>& LnbTypeItems();
// The 22 kHz tone's items as the dialog lists them (0 none, 1 0 kHz, 2 22 kHz).
const std::vector<std::string>& ToneItems();
// The DiSEqC port's items as the dialog lists them (0 none, 1..4 ports A..D).
const std::vector<std::string>& DiseqcPortItems();

// An item of `items`, the first for a value outside them.
const std::string& ItemText(const std::vector<std::string>& items, int value);

// The antenna grid's words for the tone ("None", "OFF", " ON") and the port
// ("NONE", "Port A".."Port D").
const std::string& ToneGridText(int tone);
const std::string& DiseqcPortGridText(int port);

}  // namespace vantor
