/*
 * Works out the party names and ids of a message head, and deletes a head together with its lines.
 * DoCreateCalcFields adds the four party columns, DoCreateFields fetches them by the same names,
 * and DoOnCalcFields fills the ones being shown. The ids come from the row itself, while the names
 * are looked up in the company database by direction and action. The lines hang on the head's
 * record id, which ties the delete to the key of their index 0.
 */
#include "tables/ge/ubl_message_tables.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the lines are found on index 0 by HeadId; the stored directions and actions
// (TComboBox_GeUBLMessageTransfer, TComboBox_GeUnimazeTransGroups).
constexpr int32_t kLinesByHeadIndex = 0;
constexpr int32_t kTransferInbound = 0;
constexpr int32_t kFirstActionAfterNotes = 3;  // invoices, credit and debit notes lie below
constexpr int32_t kActionSubmitOrder = 6;
constexpr int32_t kPartyNameSize = 41;
constexpr int32_t kPartyKtSize = 21;

// The party's id: the text after the first ":" of its info (a scheme prefix), else all of it.
String PartyId(const String& info) {
  // Just the first colon splits: "ab:12:3" gives "12:3", and "123" without a colon comes back
  // whole.
  const size_t colon = info.find(u':');
  return colon == String::npos ? info : info.substr(colon + 1);
}

// A value-list field as a number, whether the definition stores it as a number or as its text.
int32_t ListValue(const TvqField& field) { return StrToIntDef(Trim(field.GetAsString()), 0); }

}  // namespace

TTableGeUBLHead::TTableGeUBLHead() : TBoundTable(u"COMPANY", IDTABLEGEUBLHEAD) {}

void TTableGeUBLHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"SourcePartyName", FormatCatalogMessage(u"Nafn sendanda", {}, 3041579), ftString,
                 kPartyNameSize, nullptr, false, 0, 0);
  AddLookupField(u"DestinationPartyName", FormatCatalogMessage(u"Nafn móttakanda", {}, 3041580),
                 ftString, kPartyNameSize, nullptr, false, 0, 0);
  AddLookupField(u"SourcePartyKt", FormatCatalogMessage(u"Kt sendanda", {}, 3051732), ftString,
                 kPartyKtSize, nullptr, false, 0, 0);
  AddLookupField(u"DestinationPartyKt", FormatCatalogMessage(u"Kt móttakanda", {}, 3051733),
                 ftString, kPartyKtSize, nullptr, false, 0, 0);
}

void TTableGeUBLHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // The pointers are null until this point, so the columns must already have been added under
  // these names.
  fSourcePartyName = vqFieldByName(u"SourcePartyName", true);
  fDestinationPartyName = vqFieldByName(u"DestinationPartyName", true);
  fSourcePartyKt = vqFieldByName(u"SourcePartyKt", true);
  fDestinationPartyKt = vqFieldByName(u"DestinationPartyKt", true);
}

void TTableGeUBLHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // On any other kind of database no party column is filled, not even the ids.
  if (company == nullptr) return;
  const String source = PartyId(Obj()->SourcePartyInfo()->GetAsString());
  const String destination = PartyId(Obj()->DestinationPartyInfo()->GetAsString());
  // An empty or non-numeric direction reads as 0 and so counts as inbound.
  const bool inbound = ListValue(*Obj()->Transfer()) == kTransferInbound;
  // Just the low byte selects the action: a stored 262 (256 + 6) is handled as 6, an order. An
  // empty value reads as 0 and falls among the notes.
  const int32_t action = ListValue(*Obj()->MessageAction()) & 0xFF;
  const bool note = action < kFirstActionAfterNotes;
  const bool order = action == kActionSubmitOrder;
  // A vendor's name, or the text that says the id is none of the suite's parties.
  const auto vendorOrNotFound = [company](const String& id, int32_t messageId) {
    // An unknown id, say 123, shows as "<123> finnst ekki í vq" rather than as a blank name. The
    // caller passes the message id, as each party has its own catalog entry.
    return company->VendorExists(id, false)
               ? company->VendorName(id)
               : FormatCatalogMessage(u"<%s> finnst ekki í vq", {id}, messageId);
  };
  // Actions 3 to 5 and those above 6 set no name here.
  if (ge::Shown(fDestinationPartyName) && (note || order)) {
    const bool customer = inbound ? note : order;
    fDestinationPartyName->SetAsString(customer ? company->CustomerName(destination)
                                                : vendorOrNotFound(destination, 3050549));
  }
  if (ge::Shown(fSourcePartyName) && (note || order)) {
    // The reverse of the destination's choice. Exactly one of note and order holds inside this
    // test, so one party is looked up as a customer and the other as a vendor.
    const bool customer = inbound ? order : note;
    fSourcePartyName->SetAsString(customer ? company->CustomerName(source)
                                           : vendorOrNotFound(source, 3050550));
  }
  // The ids need no look-up, so they are filled whatever the action is.
  if (ge::Shown(fDestinationPartyKt)) fDestinationPartyKt->SetAsString(destination);
  if (ge::Shown(fSourcePartyKt)) fSourcePartyKt->SetAsString(source);
}

void TTableGeUBLHead::InternalDelete() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  RunInTransaction(*Database(), [&] {
    if (company != nullptr) {
      // The lines go first, while the head row is still there to supply the record id they are
      // found by.
      company->TableDeleteTransactions(
          [] { return static_cast<TvqTable*>(new TTableGeUBLLines()); }, kLinesByHeadIndex,
          {RecordId()->GetAsVariant()});
    }
    TBoundTable::InternalDelete();
  });
}

TTableGeUBLLines::TTableGeUBLLines() : TBoundTable(u"COMPANY", IDTABLEGEUBLLINES) {}

}  // namespace brennic
