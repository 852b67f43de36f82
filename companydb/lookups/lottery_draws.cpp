// The lottery's legal draws: the draw a payment on a date takes part in, a draw's text and
// renewal amount, and the renewal amount of the first draw of a draw's month. A draw id begins
// with the year and month of its draw (YYYYMM...).
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int32_t kDrawsById = 1;
constexpr int32_t kDrawsByDate = 4;
constexpr size_t kYearMonthLength = 6;

// The first day (00:00) of the month that lies monthsAhead after the month of the date.
TDateTime MonthStart(TDateTime value, int monthsAhead) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  month += monthsAhead;
  year += (month - 1) / 12;
  month = (month - 1) % 12 + 1;
  return EncodeDate(year, month, 1);
}

int MonthOf(TDateTime value) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  return month;
}

// The draw's month as its id says: the fifth and sixth characters (a conversion error when they
// are no number).
int32_t DrawIdMonth(const String& drawId) {
  return StrToInt(drawId.size() < 4 ? String() : drawId.substr(4, 2));
}

// The draw table on the draw, searched only when it is not already on it.
bool OnDraw(TvqTable& draws, const String& drawId) {
  draws.SetIndexNumber(kDrawsById);
  if (draws.Active() && draws.BufCount() > 0 &&
      lookups::FieldText(draws, u"LotteryDrawId") == drawId) {
    return true;
  }
  return draws.Findkey({Variant::Str(drawId)});
}

double FirstDrawAmountOfMonth(TvqTable& draws, const String& yearMonth, bool useCurAmount) {
  draws.SetIndexNumber(kDrawsById);
  draws.FindNearest({Variant::Str(yearMonth)}, true);
  if (draws.Eof() ||
      lookups::FieldText(draws, u"LotteryDrawId").substr(0, kYearMonthLength) != yearMonth) {
    return 0;
  }
  return lookups::FieldFloat(draws, useCurAmount ? u"RenewalCurAmount" : u"RenewalAmount");
}

}  // namespace

String TvqDefaultDatabase::ORLotteryNextLegalDraw(TDateTime inputDrawDate, bool raiseIfNot) {
  TvqTable& draws = tables::ORLotteryDrawTable(*this);
  draws.SetIndexNumber(kDrawsByDate);
  // The last moment of the following month is 23:59:59.999 of its last day.
  const TDateTime rangeEnd = MonthStart(inputDrawDate, 2) - EncodeTime(0, 0, 0, 1);
  draws.SetRange({Variant::Double(MonthStart(inputDrawDate, 0))}, {Variant::Double(rangeEnd)});
  const RangeWalk cancelRange(draws);
  String drawId;
  draws.First();
  if (!draws.Eof() && lookups::FieldDateTime(draws, u"DrawDate") > inputDrawDate) {
    drawId = lookups::FieldText(draws, u"LotteryDrawId");
  } else {
    // The month's first draw has passed: the next month's first draw is the legal one.
    const TDateTime nextMonth = MonthStart(inputDrawDate, 1);
    for (; !draws.Eof(); draws.Next()) {
      const String id = lookups::FieldText(draws, u"LotteryDrawId");
      if (lookups::FieldDateTime(draws, u"DrawDate") > nextMonth &&
          DrawIdMonth(id) == MonthOf(nextMonth)) {
        drawId = id;
        break;
      }
    }
  }
  if (drawId.empty() && raiseIfNot) {
    RaiseNotFound(lookups::CatalogueCaption(u"Enginn færsla fannst í útdráttarskrá", 3053819),
                  FromAnsi(DateTimeToLocaleStr(false, inputDrawDate)));
  }
  return drawId;
}

String TvqDefaultDatabase::ORLotteryLegalDrawText(const String& lotteryDrawId) {
  TvqTable& draws = tables::ORLotteryDrawTable(*this);
  return OnDraw(draws, lotteryDrawId) ? lookups::FieldText(draws, u"Description") : String();
}

double TvqDefaultDatabase::ORLotteryLegalDrawAmount(const String& lotteryDrawId) {
  TvqTable& draws = tables::ORLotteryDrawTable(*this);
  return OnDraw(draws, lotteryDrawId) ? lookups::FieldFloat(draws, u"RenewalAmount") : 0;
}

double TvqDefaultDatabase::ORLotteryFirstDrawAmount(const String& lotteryDrawId,
                                                    bool useCurAmount) {
  return FirstDrawAmountOfMonth(tables::ORLotteryDrawTable(*this),
                                lotteryDrawId.substr(0, kYearMonthLength), useCurAmount);
}

double TvqDefaultDatabase::ORLotteryFirstDrawAmount(int32_t date, bool useCurAmount) {
  const TDateTypeRec parts = DateRecParts(static_cast<uint32_t>(date));
  const String yearMonth =
      IntToStr(parts.Year) + (parts.Month < 10 ? u"0" : u"") + IntToStr(parts.Month);
  return FirstDrawAmountOfMonth(tables::ORLotteryDrawTable(*this), yearMonth, useCurAmount);
}

}  // namespace brennic
