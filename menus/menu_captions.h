// The captions of menu entries, commands and ribbon items by menu id, from four sub-tables with
// disjoint ids. Every lookup gives a new string, empty for an id its sub-table does not hold,
// and raises nothing. MenuCaptionById itself is the foundation's (foundation/module_names.h):
// the menus install their lookup behind it (install_menus.h).
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

String PayrollMenuCaption(int32_t menuId);
String ActionMenuCaption(int32_t menuId);
String RibbonMenuCaption(int32_t menuId);
// The hint of a menu node: what MenuCaptionById gives.
String MenuCaptionOrProvider(int32_t menuId);
// "vq Aðalvalmynd" through the message catalogue (3011808).
String MainMenuCaption();

// The lookup installed as MenuCaptionProvider: the main table (a vacation-home row gives its
// second caption when the thread's company books vacation homes), then payroll, command and
// ribbon; then the dimension-3 rules when the thread's database is connected, has a company and
// dimension 3 is its fund code. Both questions are asked on every call, only for the ids they
// concern.
String MenuCaptionWithRules(int32_t menuId);

}  // namespace brennic
