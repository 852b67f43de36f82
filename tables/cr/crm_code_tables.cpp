/*
 * Sets up the fields of small CRM tables and checks their rows. DoCreateFields points fields at
 * their look-up views, while each Validate runs the inherited checks first, then collects its own
 * failures together with the field at fault and raises them at the end. Contacts are also checked
 * against prospects and existing contacts, and sales history fills in the customer's name when the
 * customer changes.
 */
#include "tables/cr/crm_code_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/text_helpers.h"
#include "tables/cr/crm_code_views.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Contacts and goods receivers of the row's customer.
constexpr int32_t kRowsOfCustomer = 1;

// Narrows a look-up to the customer named in the same row, using index 1 of the table looked up.
// The address of the customer field is stored, so that field must live as long as the one linked
// to it.
void LinkToCustomer(TvqField& field, int32_t view, TvqField& customer) {
  field.Viewid = view;
  field.LinkToField = &customer;
  field.LinkToFieldRangeIndex = kRowsOfCustomer;
}

// Fail only records the message and its field; the raise comes from RaiseIfAny, so a key with text
// in it passes without effect.
void RefuseBlankKey(TvqTable& table, TvqField& key, const char16_t* text, int32_t messageId) {
  TValidationMessages messages(table);
  if (OnlySpaces(key.GetAsString())) messages.Fail(text, messageId, &key);
  messages.RaiseIfAny();
}

}  // namespace

// --- campaigns ---

TTableCRCampaign::TTableCRCampaign() : TBoundTable(u"COMPANY", IDTABLECRMCAMPAIGNS) {}

void TTableCRCampaign::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CRCampaignObject& row = *Obj();
  row.TypeID()->FieldOptions = foLookup;
  row.StatusID()->FieldOptions = foLookup;
  row.CampaignType()->Viewid = IDTABLECRMCAMPAIGNTYPE;
  row.Owner()->Viewid = IDTABLEGEEMPLOYEES;
  HideField(row.CampaignParentId());
  HideField(row.NOT_Used_EstimatedBudget());
  // The pointer cast gives null for a database of another class, and also when there is none. The
  // two amounts then keep the decimals they have.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    company->SetAmountDecimals(row.EstimatedCostAmount(), true);
    company->SetAmountDecimals(row.EstimatedRevenue(), true);
  }
}

// --- campaign types and groups ---

TTableCRCampaignType::TTableCRCampaignType() : TBoundTable(u"COMPANY", IDTABLECRMCAMPAIGNTYPE) {}

void TTableCRCampaignType::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  RefuseBlankKey(*this, *Obj()->Number(), u"Slá verður inn númer.", 3021276);
}

TTableCRGroup::TTableCRGroup() : TBoundTable(u"COMPANY", IDTABLECRMGROUPS) {}

void TTableCRGroup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  RefuseBlankKey(*this, *Obj()->GroupId(), u"Slá verður inn flokk.", 3021136);
}

// --- contacts ---

TTableCRContact::TTableCRContact() : TBoundTable(u"COMPANY", IDTABLECRMCONTACTS) {}

void TTableCRContact::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CRContactObject& row = *Obj();
  // The prospect's own IdNumber is right-justified as well, so the two texts match only when both
  // are padded alike.
  row.Prospect()->StringRJust = true;
  row.Prospect()->Viewid = IDTABLECRMPROSPECTS;
  row.ZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CountryCode()->Viewid = IDTABLECOUNTRY;
  row.JobTitleCode()->Viewid = IDTABLEGEJOBTITLES;
}

