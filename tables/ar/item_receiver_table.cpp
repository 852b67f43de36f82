/*
 * Checks and deletes customers' item receivers, and hides the fields that the company's settings
 * do not call for. Validate gathers its messages and raises them together at the end, so one
 * attempt to post can show several failures. Numbers that must not be shared between receivers are
 * compared with the stored row first, and looked up only when new or changed. A delete takes the
 * receiver's location heads and lines along in the same transaction.
 */
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "platform/variant.h"
#include "tables/ar/ar_helpers.h"
#include "tables/ar/delivery_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kLocationsByReceiver = 1;  // LOHEADS (Customer, ItemReceiver)

}  // namespace

TTableARItemReceiver::TTableARItemReceiver() : TBoundTable(u"COMPANY", IDTABLEARITEMRECEIVER) {
  SetBoolProp(tbpUseDefaultRec, true);
  ChangeLogEntryNameField = u"Customer";
}

void TTableARItemReceiver::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARItemReceiverObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.ZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CountryCode()->Viewid = IDTABLECOUNTRY;
  row.Warehouse()->Viewid = IDTABLEINWAREHOUSE;
  row.SalesPerson()->Viewid = IDTABLEGESALESPERSONS;
}

void TTableARItemReceiver::InternalOpen() {
  TBoundTable::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARItemReceiverObject& row = *Obj();
  if (!company.EdiLicenced()) HideField(row.EANNumber());
  if (!company.InWarehouseVisible()) HideField(row.Warehouse());
  if (!company.UBLSendInvoiceVisible()) {
    HideField(row.AccountingCost());
    HideField(row.AccountingCostType());
  }
  // Hidden whatever the settings, though Validate still checks the value it holds.
  HideField(row.SalesPerson());
}

// Gives the stored EAN and card numbers, in that order. A row being inserted has no stored values,
// so both come back empty.
std::pair<String, String> TTableARItemReceiver::NumbersBeforeEdit() {
  if (State() == dsInsert) return {};
  // Field reads give the stored row until RestoreState, which must run on the error path as well,
  // or the caller would go on with old values.
  const TDataSetState saved = SetTempState(dsOldValue);
  std::pair<String, String> numbers;
  try {
    numbers = {Obj()->EANNumber()->GetAsString(), Obj()->ElectronicCardNumber()->GetAsString()};
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return numbers;
}

void TTableARItemReceiver::ValidateSharedNumbers(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARItemReceiverObject& row = *Obj();
  const bool inserting = State() == dsInsert;
  const auto [eanBefore, cardBefore] = NumbersBeforeEdit();
  // The look-ups leave the company's receiver table on the receiver that holds the number.
  auto holder = [&] { return tables::ARItemReceiverTable(company).vqFieldByName(u"Number"); };
  const String ean = row.EANNumber()->GetAsString();
  // An unchanged number is not looked up, since the look-up would find this very receiver and
  // report it as a duplicate. On insert any number that is not blank is looked up. The holder is
  // read straight after the look-up, before another one can move the shared table.
  if (company.EdiLicenced() && !OnlySpaces(ean) &&
      (inserting || CompareTextIcelandic(ean, eanBefore) != 0) &&
      company.ARItemReceiverExists(ean, false)) {
    messages.Fail(u"Annar vörumóttakandi %s er með sömu EAN kennitölu %s.",
                  {holder()->GetAsString(), ean}, 3039804, row.EANNumber());
  }
  const String card = row.ElectronicCardNumber()->GetAsString();
  // Card numbers are compared exactly, not by Icelandic collation as the EAN is, and need no EDI
  // licence.
  if (!OnlySpaces(card) && (inserting || card != cardBefore) &&
      company.ARItemReceiverElectrioncCardExists(card, false)) {
    messages.Fail(u"Annar vörumóttakandi %s er með sama rafræna kortanúmer %s.",
                  {holder()->GetAsString(), card}, 3039805, row.ElectronicCardNumber());
  }
}

void TTableARItemReceiver::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARItemReceiverObject& row = *Obj();
  TValidationMessages messages(*this);
  TvqField* focus = nullptr;
  // Returns a finished message or an empty text; the focus it may set is not used, as the message
  // is tied to Number.
  const String selection = ValidateForSelection(*row.Number(), focus);
  if (!selection.empty()) messages.FailFormatted(selection, row.Number());
  if (ar::Empty(row.Number())) {
    messages.Fail(u"Slá verður inn númer vörumóttakanda.", 3039803, row.Number());
  }
  ValidateSharedNumbers(messages);
  // Raw values: a value of blanks counts as given.
  const struct {
    // Each entry pairs a field with the company look-up for its value and the message for a miss,
    // so another plain code check takes just one more entry.
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } lookups[] = {
      {row.ZipCode(), &TvqDefaultDatabase::PostCodeExists, u"Póstnúmerið %s er ekki til.",
       3037065},
      {row.CountryCode(), &TvqDefaultDatabase::CountryExists, u"Landið %s er ekki til.", 3037066},
      {row.SalesPerson(), &TvqDefaultDatabase::SalesPersonExists, u"Sölumaðurinn %s er ekki til",
       3042451},
      {row.Warehouse(), &TvqDefaultDatabase::WarehouseExists, u"Birgðageymslan %s er ekki til",
       3042452},
  };
  for (const auto& lookup : lookups) {
    const String value = lookup.field->GetAsString();
    // Only a truly empty value is skipped. A zip code of two blanks is looked up as it stands and
    // fails if no such post code exists.
    if (!value.empty() && !(company.*lookup.exists)(value, false)) {
      messages.Fail(lookup.text, {value}, lookup.id, lookup.field);
    }
  }
  const struct {
    bool shown;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } dimensions[] = {
      {company.Dim1Visible(), row.Dim1(), &TvqDefaultDatabase::Dim1Exists,
       u"Deildin %s er ekki til.", 3037085},
      {company.Dim2Visible(), row.Dim2(), &TvqDefaultDatabase::Dim2Exists,
       u"Verkefnið %s er ekki til.", 3037086},
      {company.Dim3Visible(), row.Dim3(), &TvqDefaultDatabase::Dim3Exists,
       u"Viðfangsefnið %s er ekki til.", 3037087},
  };
  for (const auto& dim : dimensions) {
    const String value = dim.field->GetAsString();
    // A hidden dimension is not checked, so an old value in it cannot block a post the user has no
    // way to correct. Unlike the codes above, a value of blanks counts as not given.
    if (dim.shown && !OnlySpaces(value) && !(company.*dim.exists)(value, false)) {
      messages.Fail(dim.text, {value}, dim.id, dim.field);
    }
  }
  // Raised once after all the checks, so a bad zip code and an unknown department are reported
  // together.
  messages.RaiseIfAny();
}

void TTableARItemReceiver::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The key is copied before anything is deleted and follows the index order, customer first and
  // then receiver number. Both parts are needed: the customer alone would also match the locations
  // of the customer's other receivers.
  const std::vector<Variant> receiver{Variant::Str(Obj()->Customer()->GetAsString()),
                                      Variant::Str(Obj()->Number()->GetAsString())};
  RunInTransaction(*Database(), [&] {
    company.TableDeleteHeadLineTransactions(
        FindTableClassById(IDTABLEINWHLOCATIONHEADS)->create,
        FindTableClassById(IDTABLEINWHLOCATIONLINES)->create, kLocationsByReceiver, receiver);
    // The row goes last; should it fail, the transaction covers the removed locations too.
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
