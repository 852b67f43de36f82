// The checks of a donation line (supporter, gift type, payment mode, event, appeal) and of a
// lottery line (draw, amount, ticket, its holder's customer).
#include <cmath>

#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "tables/gl/draw_payment_amount.h"
#include "tables/gl/journal_line_type_rules.h"

namespace brennic::journal_line_rules {
namespace {

// Reads a column of the supporter's row, so it belongs in rules placed after the one that checks
// that the supporter exists.
TvqField* Supporter(TypeContext& c, const char16_t* name) {
  return c.Row(tables::DoSupporterTable(c.company), name);
}
// A field that is not there reads as empty text, so the rules can use the added inputs without
// testing each pointer.
String Input(TvqField* field) { return field != nullptr ? field->GetAsString() : String(); }
String Appeal(TypeContext& c) { return Input(c.v.added.Appeal); }
FormatArgs ArgAppeal(TypeContext& c) { return {Appeal(c)}; }
TvqField* OnAppeal(TypeContext& c) { return c.v.added.Appeal; }

// Removes every blank, also those inside the text. It serves only to tell whether anything was
// entered; the lookup itself gets the text as typed.
String WithoutBlanks(String text) {
  std::erase(text, u' ');
  return text;
}

// The order is part of the logic: an empty code, then an unknown one, then an inactive supporter.
// The first three are marked kStop because the rules after them depend on what they establish,
// such as a supporter row to read IsActive from.
constexpr Rule kSupporterRules[] = {
    {[](TypeContext& c) { return c.S.empty(); }, u"Supporter is missing", 3033206, OnSubaccount,
     NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !c.company.DoSupporterExists(c.S, false); },
     u"Supporter %s does not exist", 3033207, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) { return !Supporter(c, u"IsActive")->GetAsBoolean(); },
     u"Supporter %s is not active", 3033208, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) {
       // Asking for a letter conflicts with either exclusion: a supporter who only excludes
       // e-mails is refused as well. Letter is tested for null here since it is read directly and
       // not through Input.
       return c.v.added.Letter != nullptr && c.v.added.Letter->GetAsBoolean() &&
              (Supporter(c, u"ExcludeLetters")->GetAsBoolean() ||
               Supporter(c, u"ExcludeEmails")->GetAsBoolean());
     },
     u"Supporter %s can not have letter", 3033209, OnSubaccount, ArgS},
};

// None of these is marked kStop, as they look up unrelated codes and do not build on one another.
constexpr Rule kDonationRules[] = {
    {[](TypeContext& c) { return !c.company.DoGiftTypeExists(Input(c.v.added.GiftType), false); },
     u"Gift type %s does not exist", 3033210, [](TypeContext& c) { return c.v.added.GiftType; },
     [](TypeContext& c) -> FormatArgs { return {Input(c.v.added.GiftType)}; }},
    {[](TypeContext& c) {
       return !c.company.ARPaymentModesExists(Input(c.v.added.PaymentMode), false);
     },
     u"Payment mode \"%s\" does not exist", 3033211,
     [](TypeContext& c) { return c.v.added.PaymentMode; },
     [](TypeContext& c) -> FormatArgs { return {Input(c.v.added.PaymentMode)}; }},
    {[](TypeContext& c) {
       const String event = Input(c.v.added.Event);
       // The event is optional. With events switched off, or with only blanks entered, nothing is
       // looked up. Gift type and payment mode have no such exception, so an empty value is looked
       // up too.
       return c.company.UseDoEvent() && !WithoutBlanks(event).empty() &&
              !c.company.DoEventTypeExists(event, false);
     },
     u"Event type \"%s\" does not exist", 3033212, [](TypeContext& c) { return c.v.added.Event; },
     [](TypeContext& c) -> FormatArgs { return {Input(c.v.added.Event)}; }},
};

