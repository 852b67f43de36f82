/*
 * Stores and looks up the transaction identifiers of customers, chooses the preferred one for a
 * document group, and gives the rest of the data service its database, tables and helpers. Each
 * operation first resolves the database, then binds a cached table to it, so the cursor, index and
 * range of a table are shared by all methods that use it. For that reason a range is cancelled
 * before a method hands the table on. Reads go through GetCompanyIdentifiers, which copies rows
 * into models that no longer depend on the cursor; writes run in a transaction scope that must be
 * committed explicitly.
 */
#include "documents/edoc/bdocs_data_service.h"

#include <array>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_order_helper.h"
#include "documents/edoc/owned_tables.h"
#include "documents/notify/user_notifier.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/ge/ubl_message_tables.h"
#include "tables/ge/user_notification_tables.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the group texts of stored rows, in value order.
constexpr std::array<const char16_t*, 10> kGroupTexts = {
    u"SubmitInvoice",   u"CorrectWithCredit",    u"CorrectWithDebit", u"DisputeInvoice",
    u"SubmitStatement", u"SubmitCatalogue",      u"SubmitOrder",      u"SubmitUtilityStatement",
    u"SubmitDocument",  u"SubmitBillingResponse"};

// The Peppol identifiers are preferred for the whole run; nothing changes it.
constexpr bool kPreferPeppol = true;
// The prefix of Peppol BIS 3 identifiers: "urn:fdc:" + the specifications' domain + ":2017".
constexpr char16_t kPeppolSpecificationDomain[] = u"peppol.eu";
// Identifiers older than 1440 minutes are passed over unless the caller ignores their age.
constexpr double kTimeToLiveMinutes = 1440;
// A TDateTime counts in days, so minutes are divided by this. It equals the age limit above only
// because that limit is one day; changing the limit must leave this alone.
constexpr double kMinutesPerDay = 1440;
// The Danish country code as the preference compares it (lower case: a stored "DK" never
// matches).
constexpr char16_t kDenmark[] = u"dk";
// Index of the profile identifiers table whose first key is the customer number, which lets
// SetRange narrow the walk with that single value.
constexpr int32_t kByCustomer = 1;
constexpr int32_t kDebugModeSwitch = 24613;

// Folds the case of both texts before searching. An empty part is found in any text, so a marker
// must never be empty.
bool ContainsText(const String& text, const String& part) {
  return LowerCase(text).find(LowerCase(part)) != String::npos;
}

}  // namespace

// The enumeration value is the position in kGroupTexts, so the two must keep the same order: value
// 6 gives "SubmitOrder". A value outside 0 to 9 makes at() throw std::out_of_range.
String TransGroupText(TComboBox_GeUnimazeTransGroups group) {
  return kGroupTexts.at(static_cast<size_t>(group));
}

// Copies the five stored values only. SupportedGroups and BDocType are not carried over, so
// whoever copies a model sets them afterwards, as GetPreferredProfileIdentifier does with
// BDocType.
TProfileIdentifierModel::TProfileIdentifierModel(const TProfileIdentifierModel& source)
    : CreatedDate(source.CreatedDate),
      ModifiedDate(source.ModifiedDate),
      TransactionIdentifier(source.TransactionIdentifier),
      TransactionGroupIdentifier(source.TransactionGroupIdentifier),
      CustomerNumber(source.CustomerNumber) {}

// The part before the first '#', or the whole identifier when there is none: "P1##C1" and
// "P1#x##C1" both give "P1".
String TProfileIdentifierModel::ProfileId() const {
  const size_t mark = TransactionIdentifier.find(u'#');
  return mark == String::npos ? TransactionIdentifier : TransactionIdentifier.substr(0, mark);
}

// All that follows the first "##", so "P1#x##C1" gives "C1" and "P1##a##b" gives "a##b". Without a
// "##" the result is empty, and a single '#' does not count as the mark.
String TProfileIdentifierModel::CustomizationId() const {
  const size_t mark = TransactionIdentifier.find(u"##");
  return mark == String::npos ? String() : TransactionIdentifier.substr(mark + 2);
}

TBDOCvqDataService::TBDOCvqDataService() = default;

// The database is borrowed, not owned, and must outlive the service.
TBDOCvqDataService::TBDOCvqDataService(TvqDefaultDatabase& database) : fPinnedDatabase(&database) {}

// The table fields are raw pointers, so a new one needs its own line here. The head kept for
// DoAfterLinePost is borrowed and is left out on purpose of ownership. The unique_ptr members hold
// types the header only forward declares, which is why the destructor is defined here, where their
// headers are included.
TBDOCvqDataService::~TBDOCvqDataService() {
  FreeOwnTable(fProfileTable);
  FreeOwnTable(fUBLHeadTable);
  FreeOwnTable(fUBLLinesTable);
  FreeOwnTable(fAPInvoiceLineMapping);
  FreeOwnTable(fAPInvHead);
  FreeOwnTable(fAPInvPostedHead);
  FreeDocumentTables(fPOJHeadTable, fPOJLineTable, fAPInvLineBreakdown);
  FreeOwnTable(fPOPJHeadTable);
  FreeOwnTable(fSalesOrderHead);
}

