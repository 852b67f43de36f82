/*
 * Holds the built-in modules as constant tables, once in id order and once per folder in menu
 * order, and hands them out as spans. The spans point into static storage, so callers may keep
 * them; a change to a module has to be made in both forms.
 */
#include "menus/menu_ids.h"

namespace brennic {
namespace {

constexpr TMenuModule kModules[] = {
    {0x11000, 0, 1},  {0x12000, 0, 4},  {0x13000, 0, 9},  {0x14000, 0, 13}, {0x15000, 0, 14},
    {0x16000, 0, 15}, {0x17000, 0, 16}, {0x18000, 0, 17}, {0x18400, 0, 18}, {0x18500, 0, 19},
    {0x19000, 0, 22}, {0x1A000, 0, 7},  {0x1B000, 1, 1},  {0x1C000, 1, 3},  {0x1D000, 0, 3},
    {0x1E000, 0, 10}, {0x1F000, 0, 6},  {0x20000, -1, 0}, {0x30000, -1, 0}, {0x3A000, 0, 5},
    {0x3B000, 0, 8},  {0x3C000, 1, 2},  {0x3D000, 0, 11}, {0x3E000, 0, 12}, {0x3F000, 0, 2},
    {0x40000, -1, 0}, {0x41000, 0, 20}, {0x41050, 0, 21}, {0x50000, -1, 0},
};

// The same modules by folder and position; a test walks both forms.
constexpr TMenuModule kFolder0[] = {
    {0x11000, 0, 1},  {0x3F000, 0, 2},  {0x1D000, 0, 3},  {0x12000, 0, 4},  {0x3A000, 0, 5},
    {0x1F000, 0, 6},  {0x1A000, 0, 7},  {0x3B000, 0, 8},  {0x13000, 0, 9},  {0x1E000, 0, 10},
    {0x3D000, 0, 11}, {0x3E000, 0, 12}, {0x14000, 0, 13}, {0x15000, 0, 14}, {0x16000, 0, 15},
    {0x17000, 0, 16}, {0x18000, 0, 17}, {0x18400, 0, 18}, {0x18500, 0, 19}, {0x41000, 0, 20},
    {0x41050, 0, 21}, {0x19000, 0, 22},
};
// Sorted by position, not by id, so 0x3C000 stands between 0x1B000 and 0x1C000.
constexpr TMenuModule kFolder1[] = {{0x1B000, 1, 1}, {0x3C000, 1, 2}, {0x1C000, 1, 3}};

}  // namespace

std::span<const TMenuModule> MenuModules() { return kModules; }

std::span<const TMenuModule> MenuFolderModules(int32_t folder) {
  if (folder == 0) return kFolder0;
  if (folder == 1) return kFolder1;
  // Any other folder gives an empty span, -1 included: modules outside the menu are found only
  // through the full table.
  return {};
}

}  // namespace brennic
