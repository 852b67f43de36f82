// UBL support of electronic invoices: the stored messages, the record of a message sent, the
// unit codes of items against the UBL unit list and the party identification of a customer.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "vocabulary/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: index numbers and stored codes of the UBL tables.
constexpr int32_t kRecordIdIndex = 0;
constexpr int32_t kUBLLinesHeadIndex = 0;
constexpr int32_t kUBLTransactionGuidIndex = 1;
// The key starts with the sales type, so an invoice number is searched within one type.
constexpr int32_t kPostedHeadInvoiceIndex = 2;  // SalesType, InvoiceNumber
constexpr int32_t kUnitsUBLUnitIndex = 3;
constexpr int32_t kCustomerNumberIndex = 1;
constexpr int32_t kSalesTypeInvoice = 0;
constexpr int32_t kMessageOutgoing = 1;
constexpr int32_t kDefaultServiceProvider = 1;
// UBLValidINItemsUnitCode looks up both the unit's own code and its UBLUnit within this category.
constexpr int32_t kUBLUnitCategory = 1;  // the UBL unit codes among the constants
constexpr int32_t kErrorNotUBLUnit = 447;
constexpr int32_t kErrorNoSuchUnit = 448;
// The ISO 6523 scheme of the Icelandic national id number.
constexpr const char16_t* kIcelandicIdScheme = u"0196";

// Leaves the table on the row it finds; the callers read or edit that row directly afterwards.
bool FindRecordId(TvqTable& table, int32_t recordId) {
  table.SetIndexNumber(kRecordIdIndex);
  return table.Findkey({Variant::Integer(recordId)});
}

}  // namespace

// A message is stored in pieces over several lines, and the pieces are joined in index order with
// nothing between them: "<Inv" and "oice>" give "<Invoice>". Without lines the result is empty.
String TvqDefaultDatabase::GetGeUBLXMLInvoice(int32_t ledgerMessageRecId) {
  TvqTable& lines = tables::GeUBLLineTable(*this);
  lines.SetIndexNumber(kUBLLinesHeadIndex);
  lines.SetRange({Variant::Integer(ledgerMessageRecId)});
  String xml;
  for (lines.First(); !lines.Eof(); lines.Next()) xml += Field(lines, u"TheMemo").GetAsString();
  return xml;
}

// An empty result can mean either that the message is missing or that its id is empty.
String TvqDefaultDatabase::GetGeUBLMessageId(int32_t ledgerMessageRecId) {
  TvqTable& heads = tables::GeUBLHeadTable(*this);
  if (!FindRecordId(heads, ledgerMessageRecId)) return String();
  return Field(heads, u"MessageId").GetAsString();
}

// Returns false, with nothing changed, when the message does not exist.
bool TvqDefaultDatabase::ChangeGeUBLMessageProcessStatus(
    int32_t messageRecordId, TComboBox_GeUBLMessageProcessStatus newStatus) {
  TvqTable& heads = tables::GeUBLHeadTable(*this);
  if (!FindRecordId(heads, messageRecordId)) return false;
  heads.Edit();
  Field(heads, u"MessageProcessStatus").SetAsInteger(static_cast<int32_t>(newStatus));
  // The received status also resets the destination; any other status leaves it as stored.
  if (newStatus == TComboBox_GeUBLMessageProcessStatus::_cbUBLMsgStatusReceived) {
    Field(heads, u"MessageDestination").SetAsInteger(0);
  }
  heads.Post();
  return true;
}

// Records a sent invoice message and marks the posted invoice. The message id is the key, so
// sending the same message again updates its row instead of adding another. If the posted head is
// not found, the message is still recorded.
void TvqDefaultDatabase::CreateUBLTransaction(const String& ublMessageId, int32_t invoiceNumber,
                                              const String& destinationPartyId,
                                              const String& messageDescription, bool ublCreated) {
  // Stands only when the company has no extra record; otherwise that record's value is used as it
  // is.
  int32_t provider = kDefaultServiceProvider;
  if (GeCompanyExtraExists(Company(), false)) {
    provider = Field(tables::GeCompanyExtraTable(*this), u"UBLServiceProviderId").GetAsInteger();
  }
  TvqTable& transactions = tables::UBLTransactionTable(*this);
  TvqTable& heads = tables::SoHeadPostedTable(*this);
  // Both writes share one transaction, so the message row and the mark on the invoice are stored
  // together or not at all.
  InOneTransaction(*this, [&] {
    transactions.SetIndexNumber(kUBLTransactionGuidIndex);
    if (transactions.Findkey({Variant::Str(ublMessageId)})) {
      transactions.Edit();
    } else {
      transactions.Insert();
      Field(transactions, u"GUID").SetAsString(ublMessageId);
    }
    Field(transactions, u"TableId").SetAsInteger(IDTABLESOPOSTEDHEAD);
    Field(transactions, u"TableKey").SetAsString(IntToStr(invoiceNumber));
    Field(transactions, u"ProviderId").SetAsInteger(provider);
    Field(transactions, u"MessageDesc").SetAsString(messageDescription);
    Field(transactions, u"MessageInOut").SetAsInteger(kMessageOutgoing);
    Field(transactions, u"UBLSSNumber").SetAsString(destinationPartyId);
    // The reverse of ublCreated: a message whose UBL was not made stays marked as unfinished.
    Field(transactions, u"SendUnFinished").SetAsBoolean(!ublCreated);
    transactions.Post();

    heads.SetIndexNumber(kPostedHeadInvoiceIndex);
    // FindNearest may stop on a neighbouring row, so type and number are compared again before the
    // edit. If invoice 1005 is missing and the search lands on 1006, that invoice must not be
    // marked.
    if (heads.FindNearest({Variant::Integer(kSalesTypeInvoice), Variant::Integer(invoiceNumber)},
                          true) &&
        !heads.Eof() && Field(heads, u"SalesType").GetAsInteger() == kSalesTypeInvoice &&
        Field(heads, u"InvoiceNumber").GetAsInteger() == invoiceNumber) {
      heads.Edit();
      Field(heads, u"UBLCreated").SetAsBoolean(ublCreated);
      heads.Post();
    }
  });
}

