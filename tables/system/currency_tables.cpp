/*
 * Keeps currency heads and their dated rate lines, each in a shared or a company file. Both
 * constructors start on the shared file, and each InternalOpen chooses again before the inherited
 * open, so a changed company setting takes effect at the next open. A line takes its currency code
 * from the head and its sequence number from its date, and is validated as part of being posted.
 */
#include "tables/system/currency_tables.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

struct CurrencyFiles {
  const char16_t* shared;
  const char16_t* company;
};
constexpr CurrencyFiles kHeadFiles = {u"CURHEADS.DAT", u"GECURHE.DAT"};
constexpr CurrencyFiles kLineFiles = {u"CURLINES.DAT", u"GECURLI.DAT"};

void UseSharedFile(TvqTable& table, const CurrencyFiles& files) {
  table.SetTableName(files.shared);
  table.SetDatapath(u"COMMON");
  table.UseCompany = false;
  table.SetCountryDependent(true);
}

// Called on the closed table, before the inherited open.
void ChooseCurrencyFile(TvqTable& table, const CurrencyFiles& files) {
  TvqDatabase* db = table.Database();
  // A table without a database falls through to the shared file.
  if (db != nullptr && db->UseCompanyCurrencyTables()) {
    table.SetTableName(files.company);
    table.SetDatapath(u"COMPANY");
    table.UseCompany = true;
    table.SetCountryDependent(false);
  } else if (table.TableName() != files.shared) {
    // Reached when an earlier open had switched to the company file; a table already on the shared
    // name is left untouched.
    UseSharedFile(table, files);
  }
}

}  // namespace

TTableCurrencyHead::TTableCurrencyHead() {
  UseSharedFile(*this, kHeadFiles);
  SetTableID(IDTABLECURRENCYHEADS);
}

// The lookup is by text, which must stay equal to what TTableCurrencyLine::ClassName returns.
const TableClassInfo* TTableCurrencyHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableCurrencyLine");
}

void TTableCurrencyHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fCurrencyCode = fObj->CurrencyCode();
  fDescription = fObj->Description();
  fNumberOfDecimals = fObj->NumberOfDecimals();
}

void TTableCurrencyHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  fNumberOfDecimals->SetAsInteger(2);
}

void TTableCurrencyHead::InternalOpen() {
  ChooseCurrencyFile(*this, kHeadFiles);
  BaseHeadTable::InternalOpen();
}

TTableCurrencyLine::TTableCurrencyLine() {
  UseSharedFile(*this, kLineFiles);
  SetTableID(IDTABLECURRENCYLINES);
  SetSeqNumberIndexNumber(0);
}

void TTableCurrencyLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fCurrencyCode = fObj->CurrencyCode();
  fCurrencyDate = fObj->CurrencyDate();
  fRateBuy = fObj->RateBuy();
  fRateSell = fObj->RateSell();
  fRateCust = fObj->RateCust();
  fRateAverage = fObj->RateAverage();
  // Outside a company database the cast gives null and the rates keep the decimals they were
  // created with.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    for (TvqField* rate : {fRateBuy, fRateSell, fRateCust, fRateAverage}) {
      company->SetExchangeDecimals(rate);
    }
  }
}

void TTableCurrencyLine::InternalOpen() {
  ChooseCurrencyFile(*this, kLineFiles);
  BaseLineTable::InternalOpen();
}

// The master is used unchecked, so it must not be null.
void TTableCurrencyLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  fCurrencyCode->SetAsString(master->vqFieldByName(u"CurrencyCode")->GetAsString());
}

void TTableCurrencyLine::InternalPost() {
  // The packed date orders the rates; the kernel keeps a sequence number that is already set.
  vqFieldByName(u"SequenceNumber")->SetAsFloat(fCurrencyDate->GetAsDate());
  // A missing or future date raises here, before the inherited post is reached.
  Validate(nullptr);
  BaseLineTable::InternalPost();
}

void TTableCurrencyLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // Zero means no date. Packed dates compare as plain integers in calendar order, so today's date
  // passes and tomorrow's fails, with the day taken in UTC and not local time.
  const uint32_t date = fCurrencyDate->GetAsDate();
  if (date == 0) {
    messages.Fail(u"Vantar dagsetningu", 3045554, fCurrencyDate);
  } else if (date > UtcTodayRec()) {
    messages.Fail(u"Ekki hægt að skrá gengi fram í tímann", 3045555, fCurrencyDate);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
