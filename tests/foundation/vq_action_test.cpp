/*
 * Follows an action through one execution and checks which parameters its handlers can see, then
 * tests module names, colour lightening and the cash payment term. An execution clears old
 * parameters, lets OnSetParameters fill in new ones, runs OnMyExecute and then the after-events,
 * and clears up again. Customer is kept throughout.
 */
#include "foundation/vq_action.h"

#include <gtest/gtest.h>

#include "foundation/colour_and_terms.h"
#include "foundation/module_names.h"

namespace brennic {
namespace {

TEST(VqAction, HandlersSeeOnlyWhatOnSetParametersFilledIn) {
  TvqAction action;
  action.Module = 0x14000;
  action.Customer = u"kept";
  action.Number = u"stale";
  action.TableId = 9;
  action.SList.Add(u"stale");
  std::vector<String> seen;
  action.OnSetParameters = [&](void* sender) {
    // The sender handed to this handler is the action itself, although the execution is started
    // with null.
    auto* a = static_cast<TvqAction*>(sender);
    // Records an empty Number, which proves that "stale" was cleared before this handler ran.
    seen.push_back(u"set:" + a->Number);
    a->Number = u"N1";
    // The after-events are reset before each execution, so they are set here.
    a->OnAfterEvent = [&](void*) { seen.push_back(u"after"); };
  };
  action.OnMyExecute = [&](void*) {
    seen.push_back(u"run:" + action.Number + action.Customer);
    // Set as late as the execution itself, this event must still run, after OnAfterEvent.
    action.OnBaseAfterEvent = [&](void*) { seen.push_back(u"base"); };
  };
  // Set before the execution starts, so it is dropped and must not show up in seen.
  action.OnAfterEvent = [&](void*) { seen.push_back(u"stale after"); };
  action.OnExecuteAction(nullptr);
  EXPECT_EQ(seen, (std::vector<String>{u"set:", u"run:N1kept", u"after", u"base"}));
  EXPECT_EQ(action.Number, u"");
  EXPECT_EQ(action.TableId, 0);
  EXPECT_EQ(action.SList.Count(), 0);
  EXPECT_EQ(action.Customer, u"kept");
  EXPECT_EQ(std::get<int64_t>(action.Value), 1);
  EXPECT_FALSE(action.OnAfterEvent) << "after-events are cleared";
  EXPECT_TRUE(action.OnMyExecute);

  TvqAction bare;
  bare.Password = u"x";
  // An action without handlers still runs and still clears its password.
  bare.OnExecuteAction(nullptr);
  EXPECT_EQ(bare.Password, u"");
}

TEST(VqAction, ModuleDescriptionPrefersTheMenuCaption) {
  TvqAction action;
  action.Module = 0x3B000;
  EXPECT_EQ(action.ModuleDescription(), u"Members");
  // The provider answers for one id only; an empty caption means falling back to the built-in
  // name. The ampersand in the caption is removed.
  MenuCaptionProvider = [](int32_t id) { return id == 0x3B000 ? u"&Félagakerfi" : u""; };
  EXPECT_EQ(action.ModuleDescription(), u"Félagakerfi");
  // The provider is shared by the whole program, so it is reset before the checks that expect
  // built-in names.
  MenuCaptionProvider = nullptr;
  action.Module = 0x3A000;
  EXPECT_EQ(action.ModuleDescription(), u"Event management");
  EXPECT_EQ(ModuleNameById(0x18500), u"Employees");
  EXPECT_EQ(ModuleNameById(0x18000), u"Payroll");
  EXPECT_EQ(ModuleNameById(0x11001), u"");
  EXPECT_EQ(MenuCaptionById(0x11000), u"");
}

TEST(ColourAndTerms, LightenColorAndCashTerm) {
  struct Case {
    int32_t channel, lightened;
  };
  for (const Case c : {Case{0, 0}, {100, 218}, {116, 252}, {117, 255}, {255, 255}}) {
    EXPECT_EQ(LightenColor(c.channel, true, -1), c.lightened) << c.channel;
    EXPECT_EQ(LightenColor(c.channel << 16, true, -1), c.lightened << 16) << c.channel;
  }
  // Each channel of 0x64 (100) becomes 0xDA (218), and the topmost byte is dropped.
  EXPECT_EQ(LightenColor(0x01646464, true, -1), 0x00DADADA);
  EXPECT_EQ(LightenColor(0x123456, false, 7), 0x123456);
  // A third argument other than -1 is returned as the colour itself, but only when lightening is
  // on.
  EXPECT_EQ(LightenColor(0x123456, true, 7), 7);
  EXPECT_TRUE(IsCashPaymentTerm(u"stgr"));
  EXPECT_FALSE(IsCashPaymentTerm(u"STGR "));
}

}  // namespace
}  // namespace brennic