// The helper receives the pinned database as it stands, which is null when the service follows the
// calling thread.
TBDocsApInvoiceHelper& TBDOCvqDataService::BDocInvoiceHelper() {
  if (!fBDocsInvoiceHelper)
    fBDocsInvoiceHelper = std::make_unique<TBDocsApInvoiceHelper>(fPinnedDatabase);
  return *fBDocsInvoiceHelper;
}

// Resolved anew on each call, so a reference to the result should not be kept in a field: the next
// call may come from another thread.
TvqDefaultDatabase& TBDOCvqDataService::Database() {
  return fPinnedDatabase != nullptr ? *fPinnedDatabase : ThreadDatabase();
}

// Every caller gets the same table object and so the same cursor. Do not call another method that
// walks the profiles in the middle of a loop over them.
TTableGeProfileIdentifiers& TBDOCvqDataService::Profiles() {
  return *OpenTableForDatabase<TTableGeProfileIdentifiers>(&Database(), fProfileTable, false);
}

TTableGeUBLHead& TBDOCvqDataService::Heads() {
  return *OpenTableForDatabase<TTableGeUBLHead>(&Database(), fUBLHeadTable, false);
}

TTableGeUBLLines& TBDOCvqDataService::Lines() {
  return *OpenTableForDatabase<TTableGeUBLLines>(&Database(), fUBLLinesTable, false);
}

TTableAPInvoiceLineMapping& TBDOCvqDataService::Mappings() {
  return *OpenTableForDatabase<TTableAPInvoiceLineMapping>(&Database(), fAPInvoiceLineMapping,
                                                           false);
}

void TBDOCvqDataService::Log(const String& logMessage, int32_t messageType, int32_t linkId,
                             const String& linkToId) {
  // The module is fixed, so entries from this service are filed together under the UBL messages.
  Database().Log(logMessage, TComboBox_vqLogModule::_cbvqLogUBLMessages,
                 static_cast<TComboBox_vqLogMessageType>(messageType), linkId, linkToId, 0);
}

void TBDOCvqDataService::StartTransaction() { Database().StartTransaction(); }
void TBDOCvqDataService::Commit() { Database().Commit(); }
void TBDOCvqDataService::Rollback() { Database().Rollback(); }

bool TBDOCvqDataService::DebugMode() { return Database().GetGeCtrlNumber(kDebugModeSwitch) == 1; }

bool TBDOCvqDataService::UseTestService() {
  TvqDefaultDatabase& database = Database();
  // The row is checked first because the flag is read from the company's extra row; without one
  // the answer is false.
  if (!database.GeCompanyExtraExists(database.Company(), false)) return false;
  return tables::GeCompanyExtraTable(database)
      .vqFieldByName(u"UBLUseTestWebService")
      ->GetAsBoolean();
}

TProfileIdentifierList TBDOCvqDataService::GetCompanyIdentifiers(const String& customer,
                                                                 TDateTime createdFrom) {
  TTableGeProfileIdentifiers& profiles = Profiles();
  // One reference is enough for the whole walk, since the row object shows whichever record the
  // cursor stands on.
  GEProfileIdentifiersObject& row = *profiles.Obj();
  profiles.SetIndexNumber(kByCustomer);
  profiles.SetRange(Variant::Str(customer));
  // The table outlives this call, so a range left on it would hide other customers' rows from
  // later users. The guard cancels it on an exception too.
  RestoreOnExit cancelRange([&profiles] { profiles.CancelRange(); });
  TProfileIdentifierList list;
  for (profiles.First(); !profiles.Eof(); profiles.Next()) {
    // A row created exactly at createdFrom is kept; only older ones are passed over. With
    // createdFrom 0 the filter is in effect off.
    if (row.RecordCreated()->GetAsFloat() < createdFrom) continue;
    auto model = std::make_unique<TProfileIdentifierModel>();
    model->CreatedDate = row.RecordCreated()->GetAsFloat();
    model->ModifiedDate = row.RecordModified()->GetAsFloat();
    model->TransactionIdentifier = row.TransactionIdentifier()->GetAsString();
    model->TransactionGroupIdentifier = row.TransactionIdentifier2()->GetAsString();
    model->CustomerNumber = row.CustomerNumber()->GetAsString();
    using Group = TComboBox_GeUnimazeTransGroups;
    // Only these four groups are reported as supported. A row of another group, such as
    // "SubmitCatalogue", is still returned with its text, but with an empty SupportedGroups. The
    // comparison is case-sensitive.
    for (Group group : {Group::_cbSubmitInvoice, Group::_cbCorrectWithCredit,
                        Group::_cbCorrectWithDebit, Group::_cbSubmitOrder}) {
      if (model->TransactionGroupIdentifier == TransGroupText(group)) {
        model->SupportedGroups.push_back(group);
      }
    }
    list.push_back(std::move(model));
  }
  return list;
}