void TTableCRContact::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  CRContactObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String prospect = row.Prospect()->GetAsString();
  const String number = row.Number()->GetAsString();
  // A blank prospect is reported as missing and is not searched for, so at most one of the two
  // prospect messages appears.
  if (OnlySpaces(prospect)) {
    messages.Fail(u"Slá verður inn mögulegan viðskiptavin.", 3040372, row.Prospect());
  } else if (!company.CRProspectExists(prospect, false)) {
    // The padding is dropped for the message only. A number stored as three blanks and 123 is
    // shown as 123, while the search above used the padded text.
    messages.Fail(u"Mögulegur viðskiptavinur \"%s\" er ekki til.",
                  FormatArgs{TrimLeftChar(prospect, u' ')}, 3040373, row.Prospect());
  }
  // Runs whatever the prospect test found, so one pass can report both fields. The duplicate
  // search is for new rows only, since a stored contact being edited would find itself.
  if (OnlySpaces(number)) {
    messages.Fail(u"Slá verður inn númer.", 3040374, row.Number());
  } else if (State() == dsInsert && !prospect.empty() &&
             (company.ARContactExists(prospect, number, false) ||
              // A second CRM contact of the number would only meet the file's unique key.
              company.CRContactExists(prospect, number, false))) {
    messages.Fail(u"Þegar er tengiliður með þetta númer.", 3040375, row.Number());
  }
  messages.RaiseIfAnyOnLastField();
}

void TTableCRContact::InternalDelete() {
  TvqDatabase& own = *Database();
  // The memos hang on the record id, which is read while the contact is still the current row.
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(own, [&] {
    // Called on the company database but handed own, the database the transaction runs on, so that
    // memos and contact are deleted together.
    DefaultDatabase(*this).DeleteGeMemo(IDTABLECRMCONTACTS, recordId, &own, -1, -1);
    TBoundTable::InternalDelete();
  });
}

// --- old sales history ---

TTableCROldSalesHistory::TTableCROldSalesHistory()
    : TBoundTable(u"COMPANY", IDTABLECRMOLDSALESHISTORY) {}

void TTableCROldSalesHistory::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CROldSalesHistoryObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  row.ItemCode()->Viewid = IDTABLEINITEMS;
  row.SalesPerson()->Viewid = IDTABLEGESALESPERSONS;
  row.Group()->Viewid = IDTABLEINGROUPS;
  // Contact and item receiver are chosen among the rows of this row's customer, not from the whole
  // table.
  LinkToCustomer(*row.Contact(), IDTABLEARCONTACTS, *row.Customer());
  LinkToCustomer(*row.ItemReceiver(), IDTABLEARITEMRECEIVER, *row.Customer());
  row.Reference()->Viewid = IDTABLEGEREFERENCE;
  row.Status()->Viewid = crm::kCodeView;
  row.Status()->SubViewid = crm::kStatusSubView;
  row.Status()->FieldOptions = foFieldWithColorLink;
}

void TTableCROldSalesHistory::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  CROldSalesHistoryObject* row = Obj();
  // The null test comes first because the comparison reads through row. Changes to fields other
  // than the customer end here.
  if (row == nullptr || &field != row->Customer()) return;
  // A name already present is kept, whether it was typed or filled in earlier.
  if (!row->CustomerName()->GetAsString().empty()) return;
  row->CustomerName()->SetAsString(DefaultDatabase(*this).CustomerName(field.GetAsString()));
}

void TTableCROldSalesHistory::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  CROldSalesHistoryObject& row = *Obj();
  TValidationMessages messages(*this);
  const bool noCustomer = OnlySpaces(row.Customer()->GetAsString());
  const bool noItem = OnlySpaces(row.ItemCode()->GetAsString());
  // Puts the field's display label into the text, so one message text serves all three fields and
  // only the id differs.
  const auto missing = [&](TvqField* field, int32_t id) {
    messages.Fail(u"Slá þarf inn %s,", FormatArgs{field->DisplayLabel()}, id, field);
  };
  if (row.InvoiceDate()->GetAsInteger() == 0 || (noCustomer && noItem)) {
    missing(row.InvoiceDate(), 3041075);
  }
  // These tests are independent, and each adds its own message before the single raise. A row with
  // a date and a customer but no item gives just 3041077.
  if (noCustomer) missing(row.Customer(), 3041076);
  if (noItem) missing(row.ItemCode(), 3041077);
  messages.RaiseIfAny();
}

}  // namespace brennic
