// The exchange difference of a foreign-currency receivables or payables journal line against the
// rates of the open transactions it settles.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/journal_records.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {
namespace {

using lookups::FieldFloat;
using lookups::FieldText;

constexpr int32_t kAutomaticExchangeCalc = 24676;  // "AUTOMATICEXCHANGECALC"
constexpr int32_t kReceivablesLine = 1;            // JournalType
constexpr int32_t kPayablesLine = 2;
// PERSISTENT: ARTRANS and APTRANS index 0 (RecordId) and 13 (CustomerVendor, InvoiceNumber, ...).
constexpr int32_t kSettledTransById = 0;
constexpr int32_t kSettledTransByInvoice = 13;
constexpr double kRemainingZero = 1e-12;

// The journal line's fields that the difference reads, taken from its raw record through the
// journal-line definition's own layout.
struct JournalLineTerms {
  int32_t journalType = 0;
  String subAccount, invoiceNumber, currencyCode;
  double exchange = 0, curAmount = 0;
};

// False when the record is shorter than the definition's fields.
bool ReadJournalLine(TvqDefaultDatabase& db, const GLJournalLineRec& record,
                     JournalLineTerms& line) {
  GLJournalLineObject fields;
  fields.CreateFields(&db);
  for (TvqField* field : {fields.JournalType(), fields.SubAccount(), fields.InvoiceNumber(),
                          fields.CurrencyCode(), fields.Exchange(), fields.CurAmount()}) {
    if (field == nullptr ||
        static_cast<size_t>(field->RecOffset()) + static_cast<size_t>(field->GetDataSize()) >
            record.size()) {
      return false;
    }
    field->SetInternalBufferValue(record.data() + field->RecOffset());
  }
  line = {fields.JournalType()->GetAsInteger(), fields.SubAccount()->GetAsString(),
          fields.InvoiceNumber()->GetAsString(), fields.CurrencyCode()->GetAsString(),
          fields.Exchange()->GetAsFloat(),      fields.CurAmount()->GetAsFloat()};
  return true;
}

// The customer or vendor of the line uses currencies, is not blocked and takes exchange
// differences.
bool TakesExchangeDifferences(TvqDefaultDatabase& db, const JournalLineTerms& line) {
  const bool receivables = line.journalType == kReceivablesLine;
  if (receivables ? !db.ARCustomerExists(line.subAccount, false, false)
                  : !db.VendorExists(line.subAccount, false)) {
    return false;
  }
  const TvqTable& party = receivables ? tables::ARCustomerTable(db) : tables::APVendorTable(db);
  return lookups::FieldBoolean(party, u"UseCurrency") && !lookups::FieldBoolean(party, u"Blocked") &&
         !lookups::FieldBoolean(party, u"DoNotCalcExchangeRateDifferenc");
}

// Walks the settled transactions: by the list's ids in order (a missing one ends the walk), else
// the one transaction of the line's customer or vendor and invoice. Visit answers whether to go
// on.
template <class Visit>
void WalkSettledTransactions(TvqTable& transactions, const JournalLineTerms& line,
                             const std::vector<int32_t>* ids, Visit visit) {
  if (ids != nullptr) {
    for (int32_t id : *ids) {
      if (!lookups::FindExact(transactions, kSettledTransById, {Variant::Integer(id)})) return;
      if (!visit(transactions)) return;
    }
    return;
  }
  if (lookups::FindExact(transactions, kSettledTransByInvoice,
                         {Variant::Str(line.subAccount), Variant::Str(line.invoiceNumber)})) {
    visit(transactions);
  }
}

}  // namespace

bool TvqDefaultDatabase::GLJournalLineCreateExchangeDifferenceRec(
    const GLJournalLineRec& theOrgLine, double& amount,
    const std::vector<int32_t>* theTransRecList) {
  if (GetGeCtrlNumber(kAutomaticExchangeCalc) == 0) return false;
  JournalLineTerms line;
  if (!ReadJournalLine(*this, theOrgLine, line)) return false;
  if (line.journalType != kReceivablesLine && line.journalType != kPayablesLine) return false;
  if (theTransRecList == nullptr && Trim(line.invoiceNumber).empty()) return false;
  if (!TakesExchangeDifferences(*this, line)) return false;
  TvqTable& transactions = line.journalType == kReceivablesLine ? tables::ARTransTable(*this)
                                                                : tables::APTransTable(*this);
  double remaining = line.curAmount;
  double difference = 0;
  bool walked = false, sameCurrency = true;
  WalkSettledTransactions(transactions, line, theTransRecList, [&](const TvqTable& trans) {
    if (CompareTextIcelandic(FieldText(trans, u"CurrencyCode"), line.currencyCode) != 0) {
      sameCurrency = false;
      return false;
    }
    walked = true;
    const double open = FieldFloat(trans, u"CurAmount") - FieldFloat(trans, u"SettleCurAmount");
    double settled = open;
    if ((remaining > 0 && open < 0 && remaining <= -open) ||
        (remaining <= 0 && open > 0 && remaining >= -open)) {
      settled = -remaining;
    }
    difference += (FieldFloat(trans, u"Exchange") - line.exchange) * settled;
    remaining += settled;
    return std::fabs(remaining) > kRemainingZero;
  });
  if (!sameCurrency || !walked) return false;
  const double result = -RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), difference);
  if (std::fabs(result) < kAmountTolerance) return false;
  amount = result;
  return true;
}

}  // namespace brennic