void TBDOCvqDataService::InsertTransactionIdentifier(const String& customer,
                                                     const String& identifier,
                                                     const String& group) {
  // Date 0 brings in identifiers of every age, so an old row also counts as a duplicate. The walk
  // has ended and its range is cancelled before the insert below uses the same table.
  for (const auto& model : GetCompanyIdentifiers(customer, 0)) {
    if (model->TransactionIdentifier == identifier && model->TransactionGroupIdentifier == group) {
      return;
    }
  }
  TTableGeProfileIdentifiers& profiles = Profiles();
  TransactionScope transaction(Database());
  profiles.Insert();
  profiles.Obj()->CustomerNumber()->SetAsString(customer);
  profiles.Obj()->TransactionIdentifier()->SetAsString(identifier);
  profiles.Obj()->TransactionIdentifier2()->SetAsString(group);
  try {
    profiles.Post();
  } catch (...) {
    // Takes the shared table out of its insert state before the error goes on; otherwise the next
    // user would find a half-filled row. The transaction scope is then left without its Commit.
    profiles.Cancel();
    throw;
  }
  transaction.Commit();
}

// The date does not narrow the walk: every row of the customer is looked at.
void TBDOCvqDataService::DeleteIdentifiersByCustomer(const String& customer, TDateTime,
                                                     const String& group) {
  TTableGeProfileIdentifiers& profiles = Profiles();
  TransactionScope transaction(Database());
  profiles.SetIndexNumber(kByCustomer);
  profiles.SetRange(Variant::Str(customer));
  RestoreOnExit cancelRange([&profiles] { profiles.CancelRange(); });
  const String wanted = LowerCase(group);
  profiles.First();
  while (!profiles.Eof()) {
    const String stored = profiles.Obj()->TransactionIdentifier2()->GetAsString();
    // Blank groups go along with the wanted one, whichever group was asked for.
    if (LowerCase(stored) == wanted || Trim(stored).empty()) {
      // Deleting already brings the following row under the cursor, so Next is called only for
      // rows that stay; calling it here as well would skip one.
      profiles.Delete();
    } else {
      profiles.Next();
    }
  }
  transaction.Commit();
}

String TBDOCvqDataService::CustomerCountryCode(const String& customer) {
  TvqTable& customers = tables::ARCustomerTable(Database());
  customers.SetIndexNumber(1);
  // An unknown customer gives an empty country code, which the marker table treats like any
  // country other than Denmark.
  if (!customers.Findkey({Variant::Str(customer)})) return String();
  return customers.vqFieldByName(u"CountryCode")->GetAsString();
}

std::unique_ptr<TProfileIdentifierModel> TBDOCvqDataService::GetPreferredProfileIdentifier(
    const String& customer, TComboBox_GeUnimazeTransGroups group, bool ignoreTimeToLive) {
  // The limit works out as 1440 / 1440 = 1 day before now. Ignoring the age passes 0 instead, the
  // start of the TDateTime scale.
  const TDateTime since = ignoreTimeToLive ? 0 : Now() - kTimeToLiveMinutes / kMinutesPerDay;
  TProfileIdentifierList list = GetCompanyIdentifiers(customer, since);
  if (list.empty()) return nullptr;
  const String peppol = String(u"urn:fdc:") + kPeppolSpecificationDomain + u":2017";
  // The markers in the order of preference, each with the standard it stands for.
  struct Marker {
    String text;
    TComboBox_GeBDocsType type;
    bool allowed;
  };
  using Type = TComboBox_GeBDocsType;
  // The order of the rows is the order of preference. The array is filled before the search
  // starts, so the customer's country is looked up even when the first marker matches.
  const Marker markers[] = {
      {peppol, Type::_cbPeppolBIS3, kPreferPeppol},
      {u"oioubl", Type::_cbOIOUBL, CustomerCountryCode(customer) == kDenmark},
      {u"bii06:ver1.0", Type::_cbCENBII, true},
      {u"bii05:ver1.0", Type::_cbCENBII, true},
      {u"bii04:ver1.0", Type::_cbCENBII, true},
      {u"profile5", Type::_cbNESUBL, true},
      {u"profile4", Type::_cbNESUBL, true},
  };
  const String groupText = LowerCase(TransGroupText(group));
  // Markers form the outer loop, so preference beats the stored order: with a "bii04:ver1.0" row
  // first and a "urn:fdc:peppol.eu:2017" row second, the second is chosen. Between rows with the
  // same marker, the first in the list wins.
  for (const Marker& marker : markers) {
    if (!marker.allowed) continue;
    for (const auto& model : list) {
      if (LowerCase(model->TransactionGroupIdentifier) != groupText) continue;
      if (!ContainsText(model->TransactionIdentifier, marker.text)) continue;
      // The list owns its models and is destroyed on return, so the caller gets a copy of its own.
      auto chosen = std::make_unique<TProfileIdentifierModel>(*model);
      chosen->BDocType = marker.type;
      return chosen;
    }
  }
  // The customer has identifiers, but none of the wanted group carries an allowed marker; callers
  // see the same null as for an empty list.
  return nullptr;
}

}  // namespace brennic
