// The lottery services: members hold numbered tickets, draws are held several times a month,
// and ticket payments, prizes, deactivations and reversals are lottery transactions.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using lookups::FieldFloat;
using lookups::FieldInteger;
using lookups::FieldText;
using lookups::FindExact;

// These are index numbers of the lottery tables. The key values passed with an index must follow
// its column order, as the calls below show: index 9, for instance, takes member, ticket,
// transaction kind and draw id.
constexpr int32_t kDrawById = 1;
constexpr int32_t kTransByDrawTicketKind = 7;
constexpr int32_t kTransByMemberTicketKindDraw = 9;
constexpr int32_t kTransByMemberTicketDraw = 12;
constexpr int32_t kMemberFeeByMemberTicket = 21;

// PERSISTENT: TransactionType and PaymentStatus values of the lottery transactions.
constexpr int32_t kPaymentKind = 0;
// Prize rows share the table with payments, so each range or lookup has to name the kind; without
// it, prize amounts would be summed as payments.
constexpr int32_t kPrizeKind = 1;
constexpr int32_t kDeactivation = 3;
constexpr int32_t kReversal = 6;
// The two prize statuses answer different questions: ORLotteryFirstUnpaidPrice skips status 2,
// while ORLotteryTicketPrice reports a prize as paid on status 4.
constexpr int32_t kPrizePaidOut = 2;
constexpr int32_t kPrizeSettled = 4;
constexpr size_t kYearMonthLength = 6;
constexpr size_t kSingleDrawLength = 7;

using membership::I;
using membership::S;

// Draw "2024032" gives "202403". An id shorter than six characters comes back whole, so an empty
// id gives an empty month.
String YearMonth(const String& drawId) { return drawId.substr(0, kYearMonthLength); }

}  // namespace

bool TvqDefaultDatabase::ORLotteryTicketPaid(const String& member, const String& ticket,
                                             const String& drawId, String* outDrawId) {
  TvqTable& trans = tables::ORLotteryTransTable(*this);
  const TableFlagScope noCalcFields(trans, tbpDoNotCalcFields, true);
  // The loop below reads exactly these three fields; a further field read there has to be named
  // here too.
  const OnlyFieldsScope fields(trans, {u"LotteryDrawId", u"CurAmount", u"Amount"});
  const RangeScope range(trans);
  trans.SetIndexNumber(kTransByMemberTicketKindDraw);
  // The range runs from the bare year-month, which sorts before the month's draws, up to the draw
  // itself. For "2024032" it covers 2024031 and 2024032 but not 2024033.
  trans.SetRange({S(member), S(ticket), I(kPaymentKind), S(YearMonth(drawId))},
                 {S(member), S(ticket), I(kPaymentKind), S(drawId)});
  double amount = 0, curAmount = 0;
  String lowestDraw;
  bool any = false;
  for (trans.First(); !trans.Eof(); trans.Next()) {
    amount += FieldFloat(trans, u"Amount");
    curAmount += FieldFloat(trans, u"CurAmount");
    const String rowDraw = FieldText(trans, u"LotteryDrawId");
    // The first row has to be taken unconditionally: the initial empty string sorts before any
    // draw id, so a plain comparison would never replace it.
    if (!any || CompareTextIcelandic(rowDraw, lowestDraw) < 0) lowestDraw = rowDraw;
    any = true;
  }
  // Either sum above zero is enough, so a ticket paid in currency alone counts as paid. Rows of
  // 500 and -500 cancel out and leave the ticket unpaid.
  const bool paid = amount > 0 || curAmount > 0;
  if (outDrawId != nullptr) *outDrawId = paid ? lowestDraw : String();
  return paid;
}

// The method walks the index from the first row of the member, ticket and month, and stops as soon
// as the member, ticket or month changes. No range is set, so those checks are what ends the
// search.
bool TvqDefaultDatabase::ORLotteryTicketReversed(const String& member, const String& ticket,
                                                 const String& drawId) {
  TvqTable& trans = tables::ORLotteryTransTable(*this);
  const String month = YearMonth(drawId);
  const String wantedMember = TrimLeftChar(member, u' ');
  trans.SetIndexNumber(kTransByMemberTicketDraw);
  trans.FindNearest({S(member), S(ticket), S(month)}, true);
  for (; !trans.Eof(); trans.Next()) {
    if (CompareTextIcelandic(TrimLeftChar(FieldText(trans, u"Member"), u' '), wantedMember) != 0 ||
        CompareTextIcelandic(FieldText(trans, u"LotteryTicket"), ticket) != 0) {
      return false;
    }
    const String rowDraw = FieldText(trans, u"LotteryDrawId");
    if (YearMonth(rowDraw) != month) return false;
    if (FieldInteger(trans, u"TransactionType") != kReversal) continue;
    // With the single draw "2024032", a reversal in 2024031 counts and one in 2024033 does not.
    // The six-character "202403" accepts a reversal in any draw of the month.
    if (drawId.size() != kSingleDrawLength || rowDraw <= drawId) return true;
  }
  return false;
}

