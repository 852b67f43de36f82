/*
 * Implements the tables of company groups: heads, their company lines, the users linked to a
 * group, and the group codes. Deleting a head also deletes its lines and links in one transaction.
 * Validation collects messages against the fields and raises them together at the end, checking
 * companies, users and duplicates through the default database. The lines and links also show
 * names that are looked up there for calculated fields, but only while those fields are active.
 */
#include "records/companies/company_group_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes the head's delete ranges over.
constexpr int32_t kLinesByHead = 1;  // HeadId, ItemType, ItemId
// The links hang on the group's CompanyGroupId, the lines on the head's RecordId, so the two
// deletes pass different keys.
constexpr int32_t kLinksByGroup = 1;  // CompanyGroupId, ItemId

// Text made up of spaces alone counts as blank, so it is reported as missing and not as an unknown
// company or user.
bool IsBlank(const String& text) { return RemoveChar(text, u' ').empty(); }

// These are passed as function pointers to TableDeleteTransactions; whoever calls them owns the
// new table.
TvqTable* NewGroupLines() { return new TTableCompanyGroupLine(); }
TvqTable* NewGroupLinks() { return new TTableCompanyGroupLink(); }

// In edit, a duplicate test that finds the row being edited (the same identity) has found no
// other row.
bool IsOtherRow(const TvqTable& edited, const TvqTable& found,
                std::initializer_list<const char16_t*> keyFields) {
  // Outside edit the current record is not yet a stored row, so whatever was found is a duplicate.
  if (edited.State() != dsEdit) return true;
  for (const char16_t* name : keyFields) {
    if (!(found.vqFieldByName(name)->GetAsVariant() == edited.vqFieldByName(name)->GetAsVariant())) {
      return true;
    }
  }
  return false;
}

}  // namespace

TTableCompanyGroupHead::TTableCompanyGroupHead()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPHEADS) {
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableCompanyGroupHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->MainCompanyId()->Viewid = IDTABLECOMPANY;
}

void TTableCompanyGroupHead::InternalDelete() {
  try {
    // Lines, links and head belong to one transaction, so that a failed step does not leave part
    // of the group deleted.
    RunInTransaction(*Database(), [this] {
      TvqDefaultDatabase& database = DefaultDatabase(*this);
      database.TableDeleteTransactions(&NewGroupLines, kLinesByHead,
                                       {Obj()->RecordId()->GetAsVariant()});
      database.TableDeleteTransactions(&NewGroupLinks, kLinksByGroup,
                                       {Obj()->CompanyGroupId()->GetAsVariant()});
      // The head goes last, because both deletes above read their keys from its current record.
      TBoundTable::InternalDelete();
    });
  } catch (...) {
    // A failure before the head's own write leaves no delete in progress.
    EndDeleteProcess();
    // Passed on after the clean-up, so the caller still learns that the delete failed.
    throw;
  }
}

void TTableCompanyGroupHead::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* groupId = Obj()->CompanyGroupId();
  if (groupId->GetAsString().empty()) messages.Fail(u"Auðkenni má ekki vanta.", 3017645, groupId);
  TvqField* mainCompany = Obj()->MainCompanyId();
  const String mainCompanyId = mainCompany->GetAsString();
  // The main company is optional: an empty value passes, and only a filled-in one has to exist.
  // This test runs even when the group id is missing, so both messages can appear together.
  if (!mainCompanyId.empty() && !DefaultDatabase(*this).CompanyExists(mainCompanyId, false)) {
    messages.Fail(u"Fyrirtækið %s er ekki til.", {mainCompanyId}, 3043248, mainCompany);
  }
  messages.RaiseIfAny();
}

TTableCompanyGroupLine::TTableCompanyGroupLine()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPLINES) {
  SetSeqNumberIndexNumber(0);
}

void TTableCompanyGroupLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemId()->Viewid = IDTABLECOMPANY;
  // DoCreateCalcFields adds the field under this same name; the two strings must stay equal.
  fName = vqFieldByName(u"Name", true);
}

void TTableCompanyGroupLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Name", FormatCatalogMessage(u"Nafn fyrirtækis", {}, 3043271), ftString, 200,
                 nullptr, false, 0, 0);
}

void TTableCompanyGroupLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // The company look-up is skipped while the name is not in use.
  if (fName == nullptr || !fName->Active()) return;
  fName->SetAsString(DefaultDatabase(*this).CompanyName(Obj()->ItemId()->GetAsString()));
}

void TTableCompanyGroupLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField* item = Obj()->ItemId();
  const String itemId = item->GetAsString();
  // The tests form a chain from blank to unknown to duplicate, so a line yields one message at
  // most and the database is not asked about a blank id.
  if (IsBlank(itemId)) {
    messages.Fail(u"Slá verður inn Fyrirtæki.", 3043272, item);
  } else if (!database.CompanyExists(itemId, false)) {
    messages.Fail(u"Fyrirtækið %s er ekki til.", {itemId}, 3043273, item);
  } else if (database.CompanyGroupLineExists(Obj()->HeadId()->GetAsInteger(),
                                             Obj()->ItemType()->GetAsInteger(), itemId, false) &&
             IsOtherRow(*this, tables::CompanyGroupLineTable(database),
                        {u"HeadId", u"SequenceNumber"})) {
    messages.Fail(u"Fyrirtækið %s er nú þegar til.", {itemId}, 3043274, item);
  }
  messages.RaiseIfAny();
}

TTableCompanyGroupLink::TTableCompanyGroupLink()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPLINKS) {}

void TTableCompanyGroupLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemId()->Viewid = IDTABLEUSERS;
  fDescription = vqFieldByName(u"Description", true);
  fUserName = vqFieldByName(u"Name", true);
}

void TTableCompanyGroupLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Description", FormatCatalogMessage(u"Lýsing", {}, 3038240), ftString, 50,
                 nullptr, false, 0, 0);
  AddLookupField(u"Name", FormatCatalogMessage(u"Nafn", {}, 3043249), ftString, 50, nullptr,
                 false, 0, 0);
}

void TTableCompanyGroupLink::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase* database = nullptr;
  if ((fDescription != nullptr && fDescription->Active()) ||
      (fUserName != nullptr && fUserName->Active())) {
    database = &DefaultDatabase(*this);
  }
  if (database == nullptr) return;
  if (fDescription->Active()) {
    fDescription->SetAsString(
        database->CompanyGroupHeadDescription(Obj()->CompanyGroupId()->GetAsString()));
  }
  if (fUserName->Active()) {
    String name = database->UserName(Obj()->ItemId()->GetAsString());
    if (name.empty()) name = FormatCatalogMessage(u"Notandi finnst ekki!", {}, 3043275);
    fUserName->SetAsString(name);
  }
}

void TTableCompanyGroupLink::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField* item = Obj()->ItemId();
  const String itemId = item->GetAsString();
  if (IsBlank(itemId)) {
    messages.Fail(u"Slá verður inn notanda.", 3006664, item);
  } else if (!database.UserExists(itemId, false)) {
    messages.Fail(u"Notandi %s er ekki til.", {itemId}, 3043251, item);
  } else if (database.CompanyGroupLinkExists(Obj()->CompanyGroupId()->GetAsString(), itemId,
                                             false) &&
             IsOtherRow(*this, tables::CompanyGroupLinkTable(database), {u"RecordId"})) {
    messages.Fail(u"Notandi %s er nú þegar til.", {itemId}, 3043252, item);
  }
  messages.RaiseIfAny();
}

TTableCompanyGroupCode::TTableCompanyGroupCode()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPCODES) {
  SetBoolProp(tbpDoNotCalcFields, true);
}

}  // namespace brennic