// Accepts a unit that is itself a UBL code or whose UBLUnit is one. A unit "BOX" that is no UBL
// code passes through the second lookup if its UBLUnit is known. The two error outputs are written
// only on failure, so callers should set them beforehand.
bool TvqDefaultDatabase::UBLValidINItemsUnitCode(const String& unitCode, int32_t& errorCode,
                                                 String& errorString) {
  // With UBL invoicing off any code passes, even one missing from the units table.
  if (!UBLInvoicingOn()) return true;
  if (!InUnitCodeExists(unitCode, false)) {
    errorCode = kErrorNoSuchUnit;
    ValidationErrorText(kErrorNoSuchUnit, errorString);
    return false;
  }
  if (UBLConstantExists(kUBLUnitCategory, unitCode, false)) return true;
  // InUnitCodeExists left the units table on the unit.
  const String ublUnit = Field(tables::InUnitsTable(*this), u"UBLUnit").GetAsString();
  if (UBLConstantExists(kUBLUnitCategory, ublUnit, false)) return true;
  errorCode = kErrorNotUBLUnit;
  ValidationErrorText(kErrorNotUBLUnit, errorString);
  return false;
}

// Fills in the item's unit only where the line has none, and returns true only when unitCode was
// changed. The reason for a refused unit is dropped.
bool TvqDefaultDatabase::UBLAssignINItemUnitCode(String& unitCode, const String& inItemUnitCode) {
  // Needed although the validation makes the same test: there "off" means valid, which would let
  // an unchecked unit be assigned here.
  if (!UBLInvoicingOn()) return false;
  // An empty code counts as blank too, since all_of is true for an empty range.
  const bool blank =
      std::all_of(unitCode.begin(), unitCode.end(), [](char16_t c) { return c == u' '; });
  int32_t errorCode = 0;
  String errorString;
  if (!blank || !UBLValidINItemsUnitCode(inItemUnitCode, errorCode, errorString)) return false;
  unitCode = inItemUnitCode;
  return true;
}

// The way back from a UBL code to the program's own unit, searched by the UBLUnit field. Empty if
// no unit carries the code.
String TvqDefaultDatabase::GetInItemUnitCodeFromUBLUnitCode(const String& ublUnitCode) {
  TvqTable& units = tables::InUnitsTable(*this);
  units.SetIndexNumber(kUnitsUBLUnitIndex);
  if (!units.Findkey({Variant::Str(ublUnitCode)})) return String();
  return Field(units, u"Code").GetAsString();
}

// Foreign customers are identified by the prefix and id stored on them, all others by the national
// id number under the Icelandic scheme. For an unknown customer isForeign is false and the two
// texts keep what the caller had in them.
void TvqDefaultDatabase::GetUBLIdentities(const String& customerNumber, String& ublPrefix,
                                          String& ublIdentifier, bool& isForeign) {
  isForeign = false;
  TvqTable& customers = tables::ARCustomerTable(*this);
  customers.SetIndexNumber(kCustomerNumberIndex);
  if (!customers.Findkey({Variant::Str(customerNumber)})) return;
  const String country = Field(customers, u"CountryCode").GetAsString();
  // A customer without a country code counts as Icelandic, and case does not matter: "IS" and "is"
  // are domestic, "DK" is foreign.
  isForeign = !country.empty() && LowerCase(country) != u"is";
  if (isForeign) {
    ublPrefix = Field(customers, u"UBLPrefix").GetAsString();
    ublIdentifier = Field(customers, u"UBLInvoiceCustId").GetAsString();
  } else {
    ublPrefix = kIcelandicIdScheme;
    ublIdentifier = Trim(Field(customers, u"SSNumber").GetAsString());
  }
}

// Either direction is enough, sending or receiving, but only when the system country is Iceland.
// The unit code checks above depend on this answer.
bool TvqDefaultDatabase::UBLInvoicingOn() {
  return SystemCountryIsIceLand() && (UBLSendVisible() || UBLReceiveVisible());
}

}  // namespace brennic