String TvqDefaultDatabase::ORLotteryFirstDrawIdInMonth(const String& lotteryDrawId) {
  TvqTable& draws = tables::ORLotteryDrawTable(*this);
  const String month = YearMonth(lotteryDrawId);
  draws.SetIndexNumber(kDrawById);
  draws.FindNearest({S(month)}, true);
  if (draws.Eof()) return String();
  const String first = FieldText(draws, u"LotteryDrawId");
  // The nearest row may belong to a later month: asking for "202403" when the next draw is 2024041
  // must give an empty string, hence the comparison of months.
  return YearMonth(first) == month ? first : String();
}

bool TvqDefaultDatabase::ORLotteryIsFirstDrawIdInMonth(const String& lotteryDrawId) {
  const String first = ORLotteryFirstDrawIdInMonth(lotteryDrawId);
  // Without the check for empty, an empty argument would match the empty answer for a month
  // without draws and be reported as a first draw.
  return !first.empty() && first == lotteryDrawId;
}

bool TvqDefaultDatabase::ORLotteryFirstUnpaidPrice(const String& member, const String& ticket,
                                                   double& priceAmount, String& lotteryDrawId) {
  // Both outputs are reset before the search, so a false result leaves 0 and an empty draw id
  // rather than the caller's old values.
  priceAmount = 0;
  lotteryDrawId.clear();
  TvqTable& trans = tables::ORLotteryTransTable(*this);
  const RangeScope range(trans);
  trans.SetIndexNumber(kTransByMemberTicketKindDraw);
  trans.SetRange({S(member), S(ticket), I(kPrizeKind)}, {S(member), S(ticket), I(kPrizeKind)});
  for (trans.First(); !trans.Eof(); trans.Next()) {
    // Only status 2 is passed over; a prize with status 4 is still returned. The index ends in the
    // draw id, so the earliest such draw wins.
    if (FieldInteger(trans, u"PaymentStatus") == kPrizePaidOut) continue;
    priceAmount = FieldFloat(trans, u"Amount");
    lotteryDrawId = FieldText(trans, u"LotteryDrawId");
    return true;
  }
  return false;
}

double TvqDefaultDatabase::ORLotteryTicketPrice(const String& number, const String& drawId,
                                                bool& isPaid) {
  isPaid = false;
  TvqTable& trans = tables::ORLotteryTransTable(*this);
  if (!FindExact(trans, kTransByDrawTicketKind, {S(drawId), S(number), I(kPrizeKind)})) return 0;
  isPaid = FieldInteger(trans, u"PaymentStatus") == kPrizeSettled;
  return FieldFloat(trans, u"Amount");
}

void TvqDefaultDatabase::ORLotteryDeactivateTicket(const String& number) {
  if (!ORLotteryTicketExists(number, false)) {
    throw Exception(FormatCatalogMessage(u"Miði númer %s ekki til", {number}, 3030836));
  }
  TvqTable& tickets = tables::OrLotteryTicketsTable(*this);
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  TvqTable& trans = tables::ORLotteryTransTable(*this);
  // The holder, ticket and agency are copied from the row that the existence check left current.
  // They must be read before the transaction, which empties Member on that same row.
  const String holder = FieldText(tickets, u"Member");
  const String ticket = FieldText(tickets, u"LotteryTicket");
  const String agency = FieldText(tickets, u"Agency");
  const String text = u"Miði óvirkjaður - " + CustomerName(holder);
  RunInTransaction(*this, [&] {
    // A ticket without a member fee is no error; the deactivation is still recorded.
    if (FindExact(fees, kMemberFeeByMemberTicket, {S(holder), S(ticket)})) fees.Delete();
    trans.Insert();
    trans.vqFieldByName(u"TransactionDate")->SetAsDateTime(Now());
    trans.vqFieldByName(u"TransactionType")->SetAsInteger(kDeactivation);
    trans.vqFieldByName(u"LotteryTicket")->SetAsString(ticket);
    trans.vqFieldByName(u"Text")->SetAsString(text);
    trans.vqFieldByName(u"Member")->SetAsString(holder);
    trans.vqFieldByName(u"Agency")->SetAsString(agency);
    trans.vqFieldByName(u"Exchange")->SetAsFloat(1.0);
    trans.vqFieldByName(u"CurrencyCode")->SetAsString(LocalCurrency());
    trans.Post();
    tickets.Edit();
    // The ticket row itself stays and keeps its number and agency; only the holder, description
    // and start date are emptied, so the same number can still be found.
    tickets.vqFieldByName(u"Member")->SetAsString(String());
    tickets.vqFieldByName(u"Description")->SetAsString(String());
    tickets.vqFieldByName(u"DateFrom")->Clear();
    tickets.Post();
  });
}

}  // namespace brennic
