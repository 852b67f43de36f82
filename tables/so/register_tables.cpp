/*
 * Describes the sales registers and the computers assigned to them. For a register it builds the
 * stored fields, adds a calculated field for each terminal setting from one table, and checks the
 * entered values, but a post always ends in an exception. The computer table does post: a new row
 * starts with the name of the client machine, and validation requires both a computer and a
 * register. In both classes failures are collected first and raised together at the end of
 * validation.
 */
#include "tables/so/register_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/process_identity.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "tables/ge/hidden_field.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kCtrlShowTerminalType = 25867;
constexpr int32_t kNoMessageId = 0;

// One card-terminal setting of a register: a calculated field the class creates and never fills.
struct TerminalField {
  // The name under which the field is created and must be asked for.
  const char16_t* name;
  const char16_t* label;
  int32_t messageId;  // kNoMessageId: the label is shown as it stands
  int32_t size;
  TFieldType type;
};

// DoCreateCalcFields makes one field from each row, in this order, so a new setting needs only a
// row here. Whoever fills or reads a field must go by the type given in its row: the log switches,
// for instance, are text in some rows and a boolean in another.
constexpr TerminalField kTerminalFields[] = {
    {u"PaxAuthEndpoint", u"PAX Auth Endpoint", 3050664, 150, ftString},
    {u"PaxEndpoint", u"PAX Endpoint", 3050665, 150, ftString},
    {u"PaxLoginId", u"PAX login id", 3050666, 37, ftString},
    {u"PaxPassword", u"PAX password", 3050667, 37, ftString},
    {u"PaxMerchantId", u"PAX auðkenni söluaðila", 3050668, 37, ftString},
    {u"PaxApplicationId", u"PAX auðkenni vq lausnar", 3050669, 37, ftString},
    {u"PaxTerminalId", u"PAX auðkenni posa", 3050670, 37, ftString},
    {u"PaxValitorEndpoint", u"Valitor Pax Endpoint", 3051891, 150, ftString},
    {u"PaxValitorAuthToken", u"Valitor Pax auth token", 3051892, 37, ftString},
    {u"PaxValitorTerminalSerialNr", u"Valitor s/n posa", 3051893, 37, ftString},
    {u"PaxValitorPrintOnTerminal", u"Valitor prenta á posa", 3051894, 37, ftString},
    {u"TeyaAuthServerBaseURL", u"Teya Auth URL", 3054053, 200, ftString},
    {u"TeyaAPIBaseURL", u"Teya API URL", 3054054, 200, ftString},
    {u"TeyaClientId", u"Teya Client id", 3054055, 50, ftString},
    {u"TeyaClientSecret", u"Teya Client secret", 3054056, 50, ftString},
    {u"TeyaTerminalId", u"Teya Terminal id", 3054057, 50, ftString},
    {u"TeyaStoreId", u"Teya Store id", 3054058, 50, ftString},
    {u"TeyaTerminalName", u"Teya terminal name", 3054059, 50, ftString},
    {u"TeyaTerminalSerial", u"Teya terminal s/n", 3054060, 50, ftString},
    {u"TeyaStoreName", u"Teya store name", 3054061, 100, ftString},
    {u"TeyaLogActive", u"Log is active", 3054062, 10, ftString},
    {u"VCloudAPIEndpoint", u"Verifone Cloud API Endpoint", kNoMessageId, 200, ftString},
    {u"VCloudUserId", u"Verifone Cloud User Id", kNoMessageId, 50, ftString},
    {u"VCloudApiKey", u"Verifone Cloud Api Key", kNoMessageId, 100, ftString},
    {u"VCloudEntityUID", u"Verifone Cloud Entity UID", kNoMessageId, 100, ftString},
    {u"VCloudLogActive", u"Verifone Cloud Log Active", kNoMessageId, 10, ftString},
    {u"VCloudSaleId", u"Verifone Cloud SaleId", kNoMessageId, 100, ftString},
    {u"VCloudServiceId", u"Verifone Cloud ServiceId", kNoMessageId, 100, ftString},
    {u"VCloudPOIID", u"Verifone Cloud POIID", kNoMessageId, 100, ftString},
    {u"RapydCloudEndpoint", u"Rapyd Cloud Endpoint", kNoMessageId, 200, ftString},
    {u"RapydCloudTerminalSerial", u"Rapyd Cloud Terminal Serial", kNoMessageId, 100, ftString},
    {u"RapydCloudAccessToken", u"Rapyd Cloud Access Token", kNoMessageId, 100, ftString},
    {u"RapydCloudDeviceToken", u"Rapyd Cloud Device Token", kNoMessageId, 100, ftString},
    {u"RapydCloudLogProcess", u"Rapyd Cloud Log Process", kNoMessageId, 10, ftString},
    {u"AdyenCloudAPIEndpoint", u"Adyen Cloud API Endpoint", kNoMessageId, 200, ftString},
    {u"AdyenCloudApiKey", u"Adyen Cloud Api Key", kNoMessageId, 1024, ftString},
    {u"AdyenCloudMerchantAccount", u"Adyen Cloud Merchant Account", kNoMessageId, 1024, ftString},
    {u"AdyenCloudPOIID", u"Adyen Cloud POIID", kNoMessageId, 100, ftString},
    {u"AdyenCloudLogActive", u"Adyen Cloud Log Active", kNoMessageId, 10, ftBoolean},
};

