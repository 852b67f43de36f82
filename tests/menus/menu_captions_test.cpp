// The caption lookups by id in the three company states the rules depend on.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/thread_databases.h"
#include "foundation/module_names.h"
#include "foundation/vq_action.h"
#include "menus/caption_rows.h"
#include "menus/menu_captions.h"
#include "menus/menu_company.h"

namespace brennic {
namespace {

using test::MenuCompany;
using test::TCompanyState;
using Lookup = String (*)(int32_t);

// Short names for the three states keep the table below readable. The same id may appear once for
// each state, with the caption expected there.
constexpr auto kNone = TCompanyState::kNoCompany;
constexpr auto kVacation = TCompanyState::kVacationHomes;
constexpr auto kFund = TCompanyState::kDim3FundCode;

struct CaptionCase {
  int32_t id;
  const char* lookup;
  TCompanyState state;
  const char16_t* caption;
};

// Turns the name in a row into the function to call. Any name not listed, such as "Ribbon", gives
// RibbonMenuCaption, so a new lookup needs its own line here.
Lookup LookupNamed(const std::string& name) {
  if (name == "ById") return MenuCaptionById;
  if (name == "Hint") return MenuCaptionOrProvider;
  if (name == "Payroll") return PayrollMenuCaption;
  if (name == "Action") return ActionMenuCaption;
  return RibbonMenuCaption;
}

// Company rules show only through "ById" and "Hint": with the fund code 0x18095 gives "Sjóðir" by
// id but "Viðfangsefni" from "Payroll". Ids on either side of the range 0x120B1 to 0x120EF pin
// down its ends, and an id missing from a lookup's own rows gives an empty text.
const CaptionCase kCases[] = {
    {0x11000, "ById", kNone, u"&Fjárhagur"},
    {0x10010, "ById", kNone, u"Aðalvalmynd"},
    {0x20000, "ById", kNone, u""},
    {0x120B0, "ById", kNone, u"Hópaflokkar"},
    {0x120B1, "ById", kNone, u"FOR system use"},
    {0x120D0, "ById", kNone, u"FOR system use"},
    {0x120EF, "ById", kNone, u"FOR system use"},
    {0x120F0, "ById", kNone, u"Uppsetning"},
    {0x18001, "ById", kNone, u"Launþegar"},
    {0x18001, "Payroll", kNone, u"Launþegar"},
    {0x18001, "Action", kNone, u""},
    {0x11000, "Payroll", kNone, u""},
    {0x21F00, "ById", kNone, u"Flytja dagbók"},
    {0x21F00, "Action", kNone, u"Flytja dagbók"},
    {0x22F8A, "ById", kNone, u"Kanna umgjarðir skuldunauta vegna móttöku rafrænna viðskiptaskjala"},
    {0x22F8A, "Action", kNone, u""},
    {0x3D018, "ById", kNone, u"Rekja rafrænt skeyti"},
    {0x3D018, "Action", kNone, u"Rekja rafrænt skeyti"},
    {0x52112, "ById", kNone, u"SQL Gagnaðgangur"},
    {0x52112, "Ribbon", kNone, u"SQL Gagnaðgangur"},
    {0x52112, "Action", kNone, u""},
    {0x41000, "ById", kNone, u"ParentChild"},
    {0x41050, "ById", kNone, u"Parent"},
    {0x14FF3, "ById", kNone, u"Bunkauppfletting "},
    {0x3A002, "ById", kNone, u"Hótelbókanir"},
    {0x3A002, "ById", kFund, u"Hótelbókanir"},
    {0x3A002, "ById", kVacation, u"Orlofshúsabókanir / Salir"},
    {0x3A002, "Hint", kVacation, u"Orlofshúsabókanir / Salir"},
    {0x3A0B3, "ById", kVacation, u"Félag"},
    {0x3A001, "ById", kVacation, u"Viðburðabókanir"},
    {0x11017, "ById", kNone, u"Viðfangsefni"},
    {0x11017, "ById", kVacation, u"Viðfangsefni"},
    {0x11017, "ById", kFund, u"Sjóðir"},
    {0x11017, "Hint", kFund, u"Sjóðir"},
    {0x18095, "ById", kFund, u"Sjóðir"},
    {0x18095, "Payroll", kFund, u"Viðfangsefni"},
    {0x11031, "ById", kNone, u"Deildir - viðfangsefni"},
    {0x11031, "ById", kFund, u"Deildir - sjóður"},
    {0x11036, "ById", kFund, u"Sjóður - bókhaldslyklar"},
    {0x29F32, "ById", kNone, u"Prenta viðfangsefni"},
    {0x29F32, "ById", kFund, u"Prenta sjóður"},
    {0x29F32, "Action", kFund, u"Prenta viðfangsefni"},
    {0x11018, "ById", kFund, u"Verkefni"},
};

TEST(MenuCaptions, EachLookupSeesItsOwnRowsAndTheRulesFollowTheCompany) {
  for (TCompanyState state : {kNone, kVacation, kFund}) {
    // The company lives for one pass of the loop, so each state starts with its own.
    MenuCompany company(state);
    // The rules depend on the current company, so it is checked first that this thread really uses
    // the one just made.
    ASSERT_EQ(&ThreadDatabase(), &company.Database());
    for (const CaptionCase& c : kCases) {
      // Each row is tried only in the state it was written for; the others are left to their own
      // pass.
      if (c.state != state) continue;
      EXPECT_EQ(LookupNamed(c.lookup)(c.id), c.caption)
          << std::hex << "0x" << c.id << " " << c.lookup << " state " << static_cast<int>(state);
    }
  }
}

TEST(MenuCaptions, TheHintIsTheCaptionForEveryId) {
  // The fund state is chosen so that the comparison also covers rows whose caption a rule changes,
  // such as 0x11017.
  MenuCompany company(kFund);
  for (auto table : {TMenuCaptionTable::kMain, TMenuCaptionTable::kPayroll,
                     TMenuCaptionTable::kCommand, TMenuCaptionTable::kRibbon}) {
    for (const TMenuCaptionRow& row : MenuCaptionRows(table)) {
      // Besides both ends of each row, the id just after it is tried. That is either the next row
      // or a gap, so ids without a caption are compared too.
      for (int32_t id : {row.id, row.lastId, row.lastId + 1}) {
        ASSERT_EQ(MenuCaptionOrProvider(id), MenuCaptionById(id)) << std::hex << id;
      }
    }
  }
  // The main menu text is the caption of 0x10010 with "vq " in front.
  EXPECT_EQ(MainMenuCaption(), u"vq Aðalvalmynd");
}

TEST(MenuCaptions, TheModuleDescriptionOfAnActionTakesTheInstalledCaption) {
  MenuCompany company(kNone);
  TvqAction action;
  // The caption of this module is "Féla&gar"; the description must come without the ampersand.
  action.Module = 0x3B000;
  EXPECT_EQ(action.ModuleDescription(), u"Félagar");
  action.Module = 0x20000;  // a module without captions keeps its name
  EXPECT_EQ(action.ModuleDescription(), u"Table");
}

}  // namespace
}  // namespace brennic