// Existence comes first because the next rule reads IsActive from the appeal's row, and the link
// is only worth testing for an active appeal.
constexpr Rule kAppealRules[] = {
    {[](TypeContext& c) { return !c.company.DoAppealExists(Appeal(c), false); },
     u"Appeal \"%s\" does not exist", 3033213, OnAppeal, ArgAppeal, OnFail::kStop},
    {[](TypeContext& c) {
       return !c.Row(tables::DoAppealTable(c.company), u"IsActive")->GetAsBoolean();
     },
     u"Appeal \"%s\" is inactive", 3033214, OnAppeal, ArgAppeal, OnFail::kStop},
    {[](TypeContext& c) {
       // The line's third dimension is the fund here. An appeal that exists and is active still
       // fails when it is not linked to that fund.
       return !c.company.DoAppealFundLinkExists(Appeal(c), c.Text(c.line.Dim3()));
     },
     u"Appeal \"%s\" and fund \"%s\" are not linked", 3033215, OnAppeal,
     [](TypeContext& c) -> FormatArgs {
       return {Appeal(c), c.Text(c.line.Dim3())};
     }},
};

// --- lottery: D is the draw (the line's Reference), S the ticket ---

String Draw(TypeContext& c) { return c.Text(c.line.Reference()); }
FormatArgs ArgD(TypeContext& c) { return {Draw(c)}; }
TvqField* OnReference(TypeContext& c) { return c.line.Reference(); }
TvqField* OnCurAmount(TypeContext& c) { return c.line.CurAmount(); }
bool DrawPayment(TypeContext& c) {
  return c.line.JournalType()->GetAsInteger() == kLotteryDrawJournalType;
}
bool Prize(TypeContext& c) {
  return c.line.JournalType()->GetAsInteger() == kLotteryPrizeJournalType;
}
// One call gives both the price and, through isPaid, whether the prize has been paid. The two
// prize rules below each make their own call and use one half of the answer.
double TicketPrice(TypeContext& c, bool& isPaid) {
  return c.company.ORLotteryTicketPrice(c.S, Draw(c), isPaid);
}

// A missing draw is marked kStop, so that an empty code is not also reported as an unknown draw.
constexpr Rule kDrawRules[] = {
    {[](TypeContext& c) { return Draw(c).empty(); }, u"Skrá þarf inn útdrátt.", 3054006,
     OnReference, NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !c.company.ORLotteryDrawIdExists(Draw(c), false); },
     u"Útdráttur %s er ekki til", 3054007, OnReference, ArgD},
};

// The first rule is for draw payments and the other two for prizes. As the journal type is one or
// the other, a line is never subject to both kinds.
constexpr Rule kAmountRules[] = {
    {[](TypeContext& c) {
       // Only a negative amount, a payment, is compared with the draw. An amount of 0 or more
       // passes here; the holder rules deal with positive ones.
       if (!DrawPayment(c) || c.CurAmount() >= 0) return false;
       const double expected = DrawPaymentAmount(c.company, Draw(c));
       // The tolerance is one unit of the last decimal shown. With 2 decimals it is 0.01, so a
       // difference of 0.004 passes and one of 0.5 fails; with 0 decimals it is 1, and 0.5 passes.
       return std::fabs(c.CurAmount() - expected) >= std::pow(10.0, -c.line.CurAmount()->Decimals);
     },
     u"Upphæð útdráttar %s stemmir ekki.", 3054008, OnCurAmount, ArgD},
    {[](TypeContext& c) {
       bool isPaid = false;
       return Prize(c) && std::fabs(c.CurAmount() - TicketPrice(c, isPaid)) >= kZeroAmount;
     },
     u"Upphæð vinnings %s stemmir ekki.", 3054646, OnCurAmount, ArgD, OnFail::kStop},
    {[](TypeContext& c) {
       // For other journal types no lookup is made and isPaid stays false, so the rule passes. It
       // comes after the amount rule, which is marked kStop.
       bool isPaid = false;
       if (Prize(c)) TicketPrice(c, isPaid);
       return isPaid;
     },
     u"Þessi vinning %s er þegar greiddur.", 3054647, OnCurAmount, ArgD},
};

// Reads the owner from the ticket's row, so the ticket must be known to exist before this is
// called.
String Member(TypeContext& c) {
  return c.Row(tables::OrLotteryTicketsTable(c.company), u"Member")->GetAsString();
}

