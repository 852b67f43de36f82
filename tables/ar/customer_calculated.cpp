// The customer's calculated fields: the place of its post code, its balance, its memos, the end
// of its last settlement period, its quality notes and its preferred e-document profiles.
#include <algorithm>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "documents/edoc/bdocs_data_service.h"
#include "foundation/amounts.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/customer_balance_table.h"
#include "tables/ar/customer_table.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_misc_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the balances' index, the rows without a dimension and a control number.
constexpr int32_t kBalanceByCustomer = 2;  // Number, RecordType, ...
// Balance rows with this record type are the ones BalanceOfCustomer sums; rows kept per dimension
// are left out.
constexpr int32_t kTotalsWithoutDimension = 0;
constexpr int32_t kMonths = 12;
constexpr int32_t kUblTransfer = 25732;  // "USEUBLTRANSFER"

}  // namespace

void TTableARCustomer::DoLookupFields() {
  TTableARCustomerLookup::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The test of fMemo stands for the other calculated fields too. Those used directly below have
  // no null test of their own, so they must be created along with it.
  if (company == nullptr || fMemo == nullptr) return;
  ARCustomerObject& row = *Obj();
  const int32_t recordId = RecordId()->GetAsInteger();
  if (fTheCity->Active()) fTheCity->SetAsString(company->PostCodeName(row.ZipCode()->GetAsString()));
  // Each value is worked out only while its field is active. This one matters most, since it reads
  // through all the customer's balance rows.
  if (fCustomerBalanceAmount->Active()) {
    fCustomerBalanceAmount->SetAsFloat(
        RoundToDecimals(static_cast<int16_t>(fCustomerBalanceAmount->Decimals), BalanceOfCustomer()));
  }
  if (fMemo->Active())
    fMemo->SetAsString(company->GetGeMemo(TableID(), recordId, ar::kMemoKind, 0));
  if (fReminderMemo->Active()) {
    fReminderMemo->SetAsString(company->GetGeMemo(TableID(), recordId, ar::kMemoKind, -1,
                                                  TComboBox_GEMemoAction::_cbGeMemoRemaind));
  }
  if (fLastORDateTo->Active()) LookupLastSettlement();
  LookupQualityNotes();
  LookupProfiles();
}

// Sums debit less credit over all twelve months of every period row of the customer. Rows with 500
// in Debet01 and 200 in Credit02 give 300; a customer without rows gives 0.
double TTableARCustomer::BalanceOfCustomer() {
  TTableARCustomerBalance& balances = Balances();
  const std::vector<Variant> key{Variant::Str(Obj()->Number()->GetAsString()),
                                 Variant::Integer(kTotalsWithoutDimension)};
  // The 24 columns are looked up by name once, before the loop, and not again for each row.
  std::vector<std::pair<TvqField*, TvqField*>> months;
  for (int month = 1; month <= kMonths; ++month) {
    // The leading zero makes the suffix match the column names, as in Debet07 and Debet12.
    const String suffix = (month < 10 ? u"0" : u"") + IntToStr(month);
    months.emplace_back(balances.vqFieldByName(u"Debet" + suffix),
                        balances.vqFieldByName(u"Credit" + suffix));
    months.back().first->SetActive(true);
    months.back().second->SetActive(true);
  }
  balances.SetIndexNumber(kBalanceByCustomer);
  // The same two-part key at both ends keeps the range to this customer and record type. It must
  // be cancelled on the failing path as well, or it would still limit the table at its next use.
  balances.SetRange(key, key);
  double sum = 0;
  try {
    for (balances.First(); !balances.Eof(); balances.Next()) {
      for (const auto& [debit, credit] : months) sum += debit->GetAsFloat() - credit->GetAsFloat();
    }
  } catch (...) {
    balances.CancelRange();
    throw;
  }
  balances.CancelRange();
  return sum;
}

// The later of two dates wins: a journal line ending 30 June and a journal head ending 31 August
// give 31 August. With neither found the date stays 0.
void TTableARCustomer::LookupLastSettlement() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = Obj()->Number()->GetAsString();
  double dateTo = 0;
  if (ORJournalLineObject* line = company.ORLastJournalLine(number)) {
    dateTo = line->DateTo()->GetAsDateTime();
  }
  // Only these two kinds are also looked for as the customer of a journal; for other kinds the
  // journal line alone decides.
  const int32_t kind = Obj()->RecType()->GetAsInteger();
  if (kind == kCustomer || kind == kCustomerAndMember) {
    if (ORJournalHeadObject* head = company.ORLastJournalForCustomer(number)) {
      dateTo = std::max(dateTo, head->DateTo()->GetAsDateTime());
    }
  }
  fLastORDateTo->SetAsDateTime(dateTo);
}

void TTableARCustomer::LookupQualityNotes() {
  if (fQualityNotes == nullptr) return;
  SOMiscObject& notes = *fQualityNotes->Obj();
  // The note row is tied to its customer by table id and record id, so the index has to be set
  // before this three-part search.
  fQualityNotes->SetIndexNumber(1);
  if (!fQualityNotes->Findkey({Variant::Integer(TableID()),
                               Variant::Integer(RecordId()->GetAsInteger()), Variant::Integer(1)})) {
    return;
  }
  const auto from = TTableSOMisc::QualityNoteFields(notes);
  // The fields are paired by position, so QualityNoteFields and fQuality must list the notes in
  // the same order.
  for (int i = 0; i < kQualityFieldCount; ++i) {
    fQuality[i]->SetAsVariant(from[i]->GetAsVariant());
    // Assigning a value can mark the field as changed; clearing the mark keeps a mere lookup from
    // passing as an edit.
    fQuality[i]->SetModified(false);
  }
}

void TTableARCustomer::LookupProfiles() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Tested first, so a company without this setting never reaches the data service.
  if (company.GetGeCtrlNumber(kUblTransfer) != 1) return;
  // One active field is enough for both to be filled, at the cost of two profile searches.
  if (!fProfileSubmit->Active() && !fProfileCredit->Active()) return;
  const String number = Obj()->Number()->GetAsString();
  auto profile = [this, &number](TComboBox_GeUnimazeTransGroups group) {
    // A group without a preferred profile gives an empty text, which overwrites what the field
    // held.
    auto found = DataService().GetPreferredProfileIdentifier(number, group, true);
    return found ? found->ProfileId() : String();
  };
  fProfileSubmit->SetAsString(profile(TComboBox_GeUnimazeTransGroups::_cbSubmitInvoice));
  fProfileCredit->SetAsString(profile(TComboBox_GeUnimazeTransGroups::_cbCorrectWithCredit));
}

}  // namespace brennic
