/*
 * Gives new papers their starting values, fills the customer and salesperson names as calculated
 * fields, and checks a row before it is kept. Validate tests the number in two ways: an insert
 * asks the company database whether the type and number exist, and an edit goes through
 * NumberMoved and then NumberHeldElsewhere. Those two search with table objects of their own, so
 * the row being edited stays current.
 */
#include "tables/so/paper_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "tables/ge/hidden_field.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kCtrlPaperRecordStatus = 25983;
constexpr int32_t kPaperStatusList = 1113;
constexpr int32_t kByTypeAndNumber = 2;
constexpr int32_t kNewPaperStatus = 2;

}  // namespace

TTableSOPapers::TTableSOPapers() : TBoundTable(u"COMPANY", IDTABLESOPAPERS) {}

void TTableSOPapers::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SOPapersObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  row.SalesPerson()->Viewid = IDTABLEGESALESPERSONS;
  row.PaperStatus()->SetComboKey(kPaperStatusList);
  HideFromDisplay(*row.DestinationInvoiceID());
  // Both names are added in DoCreateCalcFields and must match there; either pointer can be null,
  // which DoOnCalcFields allows for.
  fSalesPersonName = vqFieldByName(u"SalesPersonName", true);
  fCustomerName = vqFieldByName(u"CustomerName", true);
}

void TTableSOPapers::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"SalesPersonName", FormatCatalogMessage(u"Nafn sölumanns", {}, 3049746), ftString,
                 31, nullptr, false, 0, 0);
  AddLookupField(u"CustomerName", FormatCatalogMessage(u"Nafn skuldunauts", {}, 3049747), ftString,
                 31, nullptr, false, 0, 0);
}

void TTableSOPapers::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  SOPapersObject& row = *Obj();
  // The value comes from the table's own PaperType member, so whoever opens the table must set it
  // before adding rows; otherwise the type is 0.
  row.PaperType()->SetAsInteger(PaperType);
  row.StartDate()->SetAsDate(UtcTodayRec());
  row.Valid()->SetAsBoolean(true);
  // Only the setting 1 writes a record status; with another value the field keeps what the
  // inherited step left in it.
  if (DefaultDatabase(*this).GetGeCtrlNumber(kCtrlPaperRecordStatus) == 1) {
    row.RecordStatus()->SetAsInteger(1);
  }
  row.PaperStatus()->SetAsInteger(kNewPaperStatus);
}

void TTableSOPapers::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fCustomerName != nullptr && fCustomerName->Active()) {
    fCustomerName->SetAsString(company.CustomerName(Obj()->Customer()->GetAsString()));
  }
  if (fSalesPersonName != nullptr && fSalesPersonName->Active()) {
    fSalesPersonName->SetAsString(company.SalesPersonName(Obj()->SalesPerson()->GetAsString()));
  }
}

bool TTableSOPapers::NumberMoved() {
  if (State() != dsEdit) return false;
  SOPapersObject& row = *Obj();
  // A second table object reads the stored values, because this one holds the edited ones.
  auto stored = DefaultDatabase(*this).Factory<TTableSOPapers>();
  stored->SetIndexNumber(0);
  // A stored row that can no longer be found counts as moved, so its number is still tested
  // against the others.
  if (!stored->Findkey({Variant::Integer(row.RecordId()->GetAsInteger())})) return true;
  return stored->Obj()->PaperType()->GetAsInteger() != row.PaperType()->GetAsInteger() ||
         stored->Obj()->Number()->GetAsString() != row.Number()->GetAsString();
}

bool TTableSOPapers::NumberHeldElsewhere() {
  SOPapersObject& row = *Obj();
  const int32_t type = row.PaperType()->GetAsInteger();
  const String number = row.Number()->GetAsString();
  auto others = DefaultDatabase(*this).Factory<TTableSOPapers>();
  others->SetIndexNumber(kByTypeAndNumber);
  if (!others->Findkey({Variant::Integer(type), Variant::Str(number)})) return false;
  // Index 2 may hold the pair more than once: any row but this one counts.
  const int32_t self = row.RecordId()->GetAsInteger();
  // Rows with the same pair follow each other in the index, so the walk ends at the first
  // different one. If records 5 and 9 both hold type 8 and number 100, an edit of record 5 passes
  // over itself and returns true at record 9.
  for (; !others->Eof(); others->Next()) {
    const SOPapersObject& other = *others->Obj();
    if (other.PaperType()->GetAsInteger() != type || other.Number()->GetAsString() != number) break;
    if (other.RecordId()->GetAsInteger() != self) return true;
  }
  return false;
}

// A paper's validation has no inherited part, the one that would take the warnings.
void TTableSOPapers::Validate(StringList* /*warningMessage*/) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SOPapersObject& row = *Obj();
  TValidationMessages messages(*this);
  const String number = row.Number()->GetAsString();
  // An edit that moves a paper onto another paper's type and number is refused as an insert is.
  if (OnlySpaces(number)) {
    // A blank number gets this message alone and is not looked up. An edit that keeps its type and
    // number is not searched for either, so a row whose pair was already held twice can still be
    // changed.
    messages.Fail(u"Það verður að fylla út númer", 3049734, row.Number());
  } else if ((State() == dsInsert &&
              company.SOPaperExists(row.PaperType()->GetAsInteger(), number, false)) ||
             (NumberMoved() && NumberHeldElsewhere())) {
    messages.Fail(u"Númerið %s er nú þegar í notkun", {FormatArg(number)}, 3049735, row.Number());
  }
  const String customer = row.Customer()->GetAsString();
  // The customer may be left blank, but a filled one must exist; the salesperson below follows the
  // same rule.
  if (!OnlySpaces(customer) && !company.CustomerExists(customer, false)) {
    messages.Fail(u"Skuldunautur %s er ekki til", {FormatArg(row.Customer()->GetText(true))},
                  3049736, row.Customer());
  }
  const String salesPerson = row.SalesPerson()->GetAsString();
  if (!OnlySpaces(salesPerson) && !company.SalesPersonExists(salesPerson, false)) {
    messages.Fail(u"Sölumaður %s er ekki til", {FormatArg(salesPerson)}, 3049737,
                  row.SalesPerson());
  }
  const double amount = row.Amount()->GetAsFloat();
  // Zero is refused along with negative amounts.
  if (amount <= 0) {
    messages.Fail(u"Upphæðin %s er ekki lögleg",
                  {FormatArg(FromAnsi(FormatFloatText(0, false, false, amount)))}, 3049738,
                  row.Amount());
  }
  const uint32_t start = row.StartDate()->GetAsDate(), end = row.EndDate()->GetAsDate();
  // The dates are compared only when both are set, as 0 means no date. Equal dates pass, so a
  // paper may be valid for a single day.
  if (start != 0 && end != 0 && end < start) {
    messages.Fail(u"Upphafsdagsetning verður að vera á undan lokadagsetningu", 3049739,
                  row.EndDate());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