// Each rule prepares the next: a ticket is entered, it exists, its member is a customer. The last
// condition also stores its result in c.found, which RunLotteryChecks reads afterwards, so the
// assignment must stay in it.
constexpr Rule kTicketRules[] = {
    {[](TypeContext& c) { return c.S.empty(); }, u"Skrá þarf inn miða.", 3054009, OnSubaccount,
     NoArgs, OnFail::kStop},
    {[](TypeContext& c) { return !c.company.ORLotteryTicketExists(c.S, false); },
     u"Miði %s er ekki til.", 3054010, OnSubaccount, ArgS, OnFail::kStop},
    {[](TypeContext& c) { return !(c.found = c.company.CustomerExists(Member(c), false)); },
     u"Miðaeigandi er ekki til fyrir miða %s.", 3054011, OnSubaccount, ArgS, OnFail::kStop},
};

// The member's customer, read once it was found; the draw lookups below move no customer row.
FormatArgs ArgCustomer(TypeContext& c) { return {c.Text(c.Customer(u"Number"))}; }
// Used inside a longer condition and also directly as the condition of a rule, which is why it has
// the signature of one.
bool Blocked(TypeContext& c) { return c.Customer(u"Blocked")->GetAsBoolean(); }
String LedgerCode(TypeContext& c) { return c.Text(c.Customer(u"LedgerCode")); }

// The sign of a draw payment decides what applies. For -500 the ticket is tested for an earlier
// payment, for 500 for an earlier reversal. A blocked customer is an error at 500 but only a
// warning at -500, so the stricter rule must stand before the general one.
constexpr Rule kHolderRules[] = {
    {[](TypeContext& c) {
       return DrawPayment(c) && c.CurAmount() < 0 &&
              c.company.ORLotteryTicketPaid(Member(c), c.S, Draw(c), nullptr);
     },
     u"Miðinn %s er þegar greiddur í þessum útdrætti %s.", 3054012, OnSubaccount,
     [](TypeContext& c) -> FormatArgs {
       return {c.S, Draw(c)};
     },
     OnFail::kGoOn, Kind::kWarn},
    {[](TypeContext& c) {
       // Never after the paid warning: that one needs an amount below 0.
       return DrawPayment(c) && c.CurAmount() > 0 &&
              c.company.ORLotteryTicketReversed(Member(c), c.S, Draw(c));
     },
     u"Miðinn %s er þegar bakfærður í þessum útdrætti %s.", 3054013, OnSubaccount,
     [](TypeContext& c) -> FormatArgs {
       return {c.S, Draw(c)};
     },
     OnFail::kGoOn, Kind::kWarn},
    {[](TypeContext& c) { return Blocked(c) && DrawPayment(c) && c.CurAmount() >= kZeroAmount; },
     u"Skuldunautur %s er lokaður og því má ekki bóka á hann", 0, OnSubaccount, ArgCustomer,
     OnFail::kStop},
    {Blocked, u"Athugið að skuldunautur %s er lokaður.", 0, OnSubaccount, ArgCustomer,
     OnFail::kStop, Kind::kWarn},
    {[](TypeContext& c) { return LedgerCode(c).empty(); },
     u"Vantar að tilgreina bókunarflokk fyrir skuldunaut %s", 0, OnSubaccount, ArgCustomer,
     OnFail::kStop},
    {[](TypeContext& c) { return !c.company.CustomerLedgerCodeExists(LedgerCode(c), false); },
     u"Bókunarflokkur (%s) skuldunauts %s er ekki til", 0, OnSubaccount,
     [](TypeContext& c) -> FormatArgs {
       // The order follows the message: the ledger code fills the first %s and the customer's
       // number the second.
       return {LedgerCode(c), c.Text(c.Customer(u"Number"))};
     }},
};

}  // namespace

// The three lists are run one after the other, and the appeal rules only when the company uses
// appeals. Their fund test therefore never concerns a company that does not.
void RunDonationChecks(TypeContext& c) {
  RunRules(c, kSupporterRules);
  RunRules(c, kDonationRules);
  if (c.company.UseDoAppeal()) RunRules(c, kAppealRules);
}

// The draw comes first because the amount rules look up the draw's payment or the ticket's price
// with it.
void RunLotteryChecks(TypeContext& c) {
  RunRules(c, kDrawRules);
  RunRules(c, kAmountRules);
  RunRules(c, kTicketRules);
  // The holder rules read the customer's row, which is only there to read when the last ticket
  // rule found the customer.
  if (c.found) RunRules(c, kHolderRules);
}

}  // namespace brennic::journal_line_rules
