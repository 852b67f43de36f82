// Existence tests on the company's payroll tables.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// PERSISTENT: the search date that stands for no limit.
constexpr uint32_t kNoDateLimit = 2147483647;
constexpr int32_t kHeadsByNumber = 1;
constexpr int32_t kHeadsByRecordId = 0;

}  // namespace

bool TvqDefaultDatabase::PrShipExists(const String& code, bool raiseIfNot) {
  TvqTable& ships = tables::PrShipsTable(*this);
  ships.SetIndexNumber(2);
  return ExistsAnswer(ships.Findkey({Variant::Str(code)}), raiseIfNot, u"Skip", 3028829, code);
}

// The heads of the number are walked rather than searched on (Number, FromDate), so that the
// answer holds whichever way the file orders the versions.
bool TvqDefaultDatabase::PrPayTableHeadExists(const String& number, uint32_t toDate,
                                              bool raiseIfNot) {
  TvqTable& heads = tables::PrPayTableHeadTable(*this);
  heads.SetIndexNumber(kHeadsByNumber);
  heads.SetRange({Variant::Str(number)});
  int32_t validHead = 0;
  uint32_t validFrom = 0;
  try {
    for (heads.First(); !heads.Eof(); heads.Next()) {
      const uint32_t from = DateTimeToDateRec(heads.vqFieldByName(u"FromDate")->GetAsDate());
      if (from > toDate || (validHead != 0 && from < validFrom)) continue;
      validHead = heads.RecordId()->GetAsInteger();
      validFrom = from;
    }
  } catch (...) {
    heads.CancelRange();
    throw;
  }
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByRecordId);
  const bool found = validHead != 0 && heads.Findkey({Variant::Integer(validHead)});
  if (!found && raiseIfNot) {
    const String date = toDate == kNoDateLimit ? String() : FromAnsi(DateRecToStr(toDate));
    throw Exception(FormatCatalogMessage(u"Launatafla %s %s er ekki til",
                                         {FormatArg(number), FormatArg(date)}, 3047631));
  }
  return found;
}

}  // namespace brennic