// The label is resolved when the fields are created, not in the constant table, since the message
// catalogue is consulted at run time. Rows without a message id skip the catalogue.
String TerminalLabel(const TerminalField& field) {
  return field.messageId == kNoMessageId ? String(field.label)
                                         : FormatCatalogMessage(field.label, {}, field.messageId);
}

}  // namespace

TTableSORegister::TTableSORegister() : TBoundTable(u"COMPANY", IDTABLESOREGISTER) {}

void TTableSORegister::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SORegisterObject& row = *Obj();
  row.CashPayCustomer()->StringRJust = true;
  row.CashPayCustomer()->Viewid = IDTABLEARCUSTOMERS;
  row.SalesDim1()->Viewid = IDTABLEGEDIMENSION1;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // With this company setting at 0 the three terminal fields still exist and hold their values;
  // they are only kept off the display.
  if (company.GetGeCtrlNumber(kCtrlShowTerminalType) == 0) {
    HideFromDisplay(*row.POSType());
    HideFromDisplay(*row.MerchantID());
    HideFromDisplay(*row.TerminalID());
  }
  if (!company.Dim1Visible()) HideFromDisplay(*row.SalesDim1());
}

void TTableSORegister::DoCreateCalcFields() {
  // The base fields come first, then the terminal settings.
  TBoundTable::DoCreateCalcFields();
  for (const TerminalField& field : kTerminalFields) {
    AddLookupField(field.name, TerminalLabel(field), field.type, field.size, nullptr, false, 0, 0);
  }
}

void TTableSORegister::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SORegisterObject& row = *Obj();
  TValidationMessages messages(*this);
  if (row.RegisterId()->GetAsString().empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út auðkenni kassa.", 3032001, row.RegisterId());
  }
  if (row.RegisterName()->GetAsString().empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út heiti kassa.", 3032002, row.RegisterName());
  }
  const String customer = row.CashPayCustomer()->GetAsString();
  // The cash customer is optional: a blank one passes, and anything else must be a known customer.
  if (!OnlySpaces(customer) && !company.CustomerExists(customer, false)) {
    messages.Fail(u"Skuldunautur \"%s\" ekki til.",
                  {FormatArg(row.CashPayCustomer()->GetText(true))}, 3018330,
                  row.CashPayCustomer());
  }
  // Where the company uses the first dimension, a register must have one, unlike a payment mode,
  // which may leave it blank. The chain gives at most one message: missing, unknown or closed.
  if (company.Dim1Visible()) {
    const String dim1 = row.SalesDim1()->GetAsString();
    if (dim1.empty()) {
      messages.Fail(u"Deild verður að slá inn.", 3031567, row.SalesDim1());
    } else if (!company.Dim1Exists(dim1, false)) {
      messages.Fail(u"Innslegin deild er ekki til.", 3031568, row.SalesDim1());
    } else if (tables::GEDim1Table(company).vqFieldByName(u"Closed")->GetAsBoolean()) {
      messages.Fail(u"Innslegin deild er lokuð fyrir bókun.", 3031569, row.SalesDim1());
    }
  }
  messages.RaiseIfAny();
}

void TTableSORegister::Post() {
  // The pending insert or edit is dropped before the exception, so the table is not left in an
  // editing state by a post that cannot succeed. The base Post is not called, and the exception
  // also comes when no edit is open, so callers must be ready for it.
  if (State() == dsInsert || State() == dsEdit) Cancel();
  throw Exception(u"_TTableSORegister writes no register rows: the row was not posted");
}

TTableSOComputersInRegister::TTableSOComputersInRegister()
    : TBoundTable(u"COMPANY", IDTABLESOCOMPUTERSINREGISTER) {}

void TTableSOComputersInRegister::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // The register id is hidden, yet Validate refuses a row without it: code that adds a row has to
  // supply the id, because the user does not see the field.
  HideFromDisplay(*Obj()->RegisterId());
}

void TTableSOComputersInRegister::DoAfterInsert() {
  TBoundTable::DoAfterInsert();
  // A starting value only; Validate checks whatever name the row holds when it runs.
  Obj()->ComputerName()->SetAsString(GetTerminalClientName());
}

void TTableSOComputersInRegister::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  SOComputersInRegisterObject& row = *Obj();
  TValidationMessages messages(*this);
  // The name is read once, as it serves both the test for blank and the search for a duplicate.
  const String computer = row.ComputerName()->GetAsString();
  if (OnlySpaces(computer)) {
    messages.Fail(u"slá verður inn heiti útstöðvar (tölva)", 3043130, row.ComputerName());
  }
  if (OnlySpaces(row.RegisterId()->GetAsString())) {
    messages.Fail(u"slá verður inn auðkenni kassa", 3043131, row.RegisterId());
  }
  // The search is limited to new rows, since a stored row being edited would find itself under its
  // own name. A blank name has already been reported above and is not searched for.
  if (State() == dsInsert && !OnlySpaces(computer) &&
      DefaultDatabase(*this).SOComputersInRegisterExists(computer, false)) {
    messages.Fail(u"Þegar til Tölva með sama nafn", 3043132, row.ComputerName());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
