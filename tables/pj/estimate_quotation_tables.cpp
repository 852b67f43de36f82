/*
 * Binds the estimate's fields by their position in the table definition, and sets up and validates
 * the quotation invoicing rows. The estimate has no generated record object, so its constructor
 * and field creation do by hand what the quotation table gets from TBoundTable.
 */
#include "tables/pj/estimate_quotation_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The estimate's own fields follow the six system fields.
constexpr int kFirstEstimateField = 6;
// Must match the number of pointers listed in DoCreateFields, since the binding loop runs to this
// count.
constexpr int kEstimateFieldCount = 5;
// The quotation rows are numbered on their job's key.
constexpr int32_t kRowsByJob = 1;
// Amounts below this count as none.
constexpr double kNoAmount = 0.0001;

}  // namespace

TTablePjEstimate::TTablePjEstimate() {
  SetTableName(IdTableConsToFileName(IDTABLEPJESTIMATE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJESTIMATE);
}

void TTablePjEstimate::DoCreateFields() {
  TvqTable::DoCreateFields();
  int dataFields = 0;
  for (int i = 0; i < vqFieldCount(); ++i) {
    if (vqFields(i)->FieldKind() == fkData) ++dataFields;
  }
  // At least 6 + 5 = 11 stored fields are needed; with 10 the open fails here, before a pointer is
  // set. Calculated fields do not count.
  if (dataFields < kFirstEstimateField + kEstimateFieldCount) {
    throw Exception(TableName() + u": the definition has " + IntToStr(dataFields) +
                    u" fields, the estimate needs " +
                    IntToStr(kFirstEstimateField + kEstimateFieldCount));
  }
  // The order is that of the definition: position 6 becomes the job number and position 10 the
  // estimate.
  TvqField** members[] = {&fJobNumber, &fEmployee, &fPeriodFrom, &fPeriodTo, &fEstimated};
  for (int i = 0; i < kEstimateFieldCount; ++i) *members[i] = vqFields(kFirstEstimateField + i);
}

TTablePjJobQuotation::TTablePjJobQuotation() : TBoundTable(u"COMPANY", IDTABLEPJJOBQUOTATION) {
  SetSeqNumberIndexNumber(kRowsByJob);
}

void TTablePjJobQuotation::DoCreateFields() {
  TBoundTable::DoCreateFields();
  PjJobQuotationObject& row = *Obj();
  row.CurrencyCode()->Viewid = IDTABLECURRENCYHEADS;
  row.InvoiceItemCode()->Viewid = IDTABLEINITEMS;
  if (!DefaultDatabase(*this).CurrencyVisible()) {
    TvqField& currency = *row.CurrencyCode();
    // The bit is added to the present state, so other system states of the field are kept.
    currency.SetSystemState(currency.SystemState() | SystemStateBit(sfsNOTVisible));
  }
}

void TTablePjJobQuotation::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PjJobQuotationObject& row = *Obj();
  TValidationMessages messages(*this);
  // Where currencies are hidden the code is not checked, as the user could not see the field to
  // correct it.
  if (company.CurrencyVisible() &&
      !company.CurrencyExists(row.CurrencyCode()->GetAsString(), false)) {
    messages.Fail(u"Velja verður löglegan gjaldmiðil", 3045755, row.CurrencyCode());
  }
  // The size is tested without its sign: -500 passes, 0.00005 is refused.
  if (std::fabs(row.InvoiceAmount()->GetAsFloat()) < kNoAmount) {
    messages.Fail(u"Vantar að slá inn upphæð reiknings.", 3011354, row.InvoiceAmount());
  }
  const String item = row.InvoiceItemCode()->GetAsString();
  if (!OnlySpaces(item) && !company.ItemCodeExists(item, false)) {
    messages.Fail(u"Tiltekið reikningsvörunúmer er ekki til", 3045756, row.InvoiceItemCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
